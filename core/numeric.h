// Conversions from doubles to the 16-bit integers of the state that never leave
// the integer range, whatever the value.
#pragma once

#include <cmath>
#include <cstdint>

namespace velmox {

// trunc(v) toward zero as a 16-bit value; values beyond the range stick at its ends
// and NaN gives 0.
inline std::int16_t TruncToInt16(double v) {
    if (!(v == v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<std::int16_t>(v);
}

// Adds 1 to a 32-bit counter, wrapping at the end of its range instead of overflowing.
inline std::int32_t Increment32(std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

} // namespace velmox
