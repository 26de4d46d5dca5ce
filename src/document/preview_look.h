#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_declaration.h"
#include "model/values/vocabulary.h"

// What the internal preview draws for a rule: its sample text and the text styles the rule gives
// it, worked out as a browser works them out for an element whose parent has the preview's reset
// look ("Sans Serif" 12 points, regular, black, left-aligned, on near-white). The preview window
// only draws what this answers.
namespace vellicor::document {

// A CSS generic family, which the drawing side maps to a font of the system's choice.
enum class GenericFamily { none, serif, sansSerif, cursive, fantasy, monospace };

struct FontFamilyName {
    std::string name; // as the style sheet names it, unquoted; for a generic family its keyword
    GenericFamily generic = GenericFamily::none;
    bool operator==(const FontFamilyName&) const = default;
};

enum class TextAlignment { left, right, center, justify };

struct PreviewLook {
    std::string text;
    // The families to try in order; empty for the reset font, "Sans Serif".
    std::vector<FontFamilyName> families;
    double pointSize = 12;
    int weight = 400; // the CSS weights 100 to 900
    bool italic = false;
    bool underline = false;
    bool smallCaps = false;
    TextAlignment alignment = TextAlignment::left;
    values::RgbColor color{0, 0, 0};
    values::RgbColor background{64255, 64255, 64255};

    // The size in CSS pixels, 96 to the inch, as a browser sizes its text.
    double pixelSize() const { return pointSize * 4 / 3; }
    bool operator==(const PreviewLook&) const = default;
};

// The sample texts: the one for ordinary elements and the one for list items (the same words).
const std::string& getBlockPreviewString();
const std::string& getListPreviewString();

// The reset look: the block sample in the reset font, colours and alignment.
PreviewLook resetPreviewLook();

// The look of a rule with these declarations, in their order: where two declarations set one
// thing, the later wins, unless only the earlier is "!important". Relative values (em, ex, %,
// larger, smaller, bolder, lighter) are taken from the reset look, as "inherit" is. A value the
// preview cannot read leaves what the declarations before it set.
PreviewLook previewLook(const statements::CssDeclaration::PropertyList& properties);

// The font families of a font-family value, in order: names split at commas outside quotes, a
// quoted name read as a CSS string, an unquoted one with its white space folded, a generic keyword
// (any letter case, unquoted) marked as such. Empty for "inherit" or a value with an empty name.
std::vector<FontFamilyName> readFontFamilies(std::string_view value);

} // namespace vellicor::document
