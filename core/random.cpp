/*
 * Each draw advances one shared state, so results depend on the order of calls.
 */
#include "random.h"

namespace velmox {

namespace {
std::uint32_t State = 0;
}

void SeedRandom(std::uint16_t seed) {
    State = seed;
}

int DrawRandom() {
    State = State * 22695477u + 1u;
    return static_cast<int>((State >> 16) & 0x7FFFu);
}

int DrawRandomBelow(int n) {
    const std::int32_t r = DrawRandom();
    // With n = 10, a draw of 16384 gives 163840 / 32768 = 5.
    return static_cast<int>(r * static_cast<std::int32_t>(n) / 32768);
}

std::uint32_t RandomState() {
    return State;
}
void SetRandomState(std::uint32_t state) {
    State = state;
}

} // namespace velmox
