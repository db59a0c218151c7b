#include "files/data_folder.h"

#include <fstream>
#include <string>
#include <system_error>

#ifndef VELMOX_DATA_FROM_BINDIR
#error "VELMOX_DATA_FROM_BINDIR must name the data folder relative to the program folder"
#endif

namespace velmox {

namespace fs = std::filesystem;

namespace {

constexpr int MarkerSearchLevels = 3; // parents above the program folder

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folder named on the first line of a marker file; empty if the file does not
// open or names no folder.
fs::path FolderNamedIn(const fs::path& marker) {
    std::ifstream in(marker);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    if (line.empty()) return {};
    const fs::path folder =
        fs::path(line).is_absolute() ? fs::path(line) : marker.parent_path() / line;
    return IsFolder(folder) ? folder.lexically_normal() : fs::path();
}

} // namespace

fs::path InstalledDataFolderFromProgram() {
    return fs::path(VELMOX_DATA_FROM_BINDIR);
}

fs::path RunningProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

fs::path FindDataFolder(const fs::path& program) {
    if (program.empty()) return {};
    std::error_code error;
    const fs::path programFolder = fs::absolute(program, error).parent_path();
    if (error) return {};
    const fs::path installed =
        (programFolder / InstalledDataFolderFromProgram()).lexically_normal();
    if (IsFolder(installed)) return installed;

    fs::path folder = programFolder;
    for (int level = 0; level <= MarkerSearchLevels && !folder.empty(); ++level) {
        const fs::path marker = folder / BuildTreeMarkerName;
        if (fs::is_regular_file(marker, error)) return FolderNamedIn(marker);
        if (folder == folder.root_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

const fs::path& DataFolder() {
    static const fs::path folder = FindDataFolder(RunningProgram());
    return folder;
}

} // namespace velmox
