// The font properties: the single font properties (standard members but for the family list) and
// the font shorthand with its cutter and expansion. font-stretch, which the shorthand also resets,
// is registered with the other CSS2 properties.

#include "model/values/properties/font_properties.h"

#include <algorithm>
#include <array>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"
#include "model/values/vocabulary.h"

namespace vellicor::values {

namespace {

using foundation::equalsIgnoringAsciiCase;

// One closed CSS string and nothing around it.
bool isQuotedName(std::string_view name)
{
    std::size_t at = 0;
    ValueWordView word;
    return nextValueWord(name, at, word) && word.kind == ValueWord::Kind::String && word.closed &&
           word.text.size() == name.size();
}

// The blanks of an unquoted family name that separate its identifiers: not those an escape writes
// ("Foo\ Bar" is one identifier, named "Foo Bar").
std::vector<std::size_t> separatingBlanks(std::string_view name)
{
    std::vector<std::size_t> blanks;
    for (std::size_t i = 0; i < name.size();) {
        if (syntax::startsEscape(name, i) && i + 1 < name.size()) {
            i = syntax::escapeEnd(name, i);
            continue;
        }
        if (name[i] == ' ')
            blanks.push_back(i);
        ++i;
    }
    return blanks;
}

// An unquoted family name as CSS reads it: identifiers separated by single blanks, "inherit" not
// among several (printing would quote such a name and make valid what browsers ignore).
bool isIdentifierRun(std::string_view name)
{
    std::vector<std::size_t> ends = separatingBlanks(name);
    const bool several = !ends.empty();
    ends.push_back(name.size());
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        const std::string_view word = name.substr(start, end - start);
        if (!stringIsCssIdentifier(word) || (several && equalsIgnoringAsciiCase(word, "inherit")))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

CssProperty& CssFontFamilyProperty::setValue(std::string_view valueText)
{
    std::vector<Value> names;
    // Room for every name at once: a list of a million names is not copied as it grows.
    std::size_t commas = 0;
    for (std::size_t at = syntax::findOutsideGroups(valueText, 0, ","); at != std::string_view::npos;
         at = syntax::findOutsideGroups(valueText, at + 1, ","))
        ++commas;
    names.reserve(commas + 1);
    malformed_ = false;
    // An empty name, or "inherit", which stands alone, makes a list of several browsers ignore.
    bool aloneOnly = false;
    forEachCommaPiece(valueText, [&](const std::string& piece) {
        std::string name = foundation::stripWhitespace(piece);
        if (!isQuotedName(name)) {
            // CSS joins the words of an unquoted name with single blanks.
            name = foundation::stripWhitespace(foundation::collapseWhitespace(name));
            malformed_ = malformed_ || (!name.empty() && !isIdentifierRun(name));
        }
        aloneOnly = aloneOnly || name.empty() || equalsIgnoringAsciiCase(name, "inherit");
        names.emplace_back(std::move(name));
    });
    malformed_ = malformed_ || (names.size() > 1 && aloneOnly);
    // The list is this property's own: the holder takes it without a copy.
    storeConverted(Value(std::move(names)));
    return *this;
}

void CssFontFamilyProperty::setConvertedValue(const Value& value)
{
    malformed_ = false;
    CssStandardProperty::setConvertedValue(value);
}

bool CssFontFamilyProperty::refusedSomething() const { return malformed_ || CssStandardProperty::refusedSomething(); }

std::vector<std::string> CssFontFamilyProperty::getNames() const { return printedItems(getStringValue()); }

void CssFontFamilyProperty::appendValueText(std::string& out) const
{
    // Name by name into the text being printed: saving a list of millions of names makes no list
    // of copies of them, nor a copy of the names joined.
    const auto appendName = [&out](const Value& name) {
        const std::size_t start = out.size();
        appendPrintedText(out, name);
        const std::string_view printed = std::string_view(out).substr(start);
        // Only a name with white space in it is quoted: most names are looked at no further. One
        // identifier whose blank is escaped ("Foo\ Bar") is one name as it is written.
        if (std::none_of(printed.begin(), printed.end(), [](char c) { return syntax::isWhitespace(c); }) ||
            isQuotedName(printed) ||
            (printed.find('\\') != std::string_view::npos && separatingBlanks(printed).empty()))
            return;
        std::string quoted = quoteFontNameString(printed);
        if (quoted.size() == printed.size())
            return;
        out.resize(start);
        out += quoted;
    };
    if (const std::string* kept = keptText()) {
        appendName(Value(*kept));
        return;
    }
    const Value& names = holder().storedValue();
    if (!names.isList()) {
        appendName(names);
        return;
    }
    bool first = true;
    for (const Value& name : names.asList()) {
        if (!first)
            out += ", ";
        first = false;
        appendName(name);
    }
}

bool CssFontFamilyProperty::isSystemFont() const
{
    return stringIsSystemFont(foundation::listToString(getNames(), ", "));
}

CssProperty& CssFontProperty::setValue(std::string_view valueText)
{
    keepText(std::string(valueText));
    return *this;
}

std::vector<FontWord> CssFontProperty::cutIntoWords(std::string_view text)
{
    std::vector<FontWord> words;
    std::size_t start = 0; // where the text left to cut begins
    do {
        const std::string_view rest = text.substr(start);
        std::size_t length = rest.size();
        // A quoted family comes last, so it takes the rest of the text with it.
        const bool quotedRest = rest.size() >= 2 && rest[0] == ' ' && rest[1] == '"';
        if (!quotedRest) {
            const std::size_t separator = std::min(rest.find('/', 1), rest.find(' ', 1));
            const std::size_t comma = rest.find(',', 1);
            // A comma before the separator keeps a family list together.
            if (separator != std::string_view::npos && (comma == std::string_view::npos || comma > separator))
                length = separator;
        }
        const std::string_view word = rest.substr(0, length);
        std::size_t lead = 0;
        while (lead < word.size() && syntax::isWhitespace(word[lead]))
            ++lead;
        words.push_back({std::string(word.substr(lead)), start + lead});
        start += length;
    } while (start < text.size());
    return words;
}

namespace {

constexpr std::string_view fontStyle = "CSS Font Style Property";
constexpr std::string_view fontVariant = "CSS Font Variant Property";
constexpr std::string_view fontWeight = "CSS Font Weight Property";
constexpr std::string_view fontSize = "CSS Font Size Property";
constexpr std::string_view lineHeight = "CSS Line Height Property";
constexpr std::string_view fontFamily = "CSS Font Family Property";
constexpr std::string_view fontStretch = "CSS Font Stretch Property";
constexpr std::string_view fontSizeAdjust = "CSS Font Size Adjust Property";

struct FontPart {
    std::string_view className;
    std::string_view initialValue;
};

// What the shorthand sets besides the size and the family when its value leaves them out.
constexpr std::array<FontPart, 6> omittedParts{{{fontStyle, "normal"},
                                                {fontVariant, "normal"},
                                                {fontWeight, "normal"},
                                                {lineHeight, "normal"},
                                                {fontStretch, "normal"},
                                                {fontSizeAdjust, "none"}}};

using Properties = std::vector<std::unique_ptr<CssProperty>>;

// The single properties of a shorthand as they are made, each class at most once.
class Expansion {
public:
    bool has(std::string_view className) const
    {
        return std::any_of(properties_.begin(), properties_.end(),
                           [className](const auto& p) { return p->className() == className; });
    }
    // False when the class is placed already or refuses the text.
    bool place(std::string_view className, std::string_view valueText)
    {
        if (has(className))
            return false;
        std::unique_ptr<CssProperty> property = makePropertyHolding(className, valueText);
        if (!property)
            return false;
        properties_.push_back(std::move(property));
        return true;
    }
    Properties take() { return std::move(properties_); }

private:
    Properties properties_;
};

// The part a word before the size names: "normal" fills the first of style, variant and weight
// still open, as it means the initial value of each.
std::string_view keywordPartOf(std::string_view word, const Expansion& expansion)
{
    if (equalsIgnoringAsciiCase(word, "normal")) {
        for (std::string_view part : {fontStyle, fontVariant, fontWeight})
            if (!expansion.has(part))
                return part;
        return {};
    }
    if (stringIsFontStyleKeyword(word))
        return fontStyle;
    if (stringIsFontWeightKeyword(word))
        return fontWeight;
    if (stringIsFontVariantKeyword(word))
        return fontVariant;
    return {};
}

bool isInherit(std::string_view word) { return equalsIgnoringAsciiCase(word, "inherit"); }

} // namespace

std::optional<Properties> CssFontProperty::expandProperties() const
{
    const std::string text = printedText(getStringValue());
    std::vector<FontWord> words = cutIntoWords(text);
    // An empty word holds only the white space between two separators.
    std::erase_if(words, [](const FontWord& w) { return w.text.empty(); });
    if (words.empty())
        return std::nullopt;

    Expansion expansion;
    if (words.size() == 1 && stringIsSystemFont(words.front().text))
        return std::nullopt;
    if (words.size() == 1 && isInherit(words.front().text)) {
        for (std::string_view part :
             {fontStyle, fontVariant, fontWeight, fontSize, lineHeight, fontFamily, fontStretch, fontSizeAdjust})
            expansion.place(part, "inherit");
        return expansion.take();
    }

    // [style || variant || weight] size [/line-height] family, the family being all that is left.
    std::size_t i = 0;
    bool sized = false;
    for (; i < words.size() && !sized; ++i) {
        const std::string& word = words[i].text;
        if (word.front() != '/' && !isInherit(word) && expansion.place(fontSize, word)) {
            sized = true;
            continue;
        }
        const std::string_view part = keywordPartOf(word, expansion);
        if (part.empty() || !expansion.place(part, word))
            return std::nullopt;
    }
    if (!sized)
        return std::nullopt;
    if (i < words.size() && words[i].text.front() == '/') {
        std::string height = words[i++].text.substr(1);
        if (height.empty() && i < words.size())
            height = words[i++].text;
        if (height.empty() || isInherit(height) || !expansion.place(lineHeight, height))
            return std::nullopt;
    }
    if (i == words.size() || !expansion.place(fontFamily, std::string_view(text).substr(words[i].offset)))
        return std::nullopt;

    for (const FontPart& part : omittedParts)
        if (!expansion.has(part.className))
            expansion.place(part.className, part.initialValue);
    return expansion.take();
}

} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(font)
{
    using namespace vellicor::values;
    registry.add<CssFontFamilyProperty>(
        {.cssName = "font-family", .initialValue = Value(std::vector<Value>{"serif"}), .defaultValue = "serif"});
    registry.addStandard({.cssName = "font-style",
                          .valueSet = ValueSet{"normal", "oblique", "italic", "", "inherit"},
                          .initialValue = "normal",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "font-variant",
                          .valueSet = ValueSet{"normal", "small-caps", "", "inherit"},
                          .initialValue = "normal",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "font-weight",
                          .valueSet = ValueSet{"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500",
                                               "600", "700", "800", "900", "", "inherit"},
                          .initialValue = "400",
                          .defaultValue = "400"});
    // "normal" is no font size: a new or refused size is the initial size, "medium".
    registry.addStandard({.cssName = "font-size",
                          .valueSet = ValueSet{"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large",
                                               "larger", "smaller", "CSS Length", "CSS Percentage", "", "inherit"},
                          .initialValue = "medium",
                          .defaultValue = "medium"});
    registry.addStandard({.cssName = "font-size-adjust",
                          .valueSet = ValueSet{"integer", "none", "inherit", ""},
                          .initialValue = "",
                          .defaultValue = "none"});
    registry.add<CssFontProperty>({.cssName = "font", .initialValue = "", .defaultValue = ""});
}
