// Named set-ups of the gas, shared by the tests, the benchmarks and the command-line
// runner, so that each scenario is defined once.
#pragma once

#include "box_size.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace velmox {

// A boundary configuration, with the switches as the menu commands leave them.
struct Scenario {
    std::string_view name;
    std::string_view description;
    void (*configure)();
};

// Every named scenario, the closed box first.
std::span<const Scenario> Scenarios();

// The scenario of that name, or nullptr.
const Scenario* FindScenario(std::string_view name);

// Program start state, a box of the given size, the molecule count (half of them
// species one), the scenario's switches, then a reset seeded from the host's clock.
void PrepareScenario(const Scenario& scenario, int molecules, int width = 500, int height = 300);

// The "piston" scenario in the default box with the wall at x and `left` of the
// molecules (species one) in the chamber left of it, all of the given radius.
void PreparePiston(int x, int left, int molecules, int radius);

} // namespace velmox
