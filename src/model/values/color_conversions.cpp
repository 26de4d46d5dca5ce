/*
 * Turns CSS colour texts into 16-bit RGB channels and channels back into "#" texts.
 * stringToRgbColor() picks the converter by trying keyword, then rgb(), then hexadecimal. Both
 * hexadecimal directions go through hexToInteger() and integerToHex(), and a wrong text gives a
 * fixed fallback colour instead of an error.
 */
#include "model/values/color_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_value.h"
#include "model/values/value_recognisers.h"

namespace vellicor::values {

namespace {

constexpr RgbColor white{65535, 65535, 65535};
// 56797 is 221 * 257, the colour "#dddddd" would give.
constexpr RgbColor lightGrey{56797, 56797, 56797};

// Clamping comes before the cast, which is undefined for a double outside the 16-bit range: 300 *
// 257 = 77100 becomes 65535.
std::uint16_t channel(double value) { return static_cast<std::uint16_t>(std::clamp(std::trunc(value), 0.0, 65535.0)); }

double readReal(std::string_view text)
{
    if (!readsAsNumber(text))
        return 0;
    // strtod() needs a terminated string, which a view into a longer text does not give.
    return std::strtod(std::string(text).c_str(), nullptr);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

RgbColor stringToRgbColor(std::string_view text)
{
    if (stringIsColorKeyword(text))
        return convertKeywordToColor(text);
    if (stringIsRgbColor(text))
        return scaleSrgbToRgbColor(text);
    // Whatever is left counts as hexadecimal, so six letters that are no digits give black, not
    // light grey.
    return scaleFfToRgbColor(text);
}

RgbColor convertKeywordToColor(std::string_view keyword)
{
    for (const KeywordColor& pair : getKeywordColorPairs())
        if (foundation::equalsIgnoringAsciiCase(pair.keyword, keyword))
            return pair.color;
    return white;
}

RgbColor scaleFfToRgbColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    const std::string digits = foundation::asciiLower(text);
    std::string pairs;
    if (digits.size() == 3)
        pairs = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    else if (digits.size() == 6)
        pairs = digits;
    else
        return lightGrey;
    // Times 257 spreads 0 to 255 over the full range: "ff" gives 255 * 257 = 65535, "80" gives
    // 32896.
    auto component = [&](std::size_t i) {
        return static_cast<std::uint16_t>(hexToInteger(std::string_view(pairs).substr(i, 2)) * 257);
    };
    return {component(0), component(2), component(4)};
}

RgbColor scaleSrgbToRgbColor(std::string_view text)
{
    // The code below leans on this check: substr(4) throws on a shorter text, and items[i] is not
    // range-checked.
    if (!stringIsRgbColor(text))
        return white;
    std::string_view inner = text.substr(4);
    if (!inner.empty() && inner.back() == ')')
        inner.remove_suffix(1);
    const std::vector<std::string> items = foundation::stringToList(inner, ",");
    double channels[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string item = foundation::stripTrailingWhitespace(items[i]);
        // '50%' gives 50 * 65535 / 100 = 32767.5, cut to 32767 by channel(); '128' gives 32896.
        if (stringIsPercentage(item))
            channels[i] = readReal(std::string_view(item).substr(0, item.size() - 1)) * 65535.0 / 100.0;
        else
            channels[i] = readReal(item) * 257.0;
    }
    return {channel(channels[0]), channel(channels[1]), channel(channels[2])};
}

std::string scaleRbgToFfColor(const RgbColor& color)
{
    std::string out = "#";
    for (std::uint16_t component : {color.red, color.green, color.blue}) {
        // Dividing by 256 undoes the times 257: 32896 / 256 = 128. A value below 16 comes back as
        // one digit and needs the "0" in front.
        std::string digits = integerToHex(component / 256);
        if (digits.size() == 1)
            digits.insert(digits.begin(), '0');
        out += digits;
    }
    return foundation::asciiLower(out);
}

int hexToInteger(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 16 + hexDigit(c);
    return value;
}

std::string integerToHex(int n)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Zero needs its own answer, as the loop below would leave the text empty.
    if (n <= 0)
        return "0";
    std::string out;
    for (; n > 0; n /= 16)
        out.insert(out.begin(), digits[n % 16]);
    return out;
}

} // namespace vellicor::values
