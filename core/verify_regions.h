// Diagnostic check of the collision-region lists.
#pragma once

#include <string_view>

namespace velmox {

// Checks the invariants of the region lists and shows one "Error!" box on the main
// window for each fault found, naming the caller. Returns the number of faults.
// The normal run never calls it; it is there for diagnosis and for tests.
int VerifyRegions(std::string_view caller);

} // namespace velmox
