#pragma once

#include <string>
#include <string_view>

// Tests that tell what kind of CSS value a word is. CSS keywords, units and function names
// ("url(", "rgb(", "rect", "attr(", "counter(", "counters(") match without regard to ASCII case, as
// CSS defines them; nothing else here ignores case.
namespace vellicor::values {

bool stringIsHashColor(std::string_view text); // "#" and exactly 3 or 6 hexadecimal digits
bool stringIsRgbColor(std::string_view text); // rgb(r,g,b): three integers or three integer percentages
bool stringIsColorKeyword(std::string_view text);
bool stringIsColor(std::string_view text); // keyword, then "#" form, then rgb() form

bool stringIsBackgroundAttachmentKeyword(std::string_view text);
bool stringIsBackgroundPositionKeyword(std::string_view text);
bool stringIsBackgroundRepeatKeyword(std::string_view text);
bool stringIsContentKeyword(std::string_view text);
bool stringIsFontSizeKeyword(std::string_view text);
bool stringIsFontStyleKeyword(std::string_view text);
bool stringIsFontVariantKeyword(std::string_view text);
bool stringIsFontWeightKeyword(std::string_view text);
bool stringIsSystemFont(std::string_view text);

bool stringIsUnit(std::string_view text); // one of the eight length units
bool stringIsUnitSign(std::string_view text); // exactly "+" or "-"
bool stringIsSign(std::string_view text); // "+" or "-" with white space around it
// Not empty, and reads as a number, or is "+" or "-" followed by a text that reads as an integer.
bool stringIsNumber(std::string_view text);
// At least three characters: a number, then a unit in the last two.
bool stringIsLength(std::string_view text);
bool stringIsPercentage(std::string_view text); // not empty and holds "%"
bool stringIsSize(std::string_view text); // two lengths separated by one blank
bool stringIsShape(std::string_view text); // begins with "rect"
bool stringIsUrl(std::string_view text); // at least four characters, beginning "url"
bool stringIsCounter(std::string_view text); // begins "counter(" or "counters("
bool stringIsAttr(std::string_view text); // at least six characters, beginning "attr("
// Not empty, not beginning with a digit, and only ASCII letters, digits and "-".
bool stringIsIdentifier(std::string_view text);
// An identifier as CSS reads one, as in font family and counter names: "--" and a name, or an
// optional "-" and a name that does not begin with a digit; a name of letters, digits, "-", "_",
// non-ASCII bytes and escaped characters. Wider than stringIsIdentifier(), which page names keep.
bool stringIsCssIdentifier(std::string_view text);

// 'a.gif' -> 'url(a.gif)'.
std::string stringToUrl(std::string_view text);

} // namespace vellicor::values
