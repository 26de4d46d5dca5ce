#pragma once

#include <string>
#include <string_view>

#include "model/values/vocabulary.h"

// Colour texts to the 16-bit RGB colours that colour wells and the internal preview draw, and an
// RGB colour chosen in the colour dialog back to CSS text. Every input gives a colour: white for
// a keyword without a colour of its own and for a text that is no rgb() form, light grey for a
// hexadecimal text of the wrong length.
namespace vellicor::values {

// A colour keyword (any letter case), an rgb() form or a hexadecimal text, "#" optional.
RgbColor stringToRgbColor(std::string_view text);
RgbColor convertKeywordToColor(std::string_view keyword);
// 3 or 6 hexadecimal digits, "#" optional; each 8-bit channel times 257.
RgbColor scaleFfToRgbColor(std::string_view text);
// rgb() with integers (0 to 255) or percentages, each channel clamped to its range.
RgbColor scaleSrgbToRgbColor(std::string_view text);
// "#" and six lower-case digits, each channel divided by 256.
std::string scaleRbgToFfColor(const RgbColor& color);

// Decimal digits and "a" to "f"; any other character counts 0.
int hexToInteger(std::string_view text);
// Upper-case hexadecimal digits without leading zeros: 255 -> "FF"; a negative number gives "0".
std::string integerToHex(int n);

} // namespace vellicor::values
