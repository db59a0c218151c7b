// The program's one pseudo-random generator.
//
// A 32-bit linear congruential state, multiplied by 22695477 plus 1 at each draw;
// a draw yields bits 16 to 30 of the new state, 0..32767. Every reset seeds it from
// the calendar clock, so the same clock value gives the same gas.
#pragma once

#include <cstdint>

namespace velmox {

// Seeds the generator: the low 16 bits of the state are the seed, the high half 0.
void SeedRandom(std::uint16_t seed);

// One draw, 0..32767.
int DrawRandom();

// One draw scaled to n: DrawRandom() * n / 32768 in 32-bit integers, truncated toward
// zero, so 0..n-1 for n > 0 and n+1..0 for n < 0.
int DrawRandomBelow(int n);

// The raw 32-bit state, for saving and for tests.
std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);

} // namespace velmox
