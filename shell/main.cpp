// A small entry point that shows the default gas running in the main window. The
// full start-up, the menu commands and the mouse modes replace it later.
#include "core/reset.h"
#include "core/run_tick.h"
#include "core/sim_state.h"
#include "shell/box_render.h"
#include "shell/colours.h"
#include "shell/platform/application.h"
#include "shell/platform/gdi.h"
#include "shell/platform/menu.h"
#include "shell/platform/message_box.h"
#include "shell/platform/message_queue.h"
#include "shell/platform/messages.h"
#include "shell/platform/window.h"
#include "shell/resources.h"
#include "shell/shell_state.h"
#include "shell/window_host.h"

#include <cstdio>

namespace {

using namespace velmox;
using namespace velmox::platform;

void SetRunning(bool running) {
    Sim.Running = running ? 1 : 0;
    ModifyMenu(GetMenu(MainWindow), 6, MF_BYCOMMAND | MF_STRING, 6, running ? "&Stop" : "&Run");
}

// A switch of the demo with its menu check mark, followed by a full repaint.
void Toggle(Flag& flag, unsigned item) {
    flag = flag != 0 ? 0 : 1;
    CheckMenuItem(GetMenu(MainWindow), item,
                  MF_BYCOMMAND | (flag != 0 ? MF_CHECKED : MF_UNCHECKED));
    SendMessage(MainWindow, WM_PAINT, 0, 0);
}

void ShowTime() {
    char text[96];
    std::snprintf(text, sizeof text, "%ld tks have passed\r%d molecules in simulation",
                  static_cast<long>(Sim.Time), static_cast<int>(Sim.MoleculeCount));
    MessageBox(MainWindow, text, "Time", MB_OK);
}

void TakeSize(WParam kind, LParam size) {
    Sim.Iconic = kind == SIZE_MINIMIZED ? 1 : 0;
    if (kind == SIZE_MINIMIZED) return;
    const int width = LoWord(static_cast<std::uintptr_t>(size));
    const int height = HiWord(static_cast<std::uintptr_t>(size));
    if (width == Sim.ClientWidth && height == Sim.ClientHeight) return;
    Sim.BoxSizeTaken = 1;
    Sim.ClientWidth = static_cast<std::int16_t>(width);
    Sim.ClientHeight = static_cast<std::int16_t>(height);
    Sim.WallX = static_cast<std::int16_t>(width / 2);
    Sim.WallPosition = Sim.WallX;
    Sim.HoleTop = static_cast<std::int16_t>(height / 2 - 10);
    Sim.HoleBottom = static_cast<std::int16_t>(height / 2 + 10);
    ResetGas();
}

LResult DemoWindowProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        MainWindow = window, BuildSprites();
        return 0;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = {100, 50};
        return 0;
    case WM_SIZE:
        TakeSize(wParam, lParam);
        return 0;
    case WM_PAINT:
        PaintBox();
        return 0;
    case WM_DESTROY:
        ReleaseSprites();
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        if (wParam == 1) return PostMessage(window, WM_CLOSE, 0, 0), 0;
        if (wParam == 6) return SetRunning(Sim.Running == 0), 0;
        if (wParam == 25) return ResetGas(), 0;
        if (wParam == 4) return Toggle(Sim.HoleInWall, 4), 0;
        if (wParam == 29) return Toggle(Sim.TubeOnHole, 29), 0;
        if (wParam == 19) return Toggle(Sim.GridOn, 19), 0;
        if (wParam == 48) return Toggle(Sim.TrackAll, 48), 0;
        if (wParam == 9) return Toggle(Sim.TwoSpecies, 9), 0;
        if (wParam == 13) return ShowTime(), 0;
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int RunLoop() {
    for (;;) {
        Message m;
        if (PeekMessage(m, PM_REMOVE)) {
            if (m.message == WM_QUIT) return static_cast<int>(m.wParam);
            TranslateMessage(m);
            DispatchMessage(m);
        } else if (Sim.Running != 0 || Sim.StepsLeft > 0) {
            RunTick();
        } else if (Sim.ReinitPending == 0) {
            WaitMessage();
        }
        if (Sim.ReinitPending != 0) ResetGas();
    }
}

} // namespace

int main(int argc, char** argv) {
    StartUp(argc, argv);
    ProgramStartState();
    SetDefaultColourTable();
    if (!RegisterProgramResources()) {
        std::fputs("velmox: the compiled-in resources do not parse\n", stderr);
        return 1;
    }
    RegisterClass({CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNCLIENT, DemoWindowProc, "VelMox",
                   GasMenuName, LoadIcon(ProgramIconId)});
    WindowHost host;
    SetHost(&host);
    const WindowHandle window = CreateWindow(
        "VelMox", "VELMOX", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 50, 50, 500, 300, {});
    host.SetWindow(Window::Main, window);
    SetClientSize(window, 500, 300);
    Sim.ReinitPending = 1;
    Sim.MoleculesPlaced = 0;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetRunning(true);
    const int code = RunLoop();
    SetHost(nullptr);
    ShutDown();
    return code;
}
