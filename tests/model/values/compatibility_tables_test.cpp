/*
 * Pins down the CSS compatibility tables kept for CSS1, IE 3.0, IE 4.0 and NS 4.0. One group of
 * functions lists a table's keys in row order, repeats included. The lookup takes a table's name
 * and a key, and gives the key and text of one row, or an empty result when nothing matches. The
 * first test fixes sizes, order and repeats, and the second relies on those repeats to show which
 * row a lookup picks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/values/compatibility_tables.h"

using namespace vellicor::values;

namespace {

TEST(CompatabilityTables, KeysInTableOrder)
{
    const auto css1 = getCss1CompatabilityProblemProperties();
    const auto ie = getIe40CompatabilityProblemProperties();
    const auto ns = getNs40CompatabilityProblemProperties();
    EXPECT_EQ(css1.size(), 47u);
    EXPECT_EQ(ie.size(), 79u);
    EXPECT_EQ(ns.size(), 91u);
    EXPECT_EQ(css1.front(), "Pseudo Class Selector");
    EXPECT_EQ(css1.back(), "print-margin");
    EXPECT_EQ(ie.front(), "@import");
    // Positions inside the list are checked as well as its ends, so a row moved within the table
    // fails even when the size stays the same.
    EXPECT_EQ(ie[38], "white-space");
    EXPECT_EQ(ns[49], "list-style-position");
    EXPECT_EQ(ns.back(), "print-margin");
    EXPECT_TRUE(getIe30CompatabilityProblemProperties().empty());

    // Repeated keys stay in the list, one entry per row; merging them would change the sizes
    // above.
    EXPECT_EQ(std::count(ie.begin(), ie.end(), "display"), 2);
    for (std::string_view twice : {"@media Rule", "Pseudo Element Selector", "display"})
        EXPECT_EQ(std::count(ns.begin(), ns.end(), twice), 2) << twice;
    // CSS1 warns about CSS2 features only, plus the CSS2 values of display and font.
    EXPECT_TRUE(std::count(css1.begin(), css1.end(), "font"));
    EXPECT_FALSE(std::count(css1.begin(), css1.end(), "color"));
}

TEST(CompatabilityTables, WarningIsTheFirstRowOfTheKey)
{
    const auto ieDisplay = getCompatabilityWarning("IE4.0", "display");
    ASSERT_TRUE(ieDisplay);
    EXPECT_EQ(ieDisplay->key, "display");
    // Only the first 80 characters are compared, which is why the expected text stops inside a
    // word.
    EXPECT_EQ(ieDisplay->text.substr(0, 80),
              "IE 4.0x for Windows and Macintosh and 4.5 for Macintosh support only the value o");

    const auto nsPseudo = getCompatabilityWarning("NS4.0", "Pseudo Element Selector");
    ASSERT_TRUE(nsPseudo);
    EXPECT_EQ(nsPseudo->text, "Navigator 4.0x and 4.5 for Macintosh and Windows does not support the "
                              "'first-line', 'first-letter', 'before' and 'after' selectors.");

    const auto row = getCompatabilityWarning("NS4.0", "row-span");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, "row span is part of the CSS2 recommendation, and is not supported by Netscape "
                         "Navigator 4.");
    EXPECT_EQ(getCompatabilityWarning("IE4.0", "clip")->text,
              "clip is not supported  by IE 4.0, 4.5 and 5.0 for Macintosh and Windows.");
    // The key the Printing page asks for, as in the other tables.
    EXPECT_EQ(getCompatabilityWarning("CSS1", "print-margin-right")->text,
              "print-margin-right is part of the CSS2 recommendation, and is not part of CSS1.");

    // A lookup without a match gives an empty result. Keys and table names must match exactly: a
    // blank for a hyphen, "ie4.0" or "Display" finds nothing, and the IE 3.0 table has no rows to
    // find.
    EXPECT_FALSE(getCompatabilityWarning("CSS1", "print margin-left"));
    EXPECT_FALSE(getCompatabilityWarning("IE3.0", "display"));
    EXPECT_FALSE(getCompatabilityWarning("ie4.0", "display"));
    EXPECT_FALSE(getCompatabilityWarning("IE4.0", "Display"));
    EXPECT_FALSE(getCompatabilityWarning("CSS1", "color"));
}

} // namespace
