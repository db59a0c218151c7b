// The momentum sums of the five walls and their running-mean rings.
//
// Every booking adds its amount to a wall's sum and to each of the first
// RunningMeanLength slots of its ring. After every tick, slot WindowSlot of each ring
// holds the momentum of exactly the last min(WindowFill, RunningMeanLength) ticks.
#pragma once

namespace velmox {

enum class PressureWall { Left, Right, Top, Bottom, Dividing };

// Adds amount to the wall's momentum sum and to its ring.
void BookMomentum(PressureWall wall, double amount);

// Before the first molecule of a tick: once the ring is full, the slot read after the
// previous tick starts gathering afresh.
void StartTickRings();

// After the tick has been counted: fills the ring or advances its slot.
void UpkeepRings();

// The ring of a wall (RingSlots doubles).
double* RingOf(PressureWall wall);

} // namespace velmox
