// The dialog templates built into the program from resources/dialogs/*.dlg, so that
// no template file is needed at run time.
//
// The build copies each file's text into the library unchanged, except that
// "@VELMOX_VERSION@" becomes the program's version (as in "Version 0.1.0").
#pragma once

#include "resources/dialog_templates/dialog_template.h"

#include <span>
#include <string_view>

namespace velmox {

// One built-in template file: its name without ".dlg" and its text.
struct DialogTemplateSource {
    std::string_view name;
    std::string_view text;
};

// Every built-in template file, in the order of their names.
std::span<const DialogTemplateSource> CompiledDialogTemplateSources();

// The built-in template of that resource name, such as "SettingsDlg", or nullptr. The
// templates are parsed once, on the first call; one that does not parse is not found
// (the tests make sure every one parses).
const DialogTemplate* FindDialogTemplate(std::string_view name);

} // namespace velmox
