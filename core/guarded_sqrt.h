// Square root that reports negative arguments instead of failing.
#pragma once

namespace velmox {

// Returns the square root of value. A negative value (floating-point error near a
// wall, for instance) is reported in a "Square root" box on the main window, and the
// root of its magnitude is returned. Every square root of the simulation and the
// viewers goes through here.
double GuardedSqrt(double value);

} // namespace velmox
