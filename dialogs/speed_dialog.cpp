#include "dialogs/speed_dialog.h"

#include "core/sim_state.h"
#include "core/speed_tables.h"
#include "shell/platform/controls.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"
#include "shell/platform/messages.h"
#include "shell/platform/window.h"
#include "shell/shell_state.h"

#include <algorithm>
#include <cstring>

namespace velmox {

using namespace platform;

namespace {

// Control ids.
constexpr int FirstBar = 200;   // weight bars 200..209
constexpr int FirstCount = 20;  // count texts 20..29
constexpr int FirstLabel = 300; // bin labels 300..309
constexpr int SpeciesOne = SpeciesCodeOne, SpeciesTwo = SpeciesCodeTwo, Both = SpeciesCodeBoth;

// The tables when the dialog opened, for Cancel.
std::int16_t SavedWeights[2][SpeedBins];
std::int16_t SavedCounts[2][SpeedBins];

// A bar shows weight w at position 1000 - w, so a heavy bin has its thumb high.
void ShowBars(WindowHandle dialog) {
    const int t = Sim.SpeedDialogSpecies == 1 ? 1 : 0;
    for (int b = 0; b < SpeedBins; ++b)
        SetScrollPos(GetDlgItem(dialog, FirstBar + b), SB_CTL, 1000 - Sim.SpeedWeights[t][b], true);
}

void ShowCounts(WindowHandle dialog, int s) {
    const bool redrawn = ComputeSpeedCounts(s);
    const int t = SpeedTableFor(s);
    for (int b = 0; b < SpeedBins; ++b)
        SetDlgItemInt(dialog, FirstCount + b, Sim.SpeedCounts[t][b], false);
    if (redrawn) {
        for (int b = 0; b < SpeedBins; ++b)
            SetScrollPos(GetDlgItem(dialog, FirstBar + b), SB_CTL, 1000 - Sim.SpeedWeights[t][b],
                         true);
    }
}

void CheckSpeciesButton(WindowHandle dialog, int pressed) {
    CheckRadioButton(dialog, SpeciesOne, Both, Sim.TwoSpecies != 0 ? pressed : SpeciesOne);
}

void Open(WindowHandle dialog) {
    Sim.SpeedDialogOpen = 1;
    Sim.SpeedDialogSpecies = 0;
    Sim.SpeedBothSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
    ComputeSpeedCounts(1);
    ShowCounts(dialog, 0);
    CheckRadioButton(dialog, SpeciesOne, Both, SpeciesOne);
    std::memcpy(SavedWeights, Sim.SpeedWeights, sizeof SavedWeights);
    std::memcpy(SavedCounts, Sim.SpeedCounts, sizeof SavedCounts);
    for (int b = 0; b < SpeedBins; ++b) {
        const WindowHandle bar = GetDlgItem(dialog, FirstBar + b);
        SetScrollRange(bar, SB_CTL, 0, 1000, false);
        SetScrollPos(bar, SB_CTL, 1000 - Sim.SpeedWeights[0][b], true);
    }
    Sim.SpeedTableEdited = 1;
}

bool Scroll(WindowHandle dialog, WParam wParam, LParam lParam) {
    const WindowHandle control{static_cast<std::uint32_t>(lParam)};
    const int bin = GetDlgCtrlID(control) - FirstBar;
    if (bin < 0 || bin >= SpeedBins) return false;
    const int t = Sim.SpeedDialogSpecies == 1 ? 1 : 0;
    int w = Sim.SpeedWeights[t][bin];
    // Up the bar is heavier: the codes work on the weight, not on the position.
    switch (ScrollCode(wParam)) {
    case SB_LINEUP:
        w = std::min(w + 10, 1000);
        break;
    case SB_LINEDOWN:
        w = std::max(w - 10, 0);
        break;
    case SB_PAGEUP:
        w = std::min(w + 100, 1000);
        break;
    case SB_PAGEDOWN:
        w = std::max(w - 100, 0);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        w = 1000 - ScrollPosition(wParam);
        break;
    case SB_TOP:
        w = 1000;
        break;
    case SB_BOTTOM:
        w = 0;
        break;
    default:
        return false;
    }
    Sim.SpeedWeights[t][bin] = static_cast<std::int16_t>(std::clamp(w, 0, 1000));
    SetScrollPos(control, SB_CTL, 1000 - Sim.SpeedWeights[t][bin], true);
    ShowCounts(dialog, Sim.SpeedDialogSpecies);
    return true;
}

// Ok, Cancel and the close box: every molecule gets a velocity from the tables.
void Close(WindowHandle dialog) {
    AssignSpeeds();
    SpeedDialogWindow = {};
    Sim.SpeedDialogOpen = 0;
    DestroyWindow(dialog);
}

bool Command(WindowHandle dialog, int id) {
    switch (id) {
    case SpeciesOne:
        Sim.SpeedDialogSpecies = 0;
        Sim.SpeedBothSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
        break;
    case SpeciesTwo:
        if (Sim.TwoSpecies != 0) {
            Sim.SpeedDialogSpecies = 1;
            Sim.SpeedBothSpecies = 0;
        } else {
            MessageBeep(MB_ICONEXCLAMATION);
            Sim.SpeedDialogSpecies = 0;
            Sim.SpeedBothSpecies = 1;
        }
        break;
    case Both:
        if (Sim.TwoSpecies == 0) MessageBeep(MB_ICONEXCLAMATION);
        Sim.SpeedDialogSpecies = 0;
        Sim.SpeedBothSpecies = 1;
        break;
    case IDOK:
        Close(dialog);
        return true;
    case IDCANCEL:
        std::memcpy(Sim.SpeedWeights, SavedWeights, sizeof SavedWeights);
        std::memcpy(Sim.SpeedCounts, SavedCounts, sizeof SavedCounts);
        Close(dialog);
        return true;
    default:
        if (id >= FirstLabel && id < FirstLabel + SpeedBins) {
            SetFocus(GetDlgItem(dialog, FirstBar + (id - FirstLabel)));
            break;
        }
        return false;
    }
    if (id >= SpeciesOne && id <= Both) CheckSpeciesButton(dialog, id);
    ShowBars(dialog);
    ShowCounts(dialog, Sim.SpeedDialogSpecies);
    return true;
}

LResult Procedure(WindowHandle dialog, std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_INITDIALOG:
        Open(dialog);
        return 1;
    case WM_VSCROLL:
        return Scroll(dialog, wParam, lParam) ? 1 : 0;
    case WM_CLOSE:
        Close(dialog);
        return 1;
    case WM_COMMAND:
        return Command(dialog, LoWord(wParam)) ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace

void OpenSpeedDialog() {
    if (Sim.SpeedDialogOpen != 0) return;
    SpeedDialogWindow = CreateDialog("SpeedDlg", MainWindow, Procedure);
}

} // namespace velmox
