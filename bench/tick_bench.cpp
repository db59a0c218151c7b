// Time of one tick of the default 500 x 300 box with radii 5, per molecule, for the
// region-based tick, for the plain cell-list kernel and for the all-pairs tick on the
// same gas; and the region-based tick against the cell-list kernel timed in turns.
#include "cell_list_tick.h"
#include "reference_tick.h"

#include "core/host.h"
#include "core/run_tick.h"
#include "core/scenarios.h"
#include "core/sim_state.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace velmox;

constexpr std::int64_t Clock = 1'000'000'000;

void CountMoleculeTicks(benchmark::State& state, double ticks) {
    state.counters["molecule_tick"] =
        benchmark::Counter(static_cast<double>(state.range(0)) * ticks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Prepares the scenario, lets the gas settle for a few ticks and times `tick`.
template <void (*Tick)()>
void TimeTicks(benchmark::State& state, const char* scenario) {
    QuietHost host;
    host.SetClock(Clock);
    SetHost(&host);
    PrepareScenario(*FindScenario(scenario), static_cast<int>(state.range(0)));
    for (int t = 0; t < 50; ++t)
        Tick();
    for (auto _ : state) {
        Tick();
        host.ClearEvents();
    }
    CountMoleculeTicks(state, static_cast<double>(state.iterations()));
    SetHost(nullptr);
}

void RegionTick(benchmark::State& state, const char* scenario) {
    TimeTicks<RunTick>(state, scenario);
}
void ReferenceTick(benchmark::State& state, const char* scenario) {
    TimeTicks<bench::AllPairsTick>(state, scenario);
}

// The cell-list kernel on a copy of the closed box's gas.
void CellListTick(benchmark::State& state) {
    QuietHost host;
    host.SetClock(Clock);
    SetHost(&host);
    PrepareScenario(*FindScenario("closed"), static_cast<int>(state.range(0)));
    bench::CellListGas gas;
    for (int t = 0; t < 50; ++t)
        gas.Tick();
    for (auto _ : state)
        gas.Tick();
    CountMoleculeTicks(state, static_cast<double>(state.iterations()));
    SetHost(nullptr);
}

// The region-based tick and the cell-list kernel, each on its own copy of the closed
// box's gas, timed in turns of 20 ticks so that both see the same machine: counters in
// nanoseconds per molecule-tick and their ratio.
void TickAgainstCellList(benchmark::State& state) {
    using Steady = std::chrono::steady_clock;
    constexpr int Turn = 20;
    QuietHost host;
    host.SetClock(Clock);
    SetHost(&host);
    const int n = static_cast<int>(state.range(0));
    PrepareScenario(*FindScenario("closed"), n);
    bench::CellListGas gas;
    for (int t = 0; t < 50; ++t) {
        RunTick();
        gas.Tick();
    }
    Steady::duration ours{}, reference{};
    for (auto _ : state) {
        const Steady::time_point a = Steady::now();
        for (int t = 0; t < Turn; ++t)
            RunTick();
        const Steady::time_point b = Steady::now();
        for (int t = 0; t < Turn; ++t)
            gas.Tick();
        const Steady::time_point c = Steady::now();
        ours += b - a;
        reference += c - b;
        host.ClearEvents();
    }
    const double ticks = static_cast<double>(state.iterations()) * Turn * n;
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / ticks;
    const double referenceNs = std::chrono::duration<double, std::nano>(reference).count() / ticks;
    state.counters["tick_ns"] = oursNs;
    state.counters["cell_list_ns"] = referenceNs;
    state.counters["ratio"] = oursNs / referenceNs;
    SetHost(nullptr);
}

void Counts(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(RegionTick, collisions, "closed")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, no_collisions, "no-collisions")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, wall_with_hole, "wall")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, gravity_50, "gravity-50")->Apply(Counts);
BENCHMARK(CellListTick)->Apply(Counts);
BENCHMARK_CAPTURE(ReferenceTick, all_pairs, "closed")->Apply(Counts);
BENCHMARK(TickAgainstCellList)->Apply(Counts);

} // namespace
