/*
 * Turns a scenario name into a gas that is ready to run. FindScenario looks the name up in a
 * constant table whose entries point to small functions that set switches in Sim. PrepareScenario
 * calls the chosen one between sizing the box and resetting the gas. These functions do not clear
 * one another's switches, so the program start state is restored before one is applied.
 */
#include "scenarios.h"

#include "box_size.h"
#include "reset.h"
#include "sim_state.h"

#include <array>

namespace velmox {

namespace {

void Closed() {}
void WallWithHole() {
    Sim.HoleInWall = 1;
}
void TubeExit() {
    Sim.HoleInWall = 1;
    Sim.TubeOnHole = 1;
    Sim.TwoSpecies = 0; // the first tick would switch it off
}
void TubeRecirculate() {
    TubeExit();
    Sim.Recirculate = 1;
}
void FreeWall() {
    Sim.HoleInWall = 1;
    Sim.FreeWall = 1;
    Sim.WallVelocity = 0.0;
    Sim.WallPosition = Sim.WallX;
}
void ClosedPiston() {
    FreeWall();
    // Equal ends leave a hole of no height: in a box 300 high both are 150.
    Sim.HoleTop = Sim.HoleBottom = static_cast<std::int16_t>(Sim.ClientHeight / 2);
}
void RandomisingWalls() {
    Sim.HoleInWall = 1;
    Sim.RandomisingWalls = 1;
}
void FlowBoundaries() {
    Sim.HoleInWall = 0;
    Sim.FlowBoundaries = 1;
}
void Gravity100() {
    Sim.GravitySetting = 100;
}
void Gravity50() {
    Sim.GravitySetting = 50;
}
void NoCollisions() {
    Sim.CollisionsOn = 0;
}

constexpr std::array AllScenarios = {
    Scenario{"closed", "closed box with specular walls", Closed},
    Scenario{"wall", "dividing wall with a hole", WallWithHole},
    Scenario{"tube", "tube on the hole, molecules leave at its end", TubeExit},
    Scenario{"recirculate", "tube on the hole, molecules re-enter at the left", TubeRecirculate},
    Scenario{"free-wall", "dividing wall free to move as a piston", FreeWall},
    Scenario{"piston", "free wall without a hole between two closed chambers", ClosedPiston},
    Scenario{"randomising", "randomising walls with a dividing wall", RandomisingWalls},
    Scenario{"flow", "flow boundaries at the left and right walls", FlowBoundaries},
    Scenario{"gravity-50", "gravity setting 50", Gravity50},
    Scenario{"gravity-100", "gravity setting 100", Gravity100},
    Scenario{"no-collisions", "molecules pass through each other", NoCollisions},
};

} // namespace

std::span<const Scenario> Scenarios() {
    return AllScenarios;
}

// The result points into the constant table, so it stays valid for the whole run.
const Scenario* FindScenario(std::string_view name) {
    for (const Scenario& s : AllScenarios)
        if (s.name == name) return &s;
    return nullptr;
}

void PrepareScenario(const Scenario& scenario, int molecules, int width, int height) {
    ProgramStartState();
    SetBoxSize(width, height);
    Sim.MoleculeCount = Sim.ConfiguredCount = static_cast<std::int16_t>(molecules);
    // An odd count gives the extra molecule to species two: 51 splits into 25 and 26.
    Sim.SpeciesOneCount = static_cast<std::int16_t>(molecules / 2);
    // Runs after SetBoxSize because the free-wall set-ups read WallX or ClientHeight, which the
    // start state leaves at zero.
    scenario.configure();
    ResetGas();
}

void PreparePiston(int x, int left, int molecules, int radius) {
    PrepareScenario(*FindScenario("piston"), molecules);
    const auto r = static_cast<std::int16_t>(radius);
    Sim.InteractionRadiusOne = Sim.DrawnRadiusOne = r;
    Sim.InteractionRadiusTwo = Sim.DrawnRadiusTwo = r;
    Sim.SpeciesOneCount = static_cast<std::int16_t>(left);
    Sim.WallX = static_cast<std::int16_t>(x);
    Sim.WallPosition = x;
    // The first reset used the scenario's own radii, wall and split, so the molecules are placed
    // again for the new values.
    ResetGas();
}

} // namespace velmox
