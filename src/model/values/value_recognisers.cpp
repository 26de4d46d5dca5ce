/*
 * Sorts CSS words by their spelling: colours, keywords, lengths, functions and identifiers. The
 * tests build on one another: a size is two lengths, and a length is a number followed by a unit.
 * The keyword tests compare with the vocabulary's lists, and two that need a quicker answer, for
 * colour keywords and units, keep lookup tables built on first use. Apart from those tables
 * nothing is stored, so the tests can be called in any order.
 */
#include "model/values/value_recognisers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/character_classes.h"
#include "model/values/css_value.h"
#include "model/values/vocabulary.h"

namespace vellicor::values {

using foundation::equalsIgnoringAsciiCase;

namespace {

bool beginsIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && equalsIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// A part of the rgb() form written as a percentage: a number followed by "%".
bool isPercentagePart(std::string_view part)
{
    // "50%" passes its "50" on to the number test; a lone "%" is too short to hold a number.
    return part.size() > 1 && part.back() == '%' && readsAsNumber(part.substr(0, part.size() - 1));
}

} // namespace

bool stringIsHashColor(std::string_view text)
{
    if (text.empty() || text.front() != '#')
        return false;
    const std::string_view digits = text.substr(1);
    return (digits.size() == 3 || digits.size() == 6) && std::all_of(digits.begin(), digits.end(), syntax::isHexDigit);
}

bool stringIsRgbColor(std::string_view text)
{
    // The shortest form, "rgb(0,0,0)", has ten characters. This also makes sure that the positions
    // cut below exist.
    if (text.size() < 10 || !beginsIgnoringCase(text, "rgb(") || text.back() != ')')
        return false;
    // Leaves out the four characters of "rgb(" and the closing bracket: "rgb(1,2,3)" has 10
    // characters, so 5 are taken from position 4, giving "1,2,3".
    const std::vector<std::string> parts = foundation::stringToList(text.substr(4, text.size() - 5), ",");
    if (parts.size() != 3)
        return false;
    // CSS clamps out-of-range components, so any number or percentage is a colour. Browsers take
    // numbers with decimals as well as integers ('rgb(181.8, 181.8, 181.8)'), and round them.
    if (readsAsNumber(parts.front()))
        return std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return readsAsNumber(p); });
    // The first part was no plain number, so all three must be percentages: 'rgb(10%, 5, 5)' mixes
    // the two and is refused.
    return std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return isPercentagePart(p); });
}

bool stringIsColorKeyword(std::string_view text)
{
    // Every colour keyword is letters alone: most values asked about hold something else and are
    // told at once.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
        return false;
    // Asked of nearly every word read: the keywords are kept by their length and first letter, so
    // that a word meets only the few that could equal it.
    constexpr std::size_t longest = 32;
    // Built once, at the first call that gets this far. The table holds views of the keywords, not
    // copies, so the vocabulary's list must stay alive and unchanged for as long as the program
    // asks about colours.
    static const auto byLengthAndLetter = [] {
        std::vector<std::vector<std::string_view>> table(longest * 26);
        for (const std::string& keyword : getColorKeywords()) {
            // Setting bit 0x20 lowers an ASCII letter. With 26 slots to each length, "red" goes to
            // slot 3 * 26 + 17 = 95.
            const auto letter = static_cast<unsigned char>(keyword.front() | 0x20);
            if (keyword.size() < longest && letter >= 'a' && letter <= 'z')
                table[keyword.size() * 26 + (letter - 'a')].push_back(keyword);
        }
        return table;
    }();
    // The table ends at length 31, so a longer word would index past it. Such words are compared
    // with the whole list, which also finds any keyword left out of the table for its length.
    if (text.size() >= longest)
        return equalsAnyKeyword(text, getColorKeywords());
    // The text is known to be letters alone by now, so the lowered letter lies between 'a' and 'z'
    // and the index stays inside the table.
    const auto letter = static_cast<unsigned char>(text.front() | 0x20);
    return equalsAnyKeyword(text, byLengthAndLetter[text.size() * 26 + (letter - 'a')]);
}

bool stringIsColor(std::string_view text)
{
    return stringIsColorKeyword(text) || stringIsHashColor(text) || stringIsRgbColor(text);
}

bool stringIsBackgroundAttachmentKeyword(std::string_view text)
{
    return equalsAnyKeyword(text, getBackgroundAttachmentKeywords());
}

bool stringIsBackgroundPositionKeyword(std::string_view text)
{
    return equalsAnyKeyword(text, getBackgroundPositionKeywords());
}

bool stringIsBackgroundRepeatKeyword(std::string_view text)
{
    return equalsAnyKeyword(text, getBackgroundRepeatKeywords());
}

bool stringIsContentKeyword(std::string_view text) { return equalsAnyKeyword(text, getContentKeywords()); }
bool stringIsFontSizeKeyword(std::string_view text) { return equalsAnyKeyword(text, getFontSizeKeywords()); }
bool stringIsFontStyleKeyword(std::string_view text) { return equalsAnyKeyword(text, getFontStyleKeywords()); }
bool stringIsFontVariantKeyword(std::string_view text) { return equalsAnyKeyword(text, getFontVariantKeywords()); }
bool stringIsFontWeightKeyword(std::string_view text) { return equalsAnyKeyword(text, getFontWeightKeywords()); }
bool stringIsSystemFont(std::string_view text) { return equalsAnyKeyword(text, getSystemFonts()); }
bool stringIsUnit(std::string_view text)
{
    // Every unit is two letters: most texts asked about are told at once, and the rest by the two
    // letters, lowered, in a table of every pair of letters.
    const auto letterOf = [](char c) -> int {
        // Setting the bit cannot turn another character into a letter: '@' becomes '`' and '['
        // becomes '{', both just outside the range.
        const auto lower = static_cast<unsigned char>(c | 0x20);
        return lower >= 'a' && lower <= 'z' ? lower - 'a' : -1;
    };
    if (text.size() != 2)
        return false;
    const int first = letterOf(text[0]);
    const int second = letterOf(text[1]);
    if (first < 0 || second < 0)
        return false;
    // One flag for each pair of letters, filled once: "px" has the index 15 * 26 + 23 = 413, and
    // "PX" the same.
    static const std::array<bool, 26 * 26> unitPairs = [&] {
        std::array<bool, 26 * 26> pairs{};
        // A unit of any other length is passed over here. Adding one to the vocabulary would also
        // need a change to the size test above and to stringIsLength(), which cuts off exactly two
        // characters.
        for (const std::string& unit : getLengthUnits())
            if (unit.size() == 2 && letterOf(unit[0]) >= 0 && letterOf(unit[1]) >= 0)
                pairs[static_cast<std::size_t>(letterOf(unit[0]) * 26 + letterOf(unit[1]))] = true;
        return pairs;
    }();
    return unitPairs[static_cast<std::size_t>(first * 26 + second)];
}

bool stringIsUnitSign(std::string_view text) { return text == "+" || text == "-"; }

bool stringIsSign(std::string_view text) { return stringIsUnitSign(foundation::stripWhitespace(text)); }

bool stringIsNumber(std::string_view text)
{
    if (text.empty())
        return false;
    if (readsAsNumber(text))
        return true;
    // Only reached when the whole text does not read as a number; what follows the sign must then
    // be an integer, without decimals.
    return stringIsUnitSign(text.substr(0, 1)) && readsAsInteger(text.substr(1));
}

bool stringIsLength(std::string_view text)
{
    // The size test must come first: for a text of one character, size() - 2 would wrap round and
    // substr() would throw. "12px" is split into "12" and "px", while "px" alone has no room for a
    // number.
    return text.size() >= 3 && stringIsUnit(text.substr(text.size() - 2)) &&
           stringIsNumber(text.substr(0, text.size() - 2));
}

bool stringIsPercentage(std::string_view text) { return text.find('%') != std::string_view::npos; }

bool stringIsSize(std::string_view text)
{
    // Exactly two pieces between blanks: one blank.
    const auto blank = text.find(' ');
    // For "1px 2px" the first blank is at 3 and the search from 4 finds no other. A blank at
    // either end leaves an empty piece, which is no length. A tab does not count as the separator.
    return blank != std::string_view::npos && text.find(' ', blank + 1) == std::string_view::npos &&
           stringIsLength(text.substr(0, blank)) && stringIsLength(text.substr(blank + 1));
}

bool stringIsShape(std::string_view text) { return beginsIgnoringCase(text, "rect"); }

// Four characters rule out a bare "url"; what the fourth one is does not matter here.
bool stringIsUrl(std::string_view text) { return text.size() >= 4 && beginsIgnoringCase(text, "url"); }

bool stringIsCounter(std::string_view text)
{
    // Both names are needed, since "counters(" has an "s" where "counter(" has its bracket.
    return beginsIgnoringCase(text, "counter(") || beginsIgnoringCase(text, "counters(");
}

bool stringIsAttr(std::string_view text) { return text.size() >= 6 && beginsIgnoringCase(text, "attr("); }

bool stringIsIdentifier(std::string_view text)
{
    // The cast keeps bytes above 127 from becoming negative codes where char is signed.
    if (text.empty() || foundation::asciiIs0To9(static_cast<unsigned char>(text.front())))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        const int code = static_cast<unsigned char>(c);
        return foundation::asciiIsAToZ(code) || foundation::asciiIs0To9(code);
    });
}

bool stringIsCssIdentifier(std::string_view text)
{
    const std::size_t start = text.starts_with("--") ? 2 : text.starts_with('-') ? 1 : 0;
    // With one hyphen or none, a character must follow and must not be a digit: "", "-" and "-5"
    // are refused. After "--" anything goes, even nothing, so "--" and "--5" pass. Only the
    // written byte is looked at, so a name may begin with an escaped digit.
    if (start < 2 && (start == text.size() || foundation::asciiIs0To9(static_cast<unsigned char>(text[start]))))
        return false;
    // Goes on after the leading hyphens. An escape is stepped over as a whole, so its bytes are
    // not tested one by one; a backslash that ends the text has nothing to escape and fails.
    for (std::size_t i = start; i < text.size();) {
        if (syntax::isNameByte(text[i]))
            ++i;
        else if (syntax::startsEscape(text, i) && i + 1 < text.size())
            i = syntax::escapeEnd(text, i);
        else
            return false;
    }
    return true;
}

std::string stringToUrl(std::string_view text) { return foundation::substitute("url(^0)", {text}); }

} // namespace vellicor::values
