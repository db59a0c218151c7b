// Builds the program-wide state that an example description asks for, as the window
// program would hold it after the user set the example up.
#pragma once

#include "example_description.h"

namespace velmox::examples {

// Where the windows of the example stand: the main window's frame and the box size it
// holds, and the frames of the open viewers, in screen pixels.
struct ExampleWindows {
    ScreenPosition main;
    int boxWidth = 0;
    int boxHeight = 0;
    bool distributionViewer = false;
    ScreenPosition distributionViewerAt;
    bool timeViewer = false;
    ScreenPosition timeViewerAt;
};

// Puts Sim and Mol into the example's state: the runner's set-up (which needs a seed,
// so that the example is the same on every build), then the example's own lines.
// Throws DescriptionError for options the runner refuses or lines that do not fit the
// gas set up (a molecule that does not exist, a trail without a tagged molecule).
ExampleWindows BuildExample(const ExampleDescription& description);

} // namespace velmox::examples
