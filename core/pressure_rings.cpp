/*
 * Keeps a momentum total per wall and a ring of staggered partial sums, so a mean over the last
 * ticks needs one slot and no history. StartTickRings comes first in a tick, BookMomentum during
 * it, UpkeepRings last. Slots start gathering one tick apart: filled from empty with length 3,
 * after tick 3 slot 0 holds ticks 1 to 3, slot 1 ticks 2 and 3, slot 2 tick 3.
 */
#include "pressure_rings.h"

#include "sim_state.h"

#include <algorithm>

namespace velmox {

namespace {

// RunningMeanLength kept inside the rings whatever a loaded file holds.
int RingLength() {
    return std::clamp<int>(Sim.RunningMeanLength, 0, RingSlots);
}

double& SumOf(PressureWall wall) {
    switch (wall) {
    case PressureWall::Left:
        return Sim.MomentumLeft;
    case PressureWall::Right:
        return Sim.MomentumRight;
    case PressureWall::Top:
        return Sim.MomentumTop;
    case PressureWall::Bottom:
        return Sim.MomentumBottom;
    case PressureWall::Dividing:
        break;
    }
    return Sim.MomentumDividing;
}

constexpr PressureWall AllWalls[] = {PressureWall::Left, PressureWall::Right, PressureWall::Top,
                                     PressureWall::Bottom, PressureWall::Dividing};

} // namespace

double* RingOf(PressureWall wall) {
    switch (wall) {
    case PressureWall::Left:
        return Sim.WindowLeft;
    case PressureWall::Right:
        return Sim.WindowRight;
    case PressureWall::Top:
        return Sim.WindowTop;
    case PressureWall::Bottom:
        return Sim.WindowBottom;
    case PressureWall::Dividing:
        break;
    }
    return Sim.WindowDividing;
}

void BookMomentum(PressureWall wall, double amount) {
    SumOf(wall) += amount;
    double* ring = RingOf(wall);
    const int length = RingLength();
    for (int k = 0; k < length; ++k)
        ring[k] += amount;
}

void StartTickRings() {
    if (Sim.WindowFull == 0) return;
    const int slot = Sim.WindowSlot;
    // A slot number outside the array clears nothing.
    if (slot < 0 || slot >= RingSlots) return;
    for (PressureWall wall : AllWalls)
        RingOf(wall)[slot] = 0.0;
}

void UpkeepRings() {
    const int length = RingLength();
    if (Sim.WindowFull == 0) {
        ++Sim.WindowFill;
        if (Sim.WindowFill >= length) {
            Sim.WindowFull = 1;
        } else {
            // BookMomentum also wrote to the slots whose turn has not come, so they are emptied
            // again; a negative fill count clears from slot 0.
            const int from = std::max<int>(Sim.WindowFill, 0);
            for (PressureWall wall : AllWalls)
                std::fill(RingOf(wall) + from, RingOf(wall) + length, 0.0);
        }
    } else {
        // With length 3 and slot 0 emptied before tick 4, slot 1 is next and holds ticks 2 to 4.
        ++Sim.WindowSlot;
        if (Sim.WindowSlot >= length) Sim.WindowSlot = 0;
    }
}

} // namespace velmox
