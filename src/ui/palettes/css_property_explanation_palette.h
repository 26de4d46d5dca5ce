#pragma once

#include <string>
#include <utility>

#include "ui/palettes/css_palette.h"

namespace vellicor::palettes {

// The palette "Property Explanation": the name of a property and what it does.
class CssPropertyExplanationPalette : public CssPalette {
public:
    CssPropertyExplanationPalette();

    // Shows the pair [name, explanation] in place of what the palette showed.
    void explainProperty(const std::pair<std::string, std::string>& explanation);
};

} // namespace vellicor::palettes
