// Reading the text form of dialog templates: what a valid text gives, and the first
// fault of an invalid one with its line.
#include "resources/dialog_templates/dialog_template_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace velmox {
namespace {

constexpr std::string_view Example = R"(# A dialog with one control of most kinds.

dialog ExampleDlg   # trailing comment
at 9, -25
size 120,80
style popup caption sysmenu modalframe
caption "Say \"hi\" \\ # not a comment"
font 10 "System"

ltext      -    "&Name:"              2,  3, 30,  8
edit       101  "text"               34,  2, 60, 12   tabstop autohscroll limit=6
radio      9    "&One"                2, 20, 25, 10   auto group tabstop
radio      10   "&Two"                2, 30, 25, 10   auto
checkbox   11   "Two\nlines"         40, 20, 40, 20   group tabstop
ctext      12   ""                    2, 50, 10, 10   notify
blackframe 13   ""                    0, 60, 120, 1   plot
dropdown   14   "None"               40, 45, 60, 50   tabstop
defbutton  1    "OK"                 80, 62, 36, 14   tabstop
)";

TEST(DialogTemplateParser, ReadsEveryPartOfAValidText) {
    const TemplateParseResult result = ParseDialogTemplate(Example);
    ASSERT_TRUE(result) << result.error.line << ": " << result.error.message;
    const DialogTemplate& dialog = *result.dialog;
    EXPECT_EQ(dialog.name, "ExampleDlg");
    EXPECT_EQ(dialog.rect, (DialogRect{9, -25, 120, 80}));
    EXPECT_EQ(dialog.ClientRect(), (DialogRect{0, 0, 120, 80}));
    EXPECT_EQ(dialog.styles, DialogStyle::Popup | DialogStyle::Caption | DialogStyle::SystemMenu |
                                 DialogStyle::ModalFrame);
    EXPECT_FALSE(dialog.Has(DialogStyle::DialogFrame));
    EXPECT_EQ(dialog.caption, R"(Say "hi" \ # not a comment)");
    EXPECT_EQ(dialog.font, (DialogFont{10, "System"}));
    ASSERT_EQ(dialog.controls.size(), 9u);

    const ControlTemplate& label = dialog.controls[0];
    EXPECT_EQ(label.kind, ControlKind::LeftText);
    EXPECT_EQ(label.id, NoControlId);
    EXPECT_EQ(label.text, "&Name:");
    EXPECT_EQ(label.styles, ControlStyle::None);
    EXPECT_EQ(label.line, 10);

    const ControlTemplate& edit = dialog.controls[1];
    EXPECT_EQ(edit.kind, ControlKind::Edit);
    EXPECT_EQ(edit.id, 101);
    EXPECT_EQ(edit.rect, (DialogRect{34, 2, 60, 12}));
    EXPECT_EQ(edit.styles, ControlStyle::TabStop | ControlStyle::AutoHorizontalScroll);
    EXPECT_EQ(edit.textLimit, 6);

    EXPECT_EQ(dialog.controls[2].styles,
              ControlStyle::Automatic | ControlStyle::Group | ControlStyle::TabStop);
    EXPECT_EQ(dialog.controls[3].styles, ControlStyle::Automatic);
    EXPECT_EQ(dialog.controls[4].text, "Two\nlines");
    EXPECT_EQ(dialog.controls[4].textLimit, 0);
    EXPECT_TRUE(dialog.controls[5].Has(ControlStyle::Notify));
    EXPECT_TRUE(dialog.controls[6].Has(ControlStyle::PlotArea));
    EXPECT_EQ(dialog.controls[7].kind, ControlKind::DropDownList);
    EXPECT_EQ(dialog.controls[8].kind, ControlKind::DefaultPushButton);
    EXPECT_EQ(dialog.controls[8].line, 18);

    EXPECT_EQ(FindControl(dialog, 101), &edit);
    EXPECT_EQ(FindControl(dialog, 999), nullptr);
    EXPECT_EQ(FindControl(dialog, NoControlId), nullptr);
}

TEST(DialogTemplateParser, EveryKindHasAKeywordThatReadsBackAsIt) {
    for (int k = 0; k <= static_cast<int>(ControlKind::DropDownList); ++k) {
        const auto kind = static_cast<ControlKind>(k);
        const std::string text = "dialog D\nat 0, 0\nsize 50, 50\nstyle popup\n" +
                                 std::string(ControlKindKeyword(kind)) + " 7 \"\" 1, 2, 3, 4\n";
        const TemplateParseResult result = ParseDialogTemplate(text);
        ASSERT_TRUE(result) << ControlKindKeyword(kind) << ": " << result.error.message;
        EXPECT_EQ(result.dialog->controls.at(0).kind, kind) << ControlKindKeyword(kind);
    }
}

TEST(DialogTemplateParser, WithoutAFontStatementOrWithDefaultTheLayersFontIsUsed) {
    const TemplateParseResult without =
        ParseDialogTemplate("dialog A\nat 0, 0\nsize 10, 10\nstyle popup dlgframe\n");
    ASSERT_TRUE(without) << without.error.message;
    EXPECT_FALSE(without.dialog->font.has_value());
    EXPECT_TRUE(without.dialog->caption.empty());
    EXPECT_TRUE(without.dialog->controls.empty());

    const TemplateParseResult withDefault =
        ParseDialogTemplate("dialog A\nat 0, 0\nsize 10, 10\nstyle popup\nfont default\n");
    ASSERT_TRUE(withDefault) << withDefault.error.message;
    EXPECT_FALSE(withDefault.dialog->font.has_value());
}

TEST(DialogTemplateParser, WindowsLineEndsAndAMissingFinalLineEndReadTheSame) {
    const TemplateParseResult result = ParseDialogTemplate(
        "dialog A\r\nat 1, 2\r\nsize 30, 40\r\nstyle popup\r\nbutton 1 \"OK\" 1, 2, 3, 4");
    ASSERT_TRUE(result) << result.error.line << ": " << result.error.message;
    EXPECT_EQ(result.dialog->rect, (DialogRect{1, 2, 30, 40}));
    ASSERT_EQ(result.dialog->controls.size(), 1u);
    EXPECT_EQ(result.dialog->controls[0].text, "OK");
    EXPECT_EQ(result.dialog->controls[0].rect, (DialogRect{1, 2, 3, 4}));
}

TEST(DialogTemplateParser, ReportsTheFirstFaultAndItsLine) {
    // Lines 1 to 5 of a valid header; each case appends to it or replaces it.
    const std::string header = "dialog A\n"
                               "# a comment line counts\n"
                               "at 0, 0\n"
                               "size 100, 50\n"
                               "style popup caption\ncaption \"A\"\n";
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* message; // a part of the message
    };
    const Case cases[] = {
        {"empty text", "", 1, "no 'dialog NAME'"},
        {"only comments", "# nothing\n\n", 1, "no 'dialog NAME'"},
        {"control before dialog", "\nbutton 1 \"OK\" 1, 2, 3, 4\n", 2, "must start with 'dialog"},
        {"bad dialog name", "dialog 9lives\n", 1, "not a dialog name"},
        {"second dialog", header + "dialog B\n", 7, "one dialog only"},
        {"missing size", "dialog A\nat 0, 0\nstyle popup\n", 1, "no 'size'"},
        {"missing style", "\ndialog A\nat 0, 0\nsize 1, 1\n", 2, "no 'style'"},
        {"header twice", header + "at 1, 1\n", 7, "'at' given twice"},
        {"header after a control", header + "ltext - \"x\" 0, 0, 1, 1\nfont 8 \"Sans\"\n", 8,
         "before the first control"},
        {"unknown statement", header + "lable - \"x\" 0, 0, 1, 1\n", 7, "unknown statement"},
        {"unknown dialog style", "dialog A\nat 0, 0\nsize 1, 1\nstyle popup tiled\n", 4,
         "unknown dialog style 'tiled'"},
        {"system menu without caption", "dialog A\nat 0, 0\nsize 1, 1\nstyle popup sysmenu\n", 4,
         "needs style 'caption'"},
        {"caption style without caption", "dialog A\nat 0, 0\nsize 1, 1\nstyle caption\n", 1,
         "needs a 'caption' statement"},
        {"caption without its style", "dialog A\nat 0, 0\nsize 1, 1\nstyle popup\ncaption \"A\"\n",
         5, "needs style"},
        {"three numbers for a rectangle", header + "button 1 \"OK\" 1, 2, 3\n", 7,
         "expected a comma after width"},
        {"missing comma", header + "button 1 \"OK\" 1 2, 3, 4\n", 7, "comma after x"},
        {"negative width", header + "button 1 \"OK\" 1, 2, -3, 4\n", 7, "must not be negative"},
        {"negative size", "dialog A\nat 0, 0\nsize 10, -1\n", 3, "must not be negative"},
        {"number out of range", header + "button 1 \"OK\" 1, 2, 40000, 4\n", 7,
         "outside -32768 to 32767"},
        {"negative id", header + "button -1 \"OK\" 1, 2, 3, 4\n", 7, "must not be negative"},
        {"missing id", header + "button \"OK\" 1, 2, 3, 4\n", 7, "a control id or '-'"},
        {"unquoted text", header + "button 1 OK 1, 2, 3, 4\n", 7, "in double quotes"},
        {"unterminated text", header + "button 1 \"OK 1, 2, 3, 4\n", 7, "closing quote"},
        {"unknown escape", header + "button 1 \"O\\k\" 1, 2, 3, 4\n", 7, "unknown escape '\\k'"},
        {"text on a scroll bar", header + "hscroll 1 \"x\" 1, 2, 3, 4\n", 7, "has no text"},
        {"unknown control style", header + "button 1 \"OK\" 1, 2, 3, 4 tabstopp\n", 7,
         "unknown control style 'tabstopp'"},
        {"style for another kind", header + "button 1 \"OK\" 1, 2, 3, 4 autohscroll\n", 7,
         "does not apply to a button"},
        {"automatic push button", header + "button 1 \"OK\" 1, 2, 3, 4 auto\n", 7,
         "does not apply"},
        {"plot on a group box", header + "groupbox - \"G\" 1, 2, 3, 4 plot\n", 7, "does not apply"},
        {"style twice", header + "button 1 \"OK\" 1, 2, 3, 4 tabstop tabstop\n", 7, "given twice"},
        {"limit on a text", header + "ltext 1 \"x\" 1, 2, 3, 4 limit=6\n", 7, "edit fields only"},
        {"limit of zero", header + "edit 1 \"\" 1, 2, 3, 4 limit=0\n", 7, "from 1 to 32767"},
        {"limit without number", header + "edit 1 \"\" 1, 2, 3, 4 limit=\n", 7, "from 1 to 32767"},
        {"limit not a number", header + "edit 1 \"\" 1, 2, 3, 4 limit=6x\n", 7, "from 1 to 32767"},
        {"font without face", header + "font 10\n", 7, "face name"},
        {"font of size zero", header + "font 0 \"Sans\"\n", 7, "at least 1"},
        {"extra word after a header statement", "dialog A\nat 0, 0 wide\n", 2, "unexpected 'wide'"},
        {"extra word at the end", "dialog A B\n", 1, "unexpected 'B'"},
        {"fault after valid controls",
         header + "button 1 \"OK\" 1, 2, 3, 4\n\n# c\nbutton 2 \"No\" 1, 2, 3\n", 10, "comma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateParseResult result = ParseDialogTemplate(c.text);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.dialog.has_value());
        EXPECT_EQ(result.error.line, c.line);
        EXPECT_NE(result.error.message.find(c.message), std::string::npos)
            << "message: " << result.error.message;
    }
}

} // namespace
} // namespace velmox
