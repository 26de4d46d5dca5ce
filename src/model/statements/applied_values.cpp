#include "model/statements/applied_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_value.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"

namespace vellicor::statements {

namespace {

using foundation::equalsIgnoringAsciiCase;

struct Shorthand {
    std::string_view name;
    std::vector<std::string_view> longhands;
};

// Every shorthand of the properties the pages edit, with the single properties it sets.
const std::vector<Shorthand>& shorthands()
{
    static const std::vector<Shorthand> table = [] {
        std::vector<Shorthand> rows{
            {"font",
             {"font-style", "font-variant", "font-weight", "font-size", "line-height", "font-family", "font-stretch",
              "font-size-adjust"}},
            {"background",
             {"background-color", "background-image", "background-repeat", "background-attachment",
              "background-position"}},
            {"margin", {"margin-top", "margin-right", "margin-bottom", "margin-left"}},
            {"padding", {"padding-top", "padding-right", "padding-bottom", "padding-left"}},
            {"list-style", {"list-style-type", "list-style-position", "list-style-image"}},
            {"outline", {"outline-width", "outline-style", "outline-color"}},
        };
        static constexpr std::array<std::string_view, 4> edges{"border-top", "border-right", "border-bottom",
                                                               "border-left"};
        // Names made once and kept for the views the table holds.
        static std::vector<std::string> names;
        names.reserve(36);
        const auto keep = [](std::string name) -> std::string_view { return names.emplace_back(std::move(name)); };
        Shorthand border{"border", {}};
        for (std::string_view edge : edges) {
            Shorthand one{edge, {}};
            for (std::string_view part : {"-width", "-style", "-color"})
                one.longhands.push_back(keep(std::string(edge) + std::string(part)));
            border.longhands.insert(border.longhands.end(), one.longhands.begin(), one.longhands.end());
            rows.push_back(std::move(one));
        }
        rows.push_back(std::move(border));
        for (std::string_view part : {"width", "style", "color"}) {
            Shorthand sides{keep("border-" + std::string(part)), {}};
            for (std::string_view edge : edges)
                sides.longhands.push_back(keep(std::string(edge) + "-" + std::string(part)));
            rows.push_back(std::move(sides));
        }
        return rows;
    }();
    return table;
}

const Shorthand* shorthandNamed(std::string_view name)
{
    const auto& rows = shorthands();
    const auto found = std::ranges::find(rows, name, &Shorthand::name);
    return found == rows.end() ? nullptr : &*found;
}

// The index of the longhand among the shorthand's, or npos.
std::size_t indexOf(const Shorthand& shorthand, std::string_view longhand)
{
    const auto found = std::ranges::find(shorthand.longhands, longhand);
    return found == shorthand.longhands.end() ? std::string_view::npos
                                              : static_cast<std::size_t>(found - shorthand.longhands.begin());
}

bool isInherit(std::string_view value)
{
    return equalsIgnoringAsciiCase(foundation::stripWhitespace(value), "inherit");
}

// The words of a value that a shorthand of one, two, three or four sides gives (top, right,
// bottom, left); nothing for another count or a word the side does not take.
// A word that may stand for any number of words: what it gives a shorthand's parts cannot be told.
bool isSubstitution(const values::ValueWord& word)
{
    return values::isFunctionCall(word, "var") || values::isFunctionCall(word, "env");
}

// The words of a value that a shorthand of one, two, three or four sides gives (top, right,
// bottom, left), as written; nothing for another count.
std::optional<std::string> sidePart(std::string_view valueText, std::size_t side)
{
    std::vector<std::string> words;
    for (const values::ValueWord& word : values::splitValueWords(valueText)) {
        if (word.kind == values::ValueWord::Kind::Comma || isSubstitution(word))
            return std::nullopt;
        words.push_back(word.text);
    }
    if (words.empty() || words.size() > 4)
        return std::nullopt;
    // top; top and right; top, right and bottom: each missing side repeats its opposite.
    static constexpr std::array<std::array<std::size_t, 4>, 4> taken{
        {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}}};
    return words[taken[words.size() - 1][side]];
}

bool isEdgeStyle(std::string_view word)
{
    return values::equalsAnyKeyword(
        word, {"none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"});
}

bool isEdgeWidth(const values::ValueWord& word)
{
    if (values::equalsAnyKeyword(word.text, {"thin", "medium", "thick"}))
        return true;
    if (word.kind == values::ValueWord::Kind::Function)
        return values::isFunctionCall(word, "calc") || values::isFunctionCall(word, "min") ||
               values::isFunctionCall(word, "max") || values::isFunctionCall(word, "clamp");
    const char first = word.text.empty() ? '\0' : word.text.front();
    return word.kind == values::ValueWord::Kind::Plain &&
           (std::isdigit(static_cast<unsigned char>(first)) || first == '.' || first == '+' || first == '-');
}

// border and its edges, and outline: each word goes to its part by its kind, a style keyword, a
// width (a keyword, a number or a calc()) or else the colour, as browsers read it (an rgba()
// colour among them). A part left out has its initial value; the colour's follows the text.
std::optional<std::string> edgePart(std::string_view valueText, std::string_view longhand)
{
    std::optional<std::string> width, style, color;
    const std::vector<values::ValueWord> words = values::splitValueWords(valueText);
    if (words.size() == 1 && values::equalsAnyKeyword(words.front().text, {"inherit", "initial", "unset", "revert"}))
        return words.front().text;
    for (const values::ValueWord& word : words) {
        if (word.kind == values::ValueWord::Kind::Comma || isSubstitution(word) ||
            values::equalsAnyKeyword(word.text, {"inherit", "initial", "unset", "revert"}))
            return std::nullopt;
        std::optional<std::string>& part = isEdgeStyle(word.text) ? style : isEdgeWidth(word) ? width : color;
        if (part)
            return std::nullopt;
        part = word.text;
    }
    if (words.empty())
        return std::nullopt;
    if (longhand.ends_with("-width"))
        return width.value_or("medium");
    if (longhand.ends_with("-style"))
        return style.value_or("none");
    return color.value_or("");
}

// list-style: a type keyword, an image and a position, in any order; "none" sets the type or the
// image, whichever no other word sets, or both.
std::optional<std::string> listStylePart(std::string_view valueText, std::string_view longhand)
{
    if (isInherit(valueText))
        return std::string("inherit");
    std::optional<std::string> type, image, position;
    int nones = 0;
    for (const values::ValueWord& word : values::splitValueWords(valueText)) {
        if (word.kind == values::ValueWord::Kind::Comma)
            return std::nullopt;
        std::optional<std::string>* part = nullptr;
        if (equalsIgnoringAsciiCase(word.text, "none")) {
            ++nones;
            continue;
        }
        if (values::isFunctionCall(word, "url"))
            part = &image;
        else if (values::makePropertyHolding("CSS List Style Position Property", word.text))
            part = &position;
        else if (values::makePropertyHolding("CSS List Style Type Property", word.text))
            part = &type;
        if (!part || *part)
            return std::nullopt;
        *part = word.text;
    }
    if (nones > 2 || (nones == 2 && (type || image)) || (nones == 1 && type && image))
        return std::nullopt;
    if (nones > 0) {
        if (!type)
            type = "none";
        if (!image)
            image = "none";
    }
    if (longhand == "list-style-type")
        return type.value_or("disc");
    if (longhand == "list-style-image")
        return image.value_or("none");
    return position.value_or("outside");
}

// font and background: their classes take them apart, each part given or at its initial value.
std::optional<std::string> expandedPart(std::string_view shorthand, std::string_view valueText,
                                        std::string_view longhand)
{
    const values::PropertyClass* shorthandClass = values::findPropertyClassByName(shorthand);
    const std::unique_ptr<values::CssProperty> read =
        shorthandClass ? values::makePropertyHolding(shorthandClass->className(), valueText) : nullptr;
    const auto parts = read ? read->expandProperties() : std::nullopt;
    if (!parts)
        return std::nullopt;
    for (const std::unique_ptr<values::CssProperty>& part : *parts)
        if (declarationName(*part) == longhand)
            return declarationValue(*part);
    return std::nullopt;
}

bool isSystemFont(std::string_view shorthand, std::string_view valueText)
{
    return shorthand == "font" && values::stringIsSystemFont(foundation::stripWhitespace(valueText));
}

} // namespace

std::string withPriority(std::string_view value, std::string_view priority)
{
    std::string text(value);
    if (!priority.empty() && !text.empty())
        text.append(" ").append(priority);
    return text;
}

std::string declarationName(const values::CssProperty& property)
{
    return foundation::asciiLower(foundation::stripWhitespace(property.getWrittenName()));
}

std::string declarationValue(const values::CssProperty& property)
{
    return foundation::propertyToValue(property.getValue());
}

DeclaredValue declaredValue(const values::CssProperty& property)
{
    const std::string text = declarationValue(property);
    const values::PrioritisedValue value = values::splitPriority(text);
    return {std::string(value.value), std::string(value.priority)};
}

std::span<const std::string_view> longhandsOf(std::string_view shorthand)
{
    const Shorthand* found = shorthandNamed(shorthand);
    return found ? std::span<const std::string_view>(found->longhands) : std::span<const std::string_view>();
}

bool isShorthandName(std::string_view name) { return shorthandNamed(name) != nullptr; }

std::optional<std::string> shorthandPart(std::string_view shorthand, std::string_view valueText,
                                         std::string_view longhand)
{
    const Shorthand* found = shorthandNamed(shorthand);
    const std::size_t index = found ? indexOf(*found, longhand) : std::string_view::npos;
    if (index == std::string_view::npos)
        return std::nullopt;
    if (isSystemFont(shorthand, valueText))
        return std::nullopt;
    if (shorthand == "margin" || shorthand == "padding" || shorthand == "border-width" || shorthand == "border-style" ||
        shorthand == "border-color")
        return sidePart(valueText, index);
    if (shorthand == "list-style")
        return listStylePart(valueText, longhand);
    if (shorthand == "font" || shorthand == "background")
        return expandedPart(shorthand, valueText, longhand);
    return edgePart(valueText, longhand);
}

ReadDeclaration::ReadDeclaration(CssDeclaration::PropertyPtr declaration)
    : property(std::move(declaration)), name(declarationName(*property))
{ }

const DeclaredValue& ReadDeclaration::value() const
{
    if (!value_)
        value_ = declaredValue(*property);
    return *value_;
}

std::vector<ReadDeclaration> readDeclarations(const CssDeclaration::PropertyList& block)
{
    std::vector<ReadDeclaration> read;
    read.reserve(block.size());
    for (const CssDeclaration::PropertyPtr& declaration : block)
        if (declaration)
            read.emplace_back(declaration);
    return read;
}

AppliedValue appliedValue(const std::vector<ReadDeclaration>& block, std::string_view property)
{
    const ReadDeclaration* last = nullptr;
    const ReadDeclaration* lastImportant = nullptr;
    for (const ReadDeclaration& declaration : block) {
        const Shorthand* shorthand = declaration.name == property ? nullptr : shorthandNamed(declaration.name);
        if (declaration.name != property && (!shorthand || indexOf(*shorthand, property) == std::string_view::npos))
            continue;
        // An empty value is no declaration to a browser, nor one that ends in the "\\9" of a hack
        // for old versions of Internet Explorer: browsers drop it as invalid.
        const DeclaredValue& value = declaration.value();
        if (value.value.empty() || value.value.ends_with("\\9"))
            continue;
        if (value.important())
            lastImportant = &declaration;
        last = &declaration;
    }
    AppliedValue applied;
    const ReadDeclaration* inForce = lastImportant ? lastImportant : last;
    if (!inForce)
        return applied;
    applied.declaration = inForce->property;
    const DeclaredValue& value = inForce->value();
    applied.priority = value.priority;
    applied.own = inForce->name == property;
    if (applied.own) {
        applied.value = value.value;
        return applied;
    }
    if (std::optional<std::string> part = shorthandPart(inForce->name, value.value, property)) {
        applied.value = std::move(*part);
        return applied;
    }
    applied.readable = false;
    if (!isSystemFont(inForce->name, value.value))
        applied.value = value.value;
    return applied;
}

AppliedValue appliedValue(const CssDeclaration::PropertyList& block, std::string_view property)
{
    return appliedValue(readDeclarations(block), property);
}

} // namespace vellicor::statements
