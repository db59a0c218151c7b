// Motion of a molecule over one tick and its collisions with the molecules around it.
#pragma once

#include "region_mirror.h"
#include "regions.h"

namespace velmox {

// Contact distances squared for the current interaction radii, computed once a tick.
struct ContactDistances {
    int c11; // two species-one molecules: (2 r1)^2
    int c12; // a mixed pair: (r1 + r2)^2
    int c22; // two species-two molecules: (2 r2)^2
};
ContactDistances ComputeContactDistances();

// The contact distances squared of a tick as doubles by the species of the pair
// ([molecule i is species two][its partner is species two]) and the first index of
// species two (beyond every index with one species).
struct ContactTable {
    ContactDistances distances;
    double with[2][2];
    int twoFrom;
    // The response: mj / mi of a mixed pair and 1 + that, by whether i is species two;
    // whether free paths are gathered.
    double mu[2];
    double onePlusMu[2];
    bool book;
    bool oneContact; // one contact distance for every pair (equal radii)
};
ContactTable MakeContactTable(const ContactDistances& contact);

// Moves molecule i over one tick under the constant acceleration GravityPerTick.
inline void MoveMolecule(int i);

// Resolves the collision of molecule i with molecule j if they touch and approach:
// the impulse acts along the line of centres, elastic for any pair of masses.
// Positions never change. Returns true when the velocities changed.
bool CollidePair(int i, int j, const ContactDistances& contact);

// Walks the 3 x 3 regions around molecule i and collides it with every molecule met.
// Returns false when a list turns out broken (a molecule linking to itself, a link
// outside the live molecules, or a walk of 2 x MoleculeCount steps).
bool CollideWithNeighbours(int i, const ContactDistances& contact);
// The same for molecule i just filed in the region of `cell`.
bool CollideWithNeighbours(int i, const ContactDistances& contact, GridCell cell);
// The same over the region mirror, which must be active, for a molecule that is not
// alone in its block; its lists cannot fail.
void CollideMirrored(int i, const ContactTable& table, const MirrorBlocks& blocks, GridCell cell);

} // namespace velmox

#include "sim_state.h"

namespace velmox {

inline void MoveMolecule(int i) {
    const double g = Sim.GravityPerTick;
    Mol.X[i] = Mol.X[i] + Mol.Vx[i];
    Mol.Y[i] = Mol.Y[i] + Mol.Vy[i] + g / 2;
    Mol.Vy[i] = Mol.Vy[i] + g;
}

} // namespace velmox
