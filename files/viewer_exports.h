// The exports of the two viewers with an Export button, built from the program-wide
// state as the Data menu's exports are (exports.h): the Distribution Viewer's histogram
// and the Functions of time viewer's traces.
#pragma once

#include "exports.h"

#include "core/sim_state.h"

namespace velmox {

// Which histogram: what it counts, the species selection code (by index, as the
// histograms take it), whether a held value scale is kept, and whether only the
// molecules inside the sample box count (the value histograms and the means; the
// position histograms count every molecule of the selection).
enum class DistributionKind { Speed, VelocityX, VelocityY, Energy, PositionX, PositionY, Grid };
struct DistributionRequest {
    DistributionKind kind = DistributionKind::Speed;
    int species = SpeciesCodeBoth;
    Flag hold = 0;
    Flag sampleBox = 0;
};

// A species selection code as an export's heading names it: "One", "Two", and for every
// molecule "Both", or "All" while Two Species is off.
const char* SpeciesSelectionText(int code);

// The histogram the Distribution Viewer's settings show (DistType, DistAxis,
// DistSpecies, DistHoldX, DistSampleBox).
DistributionRequest ShownDistribution();

// The histogram of the present state, computed afresh as a redraw of the viewer
// computes it (a value scale not held is found again): a heading with the kind, the
// species, the sample box, the time, the bin width of the value histograms and the
// values the viewer marks (the mean kinetic energy of its text line, the rms speed of
// the speed histogram's line, and each species' line with Both and two species); then
// one row per bin with its lower edge in value units, or the column, or the row counted
// from the floor, or for the grid map the column and the row from the top, and its
// count. The plain text is the table's lines with tabs between the cells.
Export DistributionExport(const DistributionRequest& request);

// Every trace that has a quantity and points, trace 0 first, as a column headed by its
// colour, its quantity's text and, where the quantity uses them, its species and the
// sample box; the first column holds the tick at which each sample was taken (empty
// where it is not known). The rows run from the oldest point any trace holds to the
// newest; every trace is sampled at once, so a row is one sample, and a trace that
// started later has empty cells above its first point.
Export TracesExport();

} // namespace velmox
