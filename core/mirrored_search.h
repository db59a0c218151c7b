// The collision search of one molecule over the region mirror: the same pairs, in the
// same order and with the same arithmetic as the walk along the region lists.
#pragma once

#include "collisions.h"
#include "region_mirror.h"

namespace velmox {

// Collides molecule i, just filed in the region of `cell`, with the molecules of the
// 3 x 3 block around it. The mirror must be active and the block must not hold i
// alone. A block with a region of more than MirrorDepth molecules is walked along the
// lists, which are sound while the mirror is active.
void CollideMirrored(int i, const ContactTable& table, const MirrorBlocks& blocks, GridCell cell);

} // namespace velmox
