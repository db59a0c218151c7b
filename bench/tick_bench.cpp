// Time of one tick of the default 500 x 300 box with radii 5, per molecule, for the
// region-based tick and for the all-pairs reference on the same gas.
#include "reference_tick.h"

#include "core/host.h"
#include "core/run_tick.h"
#include "core/scenarios.h"
#include "core/sim_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmox;

// Prepares the scenario, lets the gas settle for a few ticks and times `tick`.
template <void (*Tick)()>
void TimeTicks(benchmark::State& state, const char* scenario) {
    QuietHost host;
    host.SetClock(1'000'000'000);
    SetHost(&host);
    PrepareScenario(*FindScenario(scenario), static_cast<int>(state.range(0)));
    for (int t = 0; t < 50; ++t)
        Tick();
    for (auto _ : state) {
        Tick();
        host.ClearEvents();
    }
    const double molecules = static_cast<double>(state.range(0));
    state.counters["molecule_tick"] =
        benchmark::Counter(molecules * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetHost(nullptr);
}

void RegionTick(benchmark::State& state, const char* scenario) {
    TimeTicks<RunTick>(state, scenario);
}
void ReferenceTick(benchmark::State& state, const char* scenario) {
    TimeTicks<bench::AllPairsTick>(state, scenario);
}

void Counts(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(RegionTick, collisions, "closed")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, no_collisions, "no-collisions")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, wall_with_hole, "wall")->Apply(Counts);
BENCHMARK_CAPTURE(RegionTick, gravity_50, "gravity-50")->Apply(Counts);
BENCHMARK_CAPTURE(ReferenceTick, all_pairs, "closed")->Apply(Counts);

} // namespace
