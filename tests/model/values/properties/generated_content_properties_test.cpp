/*
 * Checks how the values of content, quotes, the counter properties and marker-offset are split,
 * held and printed. Two tests call the free functions contentStringToList and parseCounterValue on
 * bare value texts. Two more take a property from makeProperty, set it the way a view does, and
 * then compare the stored value, the printed text and refusedSomething(). The last test gives
 * whole declarations to expectReadsAndPrints. The two ways in treat the same words differently: a
 * setter turns content's none into a string, while reading keeps it as written under the generic
 * class.
 */
#include <gtest/gtest.h>

#include "model/values/properties/generated_content_properties.h"
#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

using Items = std::vector<std::string>;

// The items are pieces of the input text, not converted values: quotes, escapes and arguments stay
// in them, and just the blanks between items go. A blank inside quotes or brackets does not end an
// item, so counters(item, ".") " " gives two items, the second a quoted blank. Empty text gives an
// empty list, while "" gives one item of two quote characters.
TEST(ContentStringToList, ItemsAsTheTabsReadThem)
{
    struct Case {
        std::string_view text;
        Items items;
    };
    const Case cases[] = {
        {"\"a\" \"b\" url(x.gif) counter(c) open-quote attr(title)",
         {"\"a\"", "\"b\"", "url(x.gif)", "counter(c)", "open-quote", "attr(title)"}},
        // Strings are read whole, whatever their quotes and blanks.
        {"\"a\"  \"b\"", {"\"a\"", "\"b\""}},
        {"'a' 'b'", {"'a'", "'b'"}},
        {"\"a  b\"", {"\"a  b\""}},
        {"\"\"", {"\"\""}},
        {"\"\\201C\" \"say \\\"hi\\\"\"", {"\"\\201C\"", "\"say \\\"hi\\\"\""}},
        {"\"open-quote\"", {"\"open-quote\""}},
        {"\" (\" attr(href) \")\"", {"\" (\"", "attr(href)", "\")\""}},
        {"counters(item, \".\") \" \"", {"counters(item, \".\")", "\" \""}},
        {"no-open-quote NO-CLOSE-QUOTE", {"no-open-quote", "NO-CLOSE-QUOTE"}},
        // Any other word stays the word it was.
        {"red", {"red"}},
        {"open-quotes", {"open-quotes"}},
        {"none", {"none"}},
        {"normal \"a\"", {"normal", "\"a\""}},
        {"", {}},
    };
    // All rows share this one assertion, so the text is streamed to tell which row failed.
    // EXPECT_EQ lets the remaining rows run after a failure.
    for (const auto& c : cases)
        EXPECT_EQ(contentStringToList(c.text), c.items) << c.text;
}

TEST(ContentProperty, HoldsItemsAsTextsAndUnits)
{
    auto content = makeProperty("CSS Content Property");
    // A fatal check, because the next line goes through the pointer.
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getValue(), "content: ");

    // Four items, two of them converted: url(x.gif) is held as a URL, and the string "50%" as a
    // percentage although it was written in quotes. "a" and counter(c) stay plain texts, the
    // former with its quotes. Printing must still give "50%" its quotes back, as the getValue
    // check below shows.
    content->setValue("\"a\" url(x.gif) \"50%\" counter(c)");
    const Value value = storedValue(*content);
    ASSERT_TRUE(value.isList());
    // The size check is fatal too: indexing a shorter list below would be undefined behaviour.
    ASSERT_EQ(value.asList().size(), 4u);
    EXPECT_EQ(value.asList()[0], Value("\"a\""));
    EXPECT_EQ(value.asList()[1].className(), "CSS URL");
    EXPECT_EQ(value.asList()[2].className(), "CSS Percentage");
    EXPECT_EQ(value.asList()[3], Value("counter(c)"));
    EXPECT_EQ(content->getValue(), "content: \"a\" url(x.gif) \"50%\" counter(c)");
    EXPECT_FALSE(content->refusedSomething());

    // A lone inherit is stored as a plain text, not as a list of one item.
    content->setValue("inherit");
    EXPECT_EQ(storedValue(*content), Value("inherit"));

    // A view's word is made a string, as the tab offers it; reading a file would keep the word.
    content->setValue("none");
    EXPECT_EQ(content->getValue(), "content: \"none\"");
    EXPECT_TRUE(content->refusedSomething());
    // A clone has to carry the replaced value, quotes included, and not the word that was first
    // set.
    EXPECT_EQ(content->clone()->getValue(), "content: \"none\"");
}

// Follows quotes through both setters. The stored form is a list of pairs whose texts have lost
// their outer quotes, and printing puts double quotes around each text again, whichever kind was
// written.
TEST(QuotesProperty, PairsOfStrings)
{
    auto quotes = makeProperty("CSS Quotes Property");
    // Four strings in both quote styles make two pairs. In the second pair '"' is held as \" and
    // "'" as a bare single quote, so the printed text reads "\"" "'".
    quotes->setValue("\"«\" \"»\" '\"' \"'\"");
    const Value pairs = quotes->getStringValue();
    ASSERT_TRUE(pairs.isList());
    ASSERT_EQ(pairs.asList().size(), 2u);
    EXPECT_EQ(pairs.asList()[0], Value(std::vector<Value>{Value("«"), Value("»")}));
    // A double quote inside a single-quoted string is held as written inside a double-quoted one.
    EXPECT_EQ(pairs.asList()[1], Value(std::vector<Value>{Value("\\\""), Value("'")}));
    EXPECT_EQ(quotes->getValue(), "quotes: \"«\" \"»\" \"\\\"\" \"'\"");
    EXPECT_FALSE(quotes->refusedSomething());

    // Three strings make one pair; the third is dropped, and that is a loss.
    quotes->setValue("\"a\" \"b\" \"c\"");
    // Setting cuts the list to whole pairs, but the same three strings read from a style sheet
    // stay complete under the generic class, as the table of declarations further down expects.
    EXPECT_EQ(quotes->getValue(), "quotes: \"a\" \"b\"");
    EXPECT_TRUE(quotes->refusedSomething());

    // Texts a view gives are put in double quotes, a bare double quote escaped.
    quotes->setConvertedValue(Value(std::vector<Value>{Value(std::vector<Value>{Value("<<"), Value("say \"x")})}));
    EXPECT_EQ(quotes->getValue(), "quotes: \"<<\" \"say \\\"x\"");
    // The flag was true after the three strings, so it speaks of the latest value set and has to
    // be cleared by each setter used here.
    EXPECT_FALSE(quotes->refusedSomething());
}

// An entry is a list of a name and, where one follows, its number. A name followed by another name
// has one element, but a name that ends the text gets an empty second element: a b gives {a} and
// {b, ""}. A lone none or Inherit and the empty text come back as plain texts, with their case
// kept.
TEST(ParseCounterValue, EntriesOfNamesAndNumbers)
{
    using V = std::vector<Value>;
    struct Case {
        std::string_view text;
        Value entries;
    };
    // Names are not judged at this stage: in 1 a the 1 becomes an entry of its own. Turning such
    // text away is left to reading, where counter-reset: 1 item ends up generic.
    const Case cases[] = {
        {"a 1 b c 2", V{Value(V{"a", "1"}), Value(V{"b"}), Value(V{"c", "2"})}},
        {"a b", V{Value(V{"a"}), Value(V{"b", ""})}},
        {"a   -1", V{Value(V{"a", "-1"})}},
        {"1 a", V{Value(V{"1"}), Value(V{"a", ""})}},
        {"item", V{Value(V{"item", ""})}},
        {"none", Value("none")},
        {"Inherit", Value("Inherit")},
        {"", Value("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCounterValue(c.text), c.entries) << c.text;
}

// Rows give a declaration, the class it must be read as and the text it must print. The rows
// marked generic expect their text back unchanged, so a value that is not understood loses
// nothing.
TEST(GeneratedContentProperties, ReadFromStyleSheets)
{
    // Where a specific class is expected, the printed text may differ from the input in spacing:
    // counter-increment: a 2  b comes back with single blanks. Quote style depends on the
    // property: content keeps '' as written, while quotes prints '<' '>' in double quotes.
    const ReadCase cases[] = {
        {"content: \"a  b\"", "CSS Content Property", "content: \"a  b\""},
        {"content: \"\"", "CSS Content Property", "content: \"\""},
        {"content: ''", "CSS Content Property", "content: ''"},
        {"content: \"\\2014 \\00A0\"", "CSS Content Property", "content: \"\\2014 \\00A0\""},
        {"content: \" (\" attr(href) \")\"", "CSS Content Property", "content: \" (\" attr(href) \")\""},
        {"content: counter(item) \". \"", "CSS Content Property", "content: counter(item) \". \""},
        {"content:\"a\"   open-quote", "CSS Content Property", "content: \"a\" open-quote"},
        {"content: url(\"a b.png\")", "CSS Content Property", "content: url(\"a b.png\")"},
        {"content: inherit", "CSS Content Property", "content: inherit"},
        {"content: \"open-quote\"", "CSS Content Property", "content: \"open-quote\""},
        // Words CSS2 does not make strings of are kept as written.
        {"content: none", generic, "content: none"},
        {"content: normal", generic, "content: normal"},
        {"content: \"\" !important", generic, "content: \"\" !important"},
        {"content: \"x\" / \"alt\"", generic, "content: \"x\" / \"alt\""},
        // Only a closed string or call is an item: what merely begins like one is kept as written.
        {"content: URL(a.png) COUNTER(c)", "CSS Content Property", "content: URL(a.png) COUNTER(c)"},
        {"content: urla", generic, "content: urla"},
        {"content: urlx(a.png)", generic, "content: urlx(a.png)"},
        {"content: attr(title", generic, "content: attr(title"},
        {"content: \"open", generic, "content: \"open"},
        {"quotes: \"« \" \" »\"", "CSS Quotes Property", "quotes: \"« \" \" »\""},
        {"quotes: \"\\201C\" \"\\201D\" \"\\2018\" \"\\2019\"", "CSS Quotes Property",
         "quotes: \"\\201C\" \"\\201D\" \"\\2018\" \"\\2019\""},
        {"quotes: '<' '>'", "CSS Quotes Property", "quotes: \"<\" \">\""},
        {"quotes: none", "CSS Quotes Property", "quotes: none"},
        {"quotes: \"a\" \"b\" \"c\"", generic, "quotes: \"a\" \"b\" \"c\""},
        {"quotes: none none", generic, "quotes: none none"},
        {"quotes: \"a\" \"b", generic, "quotes: \"a\" \"b"},
        {"counter-reset: item", "CSS Counter Reset Property", "counter-reset: item"},
        {"counter-reset: item 0", "CSS Counter Reset Property", "counter-reset: item 0"},
        {"counter-increment: a 2  b", "CSS Counter Increment Property", "counter-increment: a 2 b"},
        {"counter-increment: none", "CSS Counter Increment Property", "counter-increment: none"},
        {"counter-reset: my_list -1 other", "CSS Counter Reset Property", "counter-reset: my_list -1 other"},
        // A name that is no identifier, or a number that is no integer, is no counter CSS reads.
        {"counter-reset: item !important", generic, "counter-reset: item !important"},
        {"counter-reset: 1 item", generic, "counter-reset: 1 item"},
        {"counter-increment: item 1.5", generic, "counter-increment: item 1.5"},
        {"counter-increment: item --2", generic, "counter-increment: item --2"},
        {"counter-reset: none item", generic, "counter-reset: none item"},
        {"marker-offset: 1.5em", "CSS Marker Offset Property", "marker-offset: 1.5em"},
        {"marker-offset: auto", "CSS Marker Offset Property", "marker-offset: auto"},
        {"marker-offset: 0", "CSS Marker Offset Property", "marker-offset: 0"},
        {"marker-offset: 10%", generic, "marker-offset: 10%"},
    };
    expectReadsAndPrints(cases);
}

} // namespace
