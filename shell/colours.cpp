#include "shell/colours.h"

namespace velmox {

ColourTable Colours{};

namespace {

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

} // namespace

ColourTable DefaultColourTable() {
    ColourTable table;
    table.fill(Rgb(255, 255, 255));
    table[BackgroundColour] = Rgb(0, 255, 255);
    table[SpeciesOneColour] = Rgb(0, 0, 255);
    table[SpeciesTwoColour] = Rgb(255, 0, 0);
    table[TaggedColour] = Rgb(255, 255, 0);
    table[GridColour] = Rgb(64, 64, 64);
    table[SampleBoxColour] = Rgb(192, 64, 192);
    table[WallColour] = Rgb(0, 0, 0);
    table[TickCountColour] = Rgb(0, 0, 0);
    table[TrailColour] = Rgb(0, 0, 0);
    return table;
}

void SetDefaultColourTable() {
    Colours = DefaultColourTable();
}

std::uint32_t XorColour(int k) {
    return (Colours[static_cast<std::size_t>(k)] ^ Colours[BackgroundColour]) & 0x00FFFFFFu;
}

} // namespace velmox
