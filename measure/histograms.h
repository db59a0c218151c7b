// Histograms of the present state of the gas: speeds, one velocity component, kinetic
// energies, x positions, heights, and the two-dimensional map of positions over the
// display grid. The Distribution Viewer draws them, the functions of time read the grid
// columns and the command-line runner reports them.
//
// Each operation counts the molecules of a species selection (9 One, 10 Two, 11 Both,
// by index whatever TwoSpecies is) into Sim.Histogram or Sim.GridHistogram and returns
// the largest count, at least 1, so that a count scale taken from it is never 0.
#pragma once

#include "core/sim_state.h"

#include <cstdint>

namespace velmox {

// The 50 bins of the speed histogram, value 0 to SpeedScale; a speed from the scale up
// falls in bin 49. Computes SpeedScale (the largest speed of the selection, 1 for a gas
// at rest) unless hold is set and the scale has been computed before. Sets DistBinWidth
// to SpeedScale / 50. With sampleBox set only molecules inside the sample box count.
std::int16_t SpeedHistogram(int species, Flag hold, Flag sampleBox);

// The 50 bins of the x component (xComponent set) or y component of the velocity:
// bin 24 holds zero, -VelocityScale falls in bin 0 and +VelocityScale in bin 48; bin 49
// receives values only above a held scale. VelocityScale is the largest absolute
// component; DistBinWidth = VelocityScale / 25.
std::int16_t VelocityHistogram(int species, Flag hold, Flag xComponent, Flag sampleBox);

// The 50 bins of kinetic energy m v^2 / 2, 0 to EnergyScale; DistBinWidth = EnergyScale
// / 50. Species two has mass SpeciesTwoMass while TwoSpecies is on, otherwise every
// molecule has mass 1.
std::int16_t EnergyHistogram(int species, Flag hold, Flag sampleBox);

// Molecules per display-grid column, bins 0 to GridX - 1 from the left.
std::int16_t PositionXHistogram(int species);

// Molecules per display-grid row counted from the floor: bin 0 is the bottom layer.
// A centre at or above the top edge counts as y = 1, one at or below the floor as
// ClientHeight - 1.
std::int16_t PositionYHistogram(int species);

// Molecules per display-grid cell into GridHistogram[column][row], row 0 at the top.
std::int16_t GridMap(int species);

// Columns and rows of the display grid as the histograms use them: GridX and GridY kept
// within 1..MaxGridCells whatever a loaded file holds.
int DisplayGridColumns();
int DisplayGridRows();

} // namespace velmox
