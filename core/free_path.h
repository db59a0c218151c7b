// Free-path bookkeeping: the mean free path of every molecule and the collision
// history of the tagged molecule, fed by collisions and wall hits.
#pragma once

namespace velmox {

// At a collision of i and j (whose velocities are about to change): closes the
// current free path of both molecules and, if one of them is tagged, of the tagged one.
void BookCollisionPaths(int i, int j);

// At a wall hit of molecule i, with its position as found, before it is moved back
// to the wall: adds the straight piece to its path; the free path goes on.
void BookWallPath(int i);

// Clear MFP Data: every free path starts afresh at the molecule's position.
void ClearMfpData();

// Clear Tagged History (and switching Tag One on): the history restarts at the
// tagged molecule's position.
void ClearTagHistory();

} // namespace velmox
