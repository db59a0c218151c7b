// Mean kinetic energy, mean speed and rms speed by species selection and sample box.
#include "support/core_fixture.h"

#include "measure/means.h"

#include <cmath>

namespace velmox::test {
namespace {

// Four molecules at rest in position, two of each species; species two has mass 4.
// Speeds 5, 0, 10 and 2 (squares 25, 0, 100, 4).
class MeansTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(500, 300, 4);
        Sim.SpeciesOneCount = 2;
        Sim.SpeciesTwoMass = 4.0;
        Place(0, 100, 100, 3, 4);
        Place(1, 200, 100, 0, 0);
        Place(2, 300, 100, 6, 8);
        Place(3, 400, 100, 0, -2);
    }
};

TEST_F(MeansTest, SelectionsByCodeWithAndWithoutTwoSpecies) {
    struct Case {
        Flag twoSpecies;
        int code;
        int count;
        double energy, speed, rms;
    };
    const Case cases[] = {
        // Energies m v^2 / 2: 12.5, 0, 200, 8 with two species; 12.5, 0, 50, 2 without.
        {1, SpeciesCodeOne, 2, 6.25, 2.5, std::sqrt(12.5)},
        {1, SpeciesCodeTwo, 2, 104.0, 6.0, std::sqrt(52.0)},
        {1, SpeciesCodeBoth, 4, 55.125, 4.25, std::sqrt(32.25)},
        {0, SpeciesCodeOne, 4, 16.125, 4.25, std::sqrt(32.25)},
        {0, SpeciesCodeTwo, 4, 16.125, 4.25, std::sqrt(32.25)},
        {0, SpeciesCodeBoth, 4, 16.125, 4.25, std::sqrt(32.25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", two species " << c.twoSpecies);
        Sim.TwoSpecies = c.twoSpecies;
        const Means m = ComputeMeans(c.code, 0);
        EXPECT_EQ(m.Count, c.count);
        EXPECT_DOUBLE_EQ(m.MeanKineticEnergy, c.energy);
        EXPECT_DOUBLE_EQ(m.MeanSpeed, c.speed);
        EXPECT_DOUBLE_EQ(m.RmsSpeed, c.rms);
    }
}

TEST_F(MeansTest, SampleBoxKeepsOnlyTheMoleculesInside) {
    Sim.SampleBox = {50, 50, 270, 100}; // holds molecules 0, 1 and 2
    Sim.SampleBoxDefined = 1;
    const Means both = ComputeMeans(SpeciesCodeBoth, 1);
    EXPECT_EQ(both.Count, 3);
    EXPECT_DOUBLE_EQ(both.MeanKineticEnergy, (12.5 + 0 + 200) / 3);
    EXPECT_DOUBLE_EQ(both.MeanSpeed, 5.0);
    const Means two = ComputeMeans(SpeciesCodeTwo, 1);
    EXPECT_EQ(two.Count, 1);
    EXPECT_DOUBLE_EQ(two.MeanKineticEnergy, 200.0);
}

TEST_F(MeansTest, EmptySelectionGivesZeros) {
    Sim.SpeciesOneCount = 0;
    const Means m = ComputeMeans(SpeciesCodeOne, 0);
    EXPECT_EQ(m.Count, 0);
    EXPECT_EQ(m.MeanKineticEnergy, 0.0);
    EXPECT_EQ(m.MeanSpeed, 0.0);
    EXPECT_EQ(m.RmsSpeed, 0.0);

    Sim.SampleBox = {0, 0, 10, 10}; // holds nobody
    EXPECT_EQ(ComputeMeans(SpeciesCodeBoth, 1).Count, 0);
}

TEST_F(MeansTest, SpeciesOneLeavesOutTheSlotsOfMoleculesThatLeft) {
    // Molecules 2 and 3 have left; their slots hold exit times and stale velocities.
    Sim.SpeciesOneCount = 4;
    Sim.MoleculeCount = 2;
    const Means m = ComputeMeans(SpeciesCodeOne, 0);
    EXPECT_EQ(m.Count, 2);
    EXPECT_DOUBLE_EQ(m.MeanSpeed, 2.5);
}

} // namespace
} // namespace velmox::test
