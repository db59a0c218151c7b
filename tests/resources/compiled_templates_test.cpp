// Rules that every built-in dialog template keeps: it parses, it is found under its
// name, its ids are unique, its controls lie inside it and share area only inside a
// frame, its radio buttons form the groups the dialogs rely on, and Tab reaches every
// input.
#include "resources/dialog_templates/compiled_dialog_templates.h"
#include "resources/dialog_templates/dialog_template_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmox {
namespace {

// The dialogs the program opens.
constexpr std::string_view ProgramDialogs[] = {
    "AboutDlg",    "DemoChoiceDlg", "DiffuseRateDlg",  "DistViewerDlg", "EntropyInfoDlg",
    "ExamplesDlg", "GridSizeDlg",   "MoleculeInfoDlg", "NStepsDlg",     "PressureInfoDlg",
    "SettingsDlg", "SpeedDlg",      "TimeViewerDlg",   "WorkDirDlg",
};

// A closed drop-down list is one text line high; only its opened list, which is a
// window of its own, may reach beyond the dialog.
constexpr int ClosedDropDownHeight = 12;

std::vector<const DialogTemplate*> AllTemplates() {
    std::vector<const DialogTemplate*> all;
    for (const DialogTemplateSource& source : CompiledDialogTemplateSources())
        if (const DialogTemplate* dialog = FindDialogTemplate(source.name)) all.push_back(dialog);
    return all;
}

std::string Where(const DialogTemplate& dialog, const ControlTemplate& control) {
    return dialog.name + ".dlg line " + std::to_string(control.line);
}

bool TakesInput(ControlKind kind) {
    return !IsStaticKind(kind);
}

TEST(CompiledTemplates, EveryOneParsesAndIsFoundUnderItsFileName) {
    ASSERT_FALSE(CompiledDialogTemplateSources().empty());
    for (const DialogTemplateSource& source : CompiledDialogTemplateSources()) {
        const TemplateParseResult result = ParseDialogTemplate(source.text);
        ASSERT_TRUE(result) << source.name << ".dlg line " << result.error.line << ": "
                            << result.error.message;
        EXPECT_EQ(result.dialog->name, source.name) << "the dialog statement names another dialog";
        const DialogTemplate* found = FindDialogTemplate(source.name);
        ASSERT_NE(found, nullptr) << source.name;
        EXPECT_EQ(found->name, source.name);
        EXPECT_EQ(found->controls.size(), result.dialog->controls.size());
    }
}

TEST(CompiledTemplates, EveryDialogOfTheProgramIsBuiltIn) {
    for (const std::string_view name : ProgramDialogs)
        EXPECT_NE(FindDialogTemplate(name), nullptr) << name;
    EXPECT_EQ(FindDialogTemplate("NoSuchDlg"), nullptr);
    EXPECT_EQ(FindDialogTemplate("settingsdlg"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(FindDialogTemplate(""), nullptr);
}

TEST(CompiledTemplates, TheAboutBoxShowsTheVersionOfTheBuild) {
    const DialogTemplate* about = FindDialogTemplate("AboutDlg");
    ASSERT_NE(about, nullptr);
    std::vector<std::string> texts;
    for (const ControlTemplate& control : about->controls)
        texts.push_back(control.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Version " VELMOX_VERSION), texts.end());
    for (const DialogTemplateSource& source : CompiledDialogTemplateSources())
        EXPECT_EQ(source.text.find("@VELMOX_VERSION@"), std::string_view::npos) << source.name;
}

TEST(CompiledTemplates, NoTwoControlsOfADialogShareAnId) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        std::map<int, const ControlTemplate*> byId;
        for (const ControlTemplate& control : dialog->controls) {
            if (control.id == NoControlId) continue;
            const auto [it, fresh] = byId.emplace(control.id, &control);
            EXPECT_TRUE(fresh) << Where(*dialog, control) << ": id " << control.id
                               << " is already used on line " << it->second->line;
        }
    }
}

TEST(CompiledTemplates, EveryControlLiesInsideItsDialogsClientArea) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        const DialogRect client = dialog->ClientRect();
        EXPECT_GT(client.width, 0) << dialog->name;
        EXPECT_GT(client.height, 0) << dialog->name;
        for (const ControlTemplate& control : dialog->controls) {
            DialogRect r = control.rect;
            if (control.kind == ControlKind::DropDownList) {
                EXPECT_GT(r.height, ClosedDropDownHeight)
                    << Where(*dialog, control) << ": the opened list has no room";
                r.height = ClosedDropDownHeight;
            }
            EXPECT_TRUE(r.width > 0 && r.height > 0) << Where(*dialog, control) << ": empty";
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= client.width &&
                        r.Bottom() <= client.height)
                << Where(*dialog, control) << ": " << r.x << ", " << r.y << ", " << r.width << ", "
                << r.height << " reaches outside " << client.width << " x " << client.height;
        }
    }
}

bool IsFrame(ControlKind kind) {
    return kind == ControlKind::BlackFrame || kind == ControlKind::WhiteFrame ||
           kind == ControlKind::GroupBox;
}

bool Encloses(const DialogRect& outer, const DialogRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The area a control covers while the dialog is at rest.
DialogRect RestingRect(const ControlTemplate& control) {
    DialogRect r = control.rect;
    if (control.kind == ControlKind::DropDownList) r.height = ClosedDropDownHeight;
    return r;
}

TEST(CompiledTemplates, ControlsShareAreaOnlyBeneathAFrameOrGroupBoxAroundThem) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        const std::vector<ControlTemplate>& controls = dialog->controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlTemplate& a = controls[i];
                const ControlTemplate& b = controls[j];
                const DialogRect ra = RestingRect(a);
                const DialogRect rb = RestingRect(b);
                const bool overlap = ra.x < rb.Right() && rb.x < ra.Right() && ra.y < rb.Bottom() &&
                                     rb.y < ra.Bottom();
                // Frames may cross each other (the pressure dialog's cross), and a frame
                // or group box may hold controls that lie wholly inside it, listed after it
                // so that they lie above it.
                const bool allowed =
                    (IsFrame(a.kind) && IsFrame(b.kind)) || (IsFrame(a.kind) && Encloses(ra, rb));
                EXPECT_TRUE(!overlap || allowed)
                    << Where(*dialog, a) << " and line " << b.line << " overlap"
                    << (IsFrame(b.kind) && Encloses(rb, ra) ? ": the frame comes after" : "");
            }
        }
    }
}

// The ids of the radio buttons in each group of a dialog, in template order.
std::vector<std::vector<int>> RadioGroups(const DialogTemplate& dialog) {
    std::vector<std::vector<int>> groups;
    std::set<const ControlTemplate*> seen;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].kind != ControlKind::RadioButton ||
            seen.contains(&dialog.controls[i]))
            continue;
        std::vector<int> ids;
        for (const ControlTemplate& member : ControlGroup(dialog, i)) {
            seen.insert(&member);
            if (member.kind == ControlKind::RadioButton) ids.push_back(member.id);
        }
        groups.push_back(ids);
    }
    return groups;
}

TEST(CompiledTemplates, RadioButtonsFormTheGroupsTheDialogsChooseFrom) {
    const std::map<std::string, std::vector<std::vector<int>>> expected = {
        {"DistViewerDlg", {{9, 10, 11}, {5, 6, 7, 8}, {2, 3, 4}}},
        {"SpeedDlg", {{9, 10, 11}}},
        {"TimeViewerDlg", {{9, 10, 11}}},
    };
    for (const DialogTemplate* dialog : AllTemplates()) {
        const auto it = expected.find(dialog->name);
        const std::vector<std::vector<int>> none;
        EXPECT_EQ(RadioGroups(*dialog), it == expected.end() ? none : it->second) << dialog->name;
    }
}

TEST(CompiledTemplates, ARadioGroupHoldsNoOtherInputAndMarksAreSetTheSameWayInIt) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
            const ControlTemplate& radio = dialog->controls[i];
            if (radio.kind != ControlKind::RadioButton) continue;
            for (const ControlTemplate& member : ControlGroup(*dialog, i)) {
                EXPECT_TRUE(!TakesInput(member.kind) || member.kind == ControlKind::RadioButton)
                    << Where(*dialog, member) << " falls into the group of "
                    << Where(*dialog, radio);
                if (member.kind == ControlKind::RadioButton) {
                    EXPECT_EQ(member.Has(ControlStyle::Automatic),
                              radio.Has(ControlStyle::Automatic))
                        << Where(*dialog, member);
                }
            }
        }
    }
}

TEST(CompiledTemplates, TabReachesEveryInputAndEachRadioGroupOnce) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
            const ControlTemplate& control = dialog->controls[i];
            if (IsStaticKind(control.kind)) {
                EXPECT_FALSE(control.Has(ControlStyle::TabStop)) << Where(*dialog, control);
            } else if (control.kind == ControlKind::RadioButton) {
                // The first radio button of a group is the group's one tab stop.
                const bool first = &ControlGroup(*dialog, i).front() == &control ||
                                   control.Has(ControlStyle::Group);
                EXPECT_EQ(control.Has(ControlStyle::TabStop), first) << Where(*dialog, control);
            } else {
                EXPECT_TRUE(control.Has(ControlStyle::TabStop)) << Where(*dialog, control);
            }
        }
    }
}

TEST(CompiledTemplates, AtMostOneDefaultButtonPerDialog) {
    for (const DialogTemplate* dialog : AllTemplates()) {
        int defaults = 0;
        for (const ControlTemplate& control : dialog->controls)
            defaults += control.kind == ControlKind::DefaultPushButton ? 1 : 0;
        EXPECT_LE(defaults, 1) << dialog->name;
    }
}

} // namespace
} // namespace velmox
