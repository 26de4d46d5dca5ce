#include <gtest/gtest.h>

#include <random>

#include "model/statements/css_selector.h"
#include "model/statements/selector_classifier.h"

using namespace vellicor::statements;

namespace {

// Texts a careless or hostile file can hold: random runs of the signs the classifier looks for,
// quotes and brackets left open, deep nesting and long runs of one sign.
std::vector<std::string> hostileTexts()
{
    std::mt19937 random(20240605);
    const std::string pieces[] = {
        " ", "  ", ".",    "#",        ":",    "::",    ">",    "+",           "~",          "=",      "~=",    ",",
        "[", "]",  "(",    ")",        "\"",   "'",     "\\",   "{",           "}",          "*",      "@page", "P",
        "a", "UL", "row",  "column",   "lang", "hover", "link", "first-child", "first-line", "before", "%",     "2",
        "1", "\t", "\x01", "\xc3\xa9", "/*",   "*/",    "<!--", "-->",         "row[",       "%+",     "@",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);

    std::vector<std::string> texts;
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        texts.push_back(text);
    }
    for (const std::string_view sign : {"+", ">", ",", ":", " ", ".", "#", "[", "]", "\"", "'", "\\", "~="}) {
        std::string run;
        for (int i = 0; i < 20000; ++i)
            run += sign;
        texts.push_back(run);
        texts.push_back("a" + run + "b");
        texts.push_back(".row" + run + ".row");
    }
    std::string nested = "P";
    std::string spaced = "P";
    for (int i = 0; i < 3000; ++i) {
        nested = "a:not(" + nested + ")";
        spaced += " > .row + TD:row[2%+1], P";
    }
    texts.push_back(nested);
    texts.push_back(std::string(5000, '[') + "x" + std::string(5000, ']'));
    texts.push_back(spaced);
    return texts;
}

std::string withoutOuterBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(HostileSelectorTexts, NeverCrashHangOrChangeWhenReadAgain)
{
    for (const std::string& text : hostileTexts()) {
        const auto selector = selectorFromText(text);
        const std::string printed = selector->getValue();
        const std::string joined = [&] {
            std::string out;
            for (const std::string& word : selectorWords(normaliseSelectorText(text)))
                out += (out.empty() ? "" : " ") + word;
            return out;
        }();
        // Printed as read, up to blanks without meaning, or kept whole. Blanks at the end that a
        // string left open holds are the string's.
        if (!joined.empty() && selector->className() != std::string_view("CSS Attribute Selector")) {
            const bool openStringsBlanks = joined.back() == ' ' && printed == text.substr(text.find_first_not_of(' '));
            EXPECT_TRUE(printed == joined || printed == withoutOuterBlanks(text) || openStringsBlanks)
                << "'" << text << "'";
        }
        // What is printed reads back as the same selector.
        const auto again = selectorFromText(printed);
        EXPECT_EQ(again->getValue(), printed) << "'" << text << "'";
        EXPECT_EQ(again->className(), selector->className()) << "'" << text << "'";
        selector->makeExplanation();
    }
}

} // namespace
