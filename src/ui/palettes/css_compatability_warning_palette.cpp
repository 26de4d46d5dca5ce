#include "ui/palettes/css_compatability_warning_palette.h"

#include "document/palette_port.h"

namespace vellicor::palettes {

CssCompatabilityWarningPalette::CssCompatabilityWarningPalette() : CssPalette("CSS Compatability Warning Palette") { }

void CssCompatabilityWarningPalette::issueCompatabilityWarning(
    std::string_view key, const std::vector<std::optional<values::CompatabilityWarning>>& warnings)
{
    key_ = key;
    show(document::compatabilityNote(warnings), true);
}

void CssCompatabilityWarningPalette::followTargets(const std::vector<std::string>& browsers)
{
    if (!key_.empty())
        show(document::compatabilityNote(document::compatabilityWarnings(browsers, key_)), false);
}

void CssCompatabilityWarningPalette::clear()
{
    key_.clear();
    show({}, false);
}

void CssCompatabilityWarningPalette::show(const std::pair<std::string, std::string>& keyAndNotes, bool always)
{
    const auto& [key, notes] = keyAndNotes;
    platform::Item note = findWindowItem("Compatability Note");
    platform::Item aspect = findWindowItem("Compatability Aspect");
    // The palette follows every change of selection, which mostly leaves the notes as they were:
    // the reader keeps the place in them.
    if (!always && note.getValue() == notes && aspect.getValue() == key)
        return;
    note.setValue(notes);
    aspect.setValue(key);
}

} // namespace vellicor::palettes
