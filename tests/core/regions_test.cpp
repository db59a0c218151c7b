// Collision-region lists: grid sizing, building, moving, renumbering on removal and
// the diagnostic check.
#include "support/core_fixture.h"

#include "core/regions.h"
#include "core/verify_regions.h"

#include <string>
#include <vector>

namespace velmox::test {
namespace {

// Exercises the linked lists that file each molecule under a region of the grid. A test empties a
// box, places molecules by hand and calls BuildRegions to size the grid and make the lists; it may
// then change them through MoveToRegion or UnlinkAndRenumber. Lists are read back from the shared
// Mol arrays by ListOf, and VerifyRegions serves as a second check that must report no faults. The
// last group turns this round: it damages sound links directly and compares the box texts that
// VerifyRegions shows. Positions have to agree with the lists before a closing VerifyRegions.
class Regions : public CoreTest {
  protected:
    // The molecules of a region's list, from its head.
    static std::vector<int> ListOf(int region) {
        std::vector<int> members;
        // The limit on the size ends the walk when damaged links form a loop, so a faulty list
        // fails its comparison instead of hanging the test.
        for (int m = Mol.RegionHead[region]; m != NoLink && members.size() < 2000;
             m = Mol.RegionNext[m])
            members.push_back(m);
        return members;
    }
    // Every box text shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const HostEvent& e : host.Events())
            if (e.kind == HostEvent::Kind::Box) texts.emplace_back(e.Text());
        return texts;
    }
};

TEST_F(Regions, GridIsSizedForTheBoxAndTheLargerRadius) {
    struct Case {
        int width, height, r1, r2, columns, rows;
    };
    // Radius 20 in a 500 x 300 box gives 500 / 20 = 25, halved to 12 columns, and 300 / 20 = 15,
    // halved to 7 rows, both under the caps of 50 and 20. A quotient that halves to zero is raised
    // to one, so the grid has at least one region.
    const Case cases[] = {
        {500, 300, 5, 5, 50, 20}, // min(50, 100 / 2), min(20, 60 / 2)
        {500, 300, 5, 20, 12, 7}, // the larger radius counts even with one species
        {9, 300, 5, 5, 1, 20},    // narrower than two radii: one column
        {500, 100, 20, 20, 12, 2}, {0, 0, 5, 5, 1, 1}, // before the first size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EmptyBox(c.width, c.height);
        Sim.InteractionRadiusOne = static_cast<std::int16_t>(c.r1);
        Sim.InteractionRadiusTwo = static_cast<std::int16_t>(c.r2);
        Sim.TwoSpecies = 0;
        BuildRegions();
        EXPECT_EQ(Sim.RegionColumns, c.columns);
        EXPECT_EQ(Sim.RegionRows, c.rows);
    }
}

TEST_F(Regions, BuildPullsMoleculesInsideAndListsThemInDescendingOrder) {
    EmptyBox(500, 300, 10);
    // Every molecule starts in the middle so that region 1 holds nothing but the three placed
    // there next.
    for (int i = 0; i < 10; ++i)
        Place(i, 250, 150);
    Place(3, 12, 6); // all three in region 1: x in [10.02, 20.04), y below 15.05
    Place(7, 14, 8);
    Place(9, 16, 10);
    Place(0, 500, 300); // overlapping the right and bottom walls
    Place(1, -4, 2);
    BuildRegions();
    // A centre is pulled in to one radius from the wall: 500 - 5 = 495 and 300 - 5 = 295, while
    // (-4, 2) becomes (5, 5).
    EXPECT_EQ(Mol.X[0], 495.0);
    EXPECT_EQ(Mol.Y[0], 295.0);
    EXPECT_EQ(Mol.X[1], 5.0);
    EXPECT_EQ(Mol.Y[1], 5.0);
    EXPECT_EQ(ListOf(1), (std::vector<int>{9, 7, 3}));
    EXPECT_EQ(Mol.MoleculeRegion[1], 0);
    // Computed from the corrected position: 495 / 501 * 50 = 49.4 gives column 49, and the bottom
    // row is 19, so this is region 999, the last of the grid.
    EXPECT_EQ(Mol.MoleculeRegion[0], 19 * 50 + 49);
    EXPECT_EQ(VerifyRegions("build"), 0);
}

TEST_F(Regions, PointsMapToTheGridWithTheRowRuleAtTopAndBottom) {
    EmptyBox(500, 300);
    // Needed even without molecules, because it sets the grid dimensions that the expected region
    // numbers rest on.
    BuildRegions(); // 50 x 20
    struct Case {
        double x, y;
        int r, region;
    };
    // Dividing by the width plus one keeps x = 500 on the grid: 500 / 501 * 50 = 49.9 truncates to
    // column 49, where dividing by 500 would give 50. A region number is row * 50 + column.
    const Case cases[] = {
        // column = trunc(x / 501 * 50), row = trunc(y / 301 * 20) between the bands
        {0, 150, 5, 9 * 50 + 0},
        {499.99, 150, 5, 9 * 50 + 49},
        {500, 150, 5, 9 * 50 + 49},
        {250, 5, 5, 24},
        {250, 16, 5, 50 + 24},
        {250, 295, 5, 19 * 50 + 24},
        {250, 290, 5, 19 * 50 + 24},
        {250, 280, 5, 18 * 50 + 24},
        {250, 5.5, 9, 24},
        {250, 291.5, 9, 19 * 50 + 24}, // within r of a wall
        {-30, -30, 5, 0},
        {9000, 9000, 5, 19 * 50 + 49}, // beyond the box: clamped
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionOfPoint(c.x, c.y, c.r), c.region) << c.x << ", " << c.y;
}

TEST_F(Regions, MovingTheOnlyMoleculeOutEmptiesItsRegion) {
    EmptyBox(500, 300, 3);
    Place(0, 100, 100);
    Place(1, 300, 200);
    // 300.5 / 501 * 50 = 29.99 still truncates to column 29, so this molecule shares the region of
    // molecule 1.
    Place(2, 300.5, 200.5);
    BuildRegions();
    // Both region numbers are taken before the first move, since a move changes the region a
    // molecule belongs to.
    const int from = Mol.MoleculeRegion[0];
    const int to = Mol.MoleculeRegion[1];
    MoveToRegion(0, to);
    EXPECT_EQ(Mol.RegionHead[from], NoLink);
    // A newcomer goes in at the head, so 2, 1 becomes 0, 2, 1. Descending order holds after a
    // build but is not kept by moves.
    EXPECT_EQ(ListOf(to), (std::vector<int>{0, 2, 1}));
    MoveToRegion(0, to); // unchanged region: nothing
    EXPECT_EQ(ListOf(to), (std::vector<int>{0, 2, 1}));
    // Molecule 2 stands between 0 and 1, so its two neighbours must be joined to each other.
    MoveToRegion(2, from); // from the middle of a list
    EXPECT_EQ(ListOf(to), (std::vector<int>{0, 1}));
    EXPECT_EQ(ListOf(from), (std::vector<int>{2}));
    Place(0, 300, 200); // positions to match the lists
    Place(2, 100, 100);
    EXPECT_EQ(VerifyRegions("move"), 0);
}

// Removal of molecule `removed` from a gas of `count`; `lists` gives the region of
// each molecule, and the expected lists afterwards name slots.
struct RemovalCase {
    const char* name;
    int count;
    std::vector<int> regionOf; // region of molecule 0..count-1
    int removed;
    std::vector<std::vector<int>> before; // lists of regions 0, 1 (for reading the case)
    // Here the number `removed` stands for the former last molecule, which has taken over that
    // slot.
    std::vector<std::vector<int>> after;
};

class Removal : public Regions, public testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, TheLastMoleculeTakesTheFreedSlotAndItsPlaceInItsList) {
    const RemovalCase& c = GetParam();
    EmptyBox(500, 300, c.count);
    BuildRegions(); // 50 x 20; regions 0 and 1 are the two top-left ones
    // 5 / 501 * 50 = 0.5 falls in column 0 and 15 / 501 * 50 = 1.5 in column 1; y = 5 lies in the
    // top row.
    for (int i = 0; i < c.count; ++i)
        Place(i, c.regionOf[i] == 0 ? 5 : 15, 5);
    BuildRegions();
    ASSERT_EQ(ListOf(0), c.before[0]);
    ASSERT_EQ(ListOf(1), c.before[1]);
    const int last = c.count - 1;
    // The count drops first, so the old last index is already outside the gas and has to be passed
    // separately.
    Sim.MoleculeCount = static_cast<std::int16_t>(last);
    UnlinkAndRenumber(c.removed, last);
    // The freed slot now stands for the former last molecule and needs a position in that one's
    // region. If the last molecule was itself removed, the slot lies beyond the gas and is left
    // alone.
    if (c.removed != last) Place(c.removed, c.regionOf[last] == 0 ? 5 : 15, 5);
    EXPECT_EQ(ListOf(0), c.after[0]);
    EXPECT_EQ(ListOf(1), c.after[1]);
    EXPECT_EQ(VerifyRegions("removal"), 0);
    for (const std::string& text : Boxes())
        ADD_FAILURE() << text;
}

// In the list 5, 2, 0 the molecule to be renamed is linked directly to the removed 2: taking out 2
// leaves 5, 0, and renaming 5 gives 2, 0. When the two are in different lists, as with 1, 0 and 4,
// 3, 2, the first shrinks to 0 and the second becomes 1, 3, 2: the renamed molecule keeps its
// place, even out of descending order.
INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    testing::Values(
        RemovalCase{"last_only_unlinks", 4, {0, 0, 0, 0}, 3, {{3, 2, 1, 0}, {}}, {{2, 1, 0}, {}}},
        RemovalCase{
            "last_is_successor_at_head", 4, {0, 1, 1, 0}, 0, {{3, 0}, {2, 1}}, {{0}, {2, 1}}},
        RemovalCase{"last_is_successor_inside",
                    5,
                    {1, 0, 0, 1, 0},
                    4,
                    {{4, 2, 1}, {3, 0}},
                    {{2, 1}, {3, 0}}},
        RemovalCase{"last_is_successor_mid_list",
                    6,
                    {0, 1, 0, 1, 1, 0},
                    2,
                    {{5, 2, 0}, {4, 3, 1}},
                    {{2, 0}, {4, 3, 1}}},
        RemovalCase{"last_is_predecessor", 4, {0, 1, 1, 1}, 2, {{0}, {3, 2, 1}}, {{0}, {2, 1}}},
        RemovalCase{
            "last_in_other_region", 5, {0, 0, 1, 1, 1}, 1, {{1, 0}, {4, 3, 2}}, {{0}, {1, 3, 2}}},
        RemovalCase{
            "head_removed_last_elsewhere", 4, {0, 0, 0, 1}, 2, {{2, 1, 0}, {3}}, {{1, 0}, {2}}}),
    [](const testing::TestParamInfo<RemovalCase>& row) { return row.param.name; });

struct FaultCase {
    const char* name;
    // Runs on sound lists and writes to the global arrays, so a plain function pointer is enough.
    void (*damage)();
    std::vector<std::string> texts;
};

class Verify : public Regions, public testing::WithParamInterface<FaultCase> {};

TEST_P(Verify, ReportsEachFaultWithItsTextAndTheCaller) {
    EmptyBox(500, 300, 4);
    Place(0, 5, 5);
    Place(1, 6, 6);
    Place(2, 7, 7);  // region 0 lists 2, 1, 0
    Place(3, 15, 5); // region 1 lists 3
    BuildRegions();
    // The lists must be sound first, so that every box seen later comes from the damage.
    ASSERT_EQ(VerifyRegions("setup"), 0);
    GetParam().damage();
    const int faults = VerifyRegions("Tests");
    EXPECT_EQ(Boxes(), GetParam().texts);
    EXPECT_EQ(faults, static_cast<int>(GetParam().texts.size()));
    for (const HostEvent& e : host.Events()) {
        EXPECT_EQ(e.Caption(), "Error!");
        EXPECT_EQ(e.target, Window::Main);
    }
}

// Texts are compared whole and in order, including double spaces and the \r. A head of 3000 must
// be rejected before it is used as an index.
INSTANTIATE_TEST_SUITE_P(
    Faults, Verify,
    testing::Values(FaultCase{"first_back_link",
                              [] { Mol.RegionPrev[2] = 1; },
                              {"First back link not NOLINK for region 0\rCalled from Tests"}},
                    FaultCase{"head_beyond_gas",
                              [] {
                                  Mol.RegionHead[1] = 4;
                                  // Clearing this back link leaves the index as the one fault: the
                                  // gas holds molecules 0 to 3, so 4 is the first slot outside it.
                                  Mol.RegionPrev[4] = NoLink;
                              },
                              {"Head Linked for region 1 is stuffed\rCalled from Tests"}},
                    FaultCase{"head_outside_arrays",
                              [] { Mol.RegionHead[1] = 3000; },
                              {"Head Linked for region 1 is stuffed\rCalled from Tests"}},
                    FaultCase{"crossed",
                              [] { Mol.MoleculeRegion[1] = 7; },
                              {"Crossed Links for regions 0  and 7\rCalled from Tests"}},
                    FaultCase{"bad_back_link",
                              [] { Mol.RegionPrev[0] = 2; },
                              {"Bad back link 0  in region 0\rCalled from Tests"}},
                    FaultCase{"list_leaves_gas",
                              [] { Mol.RegionNext[0] = 9; },
                              {"Linked list for region 0 is stuffed\rCalled from Tests"}},
                    FaultCase{"self_link",
                              [] {
                                  Mol.RegionNext[3] = 3;
                                  // As head, molecule 3 has a correct back link; reached again
                                  // through its own forward link, it should point back to 3. Hence
                                  // two reports for one bad link.
                                  Mol.RegionPrev[3] = NoLink;
                              },
                              {"Bad back link 3  in region 1\rCalled from Tests",
                               "Self referenced link on atom 3\rCalled from Tests"}},
                    FaultCase{"cycle",
                              [] {
                                  Mol.RegionNext[0] = 2; // 2 -> 1 -> 0 -> 2 ...
                                  // The head check passes, but on coming back from 0 the back link
                                  // of 2 is not 0. One text is expected, so the check must leave
                                  // the loop instead of circling.
                                  Mol.RegionPrev[2] = NoLink;
                              },
                              {"Bad back link 2  in region 0\rCalled from Tests"}}),
    [](const testing::TestParamInfo<FaultCase>& row) { return row.param.name; });

} // namespace
} // namespace velmox::test
