#include "region_mirror.h"

#include "sim_state.h"
#include "species.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace velmox {

namespace detail {
bool RegionMirrorServing = false;
}

namespace {

// The grid with a border of regions that stay empty, so that the block around any
// region lies inside it.
constexpr int PaddedRegions = (MaxRegionColumns + 2) * (MaxRegionRows + 2);

struct Mirror {
    bool enabled = true;
    bool copyValid = false; // `copy` holds the lists as the last mirrored tick left them
    long long served = 0;
    int columns = 0, rows = 0, count = 0, stride = 0;
    // By slot of the padded grid: the first members of the region's list, one in each
    // 16-bit lane from the lowest (the head), and the region's number of members.
    std::uint64_t members[PaddedRegions] = {};
    std::int16_t length[PaddedRegions] = {};
    std::uint8_t shown[PaddedRegions] = {}; // min(length, MirrorDepth)
    // By region number: its slot, and its row and column in the padded grid.
    std::int16_t slotOf[MaxRegions] = {};
    std::uint8_t paddedRow[MaxRegions] = {};
    std::uint8_t paddedColumn[MaxRegions] = {};
    // Bit c + 1 of entry row + 1: region (row, c) is not empty; holds more than
    // MirrorDepth molecules.
    std::uint64_t occupied[MaxRegionRows + 2] = {};
    std::uint64_t crowded[MaxRegionRows + 2] = {};

    struct Lists {
        std::int16_t head[MaxRegions];
        std::int16_t next[MaxMolecules];
        std::int16_t prev[MaxMolecules];
        std::int16_t region[MaxMolecules];
    } copy = {};
};

Mirror M;

bool SameAsCopy(int regions, int count) {
    const auto same = [](const std::int16_t* a, const std::int16_t* b, int n) {
        return std::memcmp(a, b, sizeof(std::int16_t) * static_cast<std::size_t>(n)) == 0;
    };
    return same(M.copy.head, Mol.RegionHead, regions) && same(M.copy.next, Mol.RegionNext, count) &&
           same(M.copy.prev, Mol.RegionPrev, count) &&
           same(M.copy.region, Mol.MoleculeRegion, count);
}

// Every live molecule in exactly one list of the grid, that of its MoleculeRegion, with
// back links that match: then no walk of the tick can fail.
bool ListsSound(int regions, int count) {
    bool seen[MaxMolecules] = {};
    int total = 0;
    for (int r = 0; r < regions; ++r) {
        int prev = NoLink;
        for (int m = Mol.RegionHead[r]; m != NoLink; m = Mol.RegionNext[m]) {
            if (m < 0 || m >= count || seen[m]) return false;
            if (Mol.MoleculeRegion[m] != r || Mol.RegionPrev[m] != prev) return false;
            seen[m] = true;
            ++total;
            prev = m;
        }
    }
    return total == count;
}

static_assert(MirrorDepth == 4, "the members of a region fill the four lanes of one word");
constexpr std::uint64_t Lanes = 0x0001000100010001u;

std::uint64_t LaneOf(int i) {
    return static_cast<std::uint16_t>(i);
}

// Sets the number of members of region r, in slot `slot`, with what follows from it.
void SetLength(int r, int slot, int length) {
    M.length[slot] = static_cast<std::int16_t>(length);
    M.shown[slot] = static_cast<std::uint8_t>(std::min(length, MirrorDepth));
    const std::uint64_t bit = std::uint64_t{1} << M.paddedColumn[r];
    const int row = M.paddedRow[r];
    M.occupied[row] = (M.occupied[row] & ~bit) | (length > 0 ? bit : 0);
    M.crowded[row] = (M.crowded[row] & ~bit) | (length > MirrorDepth ? bit : 0);
}

// Copies region r's list into its slot.
void Resync(int r) {
    if (r < 0 || r >= M.columns * M.rows) return;
    const int slot = M.slotOf[r];
    std::uint64_t word = 0;
    int n = 0;
    for (int m = Mol.RegionHead[r]; m != NoLink && n < MaxMolecules; m = Mol.RegionNext[m]) {
        if (n < MirrorDepth) word |= LaneOf(m) << (16 * n);
        ++n;
    }
    M.members[slot] = word;
    SetLength(r, slot, n);
}

void Rebuild(int columns, int rows) {
    M.columns = columns;
    M.rows = rows;
    M.stride = columns + 2;
    std::fill_n(M.length, (rows + 2) * M.stride, std::int16_t{0});
    std::fill_n(M.shown, (rows + 2) * M.stride, std::uint8_t{0});
    std::fill(std::begin(M.occupied), std::end(M.occupied), std::uint64_t{0});
    std::fill(std::begin(M.crowded), std::end(M.crowded), std::uint64_t{0});
    for (int r = 0; r < columns * rows; ++r) {
        M.paddedRow[r] = static_cast<std::uint8_t>(r / columns + 1);
        M.paddedColumn[r] = static_cast<std::uint8_t>(r % columns + 1);
        M.slotOf[r] = static_cast<std::int16_t>(M.paddedRow[r] * M.stride + M.paddedColumn[r]);
        Resync(r);
    }
}

} // namespace

bool PrepareRegionMirror() {
    detail::RegionMirrorServing = false;
    if (!M.enabled) return false;
    const int columns = GridColumns();
    const int rows = GridRows();
    const int count = LiveCount();
    const bool unchanged = M.copyValid && columns == M.columns && rows == M.rows &&
                           count == M.count && SameAsCopy(columns * rows, count);
    if (!unchanged) {
        M.copyValid = false;
        if (!ListsSound(columns * rows, count)) return false;
        Rebuild(columns, rows);
    }
    detail::RegionMirrorServing = true;
    return true;
}

void FinishRegionMirror() {
    if (!detail::RegionMirrorServing) {
        M.copyValid = false;
        return;
    }
    detail::RegionMirrorServing = false;
    ++M.served;
    M.count = LiveCount();
    const auto take = [](std::int16_t* to, const std::int16_t* from, int n) {
        std::memcpy(to, from, sizeof(std::int16_t) * static_cast<std::size_t>(n));
    };
    take(M.copy.head, Mol.RegionHead, M.columns * M.rows);
    take(M.copy.next, Mol.RegionNext, M.count);
    take(M.copy.prev, Mol.RegionPrev, M.count);
    take(M.copy.region, Mol.MoleculeRegion, M.count);
    M.copyValid = true;
}

void SuspendRegionMirror() {
    detail::RegionMirrorServing = false;
    M.copyValid = false;
}

void MirrorMove(int i, int from, int to) {
    if (!detail::RegionMirrorServing) return;
    const int regions = M.columns * M.rows;
    if (from < 0 || from >= regions || to < 0 || to >= regions) {
        SuspendRegionMirror();
        return;
    }
    const int fs = M.slotOf[from];
    const int length = M.length[fs];
    if (length > MirrorDepth + 1) {
        SetLength(from, fs, length - 1); // still too many to hold
    } else if (length == MirrorDepth + 1) {
        Resync(from); // now few enough: read them from the list
    } else {
        // The lowest lane holding i, and the lanes above it moved down by one.
        const std::uint64_t word = M.members[fs];
        const std::uint64_t x = word ^ (Lanes * LaneOf(i));
        const std::uint64_t zero = (x - Lanes) & ~x & (Lanes << 15);
        const int k = std::countr_zero(zero) / 16; // 4 when no lane holds it
        if (k >= length) {
            SuspendRegionMirror();
            return;
        }
        const std::uint64_t below = (std::uint64_t{1} << (16 * k)) - 1;
        M.members[fs] = (word & below) | ((word >> 16) & ~below);
        SetLength(from, fs, length - 1);
    }

    const int ts = M.slotOf[to];
    M.members[ts] = (M.members[ts] << 16) | LaneOf(i);
    SetLength(to, ts, M.length[ts] + 1);
}

void MirrorResync(int a, int b) {
    if (!detail::RegionMirrorServing) return;
    Resync(a);
    if (b != a) Resync(b);
}

MirrorBlocks RegionMirrorBlocks() {
    return {M.members, M.shown, M.occupied, M.crowded, M.stride};
}

void UseRegionMirror(bool on) {
    M.enabled = on;
    if (!on) SuspendRegionMirror();
}

long long MirroredTicks() {
    return M.served;
}

} // namespace velmox
