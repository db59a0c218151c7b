// Putting a fresh gas into the box.
#pragma once

namespace velmox {

// Clears the counters and measured sums, scatters the molecules over the parts of the
// box their species start in, draws their velocities from the speed tables, rebuilds
// the collision regions and repaints the box. Does nothing while a file is loading.
// Seeds the random generator from the host's clock, so the same second gives the
// same gas.
void ResetGas();

// The horizontal band [lo, hi) in which molecules of species s (0 or 1) start, for
// the current boundaries.
struct Band {
    int lo, hi;
};
Band StartBand(int s);

} // namespace velmox
