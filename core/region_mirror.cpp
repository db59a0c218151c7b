/*
 * Decides at the start of each tick whether the packed copy of the region lists may be used, and
 * keeps it in step until the end. PrepareRegionMirror reuses the slots if the lists still equal
 * the copy FinishRegionMirror took; otherwise it validates the lists and rebuilds. Moves during
 * the tick update the slots, which is why an unchanged state needs no rebuild. Suspending drops
 * both the serving flag and the copy, forcing a full check next time.
 */
#include "region_mirror.h"

#include "sim_state.h"
#include "species.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace velmox {

namespace detail {
bool RegionMirrorServing = false;
MirrorSlots Slots = {};
} // namespace detail

namespace {

using detail::Slots;

struct Mirror {
    bool enabled = true;
    bool copyValid = false; // `copy` holds the lists as the last mirrored tick left them
    long long served = 0;
    int columns = 0, rows = 0, count = 0;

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
    // Only the entries in use are compared; the caller has already matched the grid size and the
    // count, so both sides cover the same range.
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
            // The range test must precede the array reads. A molecule met twice fails here, which
            // also ends a circular list.
            if (m < 0 || m >= count || seen[m]) return false;
            if (Mol.MoleculeRegion[m] != r || Mol.RegionPrev[m] != prev) return false;
            seen[m] = true;
            ++total;
            prev = m;
        }
    }
    // Catches live molecules that no list reaches.
    return total == count;
}

// Out of line, so that the copy is the library's rather than a string instruction put
// in its place, slow to start for the few hundred bytes of a small gas.
[[gnu::noinline]] void Take(std::int16_t* to, const std::int16_t* from, int n) {
    std::memcpy(to, from, sizeof(std::int16_t) * static_cast<std::size_t>(n));
}

void Rebuild(int columns, int rows) {
    // Set before the loop, because ResyncSlot ignores regions outside these dimensions.
    M.columns = columns;
    M.rows = rows;
    Slots.stride = columns + 2;
    std::fill(std::begin(Slots.members), std::end(Slots.members), std::uint64_t{0});
    std::fill(std::begin(Slots.length), std::end(Slots.length), std::int16_t{0});
    std::fill(std::begin(Slots.occupied), std::end(Slots.occupied), std::uint64_t{0});
    std::fill(std::begin(Slots.crowded), std::end(Slots.crowded), std::uint64_t{0});
    for (int r = 0; r < columns * rows; ++r) {
        // The + 1 skips the empty border. With 10 columns the stride is 12, so region 23 gets row
        // 3, column 4 and slot 3 * 12 + 4 = 40.
        Slots.paddedRow[r] = static_cast<std::uint8_t>(r / columns + 1);
        Slots.paddedColumn[r] = static_cast<std::uint8_t>(r % columns + 1);
        Slots.slotOf[r] =
            static_cast<std::int16_t>(Slots.paddedRow[r] * Slots.stride + Slots.paddedColumn[r]);
        detail::ResyncSlot(r);
    }
}

} // namespace

void detail::ResyncSlot(int r) {
    if (r < 0 || r >= M.columns * M.rows) return;
    const int slot = Slots.slotOf[r];
    std::uint64_t word = 0;
    int n = 0;
    // The bound on n ends the walk even if the links form a circle. The length counts members
    // beyond the four lanes too; a list 7, 3 gives lanes 7, 3, 0, 0 and length 2.
    for (int m = Mol.RegionHead[r]; m != NoLink && n < MaxMolecules; m = Mol.RegionNext[m]) {
        if (n < MirrorDepth) word |= LaneOf(m) << (16 * n);
        ++n;
    }
    Slots.members[slot] = word;
    Slots.length[slot] = static_cast<std::int16_t>(n);
    const std::uint64_t bit = std::uint64_t{1} << Slots.paddedColumn[r];
    std::uint64_t& occupied = Slots.occupied[Slots.paddedRow[r]];
    std::uint64_t& crowded = Slots.crowded[Slots.paddedRow[r]];
    occupied = (occupied & ~bit) | (n > 0 ? bit : 0);
    crowded = (crowded & ~bit) | (n > MirrorDepth ? bit : 0);
}

bool PrepareRegionMirror() {
    // Cleared first, so that each early return leaves the tick to the checked walk.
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
        // A tick that ran without the mirror, or lost it midway, changed lists the slots did not
        // follow, so the next tick must check in full.
        M.copyValid = false;
        return;
    }
    detail::RegionMirrorServing = false;
    ++M.served;
    M.count = LiveCount();
    Take(M.copy.head, Mol.RegionHead, M.columns * M.rows);
    Take(M.copy.next, Mol.RegionNext, M.count);
    Take(M.copy.prev, Mol.RegionPrev, M.count);
    Take(M.copy.region, Mol.MoleculeRegion, M.count);
    M.copyValid = true;
}

void SuspendRegionMirror() {
    detail::RegionMirrorServing = false;
    M.copyValid = false;
}

void MirrorMove(int i, int from, int to) {
    if (!detail::RegionMirrorServing) return;
    const int regions = M.columns * M.rows;
    // The slot tables are indexed by region number, so a number outside the current grid ends
    // mirroring instead of being looked up.
    if (from < 0 || from >= regions || to < 0 || to >= regions) {
        SuspendRegionMirror();
        return;
    }
    // The links must already be written: a region dropping from five members to four is reread
    // from its list.
    MirrorMoveInGrid(i, from, to);
}

void MirrorResync(int a, int b) {
    if (!detail::RegionMirrorServing) return;
    // Rereads the lists as they now stand, so the relinking has to be finished before this call.
    detail::ResyncSlot(a);
    if (b != a) detail::ResyncSlot(b);
}

void UseRegionMirror(bool on) {
    M.enabled = on;
    // Switching back on restores nothing by itself; the next PrepareRegionMirror validates and
    // rebuilds.
    if (!on) SuspendRegionMirror();
}

long long MirroredTicks() {
    return M.served;
}

} // namespace velmox
