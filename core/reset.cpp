/*
 * Builds a new random gas in place of whatever Sim and Mol hold. ResetGas restores the molecule
 * count first, since the placement loop runs over the live molecules, and seeds the generator
 * before anything is drawn from it. PlaceMolecule then picks positions inside the band that
 * StartBand gives for the species. Speeds and region lists follow, and the repaint is sent once
 * they are complete.
 */
#include "reset.h"

#include "host.h"
#include "random.h"
#include "regions.h"
#include "sim_state.h"
#include "species.h"
#include "speed_tables.h"

#include <algorithm>

namespace velmox {

Band StartBand(int s) {
    const int width = Sim.ClientWidth;
    const int wall = Sim.WallX;
    if (Sim.HoleInWall == 0) return {0, width};
    if (Sim.TwoSpecies == 0) return {0, wall - 1};
    if (Sim.TubeOnHole == 0) return s == 0 ? Band{0, wall - 1} : Band{wall + 1, width};
    // With a tube both species start left of the wall, each in one half of that chamber: a wall at
    // 250 gives 0 to 125 and 125 to 249.
    return s == 0 ? Band{0, wall / 2} : Band{wall / 2, wall - 1};
}

namespace {

void ClearPressureData() {
    Sim.WindowFill = 0;
    Sim.WindowFull = 0;
    Sim.WindowSlot = 0;
    for (double* ring :
         {Sim.WindowLeft, Sim.WindowRight, Sim.WindowTop, Sim.WindowBottom, Sim.WindowDividing})
        std::fill(ring, ring + RingSlots, 0.0);
    Sim.PressureTicks = 1;
    Sim.MomentumLeft = Sim.MomentumRight = Sim.MomentumTop = Sim.MomentumBottom = 0.0;
    Sim.MomentumDividing = 0.0;
    Sim.ShearLeft = Sim.ShearRight = Sim.ShearTop = Sim.ShearBottom = Sim.ShearDividing = 0.0;
}

// Scatters molecule i over its band, x first, one radius clear of the band's ends
// and of the top and bottom walls. Overlaps are allowed.
void PlaceMolecule(int i) {
    const int r = InteractionRadius(i);
    const Band band = StartBand(IsSpeciesTwo(i) ? 1 : 0);
    Mol.X[i] = band.lo + r + DrawRandomBelow(band.hi - band.lo - 2 * r);
    Mol.Y[i] = r + DrawRandomBelow(Sim.ClientHeight - 2 * r);
    if (Sim.MfpMemory != 0) {
        Mol.MfpStartX[i] = Mol.X[i];
        Mol.MfpStartY[i] = Mol.Y[i];
        Mol.MfpCollisions[i] = 0;
        Mol.MfpDistance[i] = 0.0;
    }
}

} // namespace

void ResetGas() {
    if (Sim.LoadInProgress != 0) return;
    Sim.MoleculeCount = Sim.ConfiguredCount;
    // A 500 by 300 box gives 300 / 30.0 = 10 pixels per tick.
    if (Sim.RescaleMaxSpeed != 0) Sim.MaxSpeed = std::min(Sim.ClientWidth, Sim.ClientHeight) / 30.0;
    Sim.TagCollisionCount = 0;
    // Only the low 16 bits are kept, so clock readings 65536 apart give the same seed.
    SeedRandom(static_cast<std::uint16_t>(CurrentHost().CalendarSeconds() & 0xFFFF));

    ClearPressureData();
    Sim.RecirculatedCount = 0.0;
    Sim.FlowHitsRight = 0;
    Sim.FlowHitsLeft = 0;

    const int n = LiveCount();
    for (int i = 0; i < n; ++i)
        PlaceMolecule(i);

    if (Sim.SpeedTableEdited == 0) {
        ComputeSpeedCounts(0);
        ComputeSpeedCounts(1);
    }
    AssignSpeeds();
    // An index past the new count falls back to 1, while -1 passes this test unchanged and is
    // caught by the range check below.
    if (Sim.TaggedMolecule >= Sim.MoleculeCount) Sim.TaggedMolecule = 1;
    BuildRegions();

    Sim.ReinitPending = 0;
    Sim.MoleculesPlaced = 1;
    CurrentHost().SendPaint(Window::Main);

    // A tagged index of -1 (the tagged molecule left through the tube) has no position.
    const int tagged = Sim.TaggedMolecule;
    if (tagged >= 0 && tagged < MaxMolecules) {
        Sim.TagLastX = Mol.X[tagged];
        Sim.TagLastY = Mol.Y[tagged];
    }
    Sim.TagCollisionCount = 0;
    if (Sim.TagHistoryMemory != 0) Sim.TagHistory[0] = 0.0;
    Sim.Time = 0;
}

} // namespace velmox
