// Drawing one tick of 1000 molecules (2000 transfers of radius-5 images onto the main
// window) against the tick itself, which moves, bounds and collides them.
#include "core/host.h"
#include "core/run_tick.h"
#include "core/scenarios.h"
#include "core/sim_state.h"
#include "shell/box_render.h"
#include "shell/colours.h"
#include "shell/platform/window.h"
#include "shell/shell_state.h"
#include "shell/window_host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace velmox;

platform::LResult BenchProcedure(platform::WindowHandle w, std::uint32_t m, platform::WParam wp,
                                 platform::LParam lp) {
    return platform::DefWindowProc(w, m, wp, lp);
}

// A hidden 500 x 300 main window with the default images, made once.
WindowHost& DrawingHost() {
    static WindowHost host = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::RegisterClass({0, BenchProcedure, "DrawBench", "", nullptr});
        MainWindow = platform::CreateWindow("DrawBench", "bench", platform::WS_OVERLAPPEDWINDOW, 0,
                                            0, 500, 300, {});
        platform::SetClientSize(MainWindow, 500, 300);
        WindowHost h;
        h.SetWindow(Window::Main, MainWindow);
        return h;
    }();
    return host;
}

void Prepare(int molecules) {
    DrawingHost();
    SetHost(nullptr);
    PrepareScenario(*FindScenario("closed"), molecules);
    SetDefaultColourTable();
    Sim.DrawnRadiusOne = Sim.DrawnRadiusTwo = 5;
    BuildSprites();
}

// The tick without drawing (the quiet host draws nothing).
void BM_TickOnly(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state)
        RunTick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickOnly)->Arg(1000);

// Only the drawing of a tick: per molecule an erase and a draw, as the run driver does.
void BM_DrawTick(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)));
    WindowHost& host = DrawingHost();
    const int n = Sim.MoleculeCount;
    for (auto _ : state) {
        host.BeginTickDrawing();
        for (int i = 0; i < n; ++i) {
            const Sprite sprite = i < Sim.SpeciesOneCount ? Sprite::One : Sprite::Two;
            host.BlitMolecule(sprite, 5, Mol.X[i], Mol.Y[i]);
            host.BlitMolecule(sprite, 5, Mol.X[i] + Mol.Vx[i], Mol.Y[i] + Mol.Vy[i]);
        }
        host.EndTickDrawing();
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_DrawTick)->Arg(1000);

// The whole tick with its drawing on the window.
void BM_TickDrawn(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)));
    SetHost(&DrawingHost());
    for (auto _ : state)
        RunTick();
    SetHost(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickDrawn)->Arg(1000);

} // namespace
