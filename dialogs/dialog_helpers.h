// Small things the parameter dialogs share: the scroll code of a scroll message, the
// main menu's Run item and an immediate repaint of the box.
#pragma once

#include "dialogs/parameter_rules.h"
#include "shell/platform/types.h"

#include <string_view>

namespace velmox {

// The move a WM_HSCROLL or WM_VSCROLL code asks for.
ScrollMove ScrollMoveOf(int scrollCode);

// Sends the paint message straight to the main window.
void RepaintBox();

// The main menu's check mark of an item, and the text of an item.
void CheckMainMenuItem(int item, bool checked);
void SetMainMenuText(int item, std::string_view text);

} // namespace velmox
