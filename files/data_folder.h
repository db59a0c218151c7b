// The data folder: the help pages and the example simulations that travel with the
// programs. An installed program finds it relative to its own file
// (<prefix>/share/velmox beside <prefix>/bin/velmox), so an install can be moved as a
// whole; a program in a build tree finds the source tree's resources/ through the small
// file that configuring the build writes at the top of the build tree.
#pragma once

#include <filesystem>

namespace velmox {

// Subfolders of the data folder.
inline constexpr const char* ExamplesFolderName = "examples";
inline constexpr const char* HelpFolderName = "help";

// The file at the top of a build tree that names the source tree's resources/ folder.
inline constexpr const char* BuildTreeMarkerName = "velmox-resources.path";

// The installed data folder relative to the folder of an installed program
// ("../share/velmox" with the usual install folders).
std::filesystem::path InstalledDataFolderFromProgram();

// The file of the running program (resolved through /proc/self/exe); empty if the
// system does not tell.
std::filesystem::path RunningProgram();

// The data folder of a program file: the installed folder beside it if that exists;
// otherwise, for a program in a build tree, the folder named in the marker file found
// in the program's folder or one of its three parents. Empty if neither exists.
std::filesystem::path FindDataFolder(const std::filesystem::path& program);

// The data folder of the running program, looked up on the first call; empty if the
// program has none.
const std::filesystem::path& DataFolder();

} // namespace velmox
