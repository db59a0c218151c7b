// Program start state, the species rule, the random generator, GuardedSqrt and the
// sample box count.
#include "support/core_fixture.h"

#include "core/guarded_sqrt.h"
#include "core/random.h"
#include "core/sample_box.h"
#include "core/species.h"

#include <cstdint>
#include <vector>

namespace velmox::test {
namespace {

using StateBasics = CoreTest;

TEST_F(StateBasics, ProgramStartsWithFiftyMoleculesHalfOfThemSpeciesOne) {
    EXPECT_EQ(Sim.MoleculeCount, 50);
    EXPECT_EQ(Sim.ConfiguredCount, 50);
    EXPECT_EQ(Sim.SpeciesOneCount, 25);
    EXPECT_EQ(Sim.TwoSpecies, 1);
    EXPECT_EQ(Sim.TaggedMolecule, 1);
    EXPECT_EQ(Sim.PressureTicks, 1);
    EXPECT_EQ(Sim.RunningMeanLength, 20);
    EXPECT_EQ(Sim.FlowNthLeft, 1);
    EXPECT_EQ(Sim.FlowNthRight, 10);
    EXPECT_EQ(Sim.ReinitPending, 1);
    EXPECT_EQ(Sim.MoleculesPlaced, 0);
    EXPECT_EQ(SimState::WallMass, 1000.0);
    for (int r = 0; r < MaxRegions; ++r)
        ASSERT_EQ(Mol.RegionHead[r], NoLink) << r;
}

TEST_F(StateBasics, ViewerSettingsComeBackToTheirStartValues) {
    // Dirty every viewer setting a simulation file carries, then start the program again.
    Sim.DistType = 8;
    Sim.DistAxis = 4;
    Sim.DistSpecies = 11;
    Sim.DistHoldX = Sim.DistHoldY = Sim.DistSampleBox = Sim.DistAutoUpdate = 1;
    Sim.DistCountScale = 7;
    Sim.SpeedScale = Sim.VelocityScale = Sim.EnergyScale = 42.0;
    Sim.SpeedScaleUnset = Sim.VelocityScaleUnset = Sim.EnergyScaleUnset = 0;
    Sim.UseTimeAverage = 0;
    for (int t = 0; t < TraceCount; ++t) {
        Sim.TraceQuantity[t] = 3;
        Sim.TraceSpecies[t] = 11;
        Sim.TraceSampleBox[t] = Sim.TraceHidden[t] = 1;
        Sim.TraceStart[t] = 0;
        Sim.TraceCentre[t] = Sim.TraceHalfSpan[t] = 1.5;
    }
    Sim.SampleEvery = 9;
    Sim.SampleCounter = 4;
    Sim.TracesUnset = 0;
    Sim.CurrentTrace = 6;
    ProgramStartState();

    EXPECT_EQ(Sim.DistType, 5);
    EXPECT_EQ(Sim.DistAxis, 2);
    EXPECT_EQ(Sim.DistSpecies, SpeciesCodeOne);
    EXPECT_EQ(Sim.DistHoldX + Sim.DistHoldY + Sim.DistSampleBox + Sim.DistAutoUpdate, 0);
    EXPECT_EQ(Sim.DistCountScale, 100);
    EXPECT_EQ(Sim.SpeedScaleUnset + Sim.VelocityScaleUnset + Sim.EnergyScaleUnset, 3);
    EXPECT_GT(Sim.SpeedScale, 0.0);
    EXPECT_GT(Sim.VelocityScale, 0.0);
    EXPECT_GT(Sim.EnergyScale, 0.0);
    EXPECT_EQ(Sim.UseTimeAverage, 1);
    for (int t = 0; t < TraceCount; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Sim.TraceQuantity[t], 0);
        EXPECT_EQ(Sim.TraceSpecies[t], SpeciesCodeOne);
        EXPECT_EQ(Sim.TraceSampleBox[t] + Sim.TraceHidden[t], 0);
        EXPECT_EQ(Sim.TraceStart[t], TraceLength);
        EXPECT_EQ(Sim.TraceCentre[t], 500.0);
        EXPECT_EQ(Sim.TraceHalfSpan[t], 500.0);
    }
    EXPECT_EQ(Sim.SampleEvery, 1);
    EXPECT_EQ(Sim.SampleCounter, 0);
    EXPECT_EQ(Sim.TracesUnset, 1);
    EXPECT_EQ(Sim.CurrentTrace, 0);
}

TEST_F(StateBasics, SpeciesPropertiesFollowTheIndexOnlyWithTwoSpecies) {
    Sim.InteractionRadiusOne = 3;
    Sim.InteractionRadiusTwo = 7;
    Sim.DrawnRadiusOne = 4;
    Sim.DrawnRadiusTwo = 9;
    Sim.SpeciesTwoMass = 12.5;
    struct Case {
        Flag twoSpecies;
        int index;
        int interaction, drawn;
        double mass;
    };
    const Case cases[] = {
        {1, 24, 3, 4, 1.0}, {1, 25, 7, 9, 12.5}, {1, 49, 7, 9, 12.5},
        {0, 24, 3, 4, 1.0}, {0, 25, 3, 4, 1.0},  {0, 49, 3, 4, 1.0},
    };
    for (const Case& c : cases) {
        Sim.TwoSpecies = c.twoSpecies;
        SCOPED_TRACE(testing::Message() << "two species " << c.twoSpecies << ", index " << c.index);
        EXPECT_EQ(InteractionRadius(c.index), c.interaction);
        EXPECT_EQ(DrawnRadius(c.index), c.drawn);
        EXPECT_EQ(MoleculeMass(c.index), c.mass);
    }
}

TEST_F(StateBasics, RandomGeneratorFollowsItsLinearCongruence) {
    // Values worked out independently: state = state * 22695477 + 1, bits 16..30.
    const struct {
        std::uint16_t seed;
        std::vector<int> draws;
    } cases[] = {
        {0, {0, 346, 130, 10982, 1090}},
        {12345, {15301, 24996, 10921, 23577, 19316}},
    };
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        std::vector<int> got;
        for (std::size_t k = 0; k < c.draws.size(); ++k)
            got.push_back(DrawRandom());
        EXPECT_EQ(got, c.draws) << "seed " << c.seed;
    }
}

TEST_F(StateBasics, ScaledDrawsStayInsideTheirRange) {
    SeedRandom(777);
    for (int k = 0; k < 5000; ++k) {
        const int up = DrawRandomBelow(10);
        ASSERT_GE(up, 0);
        ASSERT_LE(up, 9);
        const int down = DrawRandomBelow(-7);
        ASSERT_LE(down, 0);
        ASSERT_GE(down, -6);
    }
    SetRandomState(0x42BDEBE3u); // the next draw is 32767, the largest
    EXPECT_EQ(DrawRandomBelow(32767), 32766);
}

TEST_F(StateBasics, GuardedSqrtReportsANegativeArgumentOnceAndUsesItsMagnitude) {
    EXPECT_EQ(GuardedSqrt(0.0), 0.0);
    EXPECT_EQ(GuardedSqrt(9.0), 3.0);
    EXPECT_EQ(host.BoxCount(), 0);

    EXPECT_EQ(GuardedSqrt(-4.0), 2.0);
    ASSERT_EQ(host.BoxCount(), 1);
    const HostEvent& box = host.Events().back();
    EXPECT_EQ(box.target, Window::Main);
    EXPECT_EQ(box.Caption(), "Square root");
    EXPECT_EQ(box.Text(), "Negative arguement detected.\nIf this error occurs please\n"
                          "make a note of the circumstances\nand notify Brenmar Software. "
                          "Thank You.");
}

TEST_F(StateBasics, SampleBoxCountsCentresOnItsEdgesAndSplitsByIndex) {
    EmptyBox(500, 300, 6);
    Sim.SpeciesOneCount = 3;
    Sim.TwoSpecies = 0; // the split is by index whatever the switch says
    Sim.SampleBox = {100, 50, 200, 100};
    Place(0, 100, 50);   // top-left corner: in
    Place(1, 300, 150);  // bottom-right corner: in
    Place(2, 99.9, 100); // just left: out
    Place(3, 200, 150);  // bottom edge: in, count two
    Place(4, 200, 150.01);
    Place(5, 300.5, 60);
    int one = -1, two = -1;
    CountSampleBox(one, two);
    EXPECT_EQ(one, 2);
    EXPECT_EQ(two, 1);
}

} // namespace
} // namespace velmox::test
