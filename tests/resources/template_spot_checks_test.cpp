// Spot checks of the built-in dialog templates against the program's dialogs: the frame
// of every dialog, and in each a few controls whose kind, text, rectangle or style is
// easy to get wrong (odd offsets, texts with two blanks or quotes, the one default
// button, limits of edit fields, plot areas).
#include "resources/dialog_templates/compiled_dialog_templates.h"
#include "resources/dialog_templates/dialog_template_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmox {
namespace {

using CS = ControlStyle;
using CK = ControlKind;
using DS = DialogStyle;

struct DialogCase {
    const char* name;
    DialogRect rect;
    DialogStyle styles;
    const char* caption;
    std::optional<DialogFont> font;
};

TEST(TemplateSpotChecks, EachDialogOpensWhereAndHowItShould) {
    const DS captioned = DS::Popup | DS::Caption;
    const DS framed = DS::Popup | DS::DialogFrame;
    const DialogCase cases[] = {
        {"SettingsDlg", {9, 25, 252, 86}, captioned | DS::SystemMenu, "Simulation Parameters", {}},
        {"SpeedDlg",
         {26, 30, 248, 130},
         captioned | DS::SystemMenu,
         "Initial speed distribution",
         {}},
        {"DistViewerDlg",
         {30, 30, 203, 127},
         captioned | DS::SystemMenu,
         "Distribution Viewer",
         {}},
        {"TimeViewerDlg",
         {18, 18, 216, 137},
         captioned | DS::SystemMenu,
         "Functions of time viewer",
         {}},
        {"EntropyInfoDlg", {18, 18, 183, 66}, captioned, "Entropy", {}},
        {"PressureInfoDlg",
         {24, 29, 148, 121},
         captioned,
         "\"Pressure\" (Momentum/Length/Time)",
         {}},
        {"MoleculeInfoDlg", {22, 18, 95, 54}, captioned, "Molecule Info", DialogFont{10, "System"}},
        {"ExamplesDlg", {14, 36, 249, 95}, captioned, "Velmox Quick Tour", {}},
        {"DemoChoiceDlg",
         {37, 50, 203, 105},
         captioned | DS::ModalFrame,
         "Velmox Startup Options",
         {}},
        {"GridSizeDlg", {20, 17, 100, 58}, framed, "", {}},
        {"DiffuseRateDlg", {60, 31, 140, 77}, framed, "", {}},
        {"NStepsDlg", {50, 50, 90, 40}, framed, "", {}},
        {"WorkDirDlg", {60, 44, 142, 42}, captioned | DS::ModalFrame, "Work Directory", {}},
        {"AboutDlg",
         {40, 40, 200, 76},
         captioned | DS::SystemMenu | DS::ModalFrame,
         "About VELMOX",
         {}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* dialog = FindDialogTemplate(c.name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->rect, c.rect);
        EXPECT_EQ(dialog->styles, c.styles);
        EXPECT_EQ(dialog->caption, c.caption);
        EXPECT_EQ(dialog->font, c.font);
    }
}

// A control is picked by its id, or when it has none by its kind and text.
struct ControlCase {
    const char* dialog;
    int id;
    ControlKind kind;
    const char* text;
    DialogRect rect;
    ControlStyle styles = CS::None;
    int textLimit = 0;
};

const ControlTemplate* Pick(const DialogTemplate& dialog, const ControlCase& c) {
    if (c.id != NoControlId) return FindControl(dialog, c.id);
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == NoControlId && control.kind == c.kind && control.text == c.text)
            return &control;
    return nullptr;
}

TEST(TemplateSpotChecks, ControlsThatAreEasyToGetWrong) {
    const CS tab = CS::TabStop;
    const CS field = CS::TabStop | CS::AutoHorizontalScroll;
    const CS autoFirst = CS::Automatic | CS::Group | CS::TabStop;
    const int none = NoControlId;
    const ControlCase cases[] = {
        {"SettingsDlg", none, CK::RightText, "Total &Molecules", {23, 5, 57, 8}},
        {"SettingsDlg", none, CK::RightText, "I&nteraction Radius (Two)", {0, 55, 80, 8}},
        {"SettingsDlg", 16, CK::HorizontalScrollBar, "", {83, 14, 100, 9}, tab},
        {"SettingsDlg", 27, CK::CentredText, "1000.0", {187, 64, 26, 8}},
        {"SettingsDlg", 25, CK::CentredText, "2", {188, 74, 18, 8}},
        {"SettingsDlg", 1, CK::DefaultPushButton, "&Ok", {209, 24, 37, 14}, tab},
        {"SettingsDlg", 2, CK::PushButton, "&Cancel", {209, 42, 37, 14}, tab},

        {"SpeedDlg", 300, CK::CentredText, "&0", {51, 11, 10, 10}, CS::Notify},
        {"SpeedDlg", 309, CK::CentredText, "&9", {231, 11, 10, 10}, CS::Notify},
        {"SpeedDlg", 204, CK::VerticalScrollBar, "", {131, 21, 10, 95}, tab},
        {"SpeedDlg", 29, CK::CentredText, "", {229, 118, 14, 8}},
        {"SpeedDlg", 11, CK::RadioButton, "&Both", {11, 64, 28, 10}},
        {"SpeedDlg", 1, CK::DefaultPushButton, "O&k", {7, 83, 37, 12}, tab},
        {"SpeedDlg", none, CK::CentredText, "Bin # >", {4, 11, 43, 10}},
        {"SpeedDlg", none, CK::LeftText, "Fast", {228, 2, 16, 8}},

        {"DistViewerDlg", 1, CK::LeftText, "", {4, 11, 194, 65}, CS::PlotArea},
        {"DistViewerDlg", 20, CK::LeftText, "Mean Energy:  0.0", {96, 0, 95, 8}},
        {"DistViewerDlg", 9, CK::RadioButton, "&One", {9, 88, 25, 10}, autoFirst},
        {"DistViewerDlg", 8, CK::RadioButton, "&Pos", {47, 115, 22, 10}, CS::Automatic},
        {"DistViewerDlg", 4, CK::RadioButton, "&Grid", {80, 112, 24, 10}, CS::Automatic},
        {"DistViewerDlg", 16, CK::CheckBox, "Ho&ld Y", {114, 101, 32, 10}, tab},
        {"DistViewerDlg", 19, CK::CheckBox, "Sa&mple Box", {114, 111, 50, 12}, tab},
        {"DistViewerDlg", 17, CK::DefaultPushButton, "&Update", {169, 79, 32, 12}, tab},
        {"DistViewerDlg", none, CK::GroupBox, "Type", {43, 76, 29, 50}, CS::Group},

        {"TimeViewerDlg", 21, CK::BlackFrame, "", {6, 17, 160, 58}, CS::PlotArea},
        {"TimeViewerDlg", 26, CK::Edit, "+9.9e+99", {20, 2, 34, 12}, field},
        {"TimeViewerDlg", 28, CK::Edit, "1", {103, 2, 21, 12}, field},
        {"TimeViewerDlg", 34, CK::OwnerDrawnButton, "Text", {59, 80, 13, 10}, tab},
        {"TimeViewerDlg", 41, CK::OwnerDrawnButton, "Text", {150, 80, 13, 10}, tab},
        {"TimeViewerDlg", 25, CK::DropDownList, "None", {52, 95, 105, 63}, tab},
        {"TimeViewerDlg", 11, CK::RadioButton, "&Both", {55, 119, 24, 10}, CS::Automatic},
        {"TimeViewerDlg", 47, CK::WhiteFrame, "", {186, 21, 13, 49}, CS::PlotArea},
        {"TimeViewerDlg", 31, CK::VerticalScrollBar, "", {205, 21, 9, 46}, tab},
        {"TimeViewerDlg", 12, CK::PushButton, "&Close", {170, 123, 44, 12}, tab},
        {"TimeViewerDlg", none, CK::GroupBox, "&Options", {85, 109, 81, 24}, CS::Group},

        {"EntropyInfoDlg", 601, CK::CentredText, "20000.0000", {36, 15, 41, 8}},
        {"EntropyInfoDlg", 602, CK::CentredText, "20000.0000", {79, 25, 41, 8}},
        {"EntropyInfoDlg", 608, CK::CentredText, "20000.0000", {122, 36, 41, 8}},
        {"EntropyInfoDlg", none, CK::BlackFrame, "", {6, 12, 165, 1}},
        {"EntropyInfoDlg", none, CK::LeftText, "Total:", {15, 36, 20, 8}},
        {"EntropyInfoDlg", 12, CK::PushButton, "Close", {65, 48, 53, 14}, tab},

        {"PressureInfoDlg", 705, CK::CentredText, "20000.0000", {52, 12, 43, 8}},
        {"PressureInfoDlg", 708, CK::CentredText, "20000.0000", {51, 32, 43, 8}},
        {"PressureInfoDlg", 707, CK::CentredText, "20000.0000", {52, 51, 43, 8}},
        {"PressureInfoDlg", 711, CK::CentredText, "200000 ticks", {100, 47, 46, 8}},
        {"PressureInfoDlg", 713, CK::Edit, "20", {76, 68, 22, 12}, field},
        {"PressureInfoDlg", 712, CK::PushButton, "Using time average", {5, 85, 75, 14}, tab},
        {"PressureInfoDlg", 710, CK::PushButton, "&Reset time average", {5, 103, 75, 14}, tab},
        {"PressureInfoDlg", none, CK::LeftText, "Dividing", {60, 23, 32, 8}},

        {"MoleculeInfoDlg", 305, CK::LeftText, "8000", {16, 30, 17, 8}},
        {"MoleculeInfoDlg", 304, CK::LeftText, "8000.00", {65, 30, 28, 8}},
        {"MoleculeInfoDlg", 1, CK::DefaultPushButton, "&Done", {12, 40, 31, 11}, tab},
        {"MoleculeInfoDlg", 12, CK::PushButton, "&Close", {56, 40, 31, 11}, tab},
        {"MoleculeInfoDlg", none, CK::RightText, "Speed:", {37, 30, 25, 8}},

        {"ExamplesDlg", 100, CK::LeftText, "Info", {5, 16, 190, 73}},
        {"ExamplesDlg", 102, CK::PushButton, "Previous", {202, 17, 39, 14}, tab},
        {"ExamplesDlg", 104, CK::PushButton, "Reload", {202, 53, 39, 14}, tab},

        {"DemoChoiceDlg", 101, CK::PushButton, "Startup Help", {123, 40, 74, 14}, tab},
        {"DemoChoiceDlg", 102, CK::PushButton, "Drive yourself", {122, 67, 74, 14}, tab},
        {"DemoChoiceDlg", 103, CK::PushButton, "Exit VELMOX", {67, 88, 68, 14}, tab},
        {"DemoChoiceDlg",
         none,
         CK::LeftText,
         "If you've become familiar with VELMOX then use this button.",
         {6, 65, 111, 18}},

        {"GridSizeDlg", none, CK::CentredText, "Number of grid spaces (<20)", {0, 3, 100, 9}},
        {"GridSizeDlg", 199, CK::CentredText, "&Y", {5, 38, 10, 9}, CS::Notify},
        {"GridSizeDlg", 197, CK::Edit, "", {18, 35, 30, 13}, field, 6},
        {"GridSizeDlg", 1, CK::PushButton, "&Ok", {53, 30, 43, 12}, tab},
        {"GridSizeDlg", 195, CK::PushButton, "&Grid On/Off", {53, 15, 43, 12}, tab},

        {"DiffuseRateDlg", 298, CK::RightText, "&Left:", {13, 45, 21, 9}, CS::Notify},
        {"DiffuseRateDlg", 297, CK::Edit, "", {36, 58, 30, 13}, field, 6},
        {"DiffuseRateDlg", 2, CK::PushButton, "&Cancel", {84, 59, 43, 12}, tab},

        {"NStepsDlg", 99, CK::Edit, "", {20, 10, 50, 13}, field, 6},
        {"NStepsDlg", 1, CK::DefaultPushButton, "&Go", {10, 27, 30, 10}, tab},
        {"NStepsDlg", 2, CK::PushButton, "&Cancel", {50, 27, 30, 10}, tab},

        {"WorkDirDlg", 200, CK::Edit, "", {52, 4, 86, 12}, field, 63},
        {"WorkDirDlg", 201, CK::DefaultPushButton, "Ok", {82, 22, 36, 14}, tab},
        {"WorkDirDlg", 202, CK::PushButton, "Cancel", {24, 22, 36, 14}, tab},
        {"WorkDirDlg", none, CK::RightText, "Work files:", {4, 6, 46, 8}},

        {"AboutDlg",
         101,
         CK::CentredText,
         "An interactive simulator of a two-dimensional gas",
         {10, 22, 180, 8}},
        {"AboutDlg", 1, CK::DefaultPushButton, "OK", {80, 54, 40, 14}, tab},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dialog << " control " << c.id << " \"" << c.text << "\"");
        const DialogTemplate* dialog = FindDialogTemplate(c.dialog);
        ASSERT_NE(dialog, nullptr);
        const ControlTemplate* control = Pick(*dialog, c);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ControlKindKeyword(control->kind), ControlKindKeyword(c.kind));
        EXPECT_EQ(control->text, c.text);
        EXPECT_EQ(control->rect, c.rect);
        EXPECT_EQ(static_cast<int>(control->styles), static_cast<int>(c.styles));
        EXPECT_EQ(control->textLimit, c.textLimit);
    }
}

// The rectangles of every control of one kind in a dialog, in template order.
std::vector<DialogRect> RectsOfKind(const char* name, ControlKind kind) {
    std::vector<DialogRect> rects;
    if (const DialogTemplate* dialog = FindDialogTemplate(name))
        for (const ControlTemplate& control : dialog->controls)
            if (control.kind == kind) rects.push_back(control.rect);
    return rects;
}

TEST(TemplateSpotChecks, FramesMarkTheLayoutsTheyShouldMark) {
    // The pressure dialog's cross: a tall frame through Top and Bottom, a wide one
    // through Left, Dividing and Right.
    EXPECT_EQ(RectsOfKind("PressureInfoDlg", CK::BlackFrame),
              (std::vector<DialogRect>{{50, 2, 47, 59}, {2, 22, 144, 19}}));
    // The startup options' three frames, each around a text and its button.
    EXPECT_EQ(RectsOfKind("DemoChoiceDlg", CK::BlackFrame),
              (std::vector<DialogRect>{{3, 1, 197, 31}, {3, 34, 197, 26}, {3, 62, 196, 23}}));
    // The speed dialog's ten bars stand 20 units apart.
    const std::vector<DialogRect> bars = RectsOfKind("SpeedDlg", CK::VerticalScrollBar);
    ASSERT_EQ(bars.size(), 10u);
    for (std::size_t j = 0; j < bars.size(); ++j)
        EXPECT_EQ(bars[j], (DialogRect{51 + 20 * static_cast<int>(j), 21, 10, 95})) << j;
}

TEST(TemplateSpotChecks, LongTextsAreTheProgramsOwnWordForWord) {
    const DialogTemplate* demo = FindDialogTemplate("DemoChoiceDlg");
    const DialogTemplate* flow = FindDialogTemplate("DiffuseRateDlg");
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(flow, nullptr);
    std::vector<std::string> demoTexts;
    for (const ControlTemplate& control : demo->controls)
        if (control.kind == CK::LeftText) demoTexts.push_back(control.text);
    EXPECT_EQ(demoTexts,
              (std::vector<std::string>{"If you've never seen VELMOX before then click on this "
                                        "button for a quick tour of some examples",
                                        "For more detailed information on using VELMOX try "
                                        "this button",
                                        "If you've become familiar with VELMOX then use this "
                                        "button."}));
    ASSERT_FALSE(flow->controls.empty());
    EXPECT_EQ(flow->controls[0].text,
              "Every Nth molecule striking the left and right walls will be transported across "
              "to the opposite boundary. Enter the values of N below for each side.");
    EXPECT_EQ(flow->controls[0].rect, (DialogRect{9, 2, 126, 40}));
}

} // namespace
} // namespace velmox
