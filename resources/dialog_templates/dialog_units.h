// Dialog units: the font-relative unit of every template position and size.
//
// A horizontal dialog unit is a quarter of the dialog font's average letter width and
// a vertical one an eighth of its height, so a template keeps its proportions with
// any font. The windowing layer measures its font once and passes the two base units
// in; nothing here looks at an installed font.
#pragma once

#include "resources/dialog_templates/dialog_template.h"

namespace velmox {

// a × b / c rounded to the nearest integer, halves away from zero, with a 64-bit
// intermediate product; for non-negative arguments this is (a·b + c/2) / c. c must not
// be 0, and the result must fit in an int.
int MulDiv(int a, int b, int c);

// The measured font: x is the average advance of the 52 letters a–z and A–Z, y the
// font's height, both in pixels.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

// A rectangle in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class DialogUnits {
  public:
    explicit DialogUnits(DialogBaseUnits base) : base_(base) {}

    DialogBaseUnits Base() const { return base_; }
    // Horizontal dialog units to pixels: MulDiv(x, base x, 4).
    int ToPixelsX(int x) const { return MulDiv(x, base_.x, 4); }
    // Vertical dialog units to pixels: MulDiv(y, base y, 8).
    int ToPixelsY(int y) const { return MulDiv(y, base_.y, 8); }
    // Each of the four numbers converted on its own, as templates are laid out.
    PixelRect ToPixels(const DialogRect& rect) const;

  private:
    DialogBaseUnits base_;
};

} // namespace velmox
