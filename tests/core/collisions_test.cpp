// Motion over one tick, the collision of a pair, the neighbourhood search and the
// free-path bookkeeping that collisions and wall hits feed.
#include "support/core_fixture.h"

#include "core/collisions.h"
#include "core/free_path.h"
#include "core/regions.h"
#include "core/run_tick.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace velmox::test {
namespace {

class Collisions : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(500, 300, 2);
    }
    ContactDistances contact() const { return ComputeContactDistances(); }
};

TEST_F(Collisions, ContactDistancesSquaredFollowTheRadii) {
    Sim.InteractionRadiusOne = 3;
    Sim.InteractionRadiusTwo = 20;
    const ContactDistances c = contact();
    EXPECT_EQ(c.c11, 36);
    EXPECT_EQ(c.c12, 529);
    EXPECT_EQ(c.c22, 1600);
}

TEST_F(Collisions, HeadOnEqualMassesExchangeTheirVelocities) {
    Place(0, 100, 100, 2, 0);
    Place(1, 109, 100, -2, 0);
    EXPECT_TRUE(CollidePair(0, 1, contact()));
    EXPECT_DOUBLE_EQ(Mol.Vx[0], -2.0);
    EXPECT_DOUBLE_EQ(Mol.Vx[1], 2.0);
    EXPECT_EQ(Mol.Vy[0], 0.0);
    EXPECT_EQ(Mol.Vy[1], 0.0);
    EXPECT_EQ(Mol.X[0], 100.0) << "positions never change";
    EXPECT_FALSE(CollidePair(1, 0, contact())) << "now moving apart";
}

TEST_F(Collisions, PairsThatDoNotTouchOrApproachAreLeftAlone) {
    struct Case {
        const char* name;
        double x1, y1, vx0, vx1;
    };
    const Case cases[] = {
        {"same centre", 100, 100, 1, -1},
        {"apart by more than the contact distance", 110.01, 100, 1, -1},
        {"overlapping but separating", 105, 100, -1, 1},
    };
    for (const Case& c : cases) {
        Place(0, 100, 100, c.vx0, 0.5);
        Place(1, c.x1, c.y1, c.vx1, -0.5);
        EXPECT_FALSE(CollidePair(0, 1, contact())) << c.name;
        EXPECT_EQ(Mol.Vx[0], c.vx0) << c.name;
        EXPECT_EQ(Mol.Vx[1], c.vx1) << c.name;
        EXPECT_EQ(Mol.Vy[0], 0.5) << c.name;
    }
    Place(0, 100, 100, 0, 0);
    Place(1, 110, 100, 0, 0); // exactly touching and at rest: s = 0 counts as approaching
    EXPECT_TRUE(CollidePair(0, 1, contact()));
}

TEST_F(Collisions, AHeavyMoleculeHittingALightOneAtRest) {
    Sim.SpeciesOneCount = 1; // molecule 0 is species one (mass 1), molecule 1 species two
    Sim.SpeciesTwoMass = 3.0;
    for (const int first : {0, 1}) {
        Place(0, 100, 100, 0, 0);
        Place(1, 91, 100, 2, 0);
        EXPECT_TRUE(CollidePair(first, 1 - first, contact())) << "found from " << first;
        EXPECT_NEAR(Mol.Vx[0], 3.0, 1e-12) << "found from " << first;
        EXPECT_NEAR(Mol.Vx[1], 1.0, 1e-12) << "found from " << first;
    }
}

TEST_F(Collisions, UnequalMassesConserveMomentumAndEnergyAtAnyAngle) {
    Sim.SpeciesOneCount = 1;
    Sim.SpeciesTwoMass = 7.5;
    Place(0, 100, 100, 1.5, -0.25);
    Place(1, 106, 96, -0.75, 1.0);
    const double px = Mol.Vx[0] + 7.5 * Mol.Vx[1];
    const double py = Mol.Vy[0] + 7.5 * Mol.Vy[1];
    auto energy = [] {
        return (Mol.Vx[0] * Mol.Vx[0] + Mol.Vy[0] * Mol.Vy[0]) +
               7.5 * (Mol.Vx[1] * Mol.Vx[1] + Mol.Vy[1] * Mol.Vy[1]);
    };
    const double e = energy();
    ASSERT_TRUE(CollidePair(0, 1, contact()));
    EXPECT_NEAR(Mol.Vx[0] + 7.5 * Mol.Vx[1], px, 1e-12);
    EXPECT_NEAR(Mol.Vy[0] + 7.5 * Mol.Vy[1], py, 1e-12);
    EXPECT_NEAR(energy(), e, 1e-12);
}

// Species of equal mass take a shorter path through the mixed rule; it must give the
// bits of the rule as written, whatever the velocities (huge, tiny, signed zeros).
TEST_F(Collisions, AMixedPairOfEqualMassesGetsTheBitsOfTheMixedRule) {
    Sim.SpeciesOneCount = 1; // molecule 0 species one, molecule 1 species two
    Sim.SpeciesTwoMass = 1.0;
    struct Pair {
        double x0, y0, x1, y1, vx0, vy0, vx1, vy1;
    };
    std::vector<Pair> pairs = {
        {100, 100, 109, 100, 2, 0, -2, 0},
        {100, 100, 110, 100, 0, 0, 0, 0},            // touching at rest: s = 0
        {100, 100, 106, 104, -0.0, 0.0, -0.0, -0.0}, // signed zeros
        {0, 0, 1e-160, 0, 1, 0, 0, 0},               // d2 below the smallest normal
        {100, 100, 107, 95, 1e150, -3e149, -2e151, 4e150},
        {100, 100, 105, 101, 1e306, 0, -1e306, 0}, // s beyond the shorter path's range
        {100, 100, 103, 102, 4.9e-324, 0, -4.9e-324, 0},
    };
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> offset(-7.0, 7.0), speed(-12.0, 12.0);
    for (int k = 0; k < 2000; ++k)
        pairs.push_back({100, 100, 100 + offset(random), 100 + offset(random), speed(random),
                         speed(random), speed(random), speed(random)});
    auto bits = [](double v) {
        std::uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (const Pair& p : pairs) {
        for (const int i : {0, 1}) {
            const int j = 1 - i;
            Place(0, p.x0, p.y0, p.vx0, p.vy0);
            Place(1, p.x1, p.y1, p.vx1, p.vy1);
            // The mixed rule as written, mu = mj / mi = 1.
            const double dx = Mol.X[i] - Mol.X[j];
            const double dy = Mol.Y[i] - Mol.Y[j];
            const double d2 = dx * dx + dy * dy;
            const double s = (Mol.Vx[j] * dx + Mol.Vy[j] * dy) - (Mol.Vx[i] * dx + Mol.Vy[i] * dy);
            const double mu = 1.0;
            const double a = 2 * s * mu / (1 + mu);
            const double b = -a / mu;
            double expected[4] = {Mol.Vx[i], Mol.Vy[i], Mol.Vx[j], Mol.Vy[j]};
            if (!(s < 0.0)) {
                expected[0] = Mol.Vx[i] + a * dx / d2;
                expected[1] = Mol.Vy[i] + a * dy / d2;
                expected[2] = Mol.Vx[j] + b * dx / d2;
                expected[3] = Mol.Vy[j] + b * dy / d2;
            }
            ASSERT_GT(d2, 0.0);
            ASSERT_LE(d2, 100.0);
            EXPECT_EQ(CollidePair(i, j, contact()), !(s < 0.0));
            const double got[4] = {Mol.Vx[i], Mol.Vy[i], Mol.Vx[j], Mol.Vy[j]};
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(bits(got[k]), bits(expected[k]))
                    << "velocity " << k << " of the pair at (" << p.x1 << ", " << p.y1
                    << ") seen from " << i;
        }
    }
}

TEST_F(Collisions, WithOneSpeciesEveryPairCollidesAsEqualMasses) {
    Sim.TwoSpecies = 0;
    Sim.SpeciesOneCount = 1;
    Sim.SpeciesTwoMass = 1000.0;
    Sim.InteractionRadiusTwo = 20; // not used with one species
    Place(0, 100, 100, 2, 0);
    Place(1, 109, 100, -2, 0);
    EXPECT_TRUE(CollidePair(0, 1, contact()));
    EXPECT_DOUBLE_EQ(Mol.Vx[0], -2.0);
    EXPECT_DOUBLE_EQ(Mol.Vx[1], 2.0);
    Place(1, 112, 100, -2, 0); // beyond 2 r1 although r1 + r2 would reach
    EXPECT_FALSE(CollidePair(0, 1, contact()));
}

TEST_F(Collisions, MotionIsExactUnderConstantGravity) {
    Place(0, 10, 20, 3, 4);
    MoveMolecule(0);
    EXPECT_EQ(Mol.X[0], 13.0);
    EXPECT_EQ(Mol.Y[0], 24.0);
    EXPECT_EQ(Mol.Vy[0], 4.0);
    Sim.GravityPerTick = 50 / 100.0;
    Place(1, 10, 20, 0, 0);
    MoveMolecule(1);
    EXPECT_EQ(Mol.Y[1], 20.25);
    EXPECT_EQ(Mol.Vy[1], 0.5);
}

TEST_F(Collisions, TheSearchFindsNeighboursInTheEightSurroundingRegions) {
    EmptyBox(500, 300, 4);
    Place(0, 105, 105, 0, 0);   // column 10, row 7 of the 50 x 20 grid
    Place(1, 99.9, 99.9, 1, 1); // column 9, row 6: diagonal neighbour, touching
    Place(2, 111, 105, -1, 0);  // column 11, touching
    Place(3, 250, 250, 0, 0);
    BuildRegions();
    ASSERT_NE(Mol.MoleculeRegion[0], Mol.MoleculeRegion[1]);
    ASSERT_NE(Mol.MoleculeRegion[0], Mol.MoleculeRegion[2]);
    EXPECT_TRUE(CollideWithNeighbours(0, contact()));
    EXPECT_NE(Mol.Vx[1], 1.0);
    EXPECT_NE(Mol.Vx[2], -1.0);
    EXPECT_EQ(Mol.Vx[3], 0.0);
}

TEST_F(Collisions, TheSearchFailsOnBrokenLists) {
    EmptyBox(500, 300, 3);
    Place(0, 103, 103); // one region: its list reads 1, 0
    Place(1, 104, 104);
    Place(2, 300, 200);
    BuildRegions();
    const int region = Mol.MoleculeRegion[0];
    ASSERT_EQ(Mol.RegionHead[region], 1);
    Mol.RegionNext[0] = 0; // self link at the end of the list
    EXPECT_FALSE(CollideWithNeighbours(1, contact()));
    BuildRegions();
    Mol.RegionNext[0] = 2; // a molecule of another region: still a valid walk
    Mol.RegionPrev[2] = 0;
    EXPECT_TRUE(CollideWithNeighbours(1, contact()));
    Mol.RegionNext[0] = 7; // beyond the live molecules
    EXPECT_FALSE(CollideWithNeighbours(1, contact()));
    Mol.RegionNext[0] = 1; // a cycle 1 -> 0 -> 1 that only its length shows
    EXPECT_FALSE(CollideWithNeighbours(1, contact()));
}

TEST_F(Collisions, MeanFreePathsCloseAtCollisionsAndContinueAtWalls) {
    Sim.MfpCalcs = 1;
    Place(0, 100, 100, 2, 0);
    Place(1, 109, 100, -2, 0);
    Mol.MfpStartX[0] = 97;
    Mol.MfpStartY[0] = 96; // 5 from (100, 100)
    Mol.MfpStartX[1] = 109;
    Mol.MfpStartY[1] = 88; // 12 from (109, 100)
    ASSERT_TRUE(CollidePair(0, 1, contact()));
    EXPECT_EQ(Mol.MfpDistance[0], 5.0);
    EXPECT_EQ(Mol.MfpDistance[1], 12.0);
    EXPECT_EQ(Mol.MfpCollisions[0], 1);
    EXPECT_EQ(Mol.MfpCollisions[1], 1);
    EXPECT_EQ(Mol.MfpStartX[0], 100.0);
    EXPECT_EQ(Mol.MfpStartY[1], 100.0);

    Mol.X[0] = 103;
    Mol.Y[0] = 104;
    BookWallPath(0);
    EXPECT_EQ(Mol.MfpDistance[0], 10.0);
    EXPECT_EQ(Mol.MfpCollisions[0], 1) << "a wall ends a segment, not a free path";
    EXPECT_EQ(Mol.MfpStartX[0], 103.0);

    Sim.MfpCalcs = 0;
    Place(0, 100, 100, 2, 0);
    ASSERT_TRUE(CollidePair(0, 1, contact()));
    EXPECT_EQ(Mol.MfpCollisions[0], 1) << "nothing is gathered while MFP Calcs is off";
}

TEST_F(Collisions, TheTaggedHistoryStopsAfterTwoHundredFiftyPaths) {
    Sim.TagOne = 1;
    Sim.TaggedMolecule = 0;
    ClearTagHistory();
    for (int k = 0; k < 260; ++k) {
        Sim.TagLastX = 100 - 3;
        Sim.TagLastY = 100 - 4; // every path 5 long
        Place(0, 100, 100, 2, 0);
        Place(1, 109, 100, -2, 0);
        ASSERT_TRUE(CollidePair(1, 0, contact()));
    }
    EXPECT_EQ(Sim.TagCollisionCount, 250);
    for (int k = 0; k < 250; ++k)
        ASSERT_EQ(Sim.TagHistory[k], 5.0) << k;

    ClearTagHistory();
    EXPECT_EQ(Sim.TagCollisionCount, 0);
    EXPECT_EQ(Sim.TagHistory[0], 0.0);
    EXPECT_EQ(Sim.TagLastX, Mol.X[0]);
    Mol.X[0] = 106; // a wall hit of the tagged molecule adds a piece to the open path
    BookWallPath(0);
    EXPECT_EQ(Sim.TagHistory[0], 6.0);
    EXPECT_EQ(Sim.TagCollisionCount, 0);
}

TEST_F(Collisions, WithCollisionsOffMoleculesPassButRegionsFollowThem) {
    EmptyBox(500, 300, 2);
    Sim.CollisionsOn = 0;
    Place(0, 100, 100, 3, 0);
    Place(1, 109, 100, -3, 0);
    BuildRegions();
    for (int t = 0; t < 5; ++t)
        RunTick();
    EXPECT_EQ(Mol.Vx[0], 3.0);
    EXPECT_EQ(Mol.X[0], 115.0);
    EXPECT_EQ(Mol.X[1], 94.0);
    EXPECT_EQ(Mol.MoleculeRegion[0], RegionOfPoint(115, 100, 5));
    EXPECT_EQ(Mol.MoleculeRegion[1], RegionOfPoint(94, 100, 5));
}

} // namespace
} // namespace velmox::test
