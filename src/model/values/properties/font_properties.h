#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/values/css_standard_property.h"

// The font classes that other code asks more of than a property's text: the family list, which
// the text style view asks whether it names a system font, and the font shorthand.
namespace vellicor::values {

// "font-family": the family names in the order written. A quoted name keeps its quotes as
// written (single or double); an unquoted one is held without the white space around it and with
// each run of white space inside it made one blank. Printing quotes an unquoted name that holds a
// blank and joins the names with ", ".
class CssFontFamilyProperty final : public foundation::KelKind<CssFontFamilyProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;

    // Splits the text at every comma outside a quoted name. Reading a style sheet keeps the text
    // as written when a name is neither a quoted string nor a run of CSS identifiers, or when a
    // name is empty or "inherit" in a list of several (refusedSomething()).
    CssProperty& setValue(std::string_view valueText) override;
    // Stores a list of names (or one name) as given.
    void setConvertedValue(const Value& value) override;
    bool refusedSomething() const override;

    // The names as held, unprinted.
    std::vector<std::string> getNames() const;
    // The names joined with ", " are one of the six CSS2 system fonts, in any letter case.
    bool isSystemFont() const;

protected:
    void appendValueText(std::string& out) const override;

private:
    bool malformed_ = false;
};

// One word of a font shorthand's value and where it starts in that value (0-based).
struct FontWord {
    std::string text;
    std::size_t offset = 0;
    bool operator==(const FontWord&) const = default;
};

// "font": the value is kept as written and printed back unchanged; expanding it gives the single
// font properties it stands for.
class CssFontProperty final : public foundation::KelKind<CssFontProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;

    CssProperty& setValue(std::string_view valueText) override;
    // The single properties of every part the value names, in the order of its words (the family
    // as one font-family property), then the parts it leaves out at their initial values:
    // font-style, font-variant and font-weight normal, line-height normal, font-stretch normal and
    // font-size-adjust none. "inherit" alone gives every part "inherit". Nothing (the shorthand is
    // kept whole) for a system font, which no single properties can say, and for a value whose
    // words cannot all be placed or are refused by their property.
    std::optional<std::vector<std::unique_ptr<CssProperty>>> expandProperties() const override;

    // The shorthand's value cut into words: at the first blank or "/" after the first character,
    // the text left starting with that separator; a comma before the separator, or a blank
    // followed by a double quote at the start, makes all that is left one word. Each word loses
    // its leading white space; an empty value gives one empty word.
    static std::vector<FontWord> cutIntoWords(std::string_view text);
};

} // namespace vellicor::values
