// What the mouse in the box does to the program-wide state in the modes that change
// set-up values: sizing the hole and placing the wall, picking the tagged molecule, and
// ending the sample box editing.
// The window program adds the cursor, the capture and the drawing in XOR.
#pragma once

namespace velmox {

// Hole sizing, the mouse at (x, y) with the left button held: the hole stays
// symmetric about the middle of the box and spans the mouse's row, and the wall
// follows the mouse's column as PlaceWallAt says.
void SizeHoleAt(int x, int y);

// The wall follows column x once x is 4 interaction radii (the larger) from the left
// wall, and is kept as far from the right wall.
void PlaceWallAt(int x);

// Tag picking, a left click that hit molecule `hit` (-1: none): a hit molecule becomes
// the tagged one, and the tagged history starts afresh, hit or not. True when the
// tagged molecule changed (the window program redraws the box then).
bool PickTaggedMolecule(int hit);

// The right button ends sample box editing: the box is defined, and extents that sizing
// above or left of the upper-left corner made negative become an ordinary box with the
// same corners.
void EndSampleBoxEditing();

} // namespace velmox
