// Dialog templates as data: where a dialog opens, how large it is, how its frame
// looks, and every control with its kind, id, text and rectangle.
//
// All positions and sizes are in dialog units (see dialog_units.h), with the origin at
// the top-left corner of the dialog's client area and y growing downwards. The
// windowing layer builds real dialogs from these; this header knows nothing of any
// toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmox {

// The id of a control that commands and lookups never address (labels, frames).
inline constexpr int NoControlId = -1;

// A rectangle in dialog units: left, top, width and height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

enum class ControlKind : std::uint8_t {
    LeftText,            // static text, left-aligned
    CentredText,         // static text, centred
    RightText,           // static text, right-aligned
    BlackFrame,          // static rectangle outline in the window-frame colour
    WhiteFrame,          // static rectangle outline in the window background colour
    GroupBox,            // frame with a title that groups the controls inside it
    PushButton,          // push button
    DefaultPushButton,   // the push button that Enter presses
    RadioButton,         // radio button
    CheckBox,            // check box
    OwnerDrawnButton,    // a button the dialog paints itself
    Edit,                // single-line edit field
    HorizontalScrollBar, // scroll bar with arrows at the left and right
    VerticalScrollBar,   // scroll bar with arrows at the top and bottom
    DropDownList,        // drop-down list without an edit field, items kept in insertion order
};

// True for the kinds that only show something: the texts, the frames and group boxes.
bool IsStaticKind(ControlKind kind);
// True for the three static text kinds.
bool IsTextKind(ControlKind kind);

// Style facts of a control, combined as a bit set.
enum class ControlStyle : std::uint16_t {
    None = 0,
    TabStop = 1 << 0,   // Tab moves the focus to this control
    Group = 1 << 1,     // starts a group: the controls up to the next Group mark belong together
    Automatic = 1 << 2, // radio button or check box that sets its own mark when clicked
    AutoHorizontalScroll = 1 << 3, // edit field that scrolls its text instead of refusing input
    Notify = 1 << 4,               // static text that reports a click or its mnemonic as a command
    PlotArea = 1 << 5,             // static control the dialog draws pictures into
};

constexpr ControlStyle operator|(ControlStyle a, ControlStyle b) {
    return static_cast<ControlStyle>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
// True when every style in wanted is set in styles.
constexpr bool HasStyle(ControlStyle styles, ControlStyle wanted) {
    return (static_cast<std::uint16_t>(styles) & static_cast<std::uint16_t>(wanted)) ==
           static_cast<std::uint16_t>(wanted);
}

struct ControlTemplate {
    ControlKind kind = ControlKind::LeftText;
    int id = NoControlId;
    std::string text; // shown text with "&" before the mnemonic letter, "&&" for an ampersand
    DialogRect rect;  // for a drop-down list the height includes the opened list
    ControlStyle styles = ControlStyle::None;
    int textLimit = 0; // edit fields: most characters accepted, 0 for no limit
    int line = 0;      // line of the template text that defined the control, for messages

    bool Has(ControlStyle style) const { return HasStyle(styles, style); }
};

// Frame facts of a dialog, combined as a bit set.
enum class DialogStyle : std::uint8_t {
    None = 0,
    Popup = 1 << 0,       // a top-level window of its own, not a child of its owner
    Caption = 1 << 1,     // a title bar showing the caption
    SystemMenu = 1 << 2,  // the window menu and close box in the title bar
    ModalFrame = 1 << 3,  // the thick frame of a modal dialog
    DialogFrame = 1 << 4, // a thin frame without a title bar
};

constexpr DialogStyle operator|(DialogStyle a, DialogStyle b) {
    return static_cast<DialogStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasStyle(DialogStyle styles, DialogStyle wanted) {
    return (static_cast<std::uint8_t>(styles) & static_cast<std::uint8_t>(wanted)) ==
           static_cast<std::uint8_t>(wanted);
}

// A font named by a template. Dialogs without one use the windowing layer's default
// dialog font.
struct DialogFont {
    int pointSize = 0;
    std::string face;
    friend bool operator==(const DialogFont&, const DialogFont&) = default;
};

struct DialogTemplate {
    std::string name; // resource name, such as "SettingsDlg"
    // x and y: where the dialog opens, relative to its owner's client area; width and
    // height: the size of its client area.
    DialogRect rect;
    DialogStyle styles = DialogStyle::None;
    std::string caption; // empty when the dialog has no title bar
    std::optional<DialogFont> font;
    // In tab order: Tab walks the tab stops in this order, and a label's mnemonic moves
    // the focus to the control after it. Also in stacking order: where two controls share
    // area (a frame around a text and a button), the later one lies above the earlier.
    std::vector<ControlTemplate> controls;

    bool Has(DialogStyle style) const { return HasStyle(styles, style); }
    // The client area, (0, 0, width, height).
    DialogRect ClientRect() const { return {0, 0, rect.width, rect.height}; }
};

// The first control with that id, or nullptr. NoControlId finds nothing.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id);

// The group that the control at index belongs to, as a run of dialog.controls: from the
// nearest control at or before it marked Group (or the first control) up to, not
// including, the next control marked Group. Automatic radio buttons clear the other
// radio buttons of their group, and arrow keys move the focus within it.
std::span<const ControlTemplate> ControlGroup(const DialogTemplate& dialog, std::size_t index);

} // namespace velmox
