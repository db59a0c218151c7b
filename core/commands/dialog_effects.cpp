#include "core/commands/dialog_effects.h"

#include "core/sim_state.h"
#include "core/speed_tables.h"

#include <algorithm>

namespace velmox {

void AcceptNewMoleculeCounts() {
    Sim.ConfiguredCount = Sim.MoleculeCount;
    Sim.ReinitPending = 1;
    Sim.MoleculesPlaced = 0;
    ComputeSpeedCounts(0);
    ComputeSpeedCounts(1);
}

bool OpenSpeedTables() {
    Sim.SpeedDialogOpen = 1;
    Sim.SpeedDialogSpecies = 0;
    Sim.SpeedBothSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
    ComputeSpeedCounts(1);
    const bool redrawn = ComputeSpeedCounts(0);
    Sim.SpeedTableEdited = 1;
    return redrawn;
}

SpeedTableChoice SelectSpeedTable(int button) {
    bool accepted = Sim.TwoSpecies != 0;
    Sim.SpeedDialogSpecies = 0;
    Sim.SpeedBothSpecies = 1;
    if (button == 0) {
        Sim.SpeedBothSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
        accepted = true;
    } else if (button == 1 && Sim.TwoSpecies != 0) {
        Sim.SpeedDialogSpecies = 1;
        Sim.SpeedBothSpecies = 0;
    }
    return {accepted, ComputeSpeedCounts(Sim.SpeedDialogSpecies)};
}

bool SetSpeedWeight(int bin, int w) {
    if (bin < 0 || bin >= SpeedBins) return false;
    const int t = Sim.SpeedDialogSpecies == 1 ? 1 : 0;
    Sim.SpeedWeights[t][bin] = static_cast<std::int16_t>(std::clamp(w, 0, 1000));
    return ComputeSpeedCounts(Sim.SpeedDialogSpecies);
}

void CloseSpeedTables() {
    AssignSpeeds();
    Sim.SpeedDialogOpen = 0;
}

} // namespace velmox
