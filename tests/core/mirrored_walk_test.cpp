// The collision search over the region mirror against the checked walk along the
// lists: the same molecules bit for bit whatever the set-up, broken lists found alike,
// and the grid cell of a point found without division as the division finds it.
#include "support/core_fixture.h"

#include "core/grid_axis.h"
#include "core/random.h"
#include "core/region_mirror.h"
#include "core/reset.h"
#include "core/run_tick.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace velmox::test {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything a tick writes.
struct TickState {
    SimState sim;
    MoleculeArrays mol;
    std::uint32_t random;
};

std::unique_ptr<TickState> Take() {
    return std::unique_ptr<TickState>(new TickState{Sim, Mol, RandomState()});
}

void Restore(const TickState& s) {
    Sim = s.sim;
    Mol = s.mol;
    SetRandomState(s.random);
}

// Every array of the molecules and every double (and count) of the state that a tick
// changes, compared bit for bit.
void ExpectSameState(const TickState& a, const TickState& b) {
#define VELMOX_SAME(field) EXPECT_TRUE(SameBits(a.field, b.field)) << #field
    VELMOX_SAME(mol.X);
    VELMOX_SAME(mol.Y);
    VELMOX_SAME(mol.Vx);
    VELMOX_SAME(mol.Vy);
    VELMOX_SAME(mol.RegionNext);
    VELMOX_SAME(mol.RegionPrev);
    VELMOX_SAME(mol.MoleculeRegion);
    VELMOX_SAME(mol.RegionHead);
    VELMOX_SAME(mol.MfpStartX);
    VELMOX_SAME(mol.MfpStartY);
    VELMOX_SAME(mol.MfpCollisions);
    VELMOX_SAME(mol.MfpDistance);
    VELMOX_SAME(sim.MoleculeCount);
    VELMOX_SAME(sim.TaggedMolecule);
    VELMOX_SAME(sim.Time);
    VELMOX_SAME(sim.WallX);
    VELMOX_SAME(sim.WallPosition);
    VELMOX_SAME(sim.WallVelocity);
    VELMOX_SAME(sim.RecirculatedCount);
    VELMOX_SAME(sim.FlowLeftToRight);
    VELMOX_SAME(sim.FlowRightToLeft);
    VELMOX_SAME(sim.FlowHitsLeft);
    VELMOX_SAME(sim.FlowHitsRight);
    VELMOX_SAME(sim.MomentumLeft);
    VELMOX_SAME(sim.MomentumRight);
    VELMOX_SAME(sim.MomentumTop);
    VELMOX_SAME(sim.MomentumBottom);
    VELMOX_SAME(sim.MomentumDividing);
    VELMOX_SAME(sim.ShearLeft);
    VELMOX_SAME(sim.ShearRight);
    VELMOX_SAME(sim.ShearTop);
    VELMOX_SAME(sim.ShearBottom);
    VELMOX_SAME(sim.ShearDividing);
    VELMOX_SAME(sim.WindowLeft);
    VELMOX_SAME(sim.WindowRight);
    VELMOX_SAME(sim.WindowTop);
    VELMOX_SAME(sim.WindowBottom);
    VELMOX_SAME(sim.WindowDividing);
    VELMOX_SAME(sim.TagHistory);
    VELMOX_SAME(sim.TagCollisionCount);
    VELMOX_SAME(sim.TagLastX);
    VELMOX_SAME(sim.TagLastY);
#undef VELMOX_SAME
    EXPECT_EQ(a.random, b.random);
}

struct GasSetup {
    const char* name;
    const char* scenario;
    int molecules;
    void (*configure)();
};

void PrintTo(const GasSetup& setup, std::ostream* os) {
    *os << setup.name;
}

void UnequalSpecies() {
    Sim.SpeciesOneCount = static_cast<std::int16_t>(Sim.MoleculeCount * 3 / 5);
    Sim.InteractionRadiusOne = Sim.DrawnRadiusOne = 3;
    Sim.InteractionRadiusTwo = Sim.DrawnRadiusTwo = 6;
    Sim.SpeciesTwoMass = 2.5;
}

const GasSetup Setups[] = {
    {"OneSpecies", "closed", 300, [] { Sim.TwoSpecies = 0; }},
    {"TwoSpeciesUnequalRadii", "closed", 1000, UnequalSpecies},
    {"WallWithHole", "wall", 400, UnequalSpecies},
    {"TubeWhereMoleculesLeave", "tube", 400, nullptr},
    {"TubeRecirculating", "recirculate", 300, nullptr},
    {"FreeWall", "free-wall", 300, UnequalSpecies},
    {"Gravity", "gravity-100", 1000, UnequalSpecies},
    {"RandomisingWalls", "randomising", 300, nullptr},
    {"FlowBoundaries", "flow", 300, nullptr},
    // Regions wide enough for radius 20 hold more molecules than the mirror keeps.
    {"CrowdedRegions", "closed", 400, [] { Sim.InteractionRadiusTwo = 20; }},
    // A host called between molecules: the loop that reads the state for every molecule.
    {"YieldingBetweenMolecules", "tube", 400, [] { Sim.SystemHog = 0; }},
};

class MirroredWalk : public CoreTest, public testing::WithParamInterface<GasSetup> {
  protected:
    void TearDown() override {
        UseRegionMirror(true);
        CoreTest::TearDown();
    }
};

TEST_P(MirroredWalk, GivesTheSameGasAsTheCheckedWalk) {
    const GasSetup& setup = GetParam();
    PrepareScenario(*FindScenario(setup.scenario), setup.molecules);
    if (setup.configure != nullptr) setup.configure();
    ResetGas();
    Sim.MfpCalcs = 1;
    Sim.TagOne = 1;
    Sim.TaggedMolecule = 3;
    const auto start = Take();

    constexpr int Ticks = 2000;
    auto run = [&](bool mirrored) {
        Restore(*start);
        UseRegionMirror(mirrored);
        const long long served = MirroredTicks();
        for (int t = 0; t < Ticks && Sim.MoleculeCount > 0; ++t)
            RunTick();
        EXPECT_EQ(MirroredTicks() - served, mirrored ? Ticks : 0);
        return Take();
    };
    const auto mirrored = run(true);
    const auto checked = run(false);
    ExpectSameState(*mirrored, *checked);
    EXPECT_EQ(host.BoxCount(), 0);
    if (std::string(setup.scenario) == "tube") {
        EXPECT_LT(checked->sim.MoleculeCount, setup.molecules) << "molecules left";
    }
}

INSTANTIATE_TEST_SUITE_P(Setups, MirroredWalk, testing::ValuesIn(Setups),
                         [](const testing::TestParamInfo<GasSetup>& row) {
                             return row.param.name;
                         });

// Lists broken between two ticks, as a file or a test could leave them: the tick that
// follows reports the same molecule and leaves the same state with or without the mirror.
TEST_F(CoreTest, ListsBrokenBetweenTicksAreFoundAsTheCheckedWalkFindsThem) {
    struct Breakage {
        const char* name;
        void (*apply)(int m); // m: a molecule with a successor in its list
        bool fatal;           // the walk meets it in this tick
    };
    const Breakage breakages[] = {
        {"next links to itself", [](int m) { Mol.RegionNext[m] = static_cast<std::int16_t>(m); },
         true},
        {"previous links to itself",
         [](int m) { Mol.RegionPrev[m] = static_cast<std::int16_t>(m); }, true},
        {"next beyond the live molecules", [](int m) { Mol.RegionNext[m] = 700; }, true},
        {"a cycle", [](int m) { Mol.RegionNext[Mol.RegionNext[m]] = static_cast<std::int16_t>(m); },
         true},
        {"a wrong back link", [](int m) { Mol.RegionPrev[Mol.RegionNext[m]] = NoLink; }, false},
    };
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.name);
        std::vector<std::string> boxes[2];
        std::unique_ptr<TickState> after[2];
        for (const bool mirrored : {true, false}) {
            ProgramStartState();
            UseRegionMirror(mirrored);
            host.ClearEvents();
            PrepareScenario(*FindScenario("closed"), 600);
            for (int t = 0; t < 5; ++t)
                RunTick();
            int m = 0;
            while (Mol.RegionNext[m] == NoLink)
                ++m;
            b.apply(m);
            RunTick();
            for (const HostEvent& e : host.Events())
                if (e.kind == HostEvent::Kind::Box) boxes[mirrored].emplace_back(e.Text());
            after[mirrored] = Take();
        }
        UseRegionMirror(true);
        if (b.fatal) {
            EXPECT_FALSE(boxes[false].empty()) << "the checked walk finds it";
        }
        EXPECT_EQ(boxes[true], boxes[false]);
        ExpectSameState(*after[true], *after[false]);
    }
}

// The reference: the division as the grid was first computed.
int DividedIndex(double v, int size, int n) {
    const double scaled = v / (size + 1.0) * n;
    if (!(scaled >= 0.0)) return 0;
    if (scaled >= n) return n - 1;
    return static_cast<int>(scaled);
}

TEST(GridAxisTest, FindsTheIndexTheDivisionGivesForEveryDoubleTried) {
    std::mt19937_64 random(12345);
    const double specials[] = {0.0,
                               -0.0,
                               -1.0,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               1e300,
                               -1e300};
    for (const int size : {-3, 0, 1, 9, 99, 300, 500, 1023, 32767}) {
        for (const int n : {1, 2, 3, 7, 20, 50}) {
            GridAxis axis;
            axis.Fit(size, n);
            std::vector<double> values(std::begin(specials), std::end(specials));
            // Every boundary and the doubles next to it.
            for (int k = 0; k <= n; ++k) {
                double v = k * (size + 1.0) / n;
                for (int step = 0; step < 6; ++step)
                    v = std::nextafter(v, -HUGE_VAL);
                for (int step = 0; step < 12; ++step) {
                    values.push_back(v);
                    v = std::nextafter(v, HUGE_VAL);
                }
            }
            std::uniform_real_distribution<double> anywhere(-10.0, size + 10.0);
            for (int k = 0; k < 2000; ++k)
                values.push_back(anywhere(random));
            for (const double v : values)
                ASSERT_EQ(axis.IndexOf(v), DividedIndex(v, size, n))
                    << "v = " << v << ", size " << size << ", n " << n;
        }
    }
}

} // namespace
} // namespace velmox::test
