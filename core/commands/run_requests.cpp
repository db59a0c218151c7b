#include "core/commands/run_requests.h"

#include "core/commands/command_ids.h"
#include "core/host.h"
#include "core/regions.h"
#include "core/sim_state.h"

namespace velmox {

const char* RunItemText() {
    return Sim.Running != 0 || Sim.StepsLeft != 0 ? "&Stop" : "&Run";
}

void FlipRunRequest() {
    if (Sim.StepsLeft != 0) {
        Sim.StepCount = Sim.StepsLeft;
        Sim.StepsLeft = 0;
    } else {
        Sim.Running = Sim.Running != 0 ? 0 : 1;
    }
}

bool EndStepRequest() {
    if (Sim.StepsLeft == 0) return false;
    Sim.StepsLeft = 0;
    return true;
}

void EndModifyMode() {
    BuildRegions();
    Sim.ModifyMode = 0;
    Sim.TagPick = Sim.TagOne;
    Sim.PickedMolecule = -1;
}

void ApplyRunCommand() {
    EndModifyMode();
    FlipRunRequest();
    CurrentHost().SetMenuItemText(command::Run, RunItemText());
}

void StepOneTick() {
    if (Sim.StepsLeft != 0) Sim.StepCount = Sim.StepsLeft;
    Sim.StepsLeft = 1;
}

void ZeroSpeeds() {
    for (int i = 0; i < Sim.MoleculeCount && i < MaxMolecules; ++i)
        Mol.Vx[i] = Mol.Vy[i] = 0.0;
}

} // namespace velmox
