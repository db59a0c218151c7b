#include "resources/dialog_templates/dialog_template.h"

namespace velmox {

bool IsStaticKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::LeftText:
    case ControlKind::CentredText:
    case ControlKind::RightText:
    case ControlKind::BlackFrame:
    case ControlKind::WhiteFrame:
    case ControlKind::GroupBox:
        return true;
    default:
        return false;
    }
}

bool IsTextKind(ControlKind kind) {
    return kind == ControlKind::LeftText || kind == ControlKind::CentredText ||
           kind == ControlKind::RightText;
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    if (id == NoControlId) return nullptr;
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id) return &control;
    return nullptr;
}

std::span<const ControlTemplate> ControlGroup(const DialogTemplate& dialog, std::size_t index) {
    const std::vector<ControlTemplate>& controls = dialog.controls;
    if (index >= controls.size()) return {};
    std::size_t first = index;
    while (first > 0 && !controls[first].Has(ControlStyle::Group))
        --first;
    std::size_t end = index + 1;
    while (end < controls.size() && !controls[end].Has(ControlStyle::Group))
        ++end;
    return std::span<const ControlTemplate>(controls).subspan(first, end - first);
}

} // namespace velmox
