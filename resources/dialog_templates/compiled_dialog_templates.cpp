#include "resources/dialog_templates/compiled_dialog_templates.h"

#include "resources/dialog_templates/dialog_template_parser.h"

#include <vector>

namespace velmox {
namespace {

// Parsed on first use; a function-local static is initialised once even with threads.
const std::vector<DialogTemplate>& CompiledTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> parsed;
        for (const DialogTemplateSource& source : CompiledDialogTemplateSources())
            if (TemplateParseResult result = ParseDialogTemplate(source.text))
                parsed.push_back(std::move(*result.dialog));
        return parsed;
    }();
    return templates;
}

} // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    for (const DialogTemplate& dialog : CompiledTemplates())
        if (dialog.name == name) return &dialog;
    return nullptr;
}

} // namespace velmox
