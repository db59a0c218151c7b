#include "core/commands/boundary_switches.h"

#include "core/commands/command_ids.h"
#include "core/host.h"
#include "core/sim_state.h"

#include <algorithm>

namespace velmox {

namespace {

void Flip(Flag& flag) {
    flag = flag != 0 ? 0 : 1;
}

} // namespace

void ToggleHoleInWall() {
    if (Sim.HoleInWall != 0) {
        if (Sim.TubeOnHole != 0) CurrentHost().SendCommand(Window::Main, command::TubeOnHole);
        Sim.HoleSizing = 0;
        Sim.HoleInWall = 0;
    } else {
        Sim.FlowBoundaries = 0;
        Sim.HoleInWall = 1;
        // The species start in their own chambers.
        CurrentHost().PostCommand(Window::Main, command::Reset);
    }
    if (Sim.HoleInWall != 0) CurrentHost().PostCommand(Window::Main, command::SizeHole);
}

void ToggleTubeOnHole() {
    if (Sim.TubeOnHole != 0) {
        Sim.TubeOnHole = 0;
        return;
    }
    Sim.FlowBoundaries = 0;
    Sim.TubeOnHole = 1;
    if (Sim.HoleInWall == 0 && Sim.LoadInProgress == 0)
        CurrentHost().PostCommand(Window::Main, command::HoleInWall);
}

bool StartHoleSizing() {
    if (Sim.SampleBoxEditing != 0) return false;
    Sim.HoleSizing = 1;
    return true;
}

void ToggleRecirculate() {
    Flip(Sim.Recirculate);
    if (Sim.Recirculate != 0) Sim.RecirculatedCount = 0.0;
}

void ToggleFreeWall() {
    Flip(Sim.FreeWall);
    if (Sim.FreeWall != 0) {
        Sim.WallVelocity = 0.0;
        Sim.WallPosition = Sim.WallX;
    }
}

void ToggleFlowBoundaries() {
    if (Sim.FlowBoundaries != 0) {
        Sim.FlowBoundaries = 0;
        return;
    }
    Sim.FlowBoundaries = 1;
    Sim.HoleInWall = Sim.HoleSizing = Sim.TubeOnHole = 0;
    Sim.FlowLeftToRight = Sim.FlowRightToLeft = 0.0;
    Sim.FlowHitsLeft = Sim.FlowHitsRight = 0;
}

void SetFlowRates(int nthLeft, int nthRight) {
    Sim.FlowNthLeft = static_cast<std::int16_t>(std::clamp(nthLeft, 0, 100));
    Sim.FlowNthRight = static_cast<std::int16_t>(std::clamp(nthRight, 0, 100));
}

} // namespace velmox
