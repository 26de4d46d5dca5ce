/*
 * Checks how a CSS value is cut up: into words by splitValueWords, into pieces by
 * splitValueAtCommas, and into a value and its priority by splitPriority. One rule runs through
 * the tests: a separator inside a string or a function does not cut. Word lists are turned into a
 * line of text before they are compared, so that a table row can hold its expected result as a
 * literal.
 */
#include <gtest/gtest.h>

#include "model/values/value_words.h"

using namespace vellicor::values;

namespace {

// Writes the words one after another in brackets: the kind, then "open" if the word was never
// closed, then its text. So "attr(x" reads as [function open attr(x].
std::string describe(const std::vector<ValueWord>& words)
{
    std::string out;
    for (const ValueWord& word : words) {
        // Indexed by the number of the kind, so these names must stay in the order of the
        // enumerators, and a kind numbered above 3 would read past the array.
        const char* kinds[] = {"plain", "string", "function", "comma"};
        out += std::string("[") + kinds[static_cast<int>(word.kind)] + (word.closed ? "" : " open") + " " + word.text +
               "]";
    }
    return out;
}

TEST(ValueWords, StringsAndFunctionsStayWhole)
{
    struct Case {
        std::string_view text, words;
    };
    const Case cases[] = {
        {"", ""},
        {"  a \t b\r\n", "[plain a][plain b]"},
        {"\"a  b\" x", "[string \"a  b\"][plain x]"},
        {"'it''s'", "[string 'it'][string 's']"},
        {"\"a\\\" b\" 'c\"d'", "[string \"a\\\" b\"][string 'c\"d']"},
        {"url(\"a b.png\") 2px", "[function url(\"a b.png\")][plain 2px]"},
        {"1px rgb(0, 0, 0),2px", "[plain 1px][function rgb(0, 0, 0)][comma ,][plain 2px]"},
        {"\"a\"attr(x)b", "[string \"a\"][function attr(x)][plain b]"},
        {"f(a(b) \")\") d", "[function f(a(b) \")\")][plain d]"},
        {"counters(item, \".\") \" \"", "[function counters(item, \".\")][string \" \"]"},
        {"a\\ b c", "[plain a\\ b][plain c]"},
        {"\"open to the end", "[string open \"open to the end]"},
        {"attr(x", "[function open attr(x]"},
        {"«»", "[plain «»]"},
        // Strings, escapes, comments and brackets are what the syntax layer says: a hexadecimal escape
        // takes its blank ("\31 0" is the name "10"), a line end ends a string, an unquoted url's
        // quote opens nothing, a comment is whole, and form feed is white space.
        {"\\31 0 x", "[plain \\31 0][plain x]"},
        {"a\\31\r\nb c", "[plain a\\31\r\nb][plain c]"},
        {"\"a\nb\" c", "[string open \"a][plain b][string open \" c]"},
        {"\"a\\\r\nb\" c", "[string \"a\\\r\nb\"][plain c]"},
        {"url(it's.png) x", "[function url(it's.png)][plain x]"},
        {"f([)]) x", "[function f([)])][plain x]"},
        {"a/* b, c */d e", "[plain a/* b, c */d][plain e]"},
        {"a\fb", "[plain a][plain b]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(splitValueWords(c.text)), c.words) << c.text;
}

TEST(ValueWords, FunctionCallsByName)
{
    // The size is tested first, which keeps front() off an empty list and refuses a text where the
    // call is only one word of several.
    const auto isUrl = [](std::string_view text) {
        const std::vector<ValueWord> words = splitValueWords(text);
        return words.size() == 1 && isFunctionCall(words.front(), "url");
    };
    for (std::string_view text : {"url(a.png)", "URL( \"a b.png\" )", "url()"})
        EXPECT_TRUE(isUrl(text)) << text;
    // Near misses: a call left open, names that are longer or shorter, a bare name, a string that
    // holds a call, and a call inside another function.
    for (std::string_view text : {"url(a.png", "urlx(a.png)", "ur(a)", "url", "\"url(a)\"", "u(url(a))"})
        EXPECT_FALSE(isUrl(text)) << text;
}

TEST(ValueWords, PiecesBetweenCommas)
{
    using Pieces = std::vector<std::string>;
    // No text still gives one piece, an empty one, and so does the nothing after the comma in "a,
    // ".
    EXPECT_EQ(splitValueAtCommas(""), Pieces{""});
    // White space between words comes out as one blank, whether it was two blanks or a tab.
    EXPECT_EQ(splitValueAtCommas("1px  1px red,2px 2px\tblue"), (Pieces{"1px 1px red", "2px 2px blue"}));
    EXPECT_EQ(splitValueAtCommas("1px 1px rgb(0, 0, 0), none"), (Pieces{"1px 1px rgb(0, 0, 0)", "none"}));
    EXPECT_EQ(splitValueAtCommas("a, "), (Pieces{"a", ""}));
    EXPECT_EQ(splitValueAtCommas("\"x, y\""), Pieces{"\"x, y\""});
    EXPECT_EQ(splitValueAtCommas("a /* b, c */, d"), (Pieces{"a /* b, c */", "d"}));
}

TEST(ValueWords, PriorityAtTheEnd)
{
    struct Case {
        std::string_view text, value, priority;
    };
    // The priority comes back as written, so "! IMPORTANT" keeps its blank and its capitals; the
    // blanks around value and priority are dropped. A text with no priority gives an empty one,
    // and "!ie" stays part of the value.
    const Case cases[] = {
        {"none !important", "none", "!important"},
        {"1px 1px red ! IMPORTANT ", "1px 1px red", "! IMPORTANT"},
        {"\"!\" \"a!b\" !important", "\"!\" \"a!b\"", "!important"},
        {"url(a!important)", "url(a!important)", ""},
        {"red !ie", "red !ie", ""},
        {" red ", "red", ""},
        {"!important", "", "!important"},
        {"x\\!important", "x\\!important", ""},
    };
    for (const Case& c : cases) {
        const PrioritisedValue split = splitPriority(c.text);
        EXPECT_EQ(split.value, c.value) << c.text;
        EXPECT_EQ(split.priority, c.priority) << c.text;
    }
}

} // namespace
