// Placing a fresh gas: bands, speed tables, counters and determinism.
#include "support/core_fixture.h"

#include "core/reset.h"
#include "core/species.h"
#include "core/speed_tables.h"

#include <array>
#include <cmath>
#include <numeric>

namespace velmox::test {
namespace {

// Checks how a fresh gas is laid out in a 500 x 300 box and what a reset clears or keeps. The
// tests follow the steps of a reset: start bands limit the positions, speed weights become counts
// per bin through ComputeSpeedCounts, and AssignSpeeds turns the counts into velocities. Some run
// the whole of ResetGas, others call one step on tables they fill themselves. All of it works on
// the shared Sim and Mol state, so a test sets its fields before the call and reads the results
// from the same globals.
class Reset : public CoreTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, so that its own preparation cannot replace the box size set
        // next.
        CoreTest::SetUp();
        SetBoxSize(500, 300);
    }
};

TEST_F(Reset, TwoResetsInTheSameSecondPlaceTheGasIdentically) {
    ResetGas();
    // A full copy, because the next reset overwrites Mol.
    const MoleculeArrays first = Mol;
    ResetGas();
    for (int i = 0; i < Sim.MoleculeCount; ++i) {
        ASSERT_EQ(Mol.X[i], first.X[i]) << i;
        ASSERT_EQ(Mol.Y[i], first.Y[i]) << i;
        ASSERT_EQ(Mol.Vx[i], first.Vx[i]) << i;
        ASSERT_EQ(Mol.Vy[i], first.Vy[i]) << i;
    }
    host.SetClock(FixedClock + 1);
    ResetGas();
    int moved = 0;
    // Positions are whole numbers, so some may coincide by chance; one difference is enough to
    // show a new gas.
    for (int i = 0; i < Sim.MoleculeCount; ++i)
        moved += Mol.X[i] != first.X[i];
    EXPECT_GT(moved, 0) << "another second must give another gas";
}

TEST_F(Reset, MoleculesStartWholeAndInsideTheirSpeciesBand) {
    struct Case {
        const char* name;
        Flag twoSpecies, hole, tube;
        Band one, two;
    };
    // With the wall at 250 the left chamber ends at 249 and the right one begins at 251. A tube
    // puts both species into the left chamber, split at 125. With one species both bands are
    // equal, so it does not matter which one a molecule is checked against.
    const Case cases[] = {
        {"no wall", 1, 0, 0, {0, 500}, {0, 500}},
        {"wall", 1, 1, 0, {0, 249}, {251, 500}},
        {"wall and tube", 1, 1, 1, {0, 125}, {125, 249}},
        {"one species", 0, 0, 0, {0, 500}, {0, 500}},
        {"one species, wall", 0, 1, 0, {0, 249}, {0, 249}},
        {"one species, tube", 0, 1, 1, {0, 249}, {0, 249}},
    };
    Sim.InteractionRadiusOne = 4;
    Sim.InteractionRadiusTwo = 7;
    // Both counts are set because a reset restores MoleculeCount from ConfiguredCount.
    Sim.MoleculeCount = Sim.ConfiguredCount = 400;
    Sim.SpeciesOneCount = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim.TwoSpecies = c.twoSpecies;
        Sim.HoleInWall = c.hole;
        Sim.TubeOnHole = c.tube;
        EXPECT_EQ(StartBand(0).lo, c.one.lo);
        EXPECT_EQ(StartBand(0).hi, c.one.hi);
        EXPECT_EQ(StartBand(1).lo, c.two.lo);
        EXPECT_EQ(StartBand(1).hi, c.two.hi);
        ResetGas();
        for (int i = 0; i < Sim.MoleculeCount; ++i) {
            const int r = InteractionRadius(i);
            const Band band = IsSpeciesTwo(i) ? c.two : c.one;
            ASSERT_EQ(Mol.X[i], std::trunc(Mol.X[i])) << i;
            ASSERT_EQ(Mol.Y[i], std::trunc(Mol.Y[i])) << i;
            ASSERT_GE(Mol.X[i], band.lo + r) << i;
            // The upper end of a band is exclusive: in 0 to 249 with radius 4, x runs from 4 to
            // 249 - 4 - 1 = 244.
            ASSERT_LE(Mol.X[i], band.hi - r - 1) << i;
            ASSERT_GE(Mol.Y[i], r) << i;
            ASSERT_LE(Mol.Y[i], 300 - r - 1) << i;
        }
    }
}

TEST_F(Reset, WithAPlainWallTheSpeciesStartInOppositeChambers) {
    Sim.HoleInWall = 1;
    ResetGas();
    const int r = 5;
    // Molecules 0 to 24 are species one and 25 to 49 species two. With WallX at 250 the limits are
    // 243 on the left and 256 on the right.
    for (int i = 0; i < 25; ++i)
        EXPECT_LE(Mol.X[i], Sim.WallX - 2 - r) << i;
    for (int i = 25; i < 50; ++i)
        EXPECT_GE(Mol.X[i], Sim.WallX + 1 + r) << i;
}

TEST_F(Reset, ABandNarrowerThanTwoRadiiKeepsMoleculesInTheArrays) {
    SetBoxSize(12, 300);
    Sim.InteractionRadiusOne = Sim.InteractionRadiusTwo = 20;
    Sim.HoleInWall = 1; // bands [0, 5) and [7, 12): both narrower than 40
    ResetGas();
    // No molecule of radius 20 fits a band 5 wide, so the test asks just for finite positions and
    // for region numbers that are valid indices into the grid.
    for (int i = 0; i < Sim.MoleculeCount; ++i) {
        ASSERT_TRUE(std::isfinite(Mol.X[i]));
        ASSERT_GE(Mol.MoleculeRegion[i], 0);
        ASSERT_LT(Mol.MoleculeRegion[i], Sim.RegionColumns * Sim.RegionRows);
    }
    EXPECT_EQ(Sim.RegionColumns, 1);
}

TEST_F(Reset, ClearsTheCountersAndSumsButNotTheFlowCounts) {
    // Every field gets a value that differs from the one expected after the reset, so a field that
    // is skipped shows up.
    Sim.Time = 1234;
    Sim.PressureTicks = 99;
    Sim.MomentumLeft = Sim.MomentumDividing = Sim.ShearTop = 5.0;
    Sim.WindowRight[17] = 3.0;
    Sim.WindowFill = 7;
    Sim.WindowFull = 1;
    Sim.WindowSlot = 4;
    Sim.RecirculatedCount = 8;
    Sim.FlowHitsLeft = Sim.FlowHitsRight = 2;
    // The two flow counts outlive a reset, unlike the hit counters set just above.
    Sim.FlowLeftToRight = 11;
    Sim.FlowRightToLeft = 12;
    Sim.TagCollisionCount = 40;
    Sim.TagHistory[0] = 9.0;
    // A reset clears entry 0 of the history and leaves the later one as it is.
    Sim.TagHistory[1] = 7.0;
    Sim.ReinitPending = 1;
    Sim.MoleculeCount = 3; // molecules left through the tube
    ResetGas();
    EXPECT_EQ(Sim.MoleculeCount, Sim.ConfiguredCount);
    EXPECT_EQ(Sim.Time, 0);
    // Restarts at 1, not at 0 like Time.
    EXPECT_EQ(Sim.PressureTicks, 1);
    EXPECT_EQ(Sim.MomentumLeft, 0.0);
    EXPECT_EQ(Sim.MomentumDividing, 0.0);
    EXPECT_EQ(Sim.ShearTop, 0.0);
    EXPECT_EQ(Sim.WindowRight[17], 0.0);
    EXPECT_EQ(Sim.WindowFill, 0);
    EXPECT_EQ(Sim.WindowFull, 0);
    EXPECT_EQ(Sim.WindowSlot, 0);
    EXPECT_EQ(Sim.RecirculatedCount, 0.0);
    EXPECT_EQ(Sim.FlowHitsLeft, 0);
    EXPECT_EQ(Sim.FlowHitsRight, 0);
    EXPECT_EQ(Sim.FlowLeftToRight, 11.0);
    EXPECT_EQ(Sim.FlowRightToLeft, 12.0);
    EXPECT_EQ(Sim.TagCollisionCount, 0);
    EXPECT_EQ(Sim.TagHistory[0], 0.0);
    EXPECT_EQ(Sim.TagHistory[1], 7.0);
    // Taken from the new position of the tagged molecule, so the reset must place the gas before
    // it sets this.
    EXPECT_EQ(Sim.TagLastX, Mol.X[Sim.TaggedMolecule]);
    EXPECT_EQ(Sim.ReinitPending, 0);
    EXPECT_EQ(Sim.MoleculesPlaced, 1);
    EXPECT_EQ(host.Count(HostEvent::Kind::SendPaint, Window::Main), 1);
    EXPECT_EQ(Sim.MaxSpeed, 10.0); // min(500, 300) / 30
}

TEST_F(Reset, DoesNothingWhileAFileLoads) {
    // The flag makes ResetGas return before it touches anything: the time stays, nothing is placed
    // and no host event is sent.
    Sim.LoadInProgress = 1;
    Sim.Time = 77;
    ResetGas();
    EXPECT_EQ(Sim.Time, 77);
    EXPECT_EQ(Sim.MoleculesPlaced, 0);
    EXPECT_TRUE(host.Events().empty());
}

TEST_F(Reset, TaggedIndexBeyondTheGasFallsBackToOneButMinusOneStays) {
    // The gas has 50 molecules, so 50 is the first index past its end.
    Sim.TaggedMolecule = 50;
    ResetGas();
    EXPECT_EQ(Sim.TaggedMolecule, 1);
    Sim.TaggedMolecule = -1;
    // With index -1 there is no position to read, so this value must survive the reset.
    Sim.TagLastX = -3.0;
    ResetGas();
    EXPECT_EQ(Sim.TaggedMolecule, -1);
    EXPECT_EQ(Sim.TagLastX, -3.0);
}

TEST_F(Reset, FreshWeightsAreDrawnUntilTheUserEditsTheTables) {
    ResetGas();
    for (int t = 0; t < 2; ++t) {
        for (int b = 0; b < SpeedBins; ++b) {
            EXPECT_GE(Sim.SpeedWeights[t][b], 495);
            EXPECT_LE(Sim.SpeedWeights[t][b], 504);
        }
        const int sum = std::accumulate(Sim.SpeedCounts[t], Sim.SpeedCounts[t] + SpeedBins, 0);
        // Each species has 25 of the 50 molecules, and rounding in the bins must not change that
        // total.
        EXPECT_EQ(sum, 25) << "table " << t;
    }
    // Once edited, a reset keeps the user's weights and the counts as they stand.
    Sim.SpeedTableEdited = 1;
    for (auto& w : Sim.SpeedWeights[0])
        w = 100;
    const std::int16_t count9 = Sim.SpeedCounts[0][9];
    // The table now sums to 26 instead of 25. The reset has to leave it so, which shows that it
    // does not derive the counts again from the edited weights.
    Sim.SpeedCounts[0][9] = static_cast<std::int16_t>(count9 + 1);
    ResetGas();
    EXPECT_EQ(Sim.SpeedWeights[0][0], 100);
    EXPECT_EQ(Sim.SpeedCounts[0][9], count9 + 1);
}

struct CountCase {
    const char* name;
    int molecules;
    std::array<std::int16_t, 10> weights;
    std::array<std::int16_t, 10> counts;
};

class SpeedCounts : public CoreTest, public testing::WithParamInterface<CountCase> {};

TEST_P(SpeedCounts, SumToTheTableMoleculesAndFollowTheWeights) {
    const CountCase& c = GetParam();
    // Marks the weights as the user's, so that ComputeSpeedCounts works with those of the case
    // instead of drawing new ones.
    Sim.SpeedTableEdited = 1;
    // With this flag the call for species two below uses table 0 and spreads the whole of
    // MoleculeCount over it.
    Sim.SpeedBothSpecies = 1;
    Sim.MoleculeCount = static_cast<std::int16_t>(c.molecules);
    std::copy(c.weights.begin(), c.weights.end(), Sim.SpeedWeights[0]);
    // The result tells whether the weights had to be drawn again, which no case here calls for.
    EXPECT_FALSE(ComputeSpeedCounts(1)) << "both species use table 0";
    const std::array<std::int16_t, 10> got = {
        Sim.SpeedCounts[0][0], Sim.SpeedCounts[0][1], Sim.SpeedCounts[0][2], Sim.SpeedCounts[0][3],
        Sim.SpeedCounts[0][4], Sim.SpeedCounts[0][5], Sim.SpeedCounts[0][6], Sim.SpeedCounts[0][7],
        Sim.SpeedCounts[0][8], Sim.SpeedCounts[0][9]};
    EXPECT_EQ(got, c.counts);
}

// A bin's share is molecules * weight / sum of weights, rounded, and the rounded counts are then
// corrected until they add up to the number of molecules. Among bins with equal errors the lowest
// is corrected first.
INSTANTIATE_TEST_SUITE_P(
    Tables, SpeedCounts,
    testing::Values(
        // 2.5 rounds to 3 in every bin (sum 30); the five surplus leave bins 0 to 4.
        CountCase{"equal_25",
                  25,
                  {500, 500, 500, 500, 500, 500, 500, 500, 500, 500},
                  {2, 2, 2, 2, 2, 3, 3, 3, 3, 3}},
        CountCase{"one_bin", 7, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        CountCase{"equal_100",
                  100,
                  {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},
                  {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        // 2/3 rounds to 1 three times (sum 3); equal surplus errors: bin 0 gives one back.
        CountCase{"surplus", 2, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        // Each bin's exact share is 1/3: all round to 0, and the three go to bins 0..2.
        CountCase{"deficit",
                  3,
                  {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                  {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        CountCase{"none", 0, {5, 6, 7, 8, 9, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<CountCase>& row) { return row.param.name; });

TEST_F(Reset, TablesWithoutInformationAreRedrawnEvenWhenEdited) {
    Sim.SpeedTableEdited = 1;
    // A table filled with 0 or with 1000 is replaced despite the edited flag. Equal weights alone
    // do not cause this: the SpeedCounts cases keep tables filled with 500, 300 or 100.
    for (const std::int16_t fill : {std::int16_t{0}, std::int16_t{1000}}) {
        // Filled afresh on each pass, because the call before has replaced the weights.
        for (auto& w : Sim.SpeedWeights[1])
            w = fill;
        EXPECT_TRUE(ComputeSpeedCounts(1)) << "fill " << fill;
        for (const std::int16_t w : Sim.SpeedWeights[1]) {
            EXPECT_GE(w, 495);
            EXPECT_LE(w, 504);
        }
        // The counts must come from the newly drawn weights and again cover the 25 molecules of
        // species two.
        EXPECT_EQ(std::accumulate(Sim.SpeedCounts[1], Sim.SpeedCounts[1] + SpeedBins, 0), 25);
    }
}

TEST_F(Reset, NegativeWeightsFromADamagedFileDoNotHangTheCount) {
    Sim.SpeedTableEdited = 1;
    const std::int16_t weights[10] = {-1000, 1000, -1000, 1000, -1000, 1000, -1000, 1000, -1000, 1};
    std::copy(std::begin(weights), std::end(weights), Sim.SpeedWeights[0]);
    // Set by hand, as no reset runs here to derive it from the box.
    Sim.MaxSpeed = 10.0;
    EXPECT_FALSE(ComputeSpeedCounts(0)); // returns, without re-drawing a table that sums to 1
    // Whatever counts came out of such weights, the assignment must end and leave finite
    // velocities; no particular speeds are expected.
    AssignSpeeds();
    for (int i = 0; i < Sim.MoleculeCount; ++i) {
        ASSERT_TRUE(std::isfinite(Mol.Vx[i])) << i;
        ASSERT_TRUE(std::isfinite(Mol.Vy[i])) << i;
    }
}

TEST_F(Reset, SpeedsComeFromTheirBinsSlowestFirstInIndexOrder) {
    Sim.SpeedTableEdited = 1;
    // Ten bins over a top speed of 10 make each bin 1 wide, so bin b covers speeds from b up to b
    // + 1.
    Sim.MaxSpeed = 10.0;
    Sim.MoleculeCount = 50;
    const std::int16_t one[10] = {0, 0, 0, 25, 0, 0, 0, 0, 0, 0};
    const std::int16_t two[10] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 20};
    // The counts are written directly, without ComputeSpeedCounts, so the test covers the
    // assignment alone.
    std::copy(std::begin(one), std::end(one), Sim.SpeedCounts[0]);
    std::copy(std::begin(two), std::end(two), Sim.SpeedCounts[1]);
    AssignSpeeds();
    for (int i = 0; i < 50; ++i) {
        const double speed = std::hypot(Mol.Vx[i], Mol.Vy[i]);
        // Table 0 gives molecules 0 to 24 bin 3. Table 1 carries on from 25: five in bin 8 are
        // molecules 25 to 29, and twenty in bin 9 are 30 to 49.
        const double lo = i < 25 ? 3.0 : (i < 30 ? 8.0 : 9.0);
        // Speed is rebuilt from two rounded components and may come out a hair under the lower
        // edge of its bin.
        ASSERT_GE(speed, lo - 1e-12) << i;
        ASSERT_LT(speed, lo + 1.0) << i;
    }
}

TEST_F(Reset, AssignmentStopsAtTheMoleculeCountAndLeavesTheRestAlone) {
    Sim.MoleculeCount = 4;
    Sim.SpeedCounts[0][0] = 2;
    // Two counts in table 0 serve molecules 0 and 1, and this one serves molecule 2, so molecule 3
    // gets no speed.
    Sim.SpeedCounts[1][5] = 1; // one short
    // Markers on the last molecule of the gas and on the slot after it show which of them an
    // assignment writes.
    Mol.Vx[3] = 42.0;
    Mol.Vx[4] = 43.0;
    AssignSpeeds();
    EXPECT_EQ(Mol.Vx[3], 42.0) << "no count reaches molecule 3";
    // Together with the two of table 0 this would reach molecule 10, but the assignment has to
    // stop after molecule 3.
    Sim.SpeedCounts[1][5] = 9; // surplus
    AssignSpeeds();
    EXPECT_NE(Mol.Vx[3], 42.0);
    EXPECT_EQ(Mol.Vx[4], 43.0) << "never past MoleculeCount";
}

} // namespace
} // namespace velmox::test
