// The value and position histograms, the grid map and the scaling rule.
#include "support/core_fixture.h"

#include "measure/histograms.h"

#include <numeric>

namespace velmox::test {
namespace {

class HistogramsTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(400, 300, 0);
    }

    // n molecules, all species one, spread along the middle at rest.
    void Molecules(int n, int speciesOne = -1) {
        Sim.MoleculeCount = Sim.ConfiguredCount = static_cast<std::int16_t>(n);
        Sim.SpeciesOneCount = static_cast<std::int16_t>(speciesOne < 0 ? n : speciesOne);
        for (int i = 0; i < n; ++i)
            Place(i, 10.0 + i, 150.0);
    }

    static void HoldScales(double speed, double velocity, double energy) {
        Sim.SpeedScale = speed;
        Sim.VelocityScale = velocity;
        Sim.EnergyScale = energy;
        Sim.SpeedScaleUnset = Sim.VelocityScaleUnset = Sim.EnergyScaleUnset = 0;
    }

    // The bin that holds the single molecule of the last histogram, or -1.
    static int OnlyBin(int bins) {
        int found = -1;
        for (int b = 0; b < bins; ++b) {
            if (Sim.Histogram[b] == 0) continue;
            if (found >= 0 || Sim.Histogram[b] != 1) return -2;
            found = b;
        }
        return found;
    }
};

TEST_F(HistogramsTest, OneMoleculeFallsInTheBinOfItsValue) {
    enum Kind { Speed, VelocityX, VelocityY, Energy, PositionX };
    struct Case {
        const char* name;
        Kind kind;
        double x, vx, vy;
        int bin;
    };
    // Held scales: speed 10, velocity 10, energy 8; the molecule is species two of mass
    // 4 (so its energy is 2 x vx^2 + vy^2).
    const Case cases[] = {
        {"speed 5 of 10: trunc(24.995)", Speed, 150, 3, 4, 24},
        {"speed at the scale", Speed, 150, 6, 8, 49},
        {"speed above a held scale", Speed, 150, 30, 40, 49},
        {"speed 0", Speed, 150, 0, 0, 0},
        {"vx -2.5 of 10: floor(-6.2475) + 24", VelocityX, 150, -2.5, 7, 17},
        {"vx -10 counted in bin 0", VelocityX, 150, -10, 0, 0},
        {"vx 0 in bin 24", VelocityX, 150, 0, 3, 24},
        {"vx +10 in bin 48", VelocityX, 150, 10, 0, 48},
        {"vx above a held scale", VelocityX, 150, 11, 0, 49},
        {"vx far below a held scale", VelocityX, 150, -30, 0, 0},
        {"vy is the other component", VelocityY, 150, 9, -2.5, 17},
        {"energy 4 of 8", Energy, 150, 1, 1, 24},
        {"energy at the scale", Energy, 150, 2, 0, 49},
        {"x 150 of 400 in 10 columns", PositionX, 150, 0, 0, 3},
        {"x at the right edge kept in the last column", PositionX, 400, 0, 0, 9},
        {"x left of the box kept in the first column", PositionX, -3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Molecules(1, 0);
        Sim.SpeciesTwoMass = 4.0;
        Place(0, c.x, 150, c.vx, c.vy);
        HoldScales(10, 10, 8);
        std::int16_t largest = 0;
        switch (c.kind) {
        case Speed:
            largest = SpeedHistogram(SpeciesCodeBoth, 1, 0);
            break;
        case VelocityX:
        case VelocityY:
            largest = VelocityHistogram(SpeciesCodeBoth, 1, c.kind == VelocityX ? 1 : 0, 0);
            break;
        case Energy:
            largest = EnergyHistogram(SpeciesCodeBoth, 1, 0);
            break;
        case PositionX:
            largest = PositionXHistogram(SpeciesCodeBoth);
            break;
        }
        EXPECT_EQ(OnlyBin(c.kind == PositionX ? 10 : HistogramBins), c.bin);
        EXPECT_EQ(largest, 1);
    }
}

TEST_F(HistogramsTest, UnheldScalesAreTheLargestValuesAndSetTheBinWidth) {
    Molecules(3, 2);
    Sim.SpeciesTwoMass = 4.0;
    Place(0, 10, 10, 3, 4);    // speed 5, energy 12.5
    Place(1, 20, 10, -6, 0);   // speed 6, energy 18
    Place(2, 30, 10, 0.5, -1); // species two: speed 1.118, energy 2.5
    HoldScales(99, 99, 99);

    SpeedHistogram(SpeciesCodeBoth, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 6.0);
    EXPECT_DOUBLE_EQ(Sim.DistBinWidth, 6.0 / 50.0);
    EXPECT_EQ(Sim.Histogram[49], 1); // the fastest molecule defines the scale

    VelocityHistogram(SpeciesCodeBoth, 0, 1, 0);
    EXPECT_DOUBLE_EQ(Sim.VelocityScale, 6.0);
    EXPECT_DOUBLE_EQ(Sim.DistBinWidth, 6.0 / 25.0);
    EXPECT_EQ(Sim.Histogram[0], 1); // -6 is -VelocityScale

    EnergyHistogram(SpeciesCodeBoth, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.EnergyScale, 18.0);
    EXPECT_DOUBLE_EQ(Sim.DistBinWidth, 18.0 / 50.0);
    EnergyHistogram(SpeciesCodeTwo, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.EnergyScale, 2.5); // 1.25 x mass 4 / 2
}

TEST_F(HistogramsTest, HeldScaleServesEverySelectionAndIsComputedWhenUnset) {
    Molecules(2, 1);
    Place(0, 10, 10, 1, 0);
    Place(1, 20, 10, 8, 0);
    EXPECT_EQ(Sim.SpeedScaleUnset, 1);

    // Hold X before any scale exists computes one, here for species one alone.
    SpeedHistogram(SpeciesCodeOne, 1, 0);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 1.0);
    EXPECT_EQ(Sim.SpeedScaleUnset, 0);

    SpeedHistogram(SpeciesCodeBoth, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 8.0);
    // Switching from Both to One with Hold X keeps the scale found for Both.
    SpeedHistogram(SpeciesCodeOne, 1, 0);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 8.0);
    EXPECT_EQ(Sim.Histogram[static_cast<int>(1.0 / 8.0 * 49.99)], 1); // bin 6
    // So does a sample box that holds nobody.
    Sim.SampleBox = {300, 200, 10, 10};
    SpeedHistogram(SpeciesCodeBoth, 1, 1);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 8.0);
}

TEST_F(HistogramsTest, EmptySelectionCountsNothingAndReportsOne) {
    Molecules(4); // every molecule is species one
    for (int i = 0; i < 4; ++i)
        Place(i, 50.0 * (i + 1), 100, i + 1.0, 0);
    using Op = std::int16_t (*)();
    const struct {
        const char* name;
        Op op;
        int bins;
        double* scale;
    } cases[] = {
        {"speed", [] { return SpeedHistogram(SpeciesCodeTwo, 0, 0); }, HistogramBins,
         &Sim.SpeedScale},
        {"velocity", [] { return VelocityHistogram(SpeciesCodeTwo, 0, 1, 0); }, HistogramBins,
         &Sim.VelocityScale},
        {"energy", [] { return EnergyHistogram(SpeciesCodeTwo, 0, 0); }, HistogramBins,
         &Sim.EnergyScale},
        {"x", [] { return PositionXHistogram(SpeciesCodeTwo); }, 10, nullptr},
        {"y", [] { return PositionYHistogram(SpeciesCodeTwo); }, 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(Sim.Histogram), std::end(Sim.Histogram), std::int16_t{7});
        EXPECT_EQ(c.op(), 1);
        EXPECT_EQ(std::accumulate(Sim.Histogram, Sim.Histogram + c.bins, 0), 0);
        if (c.scale != nullptr) {
            EXPECT_EQ(*c.scale, 1.0);
        }
    }
    EXPECT_EQ(GridMap(SpeciesCodeTwo), 1);
}

TEST_F(HistogramsTest, GasAtRestGetsScaleOne) {
    Molecules(3);
    SpeedHistogram(SpeciesCodeBoth, 0, 0);
    EXPECT_EQ(Sim.SpeedScale, 1.0);
    EXPECT_EQ(Sim.Histogram[0], 3);
}

TEST_F(HistogramsTest, SelectionsFollowTheIndexWhateverTwoSpeciesSays) {
    Molecules(5, 2);
    for (int i = 0; i < 5; ++i)
        Place(i, 10, 10, 1, 0);
    Sim.TwoSpecies = 0;
    EXPECT_EQ(SpeedHistogram(SpeciesCodeOne, 0, 0), 2);
    EXPECT_EQ(SpeedHistogram(SpeciesCodeTwo, 0, 0), 3);
    EXPECT_EQ(PositionXHistogram(SpeciesCodeOne), 2);
    EXPECT_EQ(PositionXHistogram(SpeciesCodeBoth), 5);
}

TEST_F(HistogramsTest, EnergyUsesMassOneThroughoutWithOneSpecies) {
    Molecules(2, 1);
    Sim.SpeciesTwoMass = 10.0;
    Place(0, 10, 10, 2, 0); // energy 2
    Place(1, 20, 10, 2, 0); // energy 2 with one species, 20 with two
    Sim.TwoSpecies = 0;
    EnergyHistogram(SpeciesCodeTwo, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.EnergyScale, 2.0);
    EXPECT_EQ(Sim.Histogram[49], 1); // scale and count agree
    Sim.TwoSpecies = 1;
    EnergyHistogram(SpeciesCodeTwo, 0, 0);
    EXPECT_DOUBLE_EQ(Sim.EnergyScale, 20.0);
    EXPECT_EQ(Sim.Histogram[49], 1);
    EnergyHistogram(SpeciesCodeBoth, 0, 0);
    EXPECT_EQ(Sim.Histogram[4], 1); // floor(2 / 20 x 49.99)
    EXPECT_EQ(Sim.Histogram[49], 1);
}

TEST_F(HistogramsTest, SampleBoxFiltersValueHistogramsOnly) {
    Molecules(3);
    Sim.SampleBox = {0, 0, 100, 100};
    Place(0, 100, 100, 4, 0); // on the corner: inside
    Place(1, 50, 50, 2, 0);
    Place(2, 300, 200, 9, 0); // outside
    SpeedHistogram(SpeciesCodeBoth, 0, 1);
    EXPECT_DOUBLE_EQ(Sim.SpeedScale, 4.0);
    EXPECT_EQ(std::accumulate(Sim.Histogram, Sim.Histogram + HistogramBins, 0), 2);
    PositionXHistogram(SpeciesCodeBoth);
    EXPECT_EQ(std::accumulate(Sim.Histogram, Sim.Histogram + 10, 0), 3);
}

TEST_F(HistogramsTest, HeightsCountFromTheFloorAndClampAtTheEdges) {
    Sim.GridY = 4;
    Molecules(5);
    Place(0, 10, 299); // just above the floor: bottom layer, bin 0
    Place(1, 10, 1);   // just below the top: top layer
    Place(2, 10, -5);  // above the box: counted as y = 1
    Place(3, 10, 300); // on the floor: counted as y = 299
    Place(4, 10, 110); // (300 - 110) / 300 x 4 = 2.53: bin 2
    EXPECT_EQ(PositionYHistogram(SpeciesCodeBoth), 2);
    EXPECT_EQ(Sim.Histogram[0], 2);
    EXPECT_EQ(Sim.Histogram[1], 0);
    EXPECT_EQ(Sim.Histogram[2], 1);
    EXPECT_EQ(Sim.Histogram[3], 2);
}

TEST_F(HistogramsTest, GridMapCountsCellsWithRowZeroAtTheTop) {
    Sim.GridX = 4;
    Sim.GridY = 3;
    Molecules(5);
    Place(0, 10, 10);   // column 0, row 0
    Place(1, 390, 290); // column 3, row 2
    Place(2, 395, 299); // the same cell
    Place(3, 150, 150); // column 1, row 1
    Place(4, 400, 300); // on the far corner: kept in the last cell
    EXPECT_EQ(GridMap(SpeciesCodeBoth), 3);
    EXPECT_EQ(Sim.GridHistogram[0][0], 1);
    EXPECT_EQ(Sim.GridHistogram[3][2], 3);
    EXPECT_EQ(Sim.GridHistogram[1][1], 1);
    int total = 0;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            total += Sim.GridHistogram[c][r];
    EXPECT_EQ(total, 5);
}

} // namespace
} // namespace velmox::test
