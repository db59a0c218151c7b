// What the Boundaries menu does to the program-wide state: the dividing wall with its
// hole, the tube, hole sizing, recirculation, the free wall and the flow boundaries.
// The wall and the tube on one side and the flow boundaries on the other exclude each
// other.
//
// The window program adds the check marks and repaints; commands that a switch sends
// or posts on go through the current host.
#pragma once

namespace velmox {

// 4 Hole in wall. Off: the tube goes too (command 29 sent) and hole sizing ends. On:
// the flow boundaries go and the gas is reset (command 25 posted). Either way, when the
// wall is now on, the user sizes the hole next (command 30 posted).
void ToggleHoleInWall();

// 29 Tube on hole. On: the flow boundaries go; without the wall, and unless a
// simulation file is read, the wall with its hole comes too (command 4 posted).
void ToggleTubeOnHole();

// 30 Size hole. Returns false, and changes nothing, while the sample box is edited.
bool StartHoleSizing();

// 31 Recirculate: switching it on restarts the recirculation count.
void ToggleRecirculate();

// 53 Free Wall: switching it on starts the wall at rest where it stands.
void ToggleFreeWall();

// 103 Flow boundaries: switching them on removes the wall, its hole and the tube and
// restarts the flow counts.
void ToggleFlowBoundaries();

// The Flow rates dialog's Ok: every n-th molecule at each wall, each kept in 0..100.
void SetFlowRates(int nthLeft, int nthRight);

} // namespace velmox
