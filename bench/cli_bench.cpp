// What the command-line runner adds to the core's time per tick: 1000 molecules in the
// default box, RunTick alone against the runner's loop as velmox-cli runs it without
// --every (and once more with the progress bar's checks on). Each iteration is 1000
// consecutive ticks of the same seeded gas; run with a minimum time long enough for
// 100 iterations to cover 100,000 ticks.
#include "tools/cli/headless_host.h"
#include "tools/cli/progress_bar.h"
#include "tools/cli/setup.h"
#include "tools/cli/tick_loop.h"

#include "core/host.h"
#include "core/run_tick.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

using namespace velmox;

constexpr std::int64_t TicksPerIteration = 1000;
constexpr std::int64_t Seed = 1'000'000'000;

cli::RunOptions ThousandMolecules() {
    cli::RunOptions options;
    options.molecules = 1000;
    return options;
}

void CountTicks(benchmark::State& state) {
    state.counters["tick"] =
        benchmark::Counter(static_cast<double>(state.iterations() * TicksPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CoreTicks(benchmark::State& state) {
    cli::HeadlessHost setupHost(Seed);
    SetHost(&setupHost);
    cli::ApplySetup(ThousandMolecules(), setupHost);
    QuietHost host;
    SetHost(&host);
    for (auto _ : state)
        for (std::int64_t t = 0; t < TicksPerIteration; ++t)
            RunTick();
    CountTicks(state);
    SetHost(nullptr);
}

// Swallows the progress bar's text.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

void RunnerTicks(benchmark::State& state) {
    const bool withProgress = state.range(0) != 0;
    cli::HeadlessHost host(Seed);
    SetHost(&host);
    cli::ApplySetup(ThousandMolecules(), host);

    NullBuffer nothing;
    std::ostream err(&nothing);
    double now = 0.0;
    cli::ProgressBar progress(
        err, [&now] { return now += 0.001; }, TicksPerIteration, withProgress);
    cli::TickHooks hooks;
    hooks.progress = withProgress ? &progress : nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(cli::RunTicks(TicksPerIteration, host, hooks));
    CountTicks(state);
    SetHost(nullptr);
}

BENCHMARK(CoreTicks)->Unit(benchmark::kMillisecond);
BENCHMARK(RunnerTicks)->ArgName("progress")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
