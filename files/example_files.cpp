#include "files/example_files.h"

#include "files/data_folder.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace velmox {

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsRegularFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error); // follows symbolic links
}

} // namespace

fs::path FindFileIgnoringCase(const fs::path& folder, std::string_view name) {
    if (!IsPlainName(name)) return {};
    const fs::path exact = folder / fs::path(name);
    if (IsRegularFile(exact)) return exact;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return {};
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        if (SameIgnoringCase(entryName, name) && IsRegularFile(entry.path()))
            matches.push_back(entryName);
    }
    if (matches.empty()) return {};
    std::sort(matches.begin(), matches.end());
    return folder / matches.front();
}

fs::path InstalledExamplesFolder() {
    const fs::path& data = DataFolder();
    return data.empty() ? fs::path() : data / ExamplesFolderName;
}

fs::path FindExampleFile(std::string_view name, const fs::path& examplesFolder) {
    const fs::path asWritten{name};
    if (!IsPlainName(name)) return asWritten;
    if (fs::path here = FindFileIgnoringCase({}, name); !here.empty()) return here;
    if (!examplesFolder.empty())
        if (fs::path installed = FindFileIgnoringCase(examplesFolder, name); !installed.empty())
            return installed;
    return asWritten;
}

} // namespace velmox
