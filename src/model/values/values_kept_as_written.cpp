/*
 * Decides whether a value that a property's own holder refuses is still one of a few known CSS
 * forms: a keyword valid for every property, a variable, a colour or an image. The text is first
 * checked for anything that could reach beyond its declaration, then tried on a new holder. Only a
 * refused text is split into words, which are compared with the tables below according to the
 * property.
 */
#include "model/values/values_kept_as_written.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/value_words.h"

namespace vellicor::values {

namespace {

// Names in these tables must be in lower case: isOneOf() lowers the word it looks for, not the
// entries.
constexpr std::array<std::string_view, 4> kEveryPropertyKeywords{"initial", "unset", "revert", "revert-layer"};
constexpr std::array<std::string_view, 12> kColourFunctions{
    "rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color-mix", "color", "light-dark"};
constexpr std::array<std::string_view, 10> kImageFunctions{"linear-gradient",
                                                           "radial-gradient",
                                                           "conic-gradient",
                                                           "repeating-linear-gradient",
                                                           "repeating-radial-gradient",
                                                           "repeating-conic-gradient",
                                                           "image-set",
                                                           "cross-fade",
                                                           "image",
                                                           "element"};

// Nothing outside strings that would end the value, the declaration or the rule, or open a comment
// that would take in what follows.
bool staysInItsDeclaration(std::string_view text)
{
    // Zero outside a string, otherwise the quote that will close it, so that the other quote can
    // stand inside.
    char quote = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // The escaped character is skipped, inside a string or out, so '\"' closes nothing and
        // '\;' ends nothing. A backslash at the very end would escape whatever is written after
        // the value.
        if (c == '\\') {
            if (++at >= text.size())
                return false;
        } else if (quote) {
            // An unescaped line end breaks off a CSS string, and the rest would then be read as
            // something else.
            if (c == quote)
                quote = 0;
            else if (c == '\n' || c == '\r' || c == '\f')
                return false;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';' || c == '{' || c == '}' || c == '!' || (c == '/' && text.substr(at + 1).starts_with('*'))) {
            // Brackets are not followed here, so these characters are refused inside an unquoted
            // url(...) as well.
            return false;
        }
    }
    return quote == 0;
}

bool isOneOf(std::string_view name, std::span<const std::string_view> names)
{
    return std::ranges::find(names, foundation::asciiLower(name)) != names.end();
}

// The name of a function word, without a vendor prefix ("-webkit-linear-gradient" is a gradient).
std::string_view functionName(const ValueWord& word)
{
    std::string_view name = std::string_view(word.text).substr(0, word.text.find('('));
    // One prefix at most is taken off, and only when a name is left after it.
    for (std::string_view prefix : {"-webkit-", "-moz-", "-o-", "-ms-"})
        if (name.size() > prefix.size() && foundation::equalsIgnoringAsciiCase(name.substr(0, prefix.size()), prefix))
            return name.substr(prefix.size());
    return name;
}

bool isFunction(const ValueWord& word, std::span<const std::string_view> names)
{
    // Does not ask whether the function is closed, unlike isFunctionCall(); isValueKeptAsWritten()
    // has refused unclosed words before it gets here.
    return word.kind == ValueWord::Kind::Function && isOneOf(functionName(word), names);
}

bool isVariable(const ValueWord& word) { return isFunctionCall(word, "var"); }

bool isImage(const ValueWord& word)
{
    // A variable is accepted as a layer because its text does not show what it stands for.
    return isFunction(word, kImageFunctions) || isFunctionCall(word, "url") || isVariable(word) ||
           (word.kind == ValueWord::Kind::Plain && foundation::equalsIgnoringAsciiCase(word.text, "none"));
}

} // namespace

bool isValueKeptAsWritten(const PropertyClass& propertyClass, std::string_view text)
{
    // The tests of the text come first, as they need no holder. The value is then set on a holder
    // made just for this; if nothing is refused, the property can take the value itself and the
    // answer is false.
    if (text.empty() || syntax::trimCssWhitespace(text) != text || !staysInItsDeclaration(text) ||
        !propertyClass.make()->setValue(text).refusedSomething())
        return false;
    const std::vector<ValueWord> words = splitValueWords(text);
    // An unclosed string or function would take in text written after the value. The test for no
    // words also guards the call to front() below.
    if (words.empty() || std::ranges::any_of(words, [](const ValueWord& word) { return !word.closed; }))
        return false;
    const ValueWord& first = words.front();
    if (words.size() == 1) {
        if ((first.kind == ValueWord::Kind::Plain && isOneOf(first.text, kEveryPropertyKeywords)) || isVariable(first))
            return true;
        // Not every property has a value set, so it is tested before use. Where colours are
        // admitted the answer is final here, and the image tests below are not reached.
        if (propertyClass.prototypeHolder().valueSet() &&
            propertyClass.prototypeHolder().valueSet()->admitsClass("CSS Color"))
            return isFunction(first, kColourFunctions) ||
                   (first.kind == ValueWord::Kind::Plain &&
                    foundation::equalsIgnoringAsciiCase(first.text, "currentcolor"));
        if (propertyClass.cssName() == "list-style-image")
            return isFunction(first, kImageFunctions);
    }
    // Layers of images, one to each comma.
    if (propertyClass.cssName() != "background-image" || words.size() % 2 == 0)
        return false;
    // Images stand at positions 0, 2, 4 and commas at 1, 3, so each layer is exactly one word.
    for (std::size_t at = 0; at < words.size(); ++at)
        if (at % 2 == 1 ? words[at].kind != ValueWord::Kind::Comma : !isImage(words[at]))
            return false;
    return true;
}

} // namespace vellicor::values
