// The runner's loop: RunTick over and over, with the few checks a headless run needs
// between ticks.
#pragma once

#include "collision_tally.h"
#include "headless_host.h"
#include "progress_bar.h"

#include <cstdint>
#include <functional>

namespace velmox::cli {

enum class RunStatus {
    Completed,       // every tick asked for has run
    NoMoleculesLeft, // the last molecule left through the tube
    RegionError,     // the collision-region lists broke; the state is not to be trusted
};

struct LoopResult {
    RunStatus status = RunStatus::Completed;
    std::int64_t ticksRun = 0;
};

struct TickHooks {
    std::int64_t every = 0;       // call report after every `every`-th tick (0: never) ...
    std::function<void()> report; // ... but not after the last one
    ProgressBar* progress = nullptr;
    CollisionTally* tally = nullptr; // observed as often as it needs, and before reports
};

// Runs up to `ticks` ticks and stops early when the host asks for it.
// After each tick the traces are sampled when the tick asked for it, as the open
// Functions of time viewer does before the next tick.
LoopResult RunTicks(std::int64_t ticks, HeadlessHost& host, const TickHooks& hooks);

} // namespace velmox::cli
