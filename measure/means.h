// Mean kinetic energy, mean speed and root-mean-square speed of a selection of
// molecules, as the distribution viewer's text line and the functions of time show them.
#pragma once

#include "core/sim_state.h"

namespace velmox {

struct Means {
    double MeanKineticEnergy = 0.0; // mass x (pixels per tick)^2 / 2, species one has mass 1
    double MeanSpeed = 0.0;         // pixels per tick
    double RmsSpeed = 0.0;          // pixels per tick
    int Count = 0;                  // molecules averaged
};

// The means over the molecules of a species selection code (9 One, 10 Two, 11 Both),
// only those inside the sample box when sampleBox is set. Codes 9 and 10 pick a species
// only while TwoSpecies is on; otherwise every live molecule is averaged. All three
// means are 0 when no molecule is selected.
Means ComputeMeans(int species, Flag sampleBox);

} // namespace velmox
