// Finding the example simulations that the quick tour names. Its page table gives
// names as they were written for a system whose file names ignore case ("EX0.SIM" and
// "ex0.sim" are the same file there), and the program may be started from a desktop
// menu in any folder, so a name is looked for in this order:
//   1. as written, in the current directory;
//   2. matched ignoring the case of ASCII letters, in the current directory;
//   3. the same two in the examples folder that travels with the program.
#pragma once

#include <filesystem>
#include <string_view>

namespace velmox {

// The file to open for an example name: the first match of the order above, or the
// name as written when nothing matches (opening it then fails, and the reader says
// so). Only plain file names are looked up; a name holding a folder separator, or
// "." or "..", is given back as written. An empty examples folder skips step 3.
std::filesystem::path FindExampleFile(std::string_view name,
                                      const std::filesystem::path& examplesFolder);

// The examples folder that travels with the program (the data folder's "examples"),
// empty when the program has none.
std::filesystem::path InstalledExamplesFolder();

// A regular file in the folder whose name equals the name ignoring ASCII case (the
// exact spelling first, then the first in sorted order); empty when there is none.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& folder,
                                           std::string_view name);

} // namespace velmox
