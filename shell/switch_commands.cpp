// The Options switches, tagging and the export format.
#include "core/free_path.h"
#include "core/sim_state.h"
#include "dialogs/small_dialogs.h"
#include "dialogs/speed_dialog.h"
#include "shell/box_render.h"
#include "shell/command_ids.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "shell/mouse_modes.h"
#include "shell/platform/message_box.h"
#include "shell/platform/message_queue.h"
#include "shell/platform/messages.h"
#include "shell/settings_commands.h"
#include "shell/shell_state.h"
#include "shell/status_line.h"

namespace velmox {

using namespace platform;

namespace {

// The open viewers re-apply their species selection for the new switch.
void TwoSpeciesChanged() {
    ToggleSwitch(Sim.TwoSpecies, command::TwoSpecies);
    RepaintBoxNow();
    if (Sim.DistViewerOpen != 0 && DistViewerWindow)
        SendMessage(DistViewerWindow, WM_COMMAND, static_cast<WParam>(Sim.DistSpecies), 0);
    if (Sim.TimeViewerOpen != 0 && TimeViewerWindow) {
        const int trace =
            Sim.CurrentTrace >= 0 && Sim.CurrentTrace < TraceCount ? Sim.CurrentTrace : 0;
        SendMessage(TimeViewerWindow, WM_COMMAND, static_cast<WParam>(Sim.TraceSpecies[trace]), 0);
    }
}

void TagOneChanged() {
    if (Sim.TagOne != 0) {
        SetMenuCheck(command::TagOne, false);
        SetMenuGrey(command::TrackIt, true);
        SetMenuGrey(command::TaggedHistory, true);
        Sim.TagOne = 0;
        Sim.TagPick = 0;
    } else {
        SetMenuCheck(command::TagOne, true);
        SetMenuGrey(command::TrackIt, false);
        SetMenuGrey(command::TaggedHistory, false);
        ClearTagHistory();
        Sim.TagOne = 1;
        Sim.SampleBoxEditing = 0;
        Sim.HoleSizing = 0;
        Sim.TagPick = 1; // a left click in the box now picks the tagged molecule
        if (Sim.LoadInProgress != 0) return;
        if (Sim.Running != 0) SendMessage(MainWindow, WM_COMMAND, command::Run, 0);
    }
    RepaintBoxNow();
}

void TrackItChanged() {
    if (Sim.TrackIt != 0) {
        Sim.TrackIt = 0;
        SetMenuCheck(command::TrackIt, false);
    } else if (Sim.TagOne != 0) {
        Sim.TrackIt = 1;
        SetMenuCheck(command::TrackIt, true);
    }
}

void MfpCalcsChanged() {
    if (Sim.MfpCalcs != 0) {
        Sim.MfpCalcs = 0;
        SetMenuCheck(command::MfpCalcs, false);
        SetMenuGrey(command::MfpData, true);
        SetMenuGrey(command::ClearMfpData, true);
    } else if (Sim.MfpMemory != 0) {
        Sim.MfpCalcs = 1;
        SetMenuCheck(command::MfpCalcs, true);
        SetMenuGrey(command::MfpData, false);
        SetMenuGrey(command::ClearMfpData, false);
    } else {
        MessageBeep(MB_ICONEXCLAMATION);
    }
}

void SampleBoxShownChanged() {
    Sim.SampleBoxEditing = 0;
    if (Sim.SampleBoxShown != 0) {
        SetMenuCheck(command::SampleBoxShown, false);
        Sim.SampleBoxShown = 0;
        ToggleSampleBox(MainWindow, 0, 0);
    } else {
        if (Sim.SampleBoxDefined == 0)
            SendMessage(MainWindow, WM_COMMAND, command::SampleBoxEdit, 0);
        SetMenuCheck(command::SampleBoxShown, true);
        Sim.SampleBoxShown = 1;
        ToggleSampleBox(MainWindow, 1, 0);
    }
}

// 1 = plain text, 4 = SYLK: the clipboard format numbers.
void SelectExportFormat(std::int16_t format) {
    if (Sim.ExportFormat == format) return;
    Sim.ExportFormat = format;
    SetMenuCheck(command::PlainTextExport, format == 1);
    SetMenuCheck(command::SylkExport, format == 4);
}

} // namespace

bool HandleSwitchCommand(int command) {
    switch (command) {
    case command::Collisions:
        ToggleSwitch(Sim.CollisionsOn, command);
        return true;
    case command::TwoSpecies:
        TwoSpeciesChanged();
        return true;
    case command::TagOne:
        TagOneChanged();
        return true;
    case command::TrackIt:
        TrackItChanged();
        return true;
    case command::MfpCalcs:
        MfpCalcsChanged();
        return true;
    case command::SampleBoxShown:
        SampleBoxShownChanged();
        return true;
    case command::SampleBoxEdit:
        StartSampleBoxEditing();
        return true;
    case command::InitialSpeeds:
        OpenSpeedDialog();
        return true;
    case command::GridSize:
        if (RunGridSizeDialog() != 0) RepaintBoxNow();
        return true;
    case command::WorkDirectory:
        RunWorkDirDialog();
        return true;
    case command::Grid:
        ToggleSwitch(Sim.GridOn, command);
        RepaintBoxNow();
        return true;
    case command::RandomisingWalls:
        ToggleSwitch(Sim.RandomisingWalls, command);
        return true;
    case command::SystemHog:
        ToggleSwitch(Sim.SystemHog, command);
        return true;
    case command::TrackAll:
        ToggleSwitch(Sim.TrackAll, command);
        return true;
    case command::RescaleMaxSpeed:
        ToggleSwitch(Sim.RescaleMaxSpeed, command);
        return true;
    case command::PlainTextExport:
        SelectExportFormat(1);
        return true;
    case command::SylkExport:
        SelectExportFormat(4);
        return true;
    case command::DefaultColours:
        DefaultColours();
        return true;
    case command::ChooseColours:
        ChooseColours();
        return true;
    case command::StatusLine:
        ToggleStatusLine();
        return true;
    default:
        return false;
    }
}

} // namespace velmox
