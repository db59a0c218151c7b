// The size of the box, as an accepted resize of the main window sets it.
#pragma once

namespace velmox {

// Sets the box to width x height pixels with the dividing wall in the middle and a
// hole 20 pixels high about the middle. The gas is not reset.
void SetBoxSize(int width, int height);

// What a resize of the window to a box of width x height pixels does: nothing when the
// size is the box's own (restoring a minimised window keeps the gas); the first size is
// accepted whatever it is; later ones are refused while smaller than twice the larger
// interaction radius in either direction.
enum class BoxResize { Unchanged, Refused, Accepted };
BoxResize BoxResizeAnswer(int width, int height);

} // namespace velmox
