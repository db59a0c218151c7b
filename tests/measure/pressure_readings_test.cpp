// The time-average and running-mean wall pressures, reset of the time average and the
// restart of the running mean, on a molecule bouncing between the side walls.
#include "support/core_fixture.h"

#include "core/regions.h"
#include "core/run_tick.h"
#include "measure/pressure_readings.h"

#include <vector>

namespace velmox::test {
namespace {

// One species-one molecule with radius 5 and speed 3 between the side walls of a box
// 40 wide and 300 high: every bounce books -6 on the left and +6 on the right.
class PressureReadingsTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(40, 300, 1);
        Place(0, 20, 150, 3, 0);
        BuildRegions();
    }

    // Runs n ticks and keeps the right wall's momentum sum after each of them.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            RunTick();
            rightSums.push_back(Sim.MomentumRight);
        }
    }
    std::vector<double> rightSums{0.0};
};

TEST_F(PressureReadingsTest, TimeAverageIsTheSumOverTheTicksAndTheWallLength) {
    Ticks(100);
    ASSERT_EQ(Sim.PressureTicks, 101);
    ASSERT_EQ(Sim.MomentumRight, 30.0) << "five bounces on the right wall";
    const WallPressures p = TimeAveragePressures();
    EXPECT_DOUBLE_EQ(p.right, 30.0 / 101 / 300);
    EXPECT_NEAR(p.right, 0.00099, 0.000005);
    EXPECT_DOUBLE_EQ(p.left, Sim.MomentumLeft / 101 / 300);
    EXPECT_LT(p.left, 0.0); // signed as booked
    EXPECT_EQ(p.top, 0.0);
    EXPECT_EQ(p.bottom, 0.0);

    // Top and bottom divide by the width; PressureTicks counts as unsigned.
    Sim.MomentumTop = 80.0;
    Sim.PressureTicks = -2; // 4294967294 ticks
    EXPECT_DOUBLE_EQ(TimeAveragePressures().top, 80.0 / 4294967294.0 / 40);
}

TEST_F(PressureReadingsTest, ResetStartsTheTimeAverageAfreshAndLeavesTheRunningMean) {
    Ticks(30);
    Sim.ShearTop = 3.0;
    const RunningMeanReading before = RunningMeanPressures();
    ResetTimeAverage();
    EXPECT_EQ(Sim.PressureTicks, 1);
    EXPECT_EQ(Sim.MomentumLeft, 0.0);
    EXPECT_EQ(Sim.MomentumRight, 0.0);
    EXPECT_EQ(Sim.ShearTop, 0.0);
    EXPECT_EQ(RunningMeanPressures().pressures.right, before.pressures.right);
    Ticks(1);
    EXPECT_EQ(Sim.PressureTicks, 2); // one tick later the count reads 2
}

TEST_F(PressureReadingsTest, RunningMeanOfLengthTwoIsTheLastTwoTicks) {
    ASSERT_TRUE(SetRunningMeanLength(2));
    Ticks(1);
    EXPECT_EQ(RunningMeanPressures().ticks, 1);
    for (int k = 0; k < 40; ++k) {
        Ticks(1);
        const std::size_t t = rightSums.size() - 1;
        const RunningMeanReading r = RunningMeanPressures();
        ASSERT_EQ(r.ticks, 2);
        ASSERT_DOUBLE_EQ(r.pressures.right, (rightSums[t] - rightSums[t - 2]) / 2 / 300) << t;
    }
}

TEST_F(PressureReadingsTest, ChangingTheLengthRestartsTheCount) {
    Ticks(30);
    ASSERT_EQ(RunningMeanPressures().ticks, 20);
    ASSERT_TRUE(SetRunningMeanLength(5));
    EXPECT_EQ(RunningMeanPressures().ticks, 0); // blank until the next tick
    EXPECT_EQ(Sim.WindowFull + Sim.WindowFill + Sim.WindowSlot, 0);
    for (const double* ring : {Sim.WindowLeft, Sim.WindowRight, Sim.WindowDividing})
        for (int k = 0; k < RingSlots; ++k)
            ASSERT_EQ(ring[k], 0.0);
    std::vector<int> counts;
    for (int k = 0; k < 8; ++k) {
        Ticks(1);
        counts.push_back(RunningMeanPressures().ticks);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5}));
}

TEST_F(PressureReadingsTest, LengthsOutsideTheRangeAreRefused) {
    Ticks(3);
    for (const int length : {-1, 0, 1, 101, 30000}) {
        EXPECT_FALSE(SetRunningMeanLength(length)) << length;
        EXPECT_EQ(Sim.RunningMeanLength, 20);
        EXPECT_EQ(Sim.WindowFill, 3);
    }
    EXPECT_TRUE(SetRunningMeanLength(100));
    EXPECT_TRUE(SetRunningMeanLength(2));
}

} // namespace
} // namespace velmox::test
