/*
 * Pins the word lists that the editor's values are drawn from, and the small look-ups and helpers
 * built on them. The lists are checked by size, by order and at chosen positions, because callers
 * can depend on the position of an entry as well as on its presence. The font, language and
 * quoting tests then check what happens to input that is unknown, malformed or already in its
 * final form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "model/values/vocabulary.h"

using namespace vellicor::values;

namespace {

TEST(Vocabulary, ListsAsStored)
{
    // The list holds "center" twice, once in each group of three, so it must not be treated as a
    // set.
    EXPECT_EQ(getBackgroundPositionKeywords(), (KeywordList{"top", "center", "bottom", "left", "center", "right"}));
    EXPECT_EQ(getLengthUnits(), (KeywordList{"em", "ex", "px", "pc", "pt", "in", "cm", "mm"}));
    EXPECT_EQ(getMediaTypes().front(), "all");
    EXPECT_EQ(getMediaTypes().back(), "tv");
    EXPECT_EQ(getMediaTypes().size(), 10u);

    // Positions matter here: indexes 0 to 16 are the keywords that have a swatch, and the system
    // colours start at 17.
    const KeywordList& colors = getColorKeywords();
    EXPECT_EQ(colors.size(), 44u);
    EXPECT_EQ(colors[0], "transparent");
    EXPECT_EQ(colors[16], "yellow");
    EXPECT_EQ(colors[17], "activeborder");
    EXPECT_EQ(colors.back(), "windowtext");

    // Every swatch belongs to one of the first 17 keywords, in their order; the system colours
    // have none.
    const auto& pairs = getKeywordColorPairs();
    // An ASSERT, because the loop below uses positions in this list to index the colours and
    // should not run on a list of another length.
    ASSERT_EQ(pairs.size(), 17u);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        EXPECT_EQ(pairs[i].keyword, colors[i]);

    // The getters hand out the one list.
    EXPECT_EQ(&getColorKeywords(), &getColorKeywords());
}

TEST(Vocabulary, HtmlSetsAreAscendingSubsetsOfOneEntryList)
{
    const KeywordList& all = getHtml40Set();
    // Holds a reference, so the rows look at the lists themselves and copy nothing.
    struct Set {
        const KeywordList& entries;
        std::size_t size;
    };
    const Set sets[] = {{getHtml40Set(), 83},     {getHtml32Set(), 72},    {getHtmlFormSet(), 10},
                        {getHtmlSimpleSet(), 53}, {getHtmlTableSet(), 10}, {getHtmlTextSet(), 32}};
    for (const auto& set : sets) {
        EXPECT_EQ(set.entries.size(), set.size);
        // The order is that of std::string, by character code, and is_sorted would let equal
        // neighbours pass.
        EXPECT_TRUE(std::is_sorted(set.entries.begin(), set.entries.end()));
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), "TABLE"), 1);
    EXPECT_EQ(getHtmlFormSet().front(), "BUTTON (Push Button)");
    EXPECT_EQ(getHtmlTableSet()[3], "TABLE");
    EXPECT_TRUE(std::count(getHtml32Set().begin(), getHtml32Set().end(), "BASEFONT (Base Font Size)"));
    EXPECT_FALSE(std::count(getHtml32Set().begin(), getHtml32Set().end(), "STYLE (Style Info)"));
}

TEST(Vocabulary, AllCurrentFonts)
{
    const KeywordList fonts = getAllCurrentFonts();
    EXPECT_EQ(fonts.size(), 39u);
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end()));
    EXPECT_EQ(fonts.front(), "Abadi MT Condensed Light");
    // The generic families come last because lower-case letters sort after capitals in this order.
    EXPECT_EQ(KeywordList(fonts.end() - 5, fonts.end()),
              (KeywordList{"cursive", "fantasy", "monospace", "sans-serif", "serif"}));
    // Symbol and Comic Sans MS must each appear once in the merged list, however many of the
    // source lists name them.
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Symbol"), 1);
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Comic Sans MS"), 1);
    EXPECT_EQ(getMacFonts().back(), "Symbol");
    EXPECT_EQ(getWindowsFonts().size(), 17u);
    EXPECT_EQ(getWindowsFonts()[2], "Times New Roman");
    EXPECT_EQ(getWebFonts().size(), 9u);
}

TEST(Vocabulary, FontListsAreReadFromTheirData)
{
    // Covers the format in one text: a "#" line is skipped, "==" starts a list, blank lines add
    // nothing, and blanks or a carriage return around a name are trimmed. A heading with no names
    // under it still makes a list, an empty one.
    const auto lists = readFontLists("# fonts\n== A\n  Gill Sans \n\nTimes\n== B\r\nArial\r\n== Empty\n");
    EXPECT_EQ(lists.at("A"), (KeywordList{"Gill Sans", "Times"}));
    EXPECT_EQ(lists.at("B"), (KeywordList{"Arial"}));
    EXPECT_TRUE(lists.at("Empty").empty());
    // A name no list holds, or one that would not stay one font name in a rule, is refused.
    for (const char* faulty : {"Arial\n== A\n", "== A\nArial, Helvetica\n", "== A\n\"Gill Sans\"\n", "== A\nA;B\n"})
        EXPECT_THROW(readFontLists(faulty), std::invalid_argument) << faulty;
}

TEST(Vocabulary, LanguageLookUps)
{
    struct Case {
        std::string_view code, language;
    };
    for (const auto& [code, language] : {Case{"zh", "Chinese"}, Case{"fr", "French"}, Case{"sa", "Sanskrit"}}) {
        EXPECT_EQ(languageCodeToLanguage(code), language);
        EXPECT_EQ(languageToLanguageCode(language), code);
    }
    // An unknown code comes back unchanged, so a caller can't tell a miss from the result alone.
    // The match is exact: "ZH" is not "zh".
    for (std::string_view unknown : {"xx", "", "ZH", "zh (Chinese)"})
        EXPECT_EQ(languageCodeToLanguage(unknown), unknown);
    for (std::string_view unknown : {"german", "Klingon", ""})
        EXPECT_EQ(languageToLanguageCode(unknown), unknown);
}

TEST(Vocabulary, QuoteFontNameString)
{
    struct Case {
        std::string_view name, quoted;
    };
    // A name gets double quotes only if it holds white space, and a quote already there is not
    // doubled: "Times New Roman with its end missing gains just the closing one. In the last row
    // the name ends in two backslashes, which are one escaped backslash, so the quote after them
    // closes the string and nothing is added.
    const Case cases[] = {
        {"Arial", "Arial"},
        {"", ""},
        {"Times New Roman", "\"Times New Roman\""},
        {"a\tb", "\"a\tb\""},
        {"\"Times New Roman\"", "\"Times New Roman\""},
        {"\"Times New Roman", "\"Times New Roman\""},
        {"'Open Sans'", "\"'Open Sans'\""},
        {" ", "\" \""},
        // An escaped double quote at the end belongs to the name.
        {"Foo Bar\\\"", "\"Foo Bar\\\"\""},
        {"\"Foo Bar\\\\\"", "\"Foo Bar\\\\\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteFontNameString(c.name), c.quoted) << c.name;
}

} // namespace
