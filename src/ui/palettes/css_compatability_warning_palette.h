#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/values/compatibility_tables.h"
#include "ui/palettes/css_palette.h"

namespace vellicor::palettes {

// The palette titled "Browser Compatibility": how the targeted browsers fall short on one property
// or selector. It keeps the key whose warnings it shows, so that it can follow the targets of the
// style sheet in front.
class CssCompatabilityWarningPalette : public CssPalette {
public:
    CssCompatabilityWarningPalette();

    // Shows the warnings for the key, one entry per targeted browser (empty for a browser without
    // one), in place of what the palette showed: the key and the browsers' notes.
    void issueCompatabilityWarning(std::string_view key,
                                   const std::vector<std::optional<values::CompatabilityWarning>>& warnings);
    // Shows the warnings of those browsers for the key it keeps, also when it showed none for the
    // browsers before; nothing once the palette has been emptied.
    void followTargets(const std::vector<std::string>& browsers);
    // Shows nothing and forgets the key: no style sheet is left whose targets it could follow.
    void clear();

private:
    void show(const std::pair<std::string, std::string>& keyAndNotes, bool always);

    std::string key_;
};

} // namespace vellicor::palettes
