// Wall pressures as momentum per unit wall length per tick, read from the momentum
// sums and running-mean rings that the boundaries book; and the two changes the
// Pressure dialog makes to them. The left, right and dividing walls are divided by
// ClientHeight (the dividing wall's hole included), the top and bottom by ClientWidth.
#pragma once

#include <cstdint>

namespace velmox {

struct WallPressures {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    double dividing = 0.0;
};

// The time average since the sums were last cleared: sum / PressureTicks / length,
// signed as booked (a closed box reads negative on the left and bottom walls).
// PressureTicks is taken as an unsigned count.
WallPressures TimeAveragePressures();

// The running mean: slot WindowSlot of each ring / n / length, over the last
// n = min(WindowFill, RunningMeanLength) ticks. ticks is n, 0 (and every value 0)
// while the ring has not gathered a tick since it was restarted.
struct RunningMeanReading {
    int ticks = 0;
    WallPressures pressures;
};
RunningMeanReading RunningMeanPressures();

// Starts the time average afresh: PressureTicks = 1 and the five momentum and five
// shear sums 0. The running mean is not touched.
void ResetTimeAverage();

// Sets the length of the running mean and restarts it (the rings cleared, nothing
// gathered). Returns false and changes nothing for a length outside 2..100.
bool SetRunningMeanLength(int length);

inline constexpr int MinRunningMeanLength = 2;
inline constexpr int MaxRunningMeanLength = 100;

} // namespace velmox
