#pragma once

#include <optional>
#include <vector>

#include "model/values/compatibility_tables.h"
#include "ui/palettes/css_palette.h"

namespace vellicor::palettes {

// The palette titled "Browser Compatibility": how the targeted browsers fall short on one property
// or selector.
class CssCompatabilityWarningPalette : public CssPalette {
public:
    CssCompatabilityWarningPalette();

    // Shows the warnings, one entry per targeted browser (empty for a browser without one), in
    // place of what the palette showed: the key and the browsers' notes.
    void issueCompatabilityWarning(const std::vector<std::optional<values::CompatabilityWarning>>& warnings);
};

} // namespace vellicor::palettes
