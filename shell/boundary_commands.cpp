// The Boundaries menu: dividing wall, tube, hole sizing, recirculation, free wall and
// flow boundaries. The wall, the tube and the flow boundaries exclude each other.
#include "core/sim_state.h"
#include "dialogs/small_dialogs.h"
#include "shell/box_render.h"
#include "shell/command_ids.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "shell/platform/message_box.h"
#include "shell/platform/message_queue.h"
#include "shell/platform/messages.h"
#include "shell/shell_state.h"

namespace velmox {

using namespace platform;

namespace {

void Post(int command) {
    PostMessage(MainWindow, WM_COMMAND, static_cast<WParam>(command), 0);
}

// Switching the wall on resets the gas (the species start in their chambers) and then
// lets the user size the hole; switching it off takes the tube with it.
void HoleInWallChanged() {
    if (Sim.HoleInWall != 0) {
        SetMenuCheck(command::HoleInWall, false);
        if (Sim.TubeOnHole != 0) SendMessage(MainWindow, WM_COMMAND, command::TubeOnHole, 0);
        Sim.HoleSizing = 0;
        Sim.HoleInWall = 0;
    } else {
        SetMenuCheck(command::FlowBoundaries, false);
        Sim.FlowBoundaries = 0;
        SetMenuCheck(command::HoleInWall, true);
        Sim.HoleInWall = 1;
        Post(command::Reset);
    }
    RepaintBoxNow();
    if (Sim.HoleInWall != 0) Post(command::SizeHole);
}

void TubeOnHoleChanged() {
    if (Sim.TubeOnHole != 0) {
        SetMenuCheck(command::TubeOnHole, false);
        Sim.TubeOnHole = 0;
        RepaintBoxNow();
        return;
    }
    SetMenuCheck(command::FlowBoundaries, false);
    Sim.FlowBoundaries = 0;
    SetMenuCheck(command::TubeOnHole, true);
    Sim.TubeOnHole = 1;
    if (Sim.HoleInWall != 0 || Sim.LoadInProgress != 0)
        RepaintBoxNow();
    else
        Post(command::HoleInWall); // the wall with its hole comes too
}

void SizeHole() {
    if (Sim.SampleBoxEditing != 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    ToggleWall(MainWindow, 1, 0);
    Sim.HoleSizing = 1;
}

void RecirculateChanged() {
    ToggleSwitch(Sim.Recirculate, command::Recirculate);
    if (Sim.Recirculate != 0) Sim.RecirculatedCount = 0.0;
    RepaintBoxNow();
}

void FreeWallChanged() {
    ToggleSwitch(Sim.FreeWall, command::FreeWall);
    if (Sim.FreeWall != 0) {
        Sim.WallVelocity = 0.0;
        Sim.WallPosition = Sim.WallX;
    }
}

// Flow boundaries carry molecules across the whole box: no wall, hole or tube.
void FlowBoundariesChanged() {
    if (Sim.FlowBoundaries != 0) {
        Sim.FlowBoundaries = 0;
        SetMenuCheck(command::FlowBoundaries, false);
        return;
    }
    Sim.FlowBoundaries = 1;
    SetMenuCheck(command::FlowBoundaries, true);
    SetMenuCheck(command::HoleInWall, false);
    SetMenuCheck(command::TubeOnHole, false);
    Sim.HoleInWall = Sim.HoleSizing = Sim.TubeOnHole = 0;
    Sim.FlowLeftToRight = Sim.FlowRightToLeft = 0.0;
    Sim.FlowHitsLeft = Sim.FlowHitsRight = 0;
    RepaintBoxNow();
}

} // namespace

bool HandleBoundaryCommand(int command) {
    switch (command) {
    case command::HoleInWall:
        HoleInWallChanged();
        return true;
    case command::TubeOnHole:
        TubeOnHoleChanged();
        return true;
    case command::SizeHole:
        SizeHole();
        return true;
    case command::Recirculate:
        RecirculateChanged();
        return true;
    case command::FreeWall:
        FreeWallChanged();
        return true;
    case command::FlowBoundaries:
        FlowBoundariesChanged();
        return true;
    case command::FlowRates:
        RunFlowRatesDialog(); // its result is not used
        return true;
    default:
        return false;
    }
}

} // namespace velmox
