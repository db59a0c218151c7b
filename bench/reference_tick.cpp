#include "reference_tick.h"

#include "core/boundaries.h"
#include "core/collisions.h"
#include "core/free_wall.h"
#include "core/numeric.h"
#include "core/pressure_rings.h"
#include "core/sim_state.h"
#include "core/species.h"

namespace velmox::bench {

void AllPairsTick() {
    const ContactDistances contact = ComputeContactDistances();
    Sim.GravityPerTick = Sim.GravitySetting / 100.0;
    StartTickRings();
    for (int i = 0; i < LiveCount(); ++i) {
        MoveMolecule(i);
        if (TreatBoundaries(i)) continue;
        if (Sim.CollisionsOn == 0) continue;
        const int n = LiveCount();
        for (int j = 0; j < n; ++j)
            CollidePair(i, j, contact);
    }
    Sim.Time = Increment32(Sim.Time);
    Sim.PressureTicks = Increment32(Sim.PressureTicks);
    SettleFreeWall();
    UpkeepRings();
    MoveFreeWall();
}

} // namespace velmox::bench
