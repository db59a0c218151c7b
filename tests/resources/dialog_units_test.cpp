// Conversion of dialog units to pixels.
#include "resources/dialog_templates/dialog_units.h"

#include <gtest/gtest.h>

namespace velmox {
namespace {

TEST(DialogUnits, MulDivRoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {0, 7, 4, 0},
        {1, 7, 4, 2},                 // 1.75
        {2, 7, 4, 4},                 // 3.5: a half goes up
        {3, 7, 4, 5},                 // 5.25
        {10, 14, 8, 18},              // 17.5
        {-2, 7, 4, -4},               // -3.5: halves go away from zero below 0 as well
        {2, -7, 4, -4},               // a negative factor
        {2, 7, -4, -4},               // a negative divisor
        {-2, -7, 4, 4},               // 3.5
        {30000, 30000, 30000, 30000}, // the product does not overflow 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(DialogUnits, DejaVuSansNinePointMakes200By100UnitsInto350By175Pixels) {
    const DialogUnits units({7, 14});
    EXPECT_EQ(units.ToPixelsX(200), 350);
    EXPECT_EQ(units.ToPixelsY(100), 175);
    EXPECT_EQ(units.ToPixels({0, 0, 200, 100}), (PixelRect{0, 0, 350, 175}));
}

TEST(DialogUnits, EachNumberOfARectangleIsConvertedOnItsOwn) {
    const DialogUnits units({7, 14});
    // 209 × 7/4 = 365.75, 24 × 14/8 = 42, 37 × 7/4 = 64.75, 14 × 14/8 = 24.5.
    EXPECT_EQ(units.ToPixels({209, 24, 37, 14}), (PixelRect{366, 42, 65, 25}));
    // A width converted on its own differs from the difference of converted edges:
    // 1 + 2 units are 2 + 4 pixels, while the right edge at 3 units is 5 pixels.
    EXPECT_EQ(units.ToPixels({1, 0, 2, 0}), (PixelRect{2, 0, 4, 0}));
    EXPECT_EQ(units.ToPixelsX(3), 5);
}

TEST(DialogUnits, TheBaseUnitsComeFromTheCaller) {
    // A font with 8-pixel letters and a 16-pixel height doubles every number.
    const DialogUnits system({8, 16});
    EXPECT_EQ(system.ToPixels({22, 18, 95, 54}), (PixelRect{44, 36, 190, 108}));
    EXPECT_EQ(system.Base().x, 8);
    EXPECT_EQ(system.Base().y, 16);
    // Zero base units collapse everything, which a layer would notice at once.
    const DialogUnits none({0, 0});
    EXPECT_EQ(none.ToPixels({5, 5, 5, 5}), (PixelRect{0, 0, 0, 0}));
}

} // namespace
} // namespace velmox
