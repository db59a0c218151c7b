// The size of the box, as an accepted resize of the main window sets it.
#pragma once

namespace velmox {

// Sets the box to width x height pixels with the dividing wall in the middle and a
// hole 20 pixels high about the middle. The gas is not reset.
void SetBoxSize(int width, int height);

} // namespace velmox
