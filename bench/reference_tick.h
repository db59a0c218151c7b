// A plain tick that tests every pair of molecules, without collision regions or
// drawing: the yardstick the region-based tick is measured against.
#pragma once

namespace velmox::bench {

// Moves every molecule, applies its walls and collides it with every other molecule,
// in the same order and with the same pair rule as the real tick.
void AllPairsTick();

} // namespace velmox::bench
