/*
 * Feeds random and very long values to seven properties and checks that printing settles at once:
 * a declaration is parsed, printed and parsed again, and the second property must have the same
 * text and class as the first. hostileValues supplies 3006 values, which makes 21042 declarations.
 * For content held as items, the words are also compared with the input.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/text_routines.h"
#include "model/values/css_property.h"
#include "model/values/value_words.h"

using namespace vellicor::values;

namespace {

// Values a careless or hostile file can give the properties that read lists of strings, functions
// and commas: quotes and brackets left open, escapes at the end, runs of separators.
std::vector<std::string> hostileValues()
{
    // The fixed seed gives the same engine output on every run, so a failure can be repeated. The
    // distributions may still map it differently under another standard library.
    std::mt19937 random(20240611);
    const std::string pieces[] = {
        " ",        "  ",     "\t",         "\"",      "'",          "\\",           "(",     ")",        ",",
        ", ",       "a",      "none",       "inherit", "open-quote", "url(",         "attr(", "counter(", "counters(",
        "1px",      "0",      "-2em",       "red",     "#000",       "rgb(0, 0, 0)", "%",     "crop",     "auto",
        "\xc2\xab", "\\201C", "!important", "/*",      "2",          "url(a b)",     ";",     "\x01",     "rect(",
    };
    // Both bounds are inclusive, hence the - 1; without it pick could index one past the last
    // piece.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    std::vector<std::string> values;
    for (int i = 0; i < 3000; ++i) {
        // A length of 0 leaves the value empty, so declarations with nothing after the colon can
        // be among the cases.
        std::string value;
        for (int n = length(random); n > 0; --n)
            value += pieces[pick(random)];
        values.push_back(value);
    }
    // Runs of 20000 equal signs go far beyond what 24 pieces can build, such as brackets opened
    // 20000 times and never closed.
    for (const std::string_view sign : {"\"", "(", ",", "\\", " ", "'"})
        values.push_back(std::string(20000, sign.front()));
    return values;
}

std::vector<std::string> wordTexts(std::string_view text)
{
    std::vector<std::string> texts;
    for (const ValueWord& word : splitValueWords(text))
        texts.push_back(word.text);
    return texts;
}

TEST(HostileCss2Values, ReadAndPrintedAgainTheSame)
{
    const std::string_view names[] = {"content", "quotes", "counter-reset", "text-shadow", "marks", "page", "cursor"};
    for (const std::string& value : hostileValues()) {
        for (const std::string_view name : names) {
            const std::string text = std::string(name) + ": " + value;
            const auto property = CssProperty::parse(text);
            ASSERT_TRUE(property);
            // The first print may differ from the input in spacing or quotes, so the check below
            // compares two prints and not the print with the text.
            const std::string printed = property->getValue();
            const auto again = CssProperty::parse(printed);
            ASSERT_TRUE(again) << text;
            EXPECT_EQ(again->getValue(), printed) << text;
            // Equal text is not enough, since the printed form could be read as another class and
            // still print alike.
            EXPECT_EQ(again->className(), property->className()) << text;
            // Content items are kept as written: only the white space between them changes.
            if (name == "content" && property->className() == std::string_view("CSS Content Property")) {
                // Both sides still hold the name and colon. Trailing white space is stripped from
                // the input first, since a random value may end in blanks.
                EXPECT_EQ(wordTexts(printed), wordTexts(vellicor::foundation::stripTrailingWhitespace(text))) << text;
            }
        }
    }
}

} // namespace
