// One contact of a molecule with one wall: it is put back at the wall, given its new
// velocity, and the momentum exchanged is booked.
#pragma once

namespace velmox {

enum class Wall {
    Left,      // outer left wall (vertical)
    Right,     // outer right wall (vertical)
    LeftFace,  // left face of the dividing wall, molecule on its left (vertical)
    RightFace, // right face of the dividing wall, molecule on its right (vertical)
    Top,       // outer top wall (horizontal)
    Bottom,    // outer bottom wall (horizontal)
    UpperTube, // upper tube wall, molecule below it (horizontal)
    LowerTube, // lower tube wall, molecule above it (horizontal)
};

// Molecule i, of interaction radius r, meets the wall. Specular reflection (with the
// vertical speed corrected for gravity at horizontal walls), an elastic collision
// with the free wall, or, with RandomisingWalls on, a random direction at the same
// speed.
void WallHit(int i, Wall wall, int r);

} // namespace velmox
