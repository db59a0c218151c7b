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

// True while the mirror may be used in this tick.
namespace detail {
extern bool RegionMirrorServing;
}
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

// What the collision search reads of the mirror while it is active.
struct MirrorBlocks {
    const std::uint64_t* members;  // by slot of the padded grid, 16 bits each
    const std::uint8_t* shown;     // by slot: members held, at most MirrorDepth
    const std::uint64_t* occupied; // by padded row: bit of each padded column
    const std::uint64_t* crowded;  // the same for regions of more than MirrorDepth
    int stride;                    // slots per padded row

    // The molecules of the 3 x 3 block around `cell` in the order of the walk (rows,
    // then columns, ascending; each list from its head) into out, which has room for
    // GatherRoom entries. Returns their number, or -1 when a region of the block holds
    // more than MirrorDepth.
    // True when the block around `cell` holds nothing but one molecule in the cell.
    bool Alone(GridCell cell) const {
        const std::uint64_t around = ((occupied[cell.row] >> cell.column) & 7) |
                                     ((occupied[cell.row + 1] >> cell.column) & 5) |
                                     ((occupied[cell.row + 2] >> cell.column) & 7);
        return around == 0 && shown[(cell.row + 1) * stride + cell.column + 1] <= 1;
    }

    int Gather(GridCell cell, std::int16_t* out) const {
        const std::uint64_t crowd =
            (crowded[cell.row] | crowded[cell.row + 1] | crowded[cell.row + 2]) >> cell.column;
        if ((crowd & 7) != 0) return -1;
        // The slot of the region up and left of the cell, in the padded grid.
        const int corner = cell.row * stride + cell.column;
        int n = 0;
        for (int dr = 0; dr < 3; ++dr) {
            const int row = corner + dr * stride;
            for (int dc = 0; dc < 3; ++dc) {
                std::memcpy(out + n, &members[row + dc], sizeof members[0]);
                n += shown[row + dc];
            }
        }
        return n;
    }
};
inline constexpr int GatherRoom = 9 * MirrorDepth + MirrorDepth;

MirrorBlocks RegionMirrorBlocks();

// Switches the mirror off for good (false) or back on, so that tests can compare the
// checked walk with the mirrored one; and the number of ticks it has served to their end.
void UseRegionMirror(bool on);
long long MirroredTicks();

} // namespace velmox
