// A copy of the collision-region lists as small arrays, for the collision search of a
// tick whose lists are known to be sound.
//
// The lists in Mol stay the state of record: the tick keeps them, files store them and
// the checked walk reads them. The mirror holds, for every region of the grid, its
// first MirrorDepth members in list order, so that the 3 x 3 block around a molecule
// can be gathered without following links. It is trusted only for a tick that starts
// with lists exactly as the previous sound tick left them, or lists found sound by a
// full check; anything else (a file, a dialog, a test writing the arrays) is seen at the
// start of the next tick and leaves that tick to the checked walk if the lists are broken.
#pragma once

#include "regions.h"
#include "sim_state.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velmox {

inline constexpr int MirrorDepth = 4;

// At the start of a tick: true when the lists are sound and the mirror matches them.
// Compares the lists with the copy taken at the end of the last tick that used the
// mirror; when they differ, checks them in full and rebuilds the mirror if sound.
bool PrepareRegionMirror();

// At the end of a tick that used the mirror: takes the copy of the lists that the next
// tick compares with.
void FinishRegionMirror();

namespace detail {

// True while the mirror may be used in this tick.
extern bool RegionMirrorServing;

// The grid with a border of regions that stay empty, so that the block around any
// region lies inside it.
inline constexpr int PaddedRegions = (MaxRegionColumns + 2) * (MaxRegionRows + 2);

// By slot of the padded grid (row-major, `stride` slots a row): the first members of
// the region's list, one in each 16-bit lane from the lowest (the head), and the
// region's number of members. By padded row: bit c of the column c of each region that
// is not empty, and of each region of more than MirrorDepth members (crowded).
struct MirrorSlots {
    std::uint64_t members[PaddedRegions];
    std::int16_t length[PaddedRegions];
    std::uint64_t occupied[MaxRegionRows + 2];
    std::uint64_t crowded[MaxRegionRows + 2];
    // By region number: its slot, and its row and column in the padded grid.
    std::int16_t slotOf[MaxRegions];
    std::uint8_t paddedRow[MaxRegions];
    std::uint8_t paddedColumn[MaxRegions];
    int stride;
};
extern MirrorSlots Slots;

// Copies region r's list into its slot.
void ResyncSlot(int r);

inline std::uint64_t LaneOf(int i) {
    return static_cast<std::uint16_t>(i);
}

} // namespace detail

inline bool RegionMirrorActive() {
    return detail::RegionMirrorServing;
}

// The mirror stops being used until the next tick has checked the lists again (the
// lists were rebuilt, or something outside the tick may have written them).
void SuspendRegionMirror();

// Keeping the mirror in step, while active: molecule i moved from region `from` to the
// head of region `to`; the lists of regions a and b changed in another way.
void MirrorMove(int i, int from, int to);
void MirrorResync(int a, int b);

// The same move for regions of the grid, known to be, with the mirror active.
inline void MirrorMoveInGrid(int i, int from, int to) {
    using namespace detail;
    static_assert(MirrorDepth == 4, "the members of a region fill the four lanes of one word");
    constexpr std::uint64_t Lanes = 0x0001000100010001u;
    const int fs = Slots.slotOf[from];
    const int length = Slots.length[fs];
    if (length <= MirrorDepth) {
        // The lowest lane holding i, and the lanes above it moved down by one.
        const std::uint64_t word = Slots.members[fs];
        const std::uint64_t x = word ^ (Lanes * LaneOf(i));
        const std::uint64_t zero = (x - Lanes) & ~x & (Lanes << 15);
        const int k = std::countr_zero(zero) / 16; // 4 when no lane holds it
        if (k >= length) {
            SuspendRegionMirror(); // the lists are not as mirrored
            return;
        }
        const std::uint64_t below = (std::uint64_t{1} << (16 * k)) - 1;
        Slots.members[fs] = (word & below) | ((word >> 16) & ~below);
        Slots.length[fs] = static_cast<std::int16_t>(length - 1);
        const std::uint64_t emptied = std::uint64_t{length == 1} << Slots.paddedColumn[from];
        Slots.occupied[Slots.paddedRow[from]] &= ~emptied;
    } else if (length == MirrorDepth + 1) {
        ResyncSlot(from); // now few enough: read them from the list
    } else {
        Slots.length[fs] = static_cast<std::int16_t>(length - 1); // still too many to hold
    }
    const int ts = Slots.slotOf[to];
    const int added = Slots.length[ts] + 1;
    Slots.members[ts] = (Slots.members[ts] << 16) | LaneOf(i);
    Slots.length[ts] = static_cast<std::int16_t>(added);
    const std::uint64_t bit = std::uint64_t{1} << Slots.paddedColumn[to];
    Slots.occupied[Slots.paddedRow[to]] |= bit;
    Slots.crowded[Slots.paddedRow[to]] |= added > MirrorDepth ? bit : 0;
}

// MoveToRegion for lists known to be sound (every link usable, c a region of the grid)
// while the mirror is active: the same links written, and the mirror kept in step. A
// link that MoveToRegion leaves alone because it is NoLink is written to molecule i's
// own link instead, which is written again afterwards; so the writes need no branches.
inline void MoveInSoundLists(int i, int c) {
    const int from = Mol.MoleculeRegion[i];
    if (c == from) return;
    const auto self = static_cast<std::int16_t>(i);
    const std::int16_t prev = Mol.RegionPrev[i];
    const std::int16_t next = Mol.RegionNext[i];
    const std::int16_t head = Mol.RegionHead[c]; // unchanged by taking i out of `from`
    Mol.RegionNext[prev != NoLink ? prev : i] = next;
    Mol.RegionHead[from] = prev != NoLink ? Mol.RegionHead[from] : next;
    Mol.RegionPrev[next != NoLink ? next : i] = prev;
    Mol.RegionPrev[head != NoLink ? head : i] = self;
    Mol.RegionPrev[i] = NoLink;
    Mol.RegionNext[i] = head;
    Mol.MoleculeRegion[i] = static_cast<std::int16_t>(c);
    Mol.RegionHead[c] = self;
    MirrorMoveInGrid(i, from, c);
}

// The 3 x 3 block of regions around a cell, as the mirror holds it.
class MirrorBlock {
  public:
    explicit MirrorBlock(GridCell cell) : cell_(cell) {}

    // True when the block holds nothing but the one molecule of its centre.
    bool Alone() const {
        using detail::Slots;
        const std::uint64_t* occupied = Slots.occupied + cell_.row;
        const std::uint64_t around = (((occupied[0] | occupied[2]) >> cell_.column) & 7) |
                                     ((occupied[1] >> cell_.column) & 5);
        return around == 0 && Slots.length[Corner() + Slots.stride + 1] <= 1;
    }

    // True when a region of the block holds more than MirrorDepth molecules.
    bool Crowded() const {
        using detail::Slots;
        const std::uint64_t* crowded = Slots.crowded + cell_.row;
        return (((crowded[0] | crowded[1] | crowded[2]) >> cell_.column) & 7) != 0;
    }

    // For a block that is not crowded: its molecules in the order of the walk (rows,
    // then columns, ascending; each list from its head) into out, which has room for
    // GatherRoom entries. The four places from the number returned on may be written
    // with other values.
    int Gather(std::int16_t* out) const {
        using detail::Slots;
        int n = 0;
        for (int r = 0; r < 3; ++r) {
            const int slot = Corner() + r * Slots.stride;
            for (int c = 0; c < 3; ++c) {
                std::memcpy(out + n, &Slots.members[slot + c], sizeof Slots.members[0]);
                n += Slots.length[slot + c];
            }
        }
        return n;
    }

  private:
    // The slot of the region up and left of the cell, in the padded grid.
    int Corner() const { return cell_.row * detail::Slots.stride + cell_.column; }

    GridCell cell_;
};
inline constexpr int GatherRoom = 9 * MirrorDepth + MirrorDepth;

// Switches the mirror off for good (false) or back on, so that tests can compare the
// checked walk with the mirrored one; and the number of ticks it has served to their end.
void UseRegionMirror(bool on);
long long MirroredTicks();

} // namespace velmox
