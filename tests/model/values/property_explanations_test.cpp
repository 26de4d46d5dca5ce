#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/values/property_explanations.h"

using namespace vellicor::values;

namespace {

TEST(PropertyExplanations, TheShippedListHasEveryKeyInButtonOrder)
{
    // The keys the explanation buttons pass, repeats included; only the first of a key is found.
    const std::vector<std::string> expected = {"color",
                                               "font-style",
                                               "font-weight",
                                               "font-variant",
                                               "font-size",
                                               "text-decoration",
                                               "text-transform",
                                               "font",
                                               "letter-spacing",
                                               "word-spacing",
                                               "line-height",
                                               "vertical-align",
                                               "text-indent",
                                               "text-align",
                                               "background-color",
                                               "background-image",
                                               "background-repeat",
                                               "background-attachment",
                                               "background-position",
                                               "border-width",
                                               "border-style",
                                               "border-color",
                                               "border-top-style",
                                               "border-top-width",
                                               "border-top-color",
                                               "border-left-style",
                                               "border-left-width",
                                               "border-left-color",
                                               "border-bottom-style",
                                               "border-bottom-width",
                                               "border-bottom-color",
                                               "border-right-style",
                                               "border-right-width",
                                               "border-right-color",
                                               "margin",
                                               "margin-top",
                                               "margin-left",
                                               "margin-bottom",
                                               "margin-right",
                                               "padding",
                                               "padding-top",
                                               "padding-left",
                                               "padding-bottom",
                                               "padding-right",
                                               "position",
                                               "top",
                                               "left",
                                               "bottom",
                                               "right",
                                               "height",
                                               "width",
                                               "min-width",
                                               "max-width",
                                               "z-index",
                                               "visibility",
                                               "overflow",
                                               "float",
                                               "clear",
                                               "display",
                                               "whitespace",
                                               "list-style-type",
                                               "list-style-image",
                                               "list-style-position",
                                               "cursor",
                                               "font-size-adjust",
                                               "text-shadow",
                                               "row-span",
                                               "column-span",
                                               "border-collapse",
                                               "table-layout",
                                               "size",
                                               "marks",
                                               "page-break-before",
                                               "page-break-after",
                                               "page-break-inside",
                                               "orphans",
                                               "widows",
                                               "print margin",
                                               "print margin-top",
                                               "print margin-bottom",
                                               "print margin-left",
                                               "print margin-right",
                                               "page",
                                               "outline-color",
                                               "outline-style",
                                               "outline-width",
                                               "content",
                                               "quotes",
                                               "counter-reset",
                                               "counter-increment",
                                               "font-stretch",
                                               "marker-offset",
                                               "clip",
                                               "min-width",
                                               "max-width",
                                               "direction",
                                               "bidi"};
    ASSERT_EQ(expected.size(), 97u);

    std::vector<std::string> keys;
    for (const auto& [key, text] : getPropertyExplanations()) {
        keys.push_back(key);
        for (const char* section : {"What it does", "Possible Values", "Default Values"})
            EXPECT_NE(text.find(section), std::string::npos) << key << " lacks " << section;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool bareLineFeed = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
            const bool bareReturn = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
            EXPECT_FALSE(bareLineFeed || bareReturn) << key << " has a line end other than CR LF at " << i;
        }
        EXPECT_TRUE(text.starts_with("What it does\r\n")) << key;
        EXPECT_FALSE(text.ends_with("\r\n")) << key;
    }
    EXPECT_EQ(keys, expected);
}

TEST(PropertyExplanations, TheFirstEntryOfAKeyIsFoundByExactKey)
{
    const auto& all = getPropertyExplanations();
    EXPECT_EQ(getPropertyExplanation("color"), all.front());
    EXPECT_EQ(getPropertyExplanation("bidi"), all.back());
    // min-width stands twice; the second entry is never found.
    EXPECT_EQ(getPropertyExplanation("min-width"), all[51]);
    EXPECT_NE(all[51].second, all[93].second);
    EXPECT_EQ(all[93].first, "min-width");

    for (const char* missing : {"Color", "color ", "", "white-space", "print-margin", "unicode-bidi"})
        EXPECT_EQ(getPropertyExplanation(missing), PropertyExplanation("", "")) << missing;
}

TEST(PropertyExplanations, ReadingJoinsLinesWithCrLfAndDropsSeparatingBlankLines)
{
    const auto read = readPropertyExplanations("# a comment\n\n== a\nWhat it does\nOne.\n\nTwo.\n\n\n== b c\n\nText\n"
                                               "== a\nAgain\n");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], PropertyExplanation("a", "What it does\r\nOne.\r\n\r\nTwo."));
    EXPECT_EQ(read[1], PropertyExplanation("b c", "Text"));
    EXPECT_EQ(read[2], PropertyExplanation("a", "Again"));
    EXPECT_TRUE(readPropertyExplanations("").empty());
}

TEST(PropertyExplanations, MalformedDataIsRefusedNamingItsFault)
{
    struct Case {
        const char* data;
        const char* fault;
    };
    const Case cases[] = {
        {"stray text\n== a\nText\n", "text before the first entry on line 1"},
        {"== a\nText\n== \nMore\n", "an empty or padded key on line 3"},
        {"== a \nText\n", "an empty or padded key on line 1"},
        {"== a\nText\n== b\n\n\n== c\nText\n", "an entry without text on line 3"},
        {"== a\n", "an entry without text on line 1"},
        {"== a\r\nText\r\n", "a carriage return on line 1"},
    };
    for (const auto& c : cases) {
        try {
            (void)readPropertyExplanations(c.data);
            ADD_FAILURE() << "read: " << c.data;
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.fault), std::string::npos) << refused.what();
        }
    }
}

} // namespace
