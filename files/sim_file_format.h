// Writing the staging copy of a simulation file as its bytes, exactly in the layout.
#pragma once

#include "files/sim_file_image.h"

#include <cstdint>
#include <vector>

namespace velmox {

// The bytes of the file. The image says which sections are present: section 4 with a
// non-zero MfpCalcs, the history with a non-zero HistoryFlag, sections 7 and 12 with
// the viewer flags, section 9 with TagLastPresent; counts are those of the image.
std::vector<std::uint8_t> FormatSimulationFile(const SimFileImage& image);

} // namespace velmox
