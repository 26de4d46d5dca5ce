#include "ui/palettes/css_property_explanation_palette.h"

namespace vellicor::palettes {

CssPropertyExplanationPalette::CssPropertyExplanationPalette() : CssPalette("CSS Property Explanation Palette") { }

void CssPropertyExplanationPalette::explainProperty(const std::pair<std::string, std::string>& explanation)
{
    findWindowItem("Explanation").setValue(explanation.second);
    findWindowItem("Property").setValue(explanation.first);
}

} // namespace vellicor::palettes
