/*
 * Drives the simulation tick by tick, letting the host act after each one and end the loop early.
 * The tick that triggers a stop still counts in ticksRun, and the tally is observed once more on
 * either way out.
 */
#include "tick_loop.h"

#include "core/run_tick.h"
#include "core/sim_state.h"

namespace velmox::cli {

namespace {

// Ticks between looks at the clock for the progress bar.
constexpr std::int64_t ProgressCheckEvery = 256;

} // namespace

LoopResult RunTicks(std::int64_t ticks, HeadlessHost& host, const TickHooks& hooks) {
    LoopResult result;
    std::int64_t untilReport = hooks.every;
    while (result.ticksRun < ticks) {
        RunTick();
        ++result.ticksRun;
        host.RunViewerRequests();
        if (host.StopRequested()) {
            result.status =
                host.QuitRequested() ? RunStatus::RegionError : RunStatus::NoMoleculesLeft;
            break;
        }
        if (hooks.tally != nullptr && result.ticksRun % CollisionTally::ObserveEvery == 0)
            hooks.tally->Observe();
        // The countdown restarts even when the report is skipped. With 10 ticks and every at 5, a
        // report follows tick 5 but not tick 10.
        if (hooks.every > 0 && --untilReport == 0) {
            untilReport = hooks.every;
            if (result.ticksRun < ticks) {
                if (hooks.tally != nullptr) hooks.tally->Observe();
                hooks.report();
            }
        }
        if (hooks.progress != nullptr && result.ticksRun % ProgressCheckEvery == 0)
            hooks.progress->Update(result.ticksRun);
    }
    if (hooks.tally != nullptr) hooks.tally->Observe();
    return result;
}

} // namespace velmox::cli
