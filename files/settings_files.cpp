#include "settings_files.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace velmox {

ColourTable DefaultColourTable() {
    ColourTable table;
    table.fill(MakeColour(255, 255, 255));
    table[0] = MakeColour(0, 255, 255);
    table[1] = MakeColour(0, 0, 255);
    table[2] = MakeColour(255, 0, 0);
    table[3] = MakeColour(255, 255, 0);
    table[4] = MakeColour(64, 64, 64);
    table[5] = MakeColour(192, 64, 192);
    table[6] = table[7] = table[8] = MakeColour(0, 0, 0);
    return table;
}

namespace {

// Reads at most 64 bytes; returns how many, or -1 if the file does not open.
long ReadBlock(const std::filesystem::path& file, unsigned char (&bytes)[SettingsBlockSize]) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    in.read(reinterpret_cast<char*>(bytes), SettingsBlockSize);
    return static_cast<long>(in.gcount());
}

bool WriteBlock(const std::filesystem::path& file,
                const unsigned char (&bytes)[SettingsBlockSize]) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes), SettingsBlockSize);
    out.close();
    return static_cast<bool>(out);
}

} // namespace

bool ReadColoursFile(const std::filesystem::path& file, ColourTable& colours) {
    unsigned char bytes[SettingsBlockSize];
    const long n = ReadBlock(file, bytes);
    if (n < 0) return false;
    // Entry k occupies bytes 4k..4k+3, little-endian; a partly covered entry takes the
    // bytes the file has and keeps the others.
    for (long b = 0; b < n; ++b) {
        const int k = static_cast<int>(b / 4);
        const int shift = static_cast<int>(b % 4) * 8;
        colours[k] =
            (colours[k] & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(bytes[b]) << shift);
    }
    return true;
}

bool WriteColoursFile(const std::filesystem::path& file, const ColourTable& colours) {
    unsigned char bytes[SettingsBlockSize];
    for (std::size_t b = 0; b < SettingsBlockSize; ++b)
        bytes[b] = static_cast<unsigned char>(colours[b / 4] >> ((b % 4) * 8));
    return WriteBlock(file, bytes);
}

bool ReadWorkDirFile(const std::filesystem::path& file, WorkDirBlock& block) {
    unsigned char bytes[SettingsBlockSize];
    const long n = ReadBlock(file, bytes);
    if (n < 0) return false;
    std::memcpy(block.data(), bytes, static_cast<std::size_t>(n));
    // A file without a terminator must not make the path run past the block.
    block.back() = '\0';
    return true;
}

bool WriteWorkDirFile(const std::filesystem::path& file, const WorkDirBlock& block) {
    unsigned char bytes[SettingsBlockSize];
    std::memcpy(bytes, block.data(), SettingsBlockSize);
    return WriteBlock(file, bytes);
}

void SetWorkDir(WorkDirBlock& block, std::string_view text) {
    const std::size_t n = std::min(text.size(), SettingsBlockSize - 1);
    std::copy_n(text.data(), n, block.data());
    block[n] = '\0';
}

std::string WorkDirText(const WorkDirBlock& block) {
    const auto end = std::find(block.begin(), block.end(), '\0');
    return std::string(block.begin(), end);
}

} // namespace velmox
