#include "dialogs/dialog_helpers.h"

#include "shell/platform/controls.h"
#include "shell/platform/menu.h"
#include "shell/platform/message_queue.h"
#include "shell/platform/messages.h"
#include "shell/shell_state.h"

#include <string>

namespace velmox {

using namespace platform;

ScrollMove ScrollMoveOf(int code) {
    switch (code) {
    case SB_LINEUP:
        return ScrollMove::LineUp;
    case SB_LINEDOWN:
        return ScrollMove::LineDown;
    case SB_PAGEUP:
        return ScrollMove::PageUp;
    case SB_PAGEDOWN:
        return ScrollMove::PageDown;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return ScrollMove::Thumb;
    case SB_TOP:
        return ScrollMove::Top;
    case SB_BOTTOM:
        return ScrollMove::Bottom;
    default:
        return ScrollMove::Other;
    }
}

void RepaintBox() {
    if (MainWindow) SendMessage(MainWindow, WM_PAINT, 0, 0);
}

void CheckMainMenuItem(int item, bool checked) {
    CheckMenuItem(GetMenu(MainWindow), static_cast<unsigned>(item),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void SetMainMenuText(int item, std::string_view text) {
    ModifyMenu(GetMenu(MainWindow), static_cast<unsigned>(item), MF_BYCOMMAND | MF_STRING,
               static_cast<unsigned>(item), text);
}

} // namespace velmox
