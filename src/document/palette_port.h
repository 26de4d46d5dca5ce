#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/values/compatibility_tables.h"

// The palettes are floating windows of the shell that every document shares: the text palette,
// the property explanation and the compatibility warnings. A document keeps no reference to one:
// it asks for them by name each time, through this interface, so that it runs without a display.
namespace vellicor::document {

// The window names by which the palettes are found. A palette's place is stored under its name,
// so a name keeps its spelling even where the title the user reads is spelt otherwise.
inline constexpr std::string_view textPaletteName = "Text Palette";
inline constexpr std::string_view explanationPaletteName = "Property Explanation";
inline constexpr std::string_view compatabilityPaletteName = "Browser Compatability";

class Palettes {
public:
    virtual ~Palettes() = default;

    // Whether a palette of that name is open.
    virtual bool isPaletteOpen(std::string_view name) const = 0;
    // Closes the palette of that name when one is open, as its close box does.
    virtual void closePalette(std::string_view name) = 0;

    // Opens a new text palette with the document's name and text; the Windows menu's "Style Sheet
    // Text" is checked while it is open. False, opening nothing, when the palette could not show the
    // text in the memory left.
    virtual bool openTextPalette(std::string_view title, std::string_view text) = 0;
    // A style sheet's text may have changed: once the change is complete, an open text palette
    // shows the sheet it follows as it stands (CssStyleSheet12::showTextVersion()). A change takes
    // several steps, each of which says so; the text is made once, after the last. Without an event
    // loop to come back to, nothing: the next change of selection shows the text.
    virtual void textMayHaveChanged() { }
    // Gives the open text palette another document's name and text; nothing when none is open.
    virtual void setTextPaletteText(std::string_view title, std::string_view text) = 0;
    // The same for a text that `version` names among the texts of every document: a palette that
    // shows that very text keeps it, and `text` is asked only when it does not. `text` gives nothing
    // when the text would not fit in the memory left: the palette then says so.
    virtual void showTextPaletteVersion(std::string_view title, std::uint64_t version,
                                        const std::function<std::optional<std::string>()>& text)
    {
        (void)version;
        if (const std::optional<std::string> shown = text())
            setTextPaletteText(title, *shown);
    }

    // Opens the explanation palette, or brings the open one to the front, showing the pair: the
    // property's key and its explanation (two empty texts for a key without one).
    virtual void explainProperty(const std::pair<std::string, std::string>& explanation) = 0;
    // Opens the warning palette, or brings the open one to the front, showing the warnings for the
    // key: one entry per targeted browser, in their order, empty for a browser without a warning.
    // The palette keeps the key, to show its warnings again when the targets change.
    virtual void
    issueCompatabilityWarning(std::string_view key,
                              const std::vector<std::optional<values::CompatabilityWarning>>& warnings) = 0;
};

// The warnings of the browsers for the key: one entry per browser, in their order, empty for a
// browser whose table has no warning for it (and for a code with no table).
std::vector<std::optional<values::CompatabilityWarning>> compatabilityWarnings(const std::vector<std::string>& browsers,
                                                                               std::string_view key);

// What the warning palette shows for the warnings of the targeted browsers: the key of the last
// browser with a warning (each carries the key whose button was pressed) and the notes of all of
// them in order, a blank line between each two; two empty texts when no browser has a warning.
std::pair<std::string, std::string>
compatabilityNote(const std::vector<std::optional<values::CompatabilityWarning>>& warnings);

// Installs the palettes; nullptr takes them away again (the core on its own has none).
void setPalettes(Palettes* palettes);
Palettes* getPalettes();

} // namespace vellicor::document
