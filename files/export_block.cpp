#include "export_block.h"

#include <algorithm>

namespace velmox {

std::size_t ExportBlockSize(std::uint32_t estimate, std::size_t textLength) {
    return std::max<std::size_t>(estimate, textLength + 1);
}

} // namespace velmox
