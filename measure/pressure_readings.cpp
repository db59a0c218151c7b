#include "pressure_readings.h"

#include "core/sim_state.h"

#include <algorithm>

namespace velmox {

WallPressures TimeAveragePressures() {
    const double ticks = static_cast<std::uint32_t>(Sim.PressureTicks);
    const double height = Sim.ClientHeight;
    const double width = Sim.ClientWidth;
    WallPressures p;
    p.left = Sim.MomentumLeft / ticks / height;
    p.right = Sim.MomentumRight / ticks / height;
    p.top = Sim.MomentumTop / ticks / width;
    p.bottom = Sim.MomentumBottom / ticks / width;
    p.dividing = Sim.MomentumDividing / ticks / height;
    return p;
}

RunningMeanReading RunningMeanPressures() {
    RunningMeanReading reading;
    if (Sim.WindowFill <= 0) return reading;
    const int n = std::max(1, std::min<int>(Sim.WindowFill, Sim.RunningMeanLength));
    // The slot stays inside the rings whatever a loaded file holds.
    const int slot = std::clamp<int>(Sim.WindowSlot, 0, RingSlots - 1);
    const double height = Sim.ClientHeight;
    const double width = Sim.ClientWidth;
    reading.ticks = n;
    WallPressures& p = reading.pressures;
    p.left = Sim.WindowLeft[slot] / n / height;
    p.right = Sim.WindowRight[slot] / n / height;
    p.top = Sim.WindowTop[slot] / n / width;
    p.bottom = Sim.WindowBottom[slot] / n / width;
    p.dividing = Sim.WindowDividing[slot] / n / height;
    return reading;
}

void ResetTimeAverage() {
    Sim.PressureTicks = 1;
    Sim.MomentumLeft = Sim.MomentumRight = Sim.MomentumTop = Sim.MomentumBottom = 0.0;
    Sim.MomentumDividing = 0.0;
    Sim.ShearLeft = Sim.ShearRight = Sim.ShearTop = Sim.ShearBottom = Sim.ShearDividing = 0.0;
}

bool SetRunningMeanLength(int length) {
    if (length < MinRunningMeanLength || length > MaxRunningMeanLength) return false;
    Sim.RunningMeanLength = static_cast<std::int16_t>(length);
    Sim.WindowFull = 0;
    Sim.WindowFill = 0;
    Sim.WindowSlot = 0;
    for (double* ring :
         {Sim.WindowLeft, Sim.WindowRight, Sim.WindowTop, Sim.WindowBottom, Sim.WindowDividing})
        std::fill(ring, ring + RingSlots, 0.0);
    return true;
}

} // namespace velmox
