/*
 * Works out from the text of a declaration block which value a property ends up with, in a form
 * where different spellings of one value compare equal. declarationsOf splits the text in source
 * order, wordsOf cuts a value into normalised words, partsOf spreads a shorthand's words over its
 * longhands, and appliedValue runs those last two over the declarations to choose the winner. The
 * splitters behind partsOf return nothing when they meet a word they cannot place, and
 * appliedValue reports that as unread instead of guessing. The shared state is a few constant
 * tables, built on first use.
 */
#include "ui/views/sheet_walk_oracle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>

#include "foundation/text_routines.h"

namespace vellicor::test::walk {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string lower(std::string_view text) { return foundation::asciiLower(text); }

// The result is a view into the caller's text, so that text must outlive it. Text made of blanks
// alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The end of the string that opens at `at`, past its closing quote (or the end of the text).
std::size_t stringEnd(std::string_view text, std::size_t at)
{
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // A backslash takes the next character with it, so \" does not close the string. A
        // backslash at the very end steps past the text, which ends the loop and gives the text's
        // size.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return text.size();
}

// The text without a trailing "!important" (any case, blanks after the "!"), and whether it had one.
std::pair<std::string_view, bool> withoutPriority(std::string_view value)
{
    value = trimmed(value);
    const std::string low = lower(value);
    if (!low.ends_with("important"))
        return {value, false};
    // Nine is the length of "important". "red ! important" leaves "red !" here, and the value
    // returned is "red".
    std::string_view rest = trimmed(value.substr(0, value.size() - 9));
    // Without the "!" the word belongs to the value itself, as in a font name that ends with it,
    // so the value goes back whole.
    if (rest.empty() || rest.back() != '!')
        return {value, false};
    return {trimmed(rest.substr(0, rest.size() - 1)), true};
}

// Lets "red", "#f00" and "#ff0000" compare equal. A colour name that is not in the table stays a
// plain word and will not match its hex form.
const std::map<std::string, std::string, std::less<>>& namedColours()
{
    static const std::map<std::string, std::string, std::less<>> colours{
        {"black", "#000000"},   {"silver", "#c0c0c0"}, {"gray", "#808080"}, {"grey", "#808080"},
        {"white", "#ffffff"},   {"maroon", "#800000"}, {"red", "#ff0000"},  {"purple", "#800080"},
        {"fuchsia", "#ff00ff"}, {"green", "#008000"},  {"lime", "#00ff00"}, {"olive", "#808000"},
        {"yellow", "#ffff00"},  {"navy", "#000080"},   {"blue", "#0000ff"}, {"teal", "#008080"},
        {"aqua", "#00ffff"},    {"orange", "#ffa500"},
    };
    return colours;
}

// True for empty text as well, so the caller checks the length first. The unsigned char matters
// because isxdigit is undefined for negative values.
bool isHexDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// "12", "-.5", "+1.50" and "3em", "50%": the number and its unit, or nothing.
std::optional<std::pair<double, std::string>> numberOf(std::string_view word)
{
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        ++i;
    const std::size_t digitsFrom = i;
    bool digits = false;
    bool point = false;
    for (; i < word.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(word[i])))
            digits = true;
        else if (word[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or a lone point has no digit and is no number.
    if (!digits || i == digitsFrom)
        return std::nullopt;
    const std::string_view unit = word.substr(i);
    // The rest must be letters or "%". In "1.2.3" the second point ends the number and leaves
    // ".3", so the whole word is refused.
    if (!std::ranges::all_of(unit, [](unsigned char c) { return std::isalpha(c) != 0 || c == '%'; }))
        return std::nullopt;
    return std::pair{std::strtod(std::string(word.substr(0, i)).c_str(), nullptr), std::string(unit)};
}

// Drops trailing zeros and adds a missing leading one: 1.50 becomes "1.5" and -.5 becomes "-0.5".
std::string numberText(double number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", number);
    return text;
}

// rgb(1,2,3) and rgb(10%,0%,0%) as "#rrggbb"; nothing for any other inside.
std::optional<std::string> rgbColour(std::string_view inside)
{
    // Starting with one empty part makes two commas give three parts. An empty part, as in "1,,3",
    // is refused later because numberOf finds no digit in it.
    std::vector<std::string> parts{""};
    for (const char c : inside) {
        if (c == ',')
            parts.emplace_back();
        else if (!isBlank(c))
            parts.back() += c;
    }
    if (parts.size() != 3)
        return std::nullopt;
    std::string hex = "#";
    for (const std::string& part : parts) {
        const auto number = numberOf(part);
        if (!number || (!number->second.empty() && number->second != "%"))
            return std::nullopt;
        const double scaled = number->second == "%" ? number->first * 255.0 / 100.0 : number->first;
        // 10% scales to 25.5, and adding 0.5 before the cut gives 26, written "1a". The clamp
        // turns 300 into 255, so a channel fits the two digits and the terminator below.
        const int channel = std::clamp(static_cast<int>(scaled + 0.5), 0, 255);
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", channel);
        hex += digits;
    }
    return hex;
}

// Gives one word a single spelling, so that words can be compared as plain strings. The order
// matters: functions first, then hex colours, colour names and numbers, and what is left is only
// lower-cased.
std::string wordForm(std::string_view word)
{
    std::string low = lower(word);
    if (const std::size_t open = low.find('('); open != std::string::npos && low.ends_with(')')) {
        const std::string name = low.substr(0, open);
        // Cut from the word as written, not from the lower-cased copy, because the case of a url
        // address counts.
        const std::string_view inside = trimmed(std::string_view(word).substr(open + 1, word.size() - open - 2));
        if (name == "url") {
            std::string_view address = inside;
            // The size check keeps a single quote character from being taken as both the opening
            // and the closing one. url("a.png") and url(a.png) both end as url(a.png).
            if (address.size() >= 2 && (address.front() == '"' || address.front() == '\'') &&
                address.back() == address.front())
                address = address.substr(1, address.size() - 2);
            return "url(" + std::string(trimmed(address)) + ")";
        }
        // An rgb() that rgbColour cannot read, such as one with two parts, falls through and is
        // kept as lower-case text without blanks.
        if (name == "rgb")
            if (const auto hex = rgbColour(inside))
                return *hex;
        std::erase_if(low, isBlank);
        return low;
    }
    if (low.size() > 1 && low.front() == '#' && isHexDigits(std::string_view(low).substr(1))) {
        // The "#" and three digits: "#f0a" doubles each digit to "#ff00aa". Other lengths stay as
        // they are.
        if (low.size() == 4)
            return std::string{'#', low[1], low[1], low[2], low[2], low[3], low[3]};
        return low;
    }
    if (const auto colour = namedColours().find(low); colour != namedColours().end())
        return colour->second;
    if (const auto number = numberOf(low)) {
        // Zero loses its unit and sign, so "0px", "0%" and "-0" are all "0".
        if (number->first == 0)
            return "0";
        return numberText(number->first) + number->second;
    }
    return low;
}

} // namespace

// Accepts a block with or without its braces. Order and duplicates are kept, because appliedValue
// decides between declarations by their position.
std::vector<Declaration> declarationsOf(std::string_view block)
{
    block = trimmed(block);
    if (block.starts_with('{'))
        block.remove_prefix(1);
    if (block.ends_with('}'))
        block.remove_suffix(1);
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    int depth = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const char c = block[i];
        if (c == '"' || c == '\'') {
            // One less than the end, since the loop's own step then moves past the closing quote.
            // A ";" inside a string therefore splits nothing.
            i = stringEnd(block, i) - 1;
        } else if (c == '/' && i + 1 < block.size() && block[i + 1] == '*') {
            const std::size_t end = block.find("*/", i + 2);
            i = end == std::string_view::npos ? block.size() : end + 1;
        } else if (c == '(') {
            // A ";" inside parentheses, as in a url that holds data, belongs to the value.
            ++depth;
        } else if (c == ')' && depth > 0) {
            // A stray ")" must not take the depth below zero, or the ";" after it would no longer
            // split.
            --depth;
        } else if (c == ';' && depth == 0) {
            pieces.push_back(block.substr(from, i - from));
            from = i + 1;
        }
    }
    // The last declaration needs no ";" after it.
    pieces.push_back(block.substr(from));
    std::vector<Declaration> declarations;
    for (const std::string_view piece : pieces) {
        std::string_view text = trimmed(piece);
        // A comment that follows a ";" stays beside the declaration before it.
        while (text.starts_with("/*")) {
            const std::size_t end = text.find("*/", 2);
            text = end == std::string_view::npos ? std::string_view() : trimmed(text.substr(end + 2));
        }
        // Drops what lies between two semicolons in a row and after the final one.
        if (text.empty())
            continue;
        Declaration declaration{.text = std::string(text)};
        // Splits at the first colon, so colons inside a url stay in the value. A piece without a
        // colon is still listed, with just its text filled in.
        if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
            declaration.name = lower(trimmed(text.substr(0, colon)));
            const auto [value, important] = withoutPriority(text.substr(colon + 1));
            declaration.value = std::string(value);
            declaration.important = important;
        }
        declarations.push_back(std::move(declaration));
    }
    return declarations;
}

// Cuts a value into words that can be compared. Quoted strings keep their case and escapes but
// lose their quotes; other words go through wordForm. The priority is left out, so values that
// differ in that alone give the same words.
Words wordsOf(std::string_view value)
{
    value = withoutPriority(value).first;
    Words words;
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == ',' || c == '/') {
            // Separators are words of their own: fontOf needs the "/" to find the line height, and
            // backgroundOf refuses layers by the ",".
            words.emplace_back(1, c);
            ++i;
        } else if (c == '"' || c == '\'') {
            const std::size_t end = stringEnd(value, i);
            // A closed string loses both quotes, an unclosed one just the opening quote. For "ab"
            // at 0 the end is 4, which leaves 2 characters. The first test covers a lone quote at
            // the end of the value, where the opening quote would pass for the closing one and the
            // length would wrap below zero.
            const std::size_t inside = end > i + 1 && value[end - 1] == c ? end - i - 2 : end - i - 1;
            words.push_back(std::string(value.substr(i + 1, inside)));
            i = end;
        } else {
            const std::size_t start = i;
            // Parentheses hold a word together, so "rgb(1, 2, 3)" is one word despite its blanks
            // and commas.
            int depth = 0;
            for (; i < value.size(); ++i) {
                const char d = value[i];
                if (d == '(') {
                    ++depth;
                } else if (d == ')') {
                    depth = std::max(0, depth - 1);
                } else if ((d == '"' || d == '\'') && depth > 0) {
                    // A ")" inside a quoted argument must not close the function.
                    i = stringEnd(value, i) - 1;
                } else if (depth == 0 && (isBlank(d) || d == ',' || d == '/' || d == '"' || d == '\'')) {
                    break;
                }
            }
            words.push_back(wordForm(value.substr(start, i - start)));
        }
    }
    return words;
}

// The part must appear as consecutive words in the same order: "1px solid red" holds "solid red"
// but not "1px red".
bool holds(const Words& whole, const Words& part)
{
    // Needed for an empty whole: the search would return its begin, which equals its end, and read
    // as not found.
    if (part.empty())
        return true;
    return std::ranges::search(whole, part).begin() != whole.end();
}

// A comma joins the word before it without a blank, as in "arial, serif"; a "/" gets a blank on
// both sides.
std::string joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() || word == "," ? "" : " ") + word;
    return text;
}

namespace {

// The order is the one CSS uses for box values, and sidesOf depends on it through the lists built
// from this array.
const std::array<std::string_view, 4> kSides{"top", "right", "bottom", "left"};

const std::map<std::string, std::vector<std::string>, std::less<>>& shorthands()
{
    static const auto table = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> made;
        for (const char* box : {"margin", "padding"})
            for (const std::string_view side : kSides)
                made[box].push_back(std::string(box) + "-" + std::string(side));
        // Each border longhand enters three sets: border-top-width goes into border-top,
        // border-width and border. With the sides in the outer loop, border-width, border-style
        // and border-color come out as top, right, bottom, left.
        for (const std::string_view side : kSides)
            for (const char* part : {"width", "style", "color"}) {
                const std::string longhand = "border-" + std::string(side) + "-" + part;
                made["border-" + std::string(side)].push_back(longhand);
                made[std::string("border-") + part].push_back(longhand);
                made["border"].push_back(longhand);
            }
        made["background"] = {"background-color", "background-image", "background-repeat", "background-attachment",
                              "background-position"};
        // The font shorthand resets font-stretch and font-size-adjust as well.
        made["font"] = {"font-style",  "font-variant", "font-weight",  "font-size",
                        "line-height", "font-family",  "font-stretch", "font-size-adjust"};
        made["list-style"] = {"list-style-type", "list-style-position", "list-style-image"};
        made["outline"] = {"outline-color", "outline-style", "outline-width"};
        return made;
    }();
    return table;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

// A bare number other than zero is no length. Percentages count as lengths, and "0px" has already
// become "0" in wordForm.
bool isLength(const std::string& word)
{
    if (word == "0")
        return true;
    const auto number = numberOf(word);
    return (number && !number->second.empty()) || word.starts_with("calc(");
}

// A loose test: nearly any word of three or more letters passes, "solid" and "scroll" included.
// Callers must try their own keywords first and ask this last.
bool isColour(const std::string& word)
{
    return word.starts_with('#') || word.starts_with("rgb") || word.starts_with("hsl") ||
           isOneOf(word, {"transparent", "currentcolor", "invert"}) ||
           (std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c) != 0; }) && word.size() > 2 &&
            !isOneOf(word, {"none", "auto", "inherit"}));
}

bool isBorderStyle(const std::string& word)
{
    return isOneOf(word,
                   {"none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"});
}

// These keywords count only when they are the whole value.
bool isGlobal(const Words& words)
{
    return words.size() == 1 && isOneOf(words.front(), {"inherit", "initial", "unset", "revert"});
}

// margin: 1px 2px → top 1px, right 2px, bottom 1px, left 2px.
std::optional<std::map<std::string, Words>> sidesOf(const std::vector<std::string>& longhands, const Words& value)
{
    if (value.empty() || value.size() > 4 ||
        std::ranges::any_of(value, [](const std::string& word) { return word == "," || word == "/"; }))
        return std::nullopt;
    // For each side, the index of the word it takes. With three words, "1px 2px 3px", left has
    // none of its own and takes the 2px of right. The longhands must come in as top, right,
    // bottom, left.
    const std::array<std::size_t, 4> from = value.size() == 1   ? std::array<std::size_t, 4>{0, 0, 0, 0}
                                            : value.size() == 2 ? std::array<std::size_t, 4>{0, 1, 0, 1}
                                            : value.size() == 3 ? std::array<std::size_t, 4>{0, 1, 2, 1}
                                                                : std::array<std::size_t, 4>{0, 1, 2, 3};
    std::map<std::string, Words> parts;
    for (std::size_t side = 0; side < 4; ++side)
        parts[longhands[side]] = {value[from[side]]};
    return parts;
}

// border: 1px solid red, border-top, outline: each word to the part it fits.
std::optional<std::map<std::string, Words>> edgeOf(std::string_view shorthand, const Words& value)
{
    Words width;
    Words style;
    Words colour;
    for (const std::string& word : value) {
        // The words may come in any order, so each is placed by its kind. Style and width go
        // before colour because isColour would accept "solid" and "thin" too.
        if (isBorderStyle(word) || (shorthand == "outline" && word == "auto"))
            style.push_back(word);
        else if (isLength(word) || isOneOf(word, {"thin", "medium", "thick"}))
            width.push_back(word);
        else if (isColour(word))
            colour.push_back(word);
        else
            return std::nullopt;
    }
    // Two words of one kind, as in "1px 2px solid", make the value unreadable.
    if (width.size() > 1 || style.size() > 1 || colour.size() > 1)
        return std::nullopt;
    std::map<std::string, Words> parts;
    for (const std::string& longhand : longhandsOf(shorthand)) {
        const Words& part = longhand.ends_with("width") ? width : longhand.ends_with("style") ? style : colour;
        // A kind that is not written is left out of the result, which appliedValue takes as a
        // reset to the initial value. For border, a width that is written goes to all four sides.
        if (!part.empty())
            parts[longhand] = part;
    }
    return parts;
}

std::optional<std::map<std::string, Words>> listStyleOf(const Words& value)
{
    std::map<std::string, Words> parts;
    for (const std::string& word : value) {
        if (isOneOf(word, {"inside", "outside"}))
            parts["list-style-position"] = {word};
        else if (word.starts_with("url(") || word.find("gradient(") != std::string::npos)
            parts["list-style-image"] = {word};
        else if (word == "none" && parts.contains("list-style-type"))
            parts["list-style-image"] = {word};
        else if (word.find('(') == std::string::npos && word != "," && word != "/")
            parts["list-style-type"] = {word};
        else
            return std::nullopt;
    }
    return parts;
}

std::optional<std::map<std::string, Words>> backgroundOf(const Words& value)
{
    if (std::ranges::find(value, ",") != value.end())
        return std::nullopt; // layers
    std::map<std::string, Words> parts;
    // True after a "/" until a word of another kind comes. In "center / cover no-repeat", center
    // is the position, cover is skipped as a size, and no-repeat ends the size and sets the
    // repeat.
    bool size = false;
    for (const std::string& word : value) {
        const bool place = isLength(word) || isOneOf(word, {"left", "right", "top", "bottom", "center"});
        if (word == "/") {
            size = true;
        } else if (size && (place || isOneOf(word, {"auto", "cover", "contain"}))) {
            continue; // background-size, which no page edits
        } else if (word == "none" || word.starts_with("url(") || word.find("gradient(") != std::string::npos) {
            size = false;
            parts["background-image"].push_back(word);
        } else if (isOneOf(word, {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"})) {
            size = false;
            parts["background-repeat"].push_back(word);
        } else if (isOneOf(word, {"scroll", "fixed", "local"})) {
            size = false;
            parts["background-attachment"].push_back(word);
        } else if (place) {
            // Reached by a place word when no size is open. Words are appended, so "left top"
            // stays together as one position.
            parts["background-position"].push_back(word);
        } else if (isOneOf(word, {"border-box", "padding-box", "content-box", "text"})) {
            // Box keywords are known but have no longhand in the table, so they are accepted and
            // left out.
            size = false;
        } else if (isColour(word)) {
            // Tried last because isColour would also take words such as "scroll" or "fixed".
            size = false;
            parts["background-color"].push_back(word);
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

std::optional<std::map<std::string, Words>> fontOf(const Words& value)
{
    // A system font stands alone and has no size or family to split off, so it is kept whole under
    // the shorthand's own name.
    if (value.size() == 1 && isOneOf(value.front(), {"caption", "icon", "menu", "message-box", "messagebox",
                                                     "small-caption", "smallcaption", "status-bar", "statusbar"}))
        return std::map<std::string, Words>{{"font", value}};
    std::map<std::string, Words> parts;
    std::size_t i = 0;
    // Style, variant and weight may come in any order before the size. The first word that is none
    // of them stops the loop and must be the size.
    for (; i < value.size(); ++i) {
        const std::string& word = value[i];
        if (word == "normal")
            continue; // of style, variant or weight: which one no one can tell
        if (isOneOf(word, {"italic", "oblique"}))
            parts["font-style"] = {word};
        else if (word == "small-caps")
            parts["font-variant"] = {word};
        else if (isOneOf(word,
                         {"bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"}))
            parts["font-weight"] = {word};
        else
            break;
    }
    if (i >= value.size())
        return std::nullopt;
    const std::string& size = value[i];
    if (!isLength(size) && !(numberOf(size) && numberOf(size)->second == "%") &&
        !isOneOf(size, {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger", "smaller"}))
        return std::nullopt;
    parts["font-size"] = {size};
    ++i;
    // In "12px/1.5 arial" the words are 12px, "/", 1.5 and arial: the line height is 1.5, and the
    // step of two lands on arial.
    if (i + 1 < value.size() && value[i] == "/") {
        parts["line-height"] = {value[i + 1]};
        i += 2;
    }
    // A font value without a family is not valid, so nothing is returned.
    if (i >= value.size())
        return std::nullopt;
    parts["font-family"] = Words(value.begin() + static_cast<std::ptrdiff_t>(i), value.end());
    return parts;
}

} // namespace

bool isShorthand(std::string_view name) { return shorthands().contains(name); }

// Empty for a longhand or an unknown name. The reference points into static data and stays valid.
const std::vector<std::string>& longhandsOf(std::string_view shorthand)
{
    static const std::vector<std::string> none;
    const auto found = shorthands().find(shorthand);
    return found == shorthands().end() ? none : found->second;
}

// The name, its longhands and every shorthand that sets one of them, sorted and without
// duplicates. "margin-top" gives margin and margin-top; "border-top" also brings in border,
// border-width, border-style and border-color, but not border-right.
std::vector<std::string> relatedNames(std::string_view name)
{
    std::set<std::string> names{std::string(name)};
    std::vector<std::string> longhands = longhandsOf(name);
    // A name that is no shorthand counts as its own longhand.
    if (longhands.empty())
        longhands.emplace_back(name);
    for (const std::string& longhand : longhands) {
        names.insert(longhand);
        for (const auto& [shorthand, set] : shorthands())
            if (std::ranges::find(set, longhand) != set.end())
                names.insert(shorthand);
    }
    // A system font is the font shorthand, which the program may keep as the family.
    if (name == "font")
        names.insert("font-family");
    return {names.begin(), names.end()};
}

std::optional<std::map<std::string, Words>> partsOf(std::string_view shorthand, const Words& value)
{
    // What a var() stands for is not in the value, so its words cannot be assigned to longhands.
    if (value.empty() ||
        std::ranges::any_of(value, [](const std::string& word) { return word.find("var(") != std::string::npos; }))
        return std::nullopt;
    // Must come before the splitters: edgeOf, for one, would read "initial" as a colour.
    if (isGlobal(value)) {
        std::map<std::string, Words> parts;
        for (const std::string& longhand : longhandsOf(shorthand))
            parts[longhand] = value;
        return parts;
    }
    // These three border names must be caught before the "border-" test below, which would send
    // them to edgeOf and refuse a value such as "1px 2px".
    if (shorthand == "margin" || shorthand == "padding" || shorthand == "border-width" || shorthand == "border-style" ||
        shorthand == "border-color")
        return sidesOf(longhandsOf(shorthand), value);
    if (shorthand == "border" || shorthand == "outline" || shorthand.starts_with("border-"))
        return edgeOf(shorthand, value);
    if (shorthand == "list-style")
        return listStyleOf(value);
    if (shorthand == "background")
        return backgroundOf(value);
    if (shorthand == "font")
        return fontOf(value);
    return std::nullopt;
}

// The words are spelled as wordForm leaves them, so a position of "0% 0%" compares equal to the
// entry here.
Words initialValueOf(std::string_view longhand)
{
    static const std::map<std::string, Words, std::less<>> initial{
        {"font-style", {"normal"}},          {"font-variant", {"normal"}},      {"font-weight", {"normal"}},
        {"font-size", {"medium"}},           {"line-height", {"normal"}},       {"background-color", {"transparent"}},
        {"background-image", {"none"}},      {"background-repeat", {"repeat"}}, {"background-attachment", {"scroll"}},
        {"background-position", {"0", "0"}}, {"list-style-type", {"disc"}},     {"list-style-position", {"outside"}},
        {"list-style-image", {"none"}},      {"outline-style", {"none"}},       {"outline-width", {"medium"}},
        {"outline-color", {"invert"}},       {"font-stretch", {"normal"}},      {"font-size-adjust", {"none"}},
    };
    if (const auto found = initial.find(longhand); found != initial.end())
        return found->second;
    if (longhand.starts_with("border-") && longhand.ends_with("-style"))
        return {"none"};
    if (longhand.starts_with("border-") && longhand.ends_with("-width"))
        return {"medium"};
    if (longhand.starts_with("border-") && longhand.ends_with("-color"))
        return {"currentcolor"};
    // Empty means that no initial value is listed, as for font-family, whose initial value depends
    // on the browser.
    return {};
}

// Nothing when no declaration touches the property. The result points into the caller's vector,
// which must outlive it and not be changed meanwhile.
std::optional<Applied> appliedValue(const std::vector<Declaration>& declarations, std::string_view property)
{
    std::optional<Applied> applied;
    for (const Declaration& declaration : declarations) {
        // A value with Internet Explorer's "\9" after it is one that every other browser drops.
        if (declaration.value.ends_with("\\9"))
            continue;
        Applied candidate{.from = &declaration};
        if (declaration.name == property) {
            candidate.words = wordsOf(declaration.value);
        } else {
            const std::vector<std::string>& set = longhandsOf(declaration.name);
            const bool systemFont = declaration.name == "font" && property == "font";
            if (!systemFont && std::ranges::find(set, property) == set.end())
                continue;
            const auto parts = partsOf(declaration.name, wordsOf(declaration.value));
            if (!parts) {
                // The shorthand sets the property, but to what cannot be told. It still competes,
                // so an earlier value it overrides is not reported as the one in force.
                candidate.kind = Applied::Kind::unread;
            } else if (const auto part = parts->find(std::string(property)); part != parts->end()) {
                candidate.words = part->second;
            } else if (systemFont) {
                continue; // a font that is no system font
            } else {
                // The shorthand was read but does not name this part: "border: solid" puts
                // border-top-width back to its initial value.
                candidate.kind = Applied::Kind::reset;
            }
        }
        // The later declaration wins unless the earlier one is important and the later is not:
        // "color: red !important; color: blue" keeps red. Between two important ones the later
        // wins.
        if (!applied || declaration.important || !applied->from->important)
            applied = std::move(candidate);
    }
    return applied;
}

} // namespace vellicor::test::walk
