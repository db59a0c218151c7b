// The species selection rule and the sample box filter.
#include "support/core_fixture.h"

#include "measure/selection.h"

namespace velmox::test {
namespace {

using Selection = CoreTest;

TEST_F(Selection, SpeciesCodesPickIndexRangesWhateverTwoSpeciesIs) {
    EmptyBox(500, 300, 5);
    Sim.SpeciesOneCount = 2;
    struct Case {
        int code;
        int first, end;
    };
    const Case cases[] = {{SpeciesCodeOne, 0, 2},
                          {SpeciesCodeTwo, 2, 5},
                          {SpeciesCodeBoth, 0, 5},
                          {0, 0, 5},
                          {12, 0, 5}};
    for (const Flag two : {Flag{1}, Flag{0}}) {
        Sim.TwoSpecies = two;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", two species " << two);
            const IndexRange range = SpeciesRange(c.code);
            EXPECT_EQ(range.first, c.first);
            EXPECT_EQ(range.end, c.end);
        }
    }
}

TEST_F(Selection, SpeciesRangesStayWithinTheLiveMolecules) {
    // After molecules have left through the tube SpeciesOneCount can exceed the live
    // count; the slots above it hold exit times, not molecules.
    EmptyBox(500, 300, 50);
    Sim.SpeciesOneCount = 25;
    Sim.MoleculeCount = 10;
    EXPECT_EQ(SpeciesRange(SpeciesCodeOne).end, 10);
    EXPECT_EQ(SpeciesRange(SpeciesCodeTwo).Size(), 0);
    EXPECT_EQ(SpeciesRange(SpeciesCodeBoth).end, 10);

    Sim.SpeciesOneCount = 0;
    EXPECT_EQ(SpeciesRange(SpeciesCodeOne).Size(), 0);
    EXPECT_EQ(SpeciesRange(SpeciesCodeTwo).Size(), 10);
}

TEST_F(Selection, SampleBoxIncludesItsEdges) {
    EmptyBox(500, 300, 1);
    Sim.SampleBox = {100, 50, 40, 30}; // x 100..140, y 50..80
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {100, 50, true},      {140, 80, true},      {120, 65, true},      {99.999, 60, false},
        {140.001, 60, false}, {120, 49.999, false}, {120, 80.001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Place(0, c.x, c.y);
        EXPECT_EQ(InSampleBox(0), c.inside);
    }
}

TEST_F(Selection, SampleBoxWithNegativeExtentWhileSizingHoldsNothing) {
    EmptyBox(500, 300, 1);
    Sim.SampleBox = {100, 50, -20, 30};
    Place(0, 90, 60);
    EXPECT_FALSE(InSampleBox(0));
}

} // namespace
} // namespace velmox::test
