// An example simulation as a file: the state an example description builds, written
// by the program's own simulation file writer.
#pragma once

#include "example_builder.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmox::examples {

// The viewers' frames are stored with their dialogs' client sizes as the classic
// dialog font gives them (a 7 by 14 pixel letter cell). Reading a file only moves a
// viewer there; its size stays that of the dialog on the desktop that reads it.
inline constexpr int ViewerLetterWidth = 7;
inline constexpr int ViewerLetterHeight = 14;

// Builds the example the description asks for and gives the bytes of its simulation
// file. Throws DescriptionError as BuildExample does.
std::vector<std::uint8_t> ExampleFileBytes(std::string_view descriptionText);

} // namespace velmox::examples
