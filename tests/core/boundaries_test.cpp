// Walls, hole, tube, free wall, randomising walls, flow boundaries, removal through
// the tube and the pressure rings.
#include "support/core_fixture.h"

#include "core/boundaries.h"
#include "core/pressure_rings.h"
#include "core/regions.h"
#include "core/reset.h"
#include "core/run_tick.h"
#include "core/species.h"
#include "core/verify_regions.h"
#include "core/walls.h"

#include <cmath>
#include <vector>

namespace velmox::test {
namespace {

// A host that also records the wall image toggles.
class WallRecordingHost : public QuietHost {
  public:
    void ToggleWall(bool wanted) override { toggles.push_back(wanted); }
    std::vector<bool> toggles;
};

class Boundaries : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(500, 300, 4);
        Sim.SpeciesOneCount = 2; // molecules 2 and 3 are species two
    }
    // Puts molecule i where the motion step left it: at (x, y) with velocity (vx, vy),
    // so that it was at (x - vx, y - vy) before the move.
    static bool Treat(int i, double x, double y, double vx, double vy) {
        Place(i, x, y, vx, vy);
        return TreatBoundaries(i);
    }
};

TEST_F(Boundaries, OuterWallsReflectAndBookTheirMomentum) {
    Sim.SpeciesTwoMass = 4.0;
    // Left wall, species one: x = r - 0.5 and vx = -3 give x = r, vx = 3 and -6.
    Treat(0, 4.5, 150, -3, 0);
    EXPECT_EQ(Mol.X[0], 5.0);
    EXPECT_EQ(Mol.Vx[0], 3.0);
    EXPECT_EQ(Sim.MomentumLeft, -6.0);
    // Right wall, species two of mass 4: +2 m |vx| to the wall.
    Treat(2, 497, 150, 1.5, 0);
    EXPECT_EQ(Mol.X[2], 495.0);
    EXPECT_EQ(Mol.Vx[2], -1.5);
    EXPECT_EQ(Sim.MomentumRight, 12.0);
    // Bottom wall, species two of mass 4, no gravity: vy 2 -> -2 and -16.
    Treat(3, 200, 296, 0, 2);
    EXPECT_EQ(Mol.Y[3], 295.0);
    EXPECT_EQ(Mol.Vy[3], -2.0);
    EXPECT_EQ(Sim.MomentumBottom, -16.0);
    // Top wall, species one.
    Treat(1, 200, 3, 0, -2.5);
    EXPECT_EQ(Mol.Y[1], 5.0);
    EXPECT_EQ(Mol.Vy[1], 2.5);
    EXPECT_EQ(Sim.MomentumTop, 5.0);
    // Every booking also went into each slot of the wall's ring in use.
    EXPECT_EQ(Sim.WindowLeft[0], -6.0);
    EXPECT_EQ(Sim.WindowLeft[Sim.RunningMeanLength - 1], -6.0);
    EXPECT_EQ(Sim.WindowLeft[Sim.RunningMeanLength], 0.0);
    EXPECT_EQ(Sim.WindowBottom[5], -16.0);
}

TEST_F(Boundaries, GravityGivesTheSpeedTheMoleculeHadAtTheWallLine) {
    Sim.GravityPerTick = 0.5;
    // Found 1 pixel below the bottom wall line moving down at 3: at the line its
    // speed was sqrt(9 - 2 * 0.5 * 1).
    Treat(0, 200, 296, 0, 3);
    EXPECT_EQ(Mol.Y[0], 295.0);
    EXPECT_DOUBLE_EQ(Mol.Vy[0], -std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(Sim.MomentumBottom, -2 * std::sqrt(8.0));
    // Found 2 pixels above the top wall line moving up at 1: sqrt(1 + 2 * 0.5 * 2).
    Treat(1, 200, 3, 0, -1);
    EXPECT_EQ(Mol.Y[1], 5.0);
    EXPECT_DOUBLE_EQ(Mol.Vy[1], std::sqrt(3.0));
    EXPECT_EQ(host.BoxCount(), 0);
}

TEST_F(Boundaries, TheDividingWallStopsMoleculesOutsideTheHoleOnly) {
    Sim.HoleInWall = 1;
    Sim.WallX = 200;
    Sim.HoleTop = 140;
    Sim.HoleBottom = 160;
    struct Case {
        const char* name;
        double x, y, vx, vy;
        double endX, endVx;
    };
    const Case cases[] = {
        {"from the left", 197, 100, 4, 0, 194, -4},
        {"from the right", 203, 100, -4, 0, 206, 4},
        {"on the hole's top edge line", 197, 140, 4, 0, 194, -4},
        {"through the hole", 202, 150, 4, 0, 202, 4},
        {"centre just inside the hole", 202, 141, 4, 0, 202, 4},
        // Came through the hole and now moves up out of its span, between the faces.
        {"between the faces", 200, 135, 0.5, -6, 200, 0.5},
        {"far from the wall", 150, 100, 4, 0, 150, 4},
    };
    for (const Case& c : cases) {
        Treat(0, c.x, c.y, c.vx, c.vy);
        EXPECT_EQ(Mol.X[0], c.endX) << c.name;
        EXPECT_EQ(Mol.Vx[0], c.endVx) << c.name;
    }
    // Booked: +8 from the left face, -8 from the right face, +8 on the edge line.
    EXPECT_EQ(Sim.MomentumDividing, 8.0);
}

TEST_F(Boundaries, TheTubeWallsHoldMoleculesThatPassedTheHole) {
    Sim.HoleInWall = 1;
    Sim.TubeOnHole = 1;
    Sim.WallX = 200;
    Sim.HoleTop = 140;
    Sim.HoleBottom = 160;
    // A centre at HoleTop + 1 passes the hole although r > 1, then the upper tube
    // wall pushes it down to HoleTop + r.
    Treat(0, 201, 141, 2, -1);
    EXPECT_EQ(Mol.X[0], 201.0);
    EXPECT_EQ(Mol.Y[0], 145.0);
    EXPECT_EQ(Mol.Vy[0], 1.0);
    EXPECT_EQ(Sim.ShearDividing, 2.0);
    Treat(1, 300, 157, 2, 1.5);
    EXPECT_EQ(Mol.Y[1], 155.0);
    EXPECT_EQ(Mol.Vy[1], -1.5);
    EXPECT_EQ(Sim.ShearDividing, 2.0 - 3.0);
    EXPECT_EQ(Sim.MomentumDividing, 0.0);
    EXPECT_EQ(Sim.MomentumTop, 0.0);
}

TEST_F(Boundaries, TheFreeWallCollidesElasticallyAndMovesAsAPiston) {
    WallRecordingHost drawing;
    SetHost(&drawing);
    Sim.HoleInWall = 1;
    Sim.FreeWall = 1;
    Sim.WallX = 200;
    Sim.WallPosition = 200;
    Sim.HoleTop = 140;
    Sim.HoleBottom = 160;
    Treat(0, 196, 100, 5, 0); // touching the left face, coming from the left
    const double w = 2 * (0 - 5.0) / 1001;
    EXPECT_DOUBLE_EQ(Mol.Vx[0], 5 - 10000.0 / 1001);
    EXPECT_DOUBLE_EQ(Sim.WallVelocity, 10.0 / 1001);
    EXPECT_DOUBLE_EQ(Sim.MomentumDividing, 10000.0 / 1001);
    EXPECT_DOUBLE_EQ(Mol.X[0], 194 + Sim.WallVelocity);
    EXPECT_DOUBLE_EQ(Mol.Vx[0] + 1000 * Sim.WallVelocity, 5.0) << "momentum " << w;

    // The wall moves by its velocity each tick; its image follows whole pixels.
    Sim.WallVelocity = 0.4;
    for (int t = 0; t < 5; ++t)
        MoveFreeWall();
    EXPECT_DOUBLE_EQ(Sim.WallPosition, 202.0);
    EXPECT_EQ(Sim.WallX, 202);
    EXPECT_EQ(drawing.toggles, (std::vector<bool>{false, true, false, true}));
    // It stops two pixels from either end and bounces back, with its speed kept.
    Sim.WallVelocity = 400;
    MoveFreeWall();
    EXPECT_EQ(Sim.WallPosition, 498.0);
    EXPECT_EQ(Sim.WallVelocity, -400.0);
    Sim.WallVelocity = -1000;
    MoveFreeWall();
    EXPECT_EQ(Sim.WallPosition, 2.0);
    EXPECT_EQ(Sim.WallX, 2);
    EXPECT_EQ(Sim.WallVelocity, 1000.0);
    SetHost(&host);
}

TEST_F(Boundaries, RandomisingWallsKeepTheSpeedAndSendMoleculesAway) {
    Sim.RandomisingWalls = 1;
    double lastVy = 0.0;
    int different = 0;
    for (int k = 0; k < 50; ++k) {
        const double before = Sim.MomentumLeft;
        Treat(0, 4, 150, -3, 4);
        EXPECT_EQ(Mol.X[0], 5.0);
        EXPECT_NEAR(std::hypot(Mol.Vx[0], Mol.Vy[0]), 5.0, 1e-12);
        EXPECT_GE(Mol.Vx[0], 0.0);
        EXPECT_NEAR(Sim.MomentumLeft - before, -(3 + Mol.Vx[0]), 1e-9);
        different += Mol.Vy[0] != lastVy;
        lastVy = Mol.Vy[0];
    }
    EXPECT_GT(different, 40) << "directions must vary";
    Sim.SpeciesTwoMass = 2.0;
    Treat(2, 200, 297, 1, 1); // bottom wall, mass 2
    EXPECT_EQ(Mol.Y[2], 295.0);
    EXPECT_LE(Mol.Vy[2], 0.0);
    EXPECT_NEAR(std::hypot(Mol.Vx[2], Mol.Vy[2]), std::sqrt(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(Sim.MomentumBottom, 2 * (Mol.Vy[2] - 1));
    EXPECT_DOUBLE_EQ(Sim.ShearBottom, 2 * (Mol.Vx[2] - 1));
}

TEST_F(Boundaries, FlowBoundariesCarryEveryNthStrikeAcross) {
    Sim.FlowBoundaries = 1;
    Sim.FlowNthRight = 10;
    Sim.FlowNthLeft = 3;
    for (int k = 1; k <= 10; ++k) {
        Treat(0, 497, 150, 2, 0); // species one at the right wall
        Treat(2, 497, 150, 2, 0); // species two: not counted at the right wall
        if (k < 10) {
            ASSERT_EQ(Mol.X[0], 495.0) << k;
        }
    }
    EXPECT_EQ(Mol.X[0], 5.0);
    EXPECT_EQ(Mol.Vx[0], -2.0) << "it arrives moving towards the left wall";
    EXPECT_EQ(Sim.FlowRightToLeft, 1.0);
    EXPECT_EQ(Sim.FlowHitsRight, 0);
    for (int k = 1; k <= 3; ++k) {
        Treat(0, 3, 150, -2, 0); // species one at the left wall: not counted
        Treat(3, 3, 150, -2, 0);
    }
    EXPECT_EQ(Mol.X[3], 495.0);
    EXPECT_EQ(Sim.FlowLeftToRight, 1.0);
    EXPECT_EQ(Mol.X[0], 5.0);

    // With one species only the right-to-left transport acts.
    Sim.TwoSpecies = 0;
    Sim.FlowNthRight = 1;
    Treat(2, 497, 150, 2, 0);
    EXPECT_EQ(Mol.X[2], 5.0);
    Treat(3, 3, 150, -2, 0);
    EXPECT_EQ(Mol.X[3], 5.0);
    EXPECT_EQ(Sim.FlowLeftToRight, 1.0);
}

class TubeExit : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        PrepareScenario(*FindScenario("tube"), 20);
        host.ClearEvents();
    }
};

TEST_F(TubeExit, TheLastMoleculeTakesTheSlotAndTheExitTimeIsKept) {
    // Molecule 4 reaches the open end in the first tick after the reset.
    Place(4, 493, 150, 3, 0);
    Place(19, 400, 150, 0.25, 0.25);
    BuildRegions();
    const double lastY = Mol.Y[19];
    Sim.TaggedMolecule = 19;
    Sim.TagOne = 1;
    RunTick();
    EXPECT_EQ(Sim.MoleculeCount, 19);
    EXPECT_EQ(Mol.X[19], 0.0) << "exit time of the first tick";
    EXPECT_EQ(Mol.Y[4], lastY) << "the last molecule took slot 4 and was not moved";
    EXPECT_EQ(Mol.X[4], 400.0);
    EXPECT_EQ(Sim.TaggedMolecule, 4);
    EXPECT_EQ(VerifyRegions("tube exit"), 0);
    EXPECT_EQ(host.Count(HostEvent::Kind::PostCommand, Window::Main, CommandParameters), 0);
}

TEST_F(TubeExit, WhenTheLastMoleculeLeavesTheParametersCommandIsPosted) {
    Sim.MoleculeCount = 1;
    Place(0, 494, 150, 2, 0);
    BuildRegions();
    RunTick();
    EXPECT_EQ(Sim.MoleculeCount, 0);
    EXPECT_EQ(Mol.X[0], 0.0);
    EXPECT_EQ(host.Count(HostEvent::Kind::PostCommand, Window::Main, CommandParameters), 1);
    const std::int32_t time = Sim.Time;
    host.ClearEvents();
    RunTick(); // nothing left: the tick does nothing but ask again
    EXPECT_EQ(Sim.Time, time);
    EXPECT_EQ(host.Count(HostEvent::Kind::PostCommand, Window::Main, CommandParameters), 1);
    EXPECT_EQ(host.Events().size(), 1u);
}

TEST_F(TubeExit, RecirculationPutsMoleculesBackAtTheLeftWall) {
    Sim.Recirculate = 1;
    Place(4, 494, 150, 2, 0.5);
    BuildRegions();
    RunTick();
    EXPECT_EQ(Sim.MoleculeCount, 20);
    EXPECT_EQ(Mol.X[4], 5.0);
    EXPECT_EQ(Mol.Vx[4], 2.0);
    EXPECT_EQ(Sim.RecirculatedCount, 1.0);
    EXPECT_EQ(Sim.MomentumRight, 0.0);
}

TEST(PressureRings, TheReadSlotHoldsExactlyTheLastTicks) {
    ProgramStartState();
    Sim.RunningMeanLength = 4;
    std::vector<double> booked;
    for (int tick = 1; tick <= 15; ++tick) {
        StartTickRings();
        BookMomentum(PressureWall::Left, tick);
        BookMomentum(PressureWall::Left, 100.0 * tick);
        BookMomentum(PressureWall::Dividing, -tick);
        booked.push_back(101.0 * tick);
        UpkeepRings();
        const int n = std::min<int>(Sim.WindowFill, 4);
        double expected = 0.0;
        for (int k = 0; k < n; ++k)
            expected += booked[booked.size() - 1 - k];
        ASSERT_EQ(Sim.WindowLeft[Sim.WindowSlot], expected) << "tick " << tick;
        ASSERT_EQ(Sim.WindowDividing[Sim.WindowSlot], -expected / 101.0) << "tick " << tick;
        ASSERT_EQ(Sim.WindowFull, tick >= 4 ? 1 : 0);
    }
    EXPECT_EQ(Sim.MomentumLeft, 101.0 * 120);
    ProgramStartState();
}

} // namespace
} // namespace velmox::test
