/*
 * Changes the program-wide Sim the way the window's commands would, one function to a command or
 * dialog. Values are narrowed to the 16-bit fields of Sim, mostly without a range check, so
 * callers must pass values that fit. Flow boundaries exclude the wall, hole and tube: switching
 * one side on clears the other. Work that depends on a changed field, such as recounting speeds or
 * rebuilding regions, follows the assignment because it reads Sim.
 */
#include "window_commands.h"

#include "core/free_path.h"
#include "core/regions.h"
#include "core/sim_state.h"
#include "core/speed_tables.h"

#include <algorithm>

namespace velmox::cli {

void ApplyParameters(const RunOptions& options) {
    // The old values are kept so that the tests below react to real changes: giving the radius
    // already in force rebuilds nothing.
    const std::int16_t molecules = Sim.MoleculeCount;
    const std::int16_t speciesOne = Sim.SpeciesOneCount;
    const std::int16_t radiusOne = Sim.InteractionRadiusOne;
    const std::int16_t radiusTwo = Sim.InteractionRadiusTwo;

    Sim.MoleculeCount = static_cast<std::int16_t>(options.molecules);
    // The dialog keeps species one's share when the total moves: half by default.
    const int share = Sim.SpeciesOneCount * 1000 / std::max<int>(molecules, 1);
    // The share is in whole thousandths, and both steps round down. With 100 of 200 molecules it
    // is 500, so 300 molecules give 150; with 1 of 3 it is 333, and 300 give 99.
    Sim.SpeciesOneCount = static_cast<std::int16_t>(
        options.speciesOne.value_or(static_cast<int>(options.molecules * share / 1000.0)));
    if (options.radius)
        Sim.InteractionRadiusOne = Sim.DrawnRadiusOne = static_cast<std::int16_t>(*options.radius);
    if (options.radiusTwo)
        Sim.InteractionRadiusTwo = Sim.DrawnRadiusTwo =
            static_cast<std::int16_t>(*options.radiusTwo);
    if (options.massTwo) Sim.SpeciesTwoMass = *options.massTwo;
    if (options.gravity) Sim.GravitySetting = static_cast<std::int16_t>(*options.gravity);

    // This only asks for the reset and does not place molecules. A new split between the species
    // is enough, even when the total stays the same.
    if (Sim.MoleculeCount != molecules || Sim.SpeciesOneCount != speciesOne) {
        Sim.ConfiguredCount = Sim.MoleculeCount;
        Sim.ReinitPending = 1;
        Sim.MoleculesPlaced = 0;
        ComputeSpeedCounts(0);
        ComputeSpeedCounts(1);
    }
    if (Sim.InteractionRadiusOne != radiusOne || Sim.InteractionRadiusTwo != radiusTwo)
        BuildRegions();
}

void EditSpeedTables(const std::optional<SpeedWeightTable>& one,
                     const std::optional<SpeedWeightTable>& two) {
    // Opening shows species one's table; an untouched table gets fresh near-flat weights.
    Sim.SpeedDialogOpen = 1;
    Sim.SpeedDialogSpecies = 0;
    Sim.SpeedBothSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
    ComputeSpeedCounts(1);
    ComputeSpeedCounts(0);
    // Raised after the two opening counts, which still see the earlier flag, and before any given
    // weights are counted.
    Sim.SpeedTableEdited = 1;

    if (one) {
        std::copy(one->begin(), one->end(), Sim.SpeedWeights[0]);
        ComputeSpeedCounts(0);
    }
    // With a single species, a table given for species two is ignored.
    if (two && Sim.TwoSpecies != 0) {
        Sim.SpeedDialogSpecies = 1; // the "Two" button
        Sim.SpeedBothSpecies = 0;
        std::copy(two->begin(), two->end(), Sim.SpeedWeights[1]);
        ComputeSpeedCounts(1);
    }

    // Speeds are assigned once, after both tables are in place and while the dialog still counts
    // as open.
    AssignSpeeds();
    Sim.SpeedDialogOpen = 0;
}

void SizeHole(int height) {
    // An odd remainder leaves the extra pixel below the hole: height 41 in a box of 300 gives top
    // 129 and bottom 170.
    Sim.HoleTop = static_cast<std::int16_t>((Sim.ClientHeight - height) / 2);
    Sim.HoleBottom = static_cast<std::int16_t>(Sim.HoleTop + height);
}

void PlaceWall(int x) {
    // The column and the wall's position are two copies of one place and must change together.
    Sim.WallX = static_cast<std::int16_t>(x);
    Sim.WallPosition = x;
}

void DefineSampleBox(const SampleBoxRect& box) {
    Sim.SampleBox = box;
    Sim.SampleBoxDefined = 1;
    Sim.SampleBoxShown = 1;
}

void SetGridSize(int columns, int rows) {
    Sim.GridX = static_cast<std::int16_t>(columns);
    Sim.GridY = static_cast<std::int16_t>(rows);
}

void TagMolecule(int i) {
    // Switching Tag One on and picking both restart the history at the tagged molecule;
    // picking first leaves the same state as the two steps in the window's order.
    Sim.TaggedMolecule = static_cast<std::int16_t>(i);
    ClearTagHistory();
    Sim.TagOne = 1;
    Sim.SampleBoxEditing = 0;
    Sim.HoleSizing = 0;
    Sim.TagPick = 1;
}

void SwitchTwoSpeciesOff() {
    Sim.TwoSpecies = 0;
}

void SwitchRescaleMaxSpeedOff() {
    Sim.RescaleMaxSpeed = 0;
}

void SwitchHoleInWallOn() {
    Sim.FlowBoundaries = 0;
    Sim.HoleInWall = 1;
}

void SwitchTubeOnHoleOn() {
    Sim.FlowBoundaries = 0;
    Sim.TubeOnHole = 1;
    // A wall already present is left as it is.
    if (Sim.HoleInWall == 0) SwitchHoleInWallOn();
}

void SwitchRecirculateOn() {
    Sim.Recirculate = 1;
    Sim.RecirculatedCount = 0.0;
}

void SwitchFreeWallOn() {
    Sim.FreeWall = 1;
    Sim.WallVelocity = 0.0;
    Sim.WallPosition = Sim.WallX;
}

void SwitchRandomisingWallsOn() {
    Sim.RandomisingWalls = 1;
}

void SwitchFlowBoundariesOn() {
    Sim.FlowBoundaries = 1;
    Sim.HoleInWall = 0;
    Sim.HoleSizing = 0;
    Sim.TubeOnHole = 0;
    Sim.FlowLeftToRight = Sim.FlowRightToLeft = 0.0;
    Sim.FlowHitsLeft = Sim.FlowHitsRight = 0;
}

void SetFlowRates(int nthLeft, int nthRight) {
    // Out-of-range rates are pulled in, not refused: 150 becomes 100 and -3 becomes 0.
    Sim.FlowNthLeft = static_cast<std::int16_t>(std::clamp(nthLeft, 0, 100));
    Sim.FlowNthRight = static_cast<std::int16_t>(std::clamp(nthRight, 0, 100));
}

void SwitchCollisionsOff() {
    Sim.CollisionsOn = 0;
}

void SwitchMfpCalcsOn() {
    // Without its memory the switch silently stays as it was.
    if (Sim.MfpMemory != 0) Sim.MfpCalcs = 1;
}

} // namespace velmox::cli
