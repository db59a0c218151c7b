// Species, radius and mass of a molecule, chosen by its index.
#pragma once

#include "sim_state.h"

namespace velmox {

// A molecule is of species two when two species are simulated and its index is at
// least SpeciesOneCount; otherwise it behaves as species one.
inline bool IsSpeciesTwo(int i) {
    return Sim.TwoSpecies != 0 && i >= Sim.SpeciesOneCount;
}

// Radius in pixels used for collisions with walls and molecules.
inline int InteractionRadius(int i) {
    return IsSpeciesTwo(i) ? Sim.InteractionRadiusTwo : Sim.InteractionRadiusOne;
}

// Radius in pixels of the molecule's picture.
inline int DrawnRadius(int i) {
    return IsSpeciesTwo(i) ? Sim.DrawnRadiusTwo : Sim.DrawnRadiusOne;
}

// Mass relative to a species-one molecule.
inline double MoleculeMass(int i) {
    return IsSpeciesTwo(i) ? Sim.SpeciesTwoMass : 1.0;
}

// Number of live molecules that per-molecule loops may visit: MoleculeCount, kept
// inside the arrays whatever a loaded file put there.
inline int LiveCount() {
    int n = Sim.MoleculeCount;
    return n < 0 ? 0 : (n > MaxMolecules ? MaxMolecules : n);
}

} // namespace velmox
