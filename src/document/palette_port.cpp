/*
 * Gathers the browsers' warnings for a key, joins them into the text a palette shows, and keeps
 * the one pointer through which documents reach the palettes. Browsers without a warning stay as
 * empty entries until the notes are joined. The pointer is not owned here: nothing deletes it.
 */
#include "document/palette_port.h"

#include "foundation/message_catalogue.h"

namespace vellicor::document {

namespace {
Palettes* currentPalettes = nullptr;
}

std::pair<std::string, std::string>
compatabilityNote(const std::vector<std::optional<values::CompatabilityWarning>>& warnings)
{
    const std::string& lineEnd = foundation::getReturnCharacter();
    std::string key;
    std::string notes;
    bool first = true;
    for (const auto& warning : warnings) {
        if (!warning)
            continue;
        // The flag decides, not whether the notes are empty: a first warning with empty text still
        // gets its blank line after it.
        if (!first)
            notes += lineEnd + lineEnd;
        first = false;
        key = warning->key;
        notes += warning->text;
    }
    return {key, notes};
}

std::vector<std::optional<values::CompatabilityWarning>> compatabilityWarnings(const std::vector<std::string>& browsers,
                                                                               std::string_view key)
{
    std::vector<std::optional<values::CompatabilityWarning>> warnings;
    warnings.reserve(browsers.size());
    for (const std::string& browser : browsers)
        warnings.push_back(values::getCompatabilityWarning(browser, key));
    return warnings;
}

void setPalettes(Palettes* palettes) { currentPalettes = palettes; }
Palettes* getPalettes() { return currentPalettes; }

} // namespace vellicor::document
