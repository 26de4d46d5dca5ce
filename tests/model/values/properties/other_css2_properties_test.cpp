/*
 * Covers text direction, font stretch, width limits, table and cursor properties from two
 * directions. The first test reads declarations and expects either the property's own class or the
 * generic one that keeps the text. The second makes properties by class name, sets a word they do
 * not admit and looks at what takes its place. The two sets of admitted values need not agree:
 * none is the default for a refused max-width, yet max-width: none is read as generic.
 */
#include <gtest/gtest.h>

#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(OtherCss2Properties, ReadFromStyleSheets)
{
    // An accepted keyword list can be narrower than CSS itself, as with column-span: all or
    // cursor: not-allowed, and such values keep their text under the generic class. An empty
    // max-width still gets its own class. Cursor lists are printed with one comma and one blank
    // between entries, however they were spaced, and the quotes in url("b c.cur") survive. A word
    // refused alone, such as progress, is refused at the end of a list as well.
    const ReadCase cases[] = {
        {"unicode-bidi: embed", "CSS Bidi Property", "unicode-bidi: embed"},
        {"unicode-bidi: isolate", generic, "unicode-bidi: isolate"},
        {"direction: rtl", "CSS Direction Property", "direction: rtl"},
        {"font-stretch: ultra-expanded", "CSS Font Stretch Property", "font-stretch: ultra-expanded"},
        {"font-stretch: 150%", generic, "font-stretch: 150%"},
        {"max-width: 100%", "CSS Max Width Property", "max-width: 100%"},
        {"max-width: 40em", "CSS Max Width Property", "max-width: 40em"},
        {"min-width: 0", "CSS Min Width Property", "min-width: 0"},
        {"max-width: none", generic, "max-width: none"},
        {"min-width: auto", generic, "min-width: auto"},
        {"max-width:", "CSS Max Width Property", "max-width: "},
        {"border-collapse: collapse", "CSS Border Collapse Property", "border-collapse: collapse"},
        {"border-collapse: inherit", generic, "border-collapse: inherit"},
        {"table-layout: fixed", "CSS Table Layout Property", "table-layout: fixed"},
        {"column-span: 2", "CSS Column Span Property", "column-span: 2"},
        {"column-span: all", generic, "column-span: all"},
        {"row-span: 3", "CSS Row Span Property", "row-span: 3"},
        {"cursor: pointer", "CSS Cursor Property", "cursor: pointer"},
        {"cursor: w-resize", "CSS Cursor Property", "cursor: w-resize"},
        {"cursor: none", "CSS Cursor Property", "cursor: none"},
        {"cursor: url(hand.cur)", "CSS Cursor Property", "cursor: url(hand.cur)"},
        // Cursor files to try in turn, then the keyword a browser falls back on.
        {"cursor: url(hand.cur), auto", "CSS Cursor Property", "cursor: url(hand.cur), auto"},
        {"cursor: url(a.cur),url(\"b c.cur\") ,pointer", "CSS Cursor Property",
         "cursor: url(a.cur), url(\"b c.cur\"), pointer"},
        // A list that ends in no keyword, or in inherit, or holds a keyword before its end, is none
        // a browser reads.
        {"cursor: url(a.cur), url(b.cur)", generic, "cursor: url(a.cur), url(b.cur)"},
        {"cursor: url(a.cur), inherit", generic, "cursor: url(a.cur), inherit"},
        {"cursor: pointer, url(a.cur), auto", generic, "cursor: pointer, url(a.cur), auto"},
        {"cursor: url(a.cur),", generic, "cursor: url(a.cur),"},
        {"cursor: url(a.cur), progress", generic, "cursor: url(a.cur), progress"},
        {"cursor: progress", generic, "cursor: progress"},
        {"cursor: not-allowed", generic, "cursor: not-allowed"},
        {"cursor: hand", generic, "cursor: hand"},
    };
    expectReadsAndPrints(cases);
}

// The default replaces what a view sets and the property does not admit; where the default was
// no value CSS reads, it is one that it does.
TEST(OtherCss2Properties, DefaultsAreValuesCssReads)
{
    struct Case {
        // What the property prints when newly made, and what it prints after a refused word.
        std::string_view className, initial, refused;
    };
    // Most of these start empty and take their default only when a word is refused. The cursor
    // prints auto both before and after, so for it the flag is the one sign of a refusal. Table
    // layout has no default word and goes back to empty.
    const Case cases[] = {
        {"CSS Bidi Property", "unicode-bidi: ", "unicode-bidi: normal"},
        {"CSS Direction Property", "direction: ", "direction: ltr"},
        {"CSS Font Stretch Property", "font-stretch: ", "font-stretch: normal"},
        {"CSS Max Width Property", "max-width: ", "max-width: none"},
        {"CSS Min Width Property", "min-width: ", "min-width: 0"},
        {"CSS Cursor Property", "cursor: auto", "cursor: auto"},
        {"CSS Table Layout Property", "table-layout: ", "table-layout: "},
    };
    for (const auto& c : cases) {
        auto property = makeProperty(c.className);
        // The fatal form ends the whole test, not just this row, because the lines below go
        // through the pointer.
        ASSERT_TRUE(property) << c.className;
        EXPECT_EQ(property->getValue(), c.initial) << c.className;
        // One word serves all rows, since no property in the table admits it; it resembles a
        // font-stretch keyword but is none.
        property->setValue("ultra-wide");
        EXPECT_EQ(property->getValue(), c.refused) << c.className;
        EXPECT_TRUE(property->refusedSomething()) << c.className;
    }
}

} // namespace
