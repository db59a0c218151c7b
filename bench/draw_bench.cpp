// Drawing one tick of 1000 molecules (2000 transfers of radius-5 images onto the main
// window) against the tick itself, which moves, bounds and collides them, and against
// the same images drawn one general transfer after another.
#include "core/host.h"
#include "core/run_tick.h"
#include "core/scenarios.h"
#include "core/sim_state.h"
#include "shell/box_render.h"
#include "shell/colours.h"
#include "shell/platform/gdi.h"
#include "shell/platform/window.h"
#include "shell/shell_state.h"
#include "shell/window_host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

void Prepare(int molecules, int radius = 5) {
    DrawingHost();
    SetHost(nullptr);
    PrepareScenario(*FindScenario("closed"), molecules);
    SetDefaultColourTable();
    Sim.DrawnRadiusOne = Sim.DrawnRadiusTwo = static_cast<std::int16_t>(radius);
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

// The same for larger images: 1000 molecules drawn at radius r.
void BM_DrawTickOfRadius(benchmark::State& state) {
    const int r = static_cast<int>(state.range(1));
    Prepare(static_cast<int>(state.range(0)), r);
    WindowHost& host = DrawingHost();
    const int n = Sim.MoleculeCount;
    for (auto _ : state) {
        host.BeginTickDrawing();
        for (int i = 0; i < n; ++i) {
            const Sprite sprite = i < Sim.SpeciesOneCount ? Sprite::One : Sprite::Two;
            host.BlitMolecule(sprite, r, Mol.X[i], Mol.Y[i]);
            host.BlitMolecule(sprite, r, Mol.X[i] + Mol.Vx[i], Mol.Y[i] + Mol.Vy[i]);
        }
        host.EndTickDrawing();
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_DrawTickOfRadius)->ArgNames({"n", "r"})->ArgsProduct({{1000}, {2, 8, 10, 11, 15, 20}});

// The same drawing as BM_DrawTick, through the host and as one transfer after another
// (the general BitBlt of every image, as a full repaint draws them), timed in turns of
// five ticks so that both see the same machine: microseconds per tick and their ratio.
void DrawTickAgainstTransfers(benchmark::State& state) {
    using Steady = std::chrono::steady_clock;
    constexpr int Turn = 5;
    Prepare(static_cast<int>(state.range(0)));
    WindowHost& host = DrawingHost();
    const int n = Sim.MoleculeCount;
    const auto sprite = [](int i) { return i < Sim.SpeciesOneCount ? Sprite::One : Sprite::Two; };
    Steady::duration hosted{}, transfers{};
    for (auto _ : state) {
        const Steady::time_point a = Steady::now();
        for (int t = 0; t < Turn; ++t) {
            host.BeginTickDrawing();
            for (int i = 0; i < n; ++i) {
                host.BlitMolecule(sprite(i), 5, Mol.X[i], Mol.Y[i]);
                host.BlitMolecule(sprite(i), 5, Mol.X[i] + Mol.Vx[i], Mol.Y[i] + Mol.Vy[i]);
            }
            host.EndTickDrawing();
        }
        const Steady::time_point b = Steady::now();
        for (int t = 0; t < Turn; ++t) {
            platform::DcHandle dc = platform::GetDC(MainWindow);
            platform::DcHandle memory = platform::CreateCompatibleDC(dc);
            for (int i = 0; i < n; ++i) {
                platform::SelectObject(memory, SpriteBitmap(sprite(i)));
                BlitMolecule(dc, memory, 5, Mol.X[i], Mol.Y[i]);
                BlitMolecule(dc, memory, 5, Mol.X[i] + Mol.Vx[i], Mol.Y[i] + Mol.Vy[i]);
            }
            platform::DeleteDC(memory);
            platform::ReleaseDC(MainWindow, dc);
        }
        const Steady::time_point c = Steady::now();
        hosted += b - a;
        transfers += c - b;
    }
    const double ticks = static_cast<double>(state.iterations()) * Turn;
    const double hostUs = std::chrono::duration<double, std::micro>(hosted).count() / ticks;
    const double transferUs = std::chrono::duration<double, std::micro>(transfers).count() / ticks;
    state.counters["host_us"] = hostUs;
    state.counters["one_by_one_us"] = transferUs;
    state.counters["ratio"] = hostUs / transferUs;
}
BENCHMARK(DrawTickAgainstTransfers)->Arg(1000)->Unit(benchmark::kMillisecond);

// The drawing of a tick split in its two parts, timed in turns of five ticks: the
// host's whole drawing (the 2000 calls that list the images, then their exclusive-or)
// against the exclusive-or alone of the same list, made once: microseconds per tick.
void DrawTickAgainstItsList(benchmark::State& state) {
    using Steady = std::chrono::steady_clock;
    constexpr int Turn = 5;
    Prepare(static_cast<int>(state.range(0)));
    WindowHost& host = DrawingHost();
    const int n = Sim.MoleculeCount;
    const auto sprite = [](int i) { return i < Sim.SpeciesOneCount ? Sprite::One : Sprite::Two; };
    std::vector<platform::BitmapAt> list;
    for (int i = 0; i < n; ++i)
        for (const double step : {0.0, 1.0})
            list.push_back({SpriteBitmap(sprite(i)),
                            static_cast<int>(Mol.X[i] + step * Mol.Vx[i]) - 5,
                            static_cast<int>(Mol.Y[i] + step * Mol.Vy[i]) - 5});
    Steady::duration hosted{}, listed{};
    for (auto _ : state) {
        const Steady::time_point a = Steady::now();
        for (int t = 0; t < Turn; ++t) {
            host.BeginTickDrawing();
            for (int i = 0; i < n; ++i) {
                host.BlitMolecule(sprite(i), 5, Mol.X[i], Mol.Y[i]);
                host.BlitMolecule(sprite(i), 5, Mol.X[i] + Mol.Vx[i], Mol.Y[i] + Mol.Vy[i]);
            }
            host.EndTickDrawing();
        }
        const Steady::time_point b = Steady::now();
        for (int t = 0; t < Turn; ++t) {
            platform::DcHandle dc = platform::GetDC(MainWindow);
            platform::XorBitmaps(dc, list.data(), static_cast<int>(list.size()));
            platform::ReleaseDC(MainWindow, dc);
        }
        const Steady::time_point c = Steady::now();
        hosted += b - a;
        listed += c - b;
    }
    const double ticks = static_cast<double>(state.iterations()) * Turn;
    const double hostUs = std::chrono::duration<double, std::micro>(hosted).count() / ticks;
    const double xorUs = std::chrono::duration<double, std::micro>(listed).count() / ticks;
    state.counters["host_us"] = hostUs;
    state.counters["xor_only_us"] = xorUs;
    state.counters["xor_share"] = xorUs / hostUs;
}
BENCHMARK(DrawTickAgainstItsList)->Arg(1000)->Unit(benchmark::kMillisecond);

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
