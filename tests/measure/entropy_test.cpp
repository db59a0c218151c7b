// Spatial and speed entropies: the counting cells, the folding of the last ones and the
// log sums.
#include "support/core_fixture.h"

#include "measure/entropy.h"

#include <cmath>
#include <vector>

namespace velmox::test {
namespace {

// ln N! - sum ln n! taken another way, for comparison.
double LogMultinomial(const std::vector<int>& counts) {
    int n = 0;
    double sum = 0.0;
    for (const int c : counts) {
        // An empty cell adds lgamma(1) = 0, so callers may pass every cell, occupied or not. For
        // counts {2, 2} the result is ln 4! - 2 ln 2! = ln 6.
        n += c;
        sum -= std::lgamma(c + 1.0);
    }
    return sum + std::lgamma(n + 1.0);
}

// Fixture with a box larger than the 30 by 20 counting cells of width 40, which cover 1200 by 800,
// so that molecules can stand beyond the last column and row and exercise the folding.
class EntropyTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EmptyBox(1300, 900, 0);
    }

    struct Molecule {
        double x, y, vx, vy;
    };
    // Makes every molecule species one and resets all three counts, so a test that wants species
    // two must lower SpeciesOneCount after this call.
    void Gas(const std::vector<Molecule>& molecules) {
        const int n = static_cast<int>(molecules.size());
        Sim.MoleculeCount = Sim.ConfiguredCount = Sim.SpeciesOneCount =
            static_cast<std::int16_t>(n);
        for (int i = 0; i < n; ++i)
            Place(i, molecules[i].x, molecules[i].y, molecules[i].vx, molecules[i].vy);
    }

    static double Spatial(int species = SpeciesCodeBoth) {
        // Entropies are not negative, so a result left unwritten would show as -1.
        double spatial = -1, speed = -1;
        ComputeEntropy(species, spatial, speed);
        return spatial;
    }
    static double Speed(int species = SpeciesCodeBoth) {
        double spatial = -1, speed = -1;
        ComputeEntropy(species, spatial, speed);
        return speed;
    }
};

TEST_F(EntropyTest, SpatialEntropyCountsTheWaysOverTheCells) {
    const double tolerance = 1e-12;
    const struct {
        const char* name;
        std::vector<Molecule> gas;
        double expected;
    } cases[] = {
        {"two in different cells", {{10, 10, 0, 0}, {50, 10, 0, 0}}, std::log(2.0)},
        {"two in one cell", {{10, 10, 0, 0}, {39.9, 39.9, 0, 0}}, 0.0},
        {"two and two", {{1, 1, 0, 0}, {2, 2, 0, 0}, {41, 1, 0, 0}, {42, 2, 0, 0}}, std::log(6.0)},
        {"cells are 40 wide from the corner", {{39.99, 5, 0, 0}, {40.0, 5, 0, 0}}, std::log(2.0)},
        {"x 1250 in column 29", {{1250, 5, 0, 0}, {1170, 5, 0, 0}}, 0.0},
        {"x 1130 is column 28", {{1130, 5, 0, 0}, {1170, 5, 0, 0}}, std::log(2.0)},
        {"y 850 in row 19", {{5, 850, 0, 0}, {5, 770, 0, 0}}, 0.0},
        {"y 730 is row 18", {{5, 730, 0, 0}, {5, 770, 0, 0}}, std::log(2.0)},
        {"left of the box in column 0", {{-3, 5, 0, 0}, {5, 5, 0, 0}}, 0.0},
    };
    // Positions past the grid share the last cell: 1250 / 40 gives column 31, counted in 29
    // together with 1170, while 1130 stays in 28.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gas(c.gas);
        EXPECT_NEAR(Spatial(), c.expected, tolerance);
    }
}

TEST_F(EntropyTest, ManyMoleculesInDifferentCellsGiveLnNFactorial) {
    std::vector<Molecule> gas;
    // Molecules sit at cell centres and the cap of 500 is reached after 25 columns of 20 rows, so
    // nothing folds and each cell holds at most one.
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 20; ++r)
            if (gas.size() < 500) gas.push_back({40.0 * c + 20, 40.0 * r + 20, 0, 0});
    Gas(gas);
    EXPECT_NEAR(Spatial(), std::lgamma(501.0), 1e-9);
    // All in one cell, and all at rest: both entropies vanish (to rounding).
    for (auto& m : gas)
        m = {100, 100, 0, 0};
    // Changing the vector does not move the molecules; they must be placed again.
    Gas(gas);
    EXPECT_NEAR(Spatial(), 0.0, 1e-9);
    EXPECT_NEAR(Speed(), 0.0, 1e-9);
}

TEST_F(EntropyTest, SpeedEntropyCountsTheWaysOverTheIntervals) {
    // Intervals 1000 / 499.99 wide: speeds 1 and 1.9 share interval 0, 2.1 is in 1;
    // 998.1 and 1500 fold into the last interval.
    const struct {
        const char* name;
        std::vector<Molecule> gas;
        double expected;
    } cases[] = {
        {"one interval", {{5, 5, 1, 0}, {5, 5, 0, -1.9}}, 0.0},
        {"two intervals", {{5, 5, 1, 0}, {5, 5, 2.1, 0}}, std::log(2.0)},
        {"fast speeds fold", {{5, 5, 998.1, 0}, {5, 5, 900, 1200}}, 0.0},
        {"three, two alike", {{5, 5, 3, 4}, {5, 5, 4, 3}, {5, 5, 100, 0}}, std::log(3.0)},
    };
    // Only the magnitude counts: (3, 4) and (4, 3) both have speed 5 and share interval 2, and
    // with speed 100 apart there are 3! / 2! = 3 ways.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gas(c.gas);
        EXPECT_NEAR(Speed(), c.expected, 1e-12);
    }
}

TEST_F(EntropyTest, ReturnsTheSumAndAgreesWithTheFactorialFormula) {
    std::vector<Molecule> gas;
    std::vector<int> cells(600, 0), intervals(500, 0);
    for (int i = 0; i < 200; ++i) {
        // These ranges stay below every fold, so the indices below need no clamping. For i = 10, x
        // = 70, y = 130 and v = 7.5 give cell 1 * 20 + 3 = 23 and interval 3.
        const double x = (i * 37) % 300, y = (i * 53) % 200, v = (i % 7) * 2.5;
        gas.push_back({x, y, v, 0});
        ++cells[static_cast<int>(x / 40) * 20 + static_cast<int>(y / 40)];
        ++intervals[static_cast<int>(v / 1000.0 * 499.99)];
    }
    Gas(gas);
    double spatial = 0, speed = 0;
    const double sum = ComputeEntropy(SpeciesCodeBoth, spatial, speed);
    // Exact equality holds for the sum; the entropies themselves need a tolerance because lgamma
    // rounds differently.
    EXPECT_EQ(sum, spatial + speed);
    EXPECT_NEAR(spatial, LogMultinomial(cells), 1e-9);
    EXPECT_NEAR(speed, LogMultinomial(intervals), 1e-9);
}

TEST_F(EntropyTest, SelectionIsByIndexAndAnEmptyOneGivesZero) {
    Gas({{10, 10, 1, 0}, {50, 10, 5, 0}, {90, 10, 9, 0}, {130, 10, 13, 0}});
    // Indices 0 and 1 become species one, 2 and 3 species two, even with TwoSpecies off. Each pair
    // gives ln 2!, all four ln 4!.
    Sim.SpeciesOneCount = 2;
    Sim.TwoSpecies = 0;
    EXPECT_NEAR(Spatial(SpeciesCodeOne), std::log(2.0), 1e-12);
    EXPECT_NEAR(Spatial(SpeciesCodeTwo), std::log(2.0), 1e-12);
    EXPECT_NEAR(Spatial(SpeciesCodeBoth), std::log(24.0), 1e-12);
    // Species one now takes all four molecules, leaving species two empty; both outputs must still
    // be overwritten with zero.
    Sim.SpeciesOneCount = 4;
    double spatial = -1, speed = -1;
    EXPECT_EQ(ComputeEntropy(SpeciesCodeTwo, spatial, speed), 0.0);
    EXPECT_EQ(spatial, 0.0);
    EXPECT_EQ(speed, 0.0);
}

} // namespace
} // namespace velmox::test
