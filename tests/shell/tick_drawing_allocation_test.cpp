// Ticks drawn on the main window allocate nothing: contexts, pens and queued messages
// come from pools and rings that are warm after the first tick. Every global
// allocation is counted while ticks run, so this test is a program of its own.
#include "box_fixture.h"

#include "core/run_tick.h"

#include <atomic>
#include <cstdlib>
#include <new>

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

namespace velmox::test {
namespace {

class TickDrawingAllocation : public BoxTest {};

TEST_F(TickDrawingAllocation, DrawnTicksAllocateNothing) {
    // A free wall that moves (wall redrawn), trails, a tagged molecule and a viewer
    // that gets a posted command every tick.
    Sim.HoleInWall = Sim.FreeWall = 1;
    Sim.WallVelocity = 0.7;
    Sim.TagOne = Sim.TrackIt = Sim.TrackAll = 1;
    Sim.PressureInfoOpen = 1;
    host.SetWindow(Window::PressureInfo, window);
    Repaint();
    for (int t = 0; t < 3; ++t)
        RunTick(); // warms the pools
    const long before = Allocations.load();
    for (int t = 0; t < 100; ++t)
        RunTick();
    EXPECT_EQ(Allocations.load() - before, 0);
    Drain();
    EXPECT_EQ(commands.size(), 103u);
}

} // namespace
} // namespace velmox::test
