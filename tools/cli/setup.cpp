#include "setup.h"

#include "window_commands.h"

#include "core/reset.h"
#include "core/scenarios.h"
#include "core/sim_state.h"
#include "measure/pressure_readings.h"

namespace velmox::cli {

void ApplySetup(const RunOptions& options) {
    ProgramStartState();
    SetBoxSize(options.width, options.height);
    ResetGas();

    ApplyParameters(options);
    if (options.oneSpecies) SwitchTwoSpeciesOff();
    if (options.maxSpeed) {
        SwitchRescaleMaxSpeedOff();
        Sim.MaxSpeed = *options.maxSpeed;
    }
    if (options.speedWeights || options.speedWeightsTwo)
        EditSpeedTables(options.speedWeights, options.speedWeightsTwo);

    if (options.hole) SizeHole(*options.hole);
    if (options.wallX) PlaceWall(*options.wallX);
    if (options.wall) SwitchHoleInWallOn();
    if (options.tube) SwitchTubeOnHoleOn();
    if (options.recirculate) SwitchRecirculateOn();
    if (options.freeWall) SwitchFreeWallOn();
    if (options.randomisingWalls) SwitchRandomisingWallsOn();
    if (options.flow) {
        SetFlowRates((*options.flow)[0], (*options.flow)[1]);
        SwitchFlowBoundariesOn();
    }

    if (options.noCollisions) SwitchCollisionsOff();
    if (options.mfp) SwitchMfpCalcsOn();
    if (options.tag) TagMolecule(*options.tag);

    ResetGas();

    if (options.sampleBox) DefineSampleBox(*options.sampleBox);
    if (options.grid) SetGridSize((*options.grid)[0], (*options.grid)[1]);
    if (options.runningMean) SetRunningMeanLength(*options.runningMean);
}

} // namespace velmox::cli
