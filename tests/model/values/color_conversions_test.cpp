/*
 * Checks conversion between CSS colour text and RGB colours whose channels run from 0 to 65535.
 * Reading spreads an 8-bit value over the wider range by multiplying by 257, and writing back
 * keeps the high byte, so hex text survives the round trip.
 */
#include <gtest/gtest.h>

#include "model/values/color_conversions.h"

using namespace vellicor::values;

namespace {

constexpr RgbColor white{65535, 65535, 65535};
// Each channel is 221 * 257. The tests expect this grey for "transparent" and for a hex colour
// with five digits.
constexpr RgbColor lightGrey{56797, 56797, 56797};

TEST(ColorConversions, StringToRgbColor)
{
    struct Case {
        std::string_view text;
        RgbColor color;
    };
    const Case cases[] = {
        // The colours CSS gives its keywords, in any letter case.
        {"navy", {0, 0, 32896}},
        {"Navy", {0, 0, 32896}},
        {"teal", {0, 32896, 32896}},
        {"RED", {65535, 0, 0}},
        {"silver", {49344, 49344, 49344}},
        {"transparent", lightGrey},
        {"buttonface", white},
        {"#FFF", white},
        {"ffffff", white},
        {"#0f8", {0, 65535, 34952}},
        {"#12345", lightGrey},
        {"rgb(255, 128, 0)", {65535, 32896, 0}},
        {"RGB(0,0,255)", {0, 0, 65535}},
        {"rgb(100%,50%,0%)", {65535, 32767, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringToRgbColor(c.text), c.color) << c.text;
}

// Numbers are clamped before scaling, so 300 acts as 255 and -5 as 0. Percentages truncate: 1% of
// 65535 is 655.35 and becomes 655.
TEST(ColorConversions, HexAndFunctionalForms)
{
    EXPECT_EQ(scaleFfToRgbColor("#zzzzzz"), (RgbColor{0, 0, 0}));
    EXPECT_EQ(scaleFfToRgbColor("#808080"), (RgbColor{32896, 32896, 32896}));
    EXPECT_EQ(scaleFfToRgbColor("#ABC"), (RgbColor{43690, 48059, 52428}));

    EXPECT_EQ(scaleSrgbToRgbColor("rgb(300,-5,999)"), (RgbColor{65535, 0, 65535}));
    EXPECT_EQ(scaleSrgbToRgbColor("rgb(200%,1%,-1%)"), (RgbColor{65535, 655, 0}));
    EXPECT_EQ(scaleSrgbToRgbColor("rgb(1,2"), white);
    EXPECT_EQ(scaleSrgbToRgbColor("#fff"), white);

    EXPECT_EQ(convertKeywordToColor("windowtext"), white);
}

TEST(ColorConversions, BackToHexText)
{
    struct Case {
        RgbColor color;
        std::string_view text;
    };
    // The low byte is cut off, not rounded: 255 gives 00, 256 gives 01 and 4095 gives 0f.
    const Case cases[] = {
        {{0, 0, 0}, "#000000"},         {white, "#ffffff"},
        {{65500, 32750, 0}, "#ff7f00"}, {{65535, 32896, 0}, "#ff8000"},
        {{255, 256, 4095}, "#00010f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleRbgToFfColor(c.color), c.text);
    for (std::string_view hex : {"#1a2b3c", "#000000", "#ff00ff"})
        EXPECT_EQ(scaleRbgToFfColor(scaleFfToRgbColor(hex)), hex);
}

TEST(ColorConversions, HexDigits)
{
    struct Case {
        int n;
        std::string_view hex;
    };
    // Results are not padded to two digits, and a negative number gives "0".
    for (const auto& c : {Case{0, "0"}, Case{5, "5"}, Case{15, "F"}, Case{16, "10"}, Case{17, "11"}, Case{255, "FF"},
                          Case{256, "100"}, Case{-3, "0"}})
        EXPECT_EQ(integerToHex(c.n), c.hex) << c.n;

    EXPECT_EQ(hexToInteger("ff"), 255);
    // A character that is not a digit counts as zero but still takes a place: 1 * 16 + 0. Capitals
    // are treated likewise, so integerToHex output such as "FF" does not read back.
    EXPECT_EQ(hexToInteger("1g"), 16);
    EXPECT_EQ(hexToInteger("FF"), 0);
    EXPECT_EQ(hexToInteger(""), 0);
}

} // namespace
