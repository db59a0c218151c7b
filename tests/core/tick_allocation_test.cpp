// A tick allocates nothing: every global allocation is counted while ticks run.
//
// This test replaces the global allocation functions, so it is a program of its own.
#include "core/host.h"
#include "core/run_tick.h"
#include "core/scenarios.h"
#include "core/sim_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> Allocations{0};
}

// The replacements pair malloc with free; g++ cannot see that through inlining and
// warns about a mismatch that is not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace velmox {
namespace {

class TickAllocation : public testing::TestWithParam<std::string> {};

TEST_P(TickAllocation, RunningTicksAllocatesNothing) {
    QuietHost host; // constructed, and its log reserved, before counting starts
    host.SetClock(1'000'000'000);
    SetHost(&host);
    PrepareScenario(*FindScenario(GetParam()), 1000);
    Sim.MfpCalcs = 1;
    Sim.TagOne = Sim.TrackAll = 1;
    Sim.PressureInfoOpen = Sim.EntropyInfoOpen = Sim.TimeViewerOpen = 1;
    RunTick(); // anything the first call might set up is not counted
    host.ClearEvents();
    const long before = Allocations.load();
    for (int t = 0; t < 200; ++t) {
        RunTick();
        host.ClearEvents();
    }
    EXPECT_EQ(Allocations.load() - before, 0);
    SetHost(nullptr);
    ProgramStartState();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TickAllocation,
                         testing::Values("closed", "tube", "recirculate", "free-wall",
                                         "randomising", "flow", "gravity-100"),
                         [](const testing::TestParamInfo<std::string>& row) {
                             std::string name = row.param;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

} // namespace
} // namespace velmox
