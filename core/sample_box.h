// Counting the molecules inside the sample box.
#pragma once

namespace velmox {

// Counts the live molecules whose centre lies in the sample box, edges included.
// Molecules with an index below SpeciesOneCount add to countOne, all others to
// countTwo, whether or not two species are simulated.
void CountSampleBox(int& countOne, int& countTwo);

} // namespace velmox
