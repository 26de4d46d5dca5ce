#include "ui/palettes/css_compatability_warning_palette.h"

#include "document/palette_port.h"

namespace vellicor::palettes {

CssCompatabilityWarningPalette::CssCompatabilityWarningPalette() : CssPalette("CSS Compatability Warning Palette") { }

void CssCompatabilityWarningPalette::issueCompatabilityWarning(
    const std::vector<std::optional<values::CompatabilityWarning>>& warnings)
{
    const auto [key, notes] = document::compatabilityNote(warnings);
    findWindowItem("Compatability Note").setValue(notes);
    findWindowItem("Compatability Aspect").setValue(key);
}

} // namespace vellicor::palettes
