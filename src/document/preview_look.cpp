/*
 * Works out the look of a rule's sample text in one pass over its declarations. Each declaration
 * is split into name, value and importance, a shorthand is broken into its longhands, and a reader
 * for the property turns the value into a typed result or into nothing. A Setting per aspect then
 * decides whether the result replaces what came before. The readers measure relative values
 * against the reset look, so they need no state. Only after the last declaration are the settings
 * copied into the answer and the sample text chosen and transformed.
 */
#include "document/preview_look.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/applied_values.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/color_conversions.h"
#include "model/values/value_recognisers.h"

namespace vellicor::document {

namespace {

// This and kNormalWeight must match the defaults of PreviewLook: relative values are worked out
// from the constants, while a rule that sets no size or weight keeps the struct's own 12 and 400.
constexpr double kBasePointSize = 12;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// One declaration as the preview reads it: its CSS name in lower case, its value without a
// trailing "!important", and whether it had one.
struct Declaration {
    std::string name;
    std::string value;
    bool important = false;
};

Declaration readDeclaration(const values::CssProperty& property)
{
    statements::DeclaredValue value = statements::declaredValue(property);
    return {statements::declarationName(property), std::move(value.value), value.important()};
}

// The whole text has to be one finite number. A plus sign is dropped first because std::from_chars
// does not accept one, while "inf" and "nan", which it does accept, are refused by the finiteness
// test. "12 " and "12a" fail because characters are left over.
std::optional<double> readNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// A length or a percentage in points, relative ones taken from the reset size.
std::optional<double> readSize(std::string_view value)
{
    struct Unit {
        std::string_view name;
        double points; // per unit
    };
    // An ex is taken as half an em, as browsers do for a font that does not say its x-height.
    static constexpr std::array<Unit, 9> units{{{"%", kBasePointSize / 100},
                                                {"em", kBasePointSize},
                                                {"ex", kBasePointSize / 2},
                                                {"px", 0.75},
                                                {"pt", 1},
                                                {"pc", 12},
                                                {"in", 72},
                                                {"cm", 72 / 2.54},
                                                {"mm", 7.2 / 2.54}}};
    const std::string lower = foundation::asciiLower(value);
    // No unit's name ends another's, so the order of the table does not matter and the first match
    // settles the answer. "1.5em" leaves "1.5" and gives 1.5 * 12 = 18 points; "12 pt" leaves "12
    // " with its space, which is no number, and gives nothing.
    for (const Unit& unit : units) {
        if (!lower.ends_with(unit.name))
            continue;
        const std::optional<double> number = readNumber(
            std::string_view(lower).substr(0, lower.size() - unit.name.size()));
        return number ? std::optional<double>(*number * unit.points) : std::nullopt;
    }
    // A bare 0 is a length.
    if (const std::optional<double> number = readNumber(lower); number && *number == 0)
        return 0.0;
    return std::nullopt;
}

std::optional<double> readFontSize(std::string_view value)
{
    // Neighbouring keywords differ by a factor of 1.2, "medium" being the reset size; "larger" and
    // "smaller" step one keyword from it.
    static constexpr std::array<std::string_view, 7> keywords{"xx-small", "x-small", "small",   "medium",
                                                              "large",    "x-large", "xx-large"};
    const std::string lower = foundation::asciiLower(value);
    const auto keyword = std::ranges::find(keywords, lower);
    // The index less 3 is the number of steps from "medium": "x-large" at 5 gives 12 * 1.2 * 1.2 =
    // 17.28 points, "small" at 2 gives 12 / 1.2 = 10.
    if (keyword != keywords.end())
        return kBasePointSize * std::pow(1.2, static_cast<double>(keyword - keywords.begin()) - 3);
    if (lower == "larger")
        return kBasePointSize * 1.2;
    if (lower == "smaller")
        return kBasePointSize / 1.2;
    if (lower == "inherit")
        return kBasePointSize;
    const std::optional<double> size = readSize(value);
    // A negative size is no size.
    return size && *size >= 0 ? size : std::nullopt;
}

std::optional<int> readFontWeight(std::string_view value)
{
    const std::string lower = foundation::asciiLower(value);
    if (lower == "normal" || lower == "inherit")
        return kNormalWeight;
    if (lower == "bold" || lower == "bolder")
        return kBoldWeight;
    if (lower == "lighter")
        return 100;
    // Only the nine round hundreds pass: "300" gives 3 * 100, while "050", "450" and "1000" give
    // nothing.
    if (lower.size() == 3 && lower[0] >= '1' && lower[0] <= '9' && lower.ends_with("00"))
        return (lower[0] - '0') * 100;
    return std::nullopt;
}

// "transparent" gives nothing here, so a caller for which it has a meaning must test for it first,
// as previewLook does for the background.
std::optional<values::RgbColor> readColor(std::string_view value)
{
    const std::string lower = foundation::asciiLower(value);
    if (values::stringIsHashColor(lower) || values::stringIsRgbColor(lower))
        return values::stringToRgbColor(lower);
    // Only the keywords with a colour of their own: a system colour says nothing the preview can
    // show.
    for (const values::KeywordColor& pair : values::getKeywordColorPairs())
        if (pair.keyword == lower && lower != "transparent")
            return pair.color;
    return std::nullopt;
}

std::optional<TextAlignment> readAlignment(std::string_view value)
{
    const std::string lower = foundation::asciiLower(value);
    if (lower == "left" || lower == "inherit")
        return TextAlignment::left;
    if (lower == "right")
        return TextAlignment::right;
    if (lower == "center")
        return TextAlignment::center;
    if (lower == "justify")
        return TextAlignment::justify;
    return std::nullopt;
}

// Whether the value underlines: none for a value that is no text-decoration.
std::optional<bool> readUnderline(std::string_view value)
{
    const std::string lower = foundation::asciiLower(foundation::collapseWhitespace(value));
    if (lower == "none" || lower == "inherit")
        return false;
    bool underline = false;
    // One unknown word voids the whole value: "underline blink" gives true, "overline" false,
    // "underline red" nothing. The caller tells the last two apart: false takes away an earlier
    // underline, nothing leaves it.
    for (const std::string& word : foundation::stringToList(foundation::stripWhitespace(lower), " ")) {
        if (word == "underline")
            underline = true;
        else if (word != "overline" && word != "line-through" && word != "blink")
            return std::nullopt;
    }
    return underline;
}

enum class Transform { none, uppercase, lowercase, capitalize };

std::optional<Transform> readTransform(std::string_view value)
{
    const std::string lower = foundation::asciiLower(value);
    if (lower == "none" || lower == "inherit")
        return Transform::none;
    if (lower == "uppercase")
        return Transform::uppercase;
    if (lower == "lowercase")
        return Transform::lowercase;
    if (lower == "capitalize")
        return Transform::capitalize;
    return std::nullopt;
}

std::string transformed(const std::string& text, Transform transform)
{
    switch (transform) {
    case Transform::uppercase:
        return foundation::asciiUpper(text);
    case Transform::lowercase:
        return foundation::asciiLower(text);
    case Transform::capitalize: {
        // The first letter of each word; the others stay as they are.
        std::string out = text;
        bool wordStart = true;
        for (char& c : out) {
            const auto byte = static_cast<unsigned char>(c);
            if (wordStart && byte >= 'a' && byte <= 'z')
                c = static_cast<char>(byte - 'a' + 'A');
            // Only white space starts a new word, so "one-two three" becomes "One-two Three" and
            // "(two" stays as it is.
            wordStart = byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
        }
        return out;
    }
    case Transform::none:
        break;
    }
    return text;
}

// What one aspect of the look was last set to, and whether by an "!important" declaration.
template <typename T>
struct Setting {
    T value;
    bool important = false;

    // A reading is dropped when it is empty or when a plain declaration follows an important one;
    // otherwise it replaces the value and the flag together. With red important, then blue plain,
    // then green important, red survives blue and gives way to green. An unreadable important
    // value changes nothing, the flag included, so it does not shut out later plain ones.
    void take(std::optional<T> read, bool fromImportant)
    {
        if (!read || (important && !fromImportant))
            return;
        value = *read;
        important = fromImportant;
    }
};

GenericFamily genericFamilyOf(std::string_view lowerName)
{
    static constexpr std::array<std::pair<std::string_view, GenericFamily>, 5> generics{
        {{"serif", GenericFamily::serif},
         {"sans-serif", GenericFamily::sansSerif},
         {"cursive", GenericFamily::cursive},
         {"fantasy", GenericFamily::fantasy},
         {"monospace", GenericFamily::monospace}}};
    for (const auto& [name, generic] : generics)
        if (name == lowerName)
            return generic;
    return GenericFamily::none;
}

} // namespace

const std::string& getBlockPreviewString()
{
    // The message is fetched on the first call only and kept for the rest of the run, so the
    // reference returned stays good.
    static const std::string text = foundation::getMessage("Block Preview String");
    return text;
}

const std::string& getListPreviewString()
{
    static const std::string text = foundation::getMessage("List Preview String");
    return text;
}

PreviewLook resetPreviewLook()
{
    PreviewLook look;
    look.text = getBlockPreviewString();
    return look;
}

std::vector<FontFamilyName> readFontFamilies(std::string_view value)
{
    std::vector<FontFamilyName> families;
    const std::string text = foundation::stripWhitespace(value);
    if (foundation::equalsIgnoringAsciiCase(text, "inherit"))
        return {};
    // The bound is <= so that a trailing comma is seen as an empty name: for "Arial," the second
    // turn starts at 6, the text's length, finds an empty piece and the whole value is refused. An
    // empty value is refused on the first turn.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = syntax::findOutsideOpaque(text, start, ",");
        if (comma == std::string::npos)
            comma = text.size();
        const std::string piece = foundation::stripWhitespace(std::string_view(text).substr(start, comma - start));
        start = comma + 1;
        if (piece.empty())
            return {};
        if (piece.front() == '"' || piece.front() == '\'') {
            families.push_back({foundation::readCssString(piece), GenericFamily::none});
            continue;
        }
        const std::string name = foundation::stripWhitespace(foundation::collapseWhitespace(piece));
        families.push_back({name, genericFamilyOf(foundation::asciiLower(name))});
        // A generic family's name is put in lower case, so that "Serif" and "serif" give equal
        // entries; a font's own name keeps its letter case.
        if (families.back().generic != GenericFamily::none)
            families.back().name = foundation::asciiLower(name);
    }
    return families;
}

PreviewLook previewLook(const statements::CssDeclaration::PropertyList& properties)
{
    // look keeps the reset values until the last declaration has been read, since "inherit" takes
    // its colours from it. Writing a setting into it earlier would make "inherit" mean the colour
    // of a declaration before.
    PreviewLook look = resetPreviewLook();
    Setting<std::vector<FontFamilyName>> families{look.families};
    Setting<double> size{look.pointSize};
    Setting<int> weight{look.weight};
    Setting<bool> italic{look.italic};
    Setting<bool> underline{look.underline};
    Setting<bool> smallCaps{look.smallCaps};
    Setting<TextAlignment> alignment{look.alignment};
    Setting<values::RgbColor> color{look.color};
    Setting<values::RgbColor> background{look.background};
    Setting<Transform> transform{Transform::none};
    Setting<bool> listItem{false};

    const auto take = [&](const Declaration& d) {
        const std::string lower = foundation::asciiLower(d.value);
        if (d.name == "color") {
            color.take(lower == "inherit" ? look.color : readColor(d.value), d.important);
        } else if (d.name == "font-family") {
            std::vector<FontFamilyName> read = readFontFamilies(d.value);
            // An empty list stands both for "inherit" and for a value that cannot be read, so the
            // word is tested again: "inherit" brings back the reset font, a faulty list leaves the
            // earlier families.
            const bool valid = !read.empty() || lower == "inherit";
            families.take(valid ? std::optional(std::move(read)) : std::nullopt, d.important);
        } else if (d.name == "font-style") {
            // A known word yields true or false, an unknown one nothing: "normal" clears an
            // earlier "italic", and "oblique" is shown as italic.
            const bool known = lower == "normal" || lower == "italic" || lower == "oblique" || lower == "inherit";
            italic.take(known ? std::optional(lower == "italic" || lower == "oblique") : std::nullopt, d.important);
        } else if (d.name == "font-weight") {
            weight.take(readFontWeight(d.value), d.important);
        } else if (d.name == "font-size") {
            size.take(readFontSize(d.value), d.important);
        } else if (d.name == "text-align") {
            alignment.take(readAlignment(d.value), d.important);
        } else if (d.name == "background-color") {
            // Transparent shows what lies beneath: the preview's own background.
            background.take(lower == "transparent" || lower == "inherit" ? look.background : readColor(d.value),
                            d.important);
        } else if (d.name == "text-decoration") {
            underline.take(readUnderline(d.value), d.important);
        } else if (d.name == "text-transform") {
            transform.take(readTransform(d.value), d.important);
        } else if (d.name == "font-variant") {
            const bool known = lower == "normal" || lower == "small-caps" || lower == "inherit";
            smallCaps.take(known ? std::optional(lower == "small-caps") : std::nullopt, d.important);
        } else if (d.name == "display") {
            // Any identifier counts as a display value, though only "list-item" sets the flag: a
            // later "block" brings the ordinary sample back, while a value such as "12" is
            // ignored.
            listItem.take(values::stringIsCssIdentifier(lower) ? std::optional(lower == "list-item") : std::nullopt,
                          d.important);
        }
    };
    for (const statements::CssDeclaration::PropertyPtr& property : properties) {
        if (!property)
            continue;
        const Declaration d = readDeclaration(*property);
        // No longhands means the name is taken as it stands. A shorthand's parts go through the
        // same take, each with the shorthand's importance, so they compete with separately written
        // longhands in declaration order.
        const std::span<const std::string_view> longhands = statements::longhandsOf(d.name);
        if (longhands.empty()) {
            take(d);
            continue;
        }
        // A shorthand sets each of its properties, those it leaves out to their initial values.
        for (std::string_view longhand : longhands)
            if (std::optional<std::string> part = statements::shorthandPart(d.name, d.value, longhand))
                take({std::string(longhand), std::move(*part), d.important});
    }

    // Chosen last because display and text-transform can come in either order: "uppercase" before
    // "list-item" still gives the list sample in capitals.
    look.text = transformed(listItem.value ? getListPreviewString() : getBlockPreviewString(), transform.value);
    look.families = std::move(families.value);
    look.pointSize = size.value;
    look.weight = weight.value;
    look.italic = italic.value;
    look.underline = underline.value;
    look.smallCaps = smallCaps.value;
    look.alignment = alignment.value;
    look.color = color.value;
    look.background = background.value;
    return look;
}

} // namespace vellicor::document
