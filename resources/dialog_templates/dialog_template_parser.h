// Reads a dialog template from its text form (the .dlg files in resources/dialogs/).
//
// The format
// ----------
// One dialog per text. Each line holds one statement. "#" starts a comment that runs
// to the end of the line (outside quoted texts); blank lines are ignored. Words are
// separated by blanks; numbers are decimal integers from -32768 to 32767; texts stand
// in double quotes, with \" for a quote, \\ for a backslash and \n for a line break.
// All positions and sizes are in dialog units.
//
// The header comes first, each statement at most once:
//
//   dialog SettingsDlg               the resource name; always the first statement
//   at 9, 25                         where the dialog opens, relative to its owner (required)
//   size 252, 86                     width and height of the client area (required)
//   style popup caption sysmenu      frame styles (required), any of:
//                                      popup       a window of its own
//                                      caption     a title bar
//                                      sysmenu     window menu and close box (needs caption)
//                                      modalframe  the frame of a modal dialog
//                                      dlgframe    a thin frame without title bar
//   caption "Simulation Parameters"  the title; required with style caption, refused without
//   font 10 "System"                 point size and face; "font default", or no font
//                                    statement, leaves the windowing layer's dialog font
//
// Then one line per control, in tab order; where controls share area, a later one lies
// above an earlier one, so frames and group boxes come before what they surround:
//
//   KIND  ID  "TEXT"  X, Y, WIDTH, HEIGHT  STYLE...
//
// ID is a number from 0 to 32767, or "-" for a control that is never addressed. TEXT
// may be "" and must be "" for frames and scroll bars; "&" marks the mnemonic. Width
// and height are not negative. KIND is one of:
//
//   ltext ctext rtext      static text, left-aligned, centred or right-aligned
//   blackframe whiteframe  static rectangle outline, black or white
//   groupbox               titled frame around related controls
//   button defbutton       push button; defbutton is the one Enter presses
//   radio checkbox         radio button, check box
//   ownerdraw              button painted by the dialog
//   edit                   single-line edit field
//   hscroll vscroll        horizontal or vertical scroll bar
//   dropdown               drop-down list, not sorted; HEIGHT includes the opened list
//
// STYLE words, any number, each at most once:
//
//   tabstop       Tab stops at the control
//   group         the control starts a group (radio buttons of one group exclude each other)
//   auto          radio button or check box that sets its own mark
//   autohscroll   edit field that scrolls horizontally as the user types
//   limit=N       edit field that accepts at most N characters (N from 1 to 32767)
//   notify        static text that reports clicks and its mnemonic as a command
//   plot          static control that the dialog draws pictures into
//
// An example:
//
//   dialog NStepsDlg
//   at 50, 50
//   size 90, 40
//   style popup dlgframe
//   ctext      -   "Enter # of ticks"   0,  0, 90, 10
//   edit       99  ""                  20, 10, 50, 13   tabstop autohscroll limit=6
//   defbutton  1   "&Go"               10, 27, 30, 10   tabstop
//   button     2   "&Cancel"           50, 27, 30, 10   tabstop
#pragma once

#include "resources/dialog_templates/dialog_template.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmox {

struct TemplateParseError {
    int line = 0;        // 1-based line of the text where the fault was found
    std::string message; // what is wrong, in a sentence fragment such as "unknown kind 'lable'"
};

struct TemplateParseResult {
    std::optional<DialogTemplate> dialog; // the template, when the text was valid
    TemplateParseError error;             // the first fault, when it was not

    explicit operator bool() const { return dialog.has_value(); }
};

// Reads one dialog template from its text; stops at the first fault.
TemplateParseResult ParseDialogTemplate(std::string_view text);

// The word that names a control kind in the text form, such as "defbutton".
std::string_view ControlKindKeyword(ControlKind kind);

} // namespace velmox
