// What the Distribution Viewer and the Functions of time viewer do to the program-wide
// state when they are initialised, redrawn or sent the species command. The viewers'
// dialogs call these around their controls; a program without windows (the runner, a
// simulation file read headless) calls them where the viewers would act, so that both
// end in the same state.
#pragma once

#include "core/sim_state.h"

namespace velmox {

// The settings a newly opened Distribution Viewer starts with: Spd, X, One, count
// scale 100, every check box clear. The value scales are kept.
void ResetDistViewerSettings();

// The Distribution Viewer's initialisation, on opening and again when a simulation file
// is read with the viewer open: DistViewerOpen set; the settings back to their opening
// values unless a file is being read (LoadInProgress), which brings its own; with Two
// Species off the selection becomes all molecules (11), shown as One.
void InitialiseDistViewerState();

// The species buttons of the Distribution Viewer (and the species command after Two
// Species changed): with Two Species on the code is taken; with it off every molecule is
// used (DistSpecies 11, button One shown) and Two or Both is refused (the viewer beeps).
struct DistSpeciesChoice {
    int button = SpeciesCodeOne; // the radio button to check
    bool refused = false;
};
DistSpeciesChoice ChooseDistSpecies(int code);

// What one redraw of the Distribution Viewer measures: the histogram of DistType,
// DistAxis and DistSpecies (with Hold X and Sample Box) into Sim.Histogram or
// Sim.GridHistogram, the value scale and DistBinWidth it computes, and DistCountScale
// taken from its largest count unless Hold Y is set.
struct DistMeasurement {
    int largest = 1;  // the largest count, at least 1
    int binCount = 0; // bars: 50, or the grid's columns or rows for positions along X or Y
    bool gridMap = false;
};
DistMeasurement MeasureDistribution();

// The Functions of time viewer's initialisation, on opening and again when a simulation
// file is read with the viewer open: the traces initialised if they never were (or the
// file says so), the count towards the next sample started again, TimeViewerOpen set.
void InitialiseTimeViewerState();

// The species command that the main window sends each open viewer after Two Species
// changed, on the state: the Functions of time viewer takes its current trace's
// selection again (with Two Species off, Two and Both become One and the trace is
// emptied); the Distribution Viewer, unless a simulation file is being read, takes its
// selection again and asks for a redraw (the core host's paint request).
void SendSpeciesCommandToViewers();

} // namespace velmox
