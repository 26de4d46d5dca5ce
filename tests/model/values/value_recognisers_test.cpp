/*
 * Feeds the value recognisers texts they must accept and texts they must refuse, so the table here
 * records what counts as a colour, a length, a url and so on. One test walks the table through
 * plain function pointers; a second covers stringToUrl, which builds a value where the others
 * judge one. The two share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "model/values/value_recognisers.h"

using namespace vellicor::values;

namespace {

using Recogniser = bool (*)(std::string_view);

// One row pairs a recogniser with its samples. The views point at string literals, which live as
// long as the program, so a row owns no text.
struct Case {
    const char* name;
    Recogniser recogniser;
    std::vector<std::string_view> yes, no;
};

TEST(ValueRecognisers, AcceptAndRefuse)
{
    // The rows pin form, not range: rgb(300,-5,999) is accepted though its parts lie outside 0 to
    // 255, while rgb(10%,20,30%) is refused because it mixes percentages with plain numbers. White
    // space is judged differently from row to row: " + " is a sign, but " +" is no unit sign.
    const Case cases[] = {
        {"hash colour", stringIsHashColor, {"#fff", "#A0B1C2"}, {"#ffff", "#12", "#", "fff", "#ggg", ""}},
        {"rgb colour",
         stringIsRgbColor,
         {"rgb(1,2,3)", "rgb(0, 0, 255)", "RGB(10,20,30)", "rgb(300,-5,999)", "rgb(0%,50%,100%)", "rgb(10%, 20%, 30%)",
          "rgb(10,20.5,30)", "rgb(181.8, 181.8, 181.8)", "rgb(10%, 20.5%, 30%)"},
         {"rgb(1,2,3", "rgb(10,20)", "rgb(10,20,30", "rgb(10%,20,30%)", "rgb(10.5%,20,30)", "rgb(%,1%,1%)",
          "rgba(1,2,3,4)", "rgb(a,b,c)"}},
        // Colour keywords, units and CSS keywords match without regard to letter case.
        {"colour",
         stringIsColor,
         {"navy", "Navy", "TRANSPARENT", "buttonface", "#00F", "rgb(0, 0, 255)", "RGB(10,20,30)"},
         {"navyblue", "inherit", "", "#0000"}},
        {"unit", stringIsUnit, {"em", "mm", "PX"}, {"e", "pxx", "%", ""}},
        {"unit sign", stringIsUnitSign, {"+", "-"}, {" +", "+-", ""}},
        {"sign", stringIsSign, {" + ", "-", "\t-\r\n"}, {"+-", "", "x"}},
        {"number",
         stringIsNumber,
         {"0", "-0.5", "+ 5", "12", "+.5", "1e3", " 7 ", "--5", "- 5"},
         {"", "5px", "+", "1,5", "- 5.5"}},
        {"length",
         stringIsLength,
         {"12px", "1.5em", "-2mm", "+0cm", "--5px", "12 px", "12PX"},
         {"px", "5", "1 2px", "12pq", "em12"}},
        {"percentage", stringIsPercentage, {"50%", "url(a%20b.gif)", "%"}, {"", "50"}},
        {"size", stringIsSize, {"21cm 29.7cm"}, {"21cm", "21cm  29.7cm", "21cm 29.7cm 1in", "a b"}},
        {"shape", stringIsShape, {"rect(1px)", "RECT(auto)", "rect"}, {" rect(1px)", "rec", ""}},
        {"url", stringIsUrl, {"url(a.gif)", "url(", "URL(a.gif)"}, {"url", " url(a)", ""}},
        {"counter", stringIsCounter, {"counter(item)", "counters(item)", "COUNTER(x)"}, {"counter", "count(x)"}},
        {"attr", stringIsAttr, {"attr(title)", "attr(x", "ATTR(a)"}, {"attr(", "attr"}},
        {"identifier", stringIsIdentifier, {"first", "left-page", "a1", "-x"}, {"1a", "", "a_b", "a b"}},
        {"CSS identifier",
         stringIsCssIdentifier,
         {"Arial", "-apple-system", "--x", "--1", "my_list", "a\\ b", "\xc3\xa9t\xc3\xa9"},
         {"", "1a", "-1a", "-", "a b", "a!", "a\\", "'a'"}},
        {"system font", stringIsSystemFont, {"Caption", "menu", "STATUSBAR"}, {"caption ", "serif"}},
        {"font size keyword", stringIsFontSizeKeyword, {"xx-small", "Large"}, {"larger", "smaller"}},
        {"font style keyword", stringIsFontStyleKeyword, {"italic", "normal"}, {"bold"}},
        {"font variant keyword", stringIsFontVariantKeyword, {"small-caps"}, {"italic"}},
        {"font weight keyword", stringIsFontWeightKeyword, {"bold", "100", "900"}, {"150", "1000"}},
        {"background attachment", stringIsBackgroundAttachmentKeyword, {"fixed", "scroll"}, {"local"}},
        {"background position", stringIsBackgroundPositionKeyword, {"center", "top"}, {"centre", "middle"}},
        {"background repeat", stringIsBackgroundRepeatKeyword, {"no-repeat", "repeat-x"}, {"space"}},
        {"content keyword", stringIsContentKeyword, {"open-quote", "no-close-quote"}, {"open-quotes", "none"}},
    };
    // A failed sample does not stop the walk, since EXPECT lets the rest run. The message names
    // the row and puts the text in quotes, so that blanks and the empty string can be seen in it.
    for (const auto& c : cases) {
        for (std::string_view text : c.yes)
            EXPECT_TRUE(c.recogniser(text)) << c.name << ": '" << text << "'";
        for (std::string_view text : c.no)
            EXPECT_FALSE(c.recogniser(text)) << c.name << ": '" << text << "'";
    }
}

TEST(ValueRecognisers, StringToUrlWraps)
{
    // The text goes between the brackets as it stands, with no quotes or escapes added, so the
    // blank in "/web/a b.gif" comes through.
    EXPECT_EQ(stringToUrl("a.gif"), "url(a.gif)");
    EXPECT_EQ(stringToUrl("/web/a b.gif"), "url(/web/a b.gif)");
}

} // namespace
