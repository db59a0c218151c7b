// How large the block for an export's text is, and the clipboard's limit on it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmox {

// Blocks of this size or more are refused for the clipboard.
inline constexpr std::size_t ExportSizeLimit = 65000;

// The block for a text: the estimate, or the text's length and its terminating zero
// byte when they need more, so that the text never runs past the end of the block.
std::size_t ExportBlockSize(std::uint32_t estimate, std::size_t textLength);

// Whether the clipboard refuses a block of that size.
inline bool ExceedsExportLimit(std::size_t blockSize) {
    return blockSize >= ExportSizeLimit;
}

} // namespace velmox
