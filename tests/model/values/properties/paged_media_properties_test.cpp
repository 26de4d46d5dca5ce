/*
 * Covers crop marks, named pages, page size, page breaks, orphans and widows. Declarations are
 * first read and printed through expectReadsAndPrints, where a value that does not fit stays whole
 * in a generic property. The second test sets values directly on properties from makeProperty,
 * where a misfit is replaced instead, so 2up is kept when read but becomes auto when set.
 */
#include <gtest/gtest.h>

#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(PagedMediaProperties, ReadFromStyleSheets)
{
    // White space between marks, tabs included, is printed as one blank, and the order of the
    // words is kept. Page names are stricter than counter names: my_page is refused here, though
    // counter-reset takes my_list. A size needs two lengths or a keyword, so 8.5in alone is
    // generic.
    const ReadCase cases[] = {
        {"marks: crop cross", "CSS Crop Property", "marks: crop cross"},
        {"marks: cross  crop", "CSS Crop Property", "marks: cross crop"},
        {"marks: crop\tcross", "CSS Crop Property", "marks: crop cross"},
        {"marks: none", "CSS Crop Property", "marks: none"},
        {"marks: crop bleed", generic, "marks: crop bleed"},
        {"marks: none crop", generic, "marks: none crop"},
        {"page: rotated", "CSS Page Property", "page: rotated"},
        {"page: auto", "CSS Page Property", "page: auto"},
        {"page: 2up", generic, "page: 2up"},
        {"page: my_page", generic, "page: my_page"},
        {"size: 21cm 29.7cm", "CSS Size Property", "size: 21cm 29.7cm"},
        {"size: landscape", "CSS Size Property", "size: landscape"},
        {"size: 8.5in", generic, "size: 8.5in"},
        {"size: A4", generic, "size: A4"},
        {"size: A4 landscape", generic, "size: A4 landscape"},
        {"page-break-before: always", "CSS Page Break Before Property", "page-break-before: always"},
        {"page-break-after: left", "CSS Page Break After Property", "page-break-after: left"},
        {"page-break-inside: avoid", "CSS Page Break Inside Property", "page-break-inside: avoid"},
        {"page-break-inside: always", generic, "page-break-inside: always"},
        {"orphans: 3", "CSS Orphans Property", "orphans: 3"},
        {"widows: 2", "CSS Widows Property", "widows: 2"},
        {"widows: two", generic, "widows: two"},
    };
    expectReadsAndPrints(cases);
}

// What a view gets when it sets values the property does not admit.
TEST(PagedMediaProperties, RefusedValuesBecomeTheDefault)
{
    auto marks = makeProperty("CSS Crop Property");
    EXPECT_EQ(marks->getValue(), "marks: ");
    // The words are judged one by one: crop stays and bleed gives way to empty text, which leaves
    // the joining blank at the end of the printed value.
    marks->setValue("crop bleed");
    EXPECT_EQ(marks->getValue(), "marks: crop ");
    EXPECT_TRUE(marks->refusedSomething());

    auto page = makeProperty("CSS Page Property");
    // A name with a hyphen is admitted and stored as an identifier, while getStringValue still
    // gives a view the plain text.
    page->setValue("left-page");
    EXPECT_EQ(page->getStringValue(), Value("left-page"));
    EXPECT_EQ(storedValue(*page).className(), "CSS Identifier");
    page->setValue("2up");
    EXPECT_EQ(page->getValue(), "page: auto");

    auto size = makeProperty("CSS Size Property");
    // Two lengths are stored together as one size value; a single length is refused and replaced
    // by auto.
    size->setValue("8.5in 11in");
    EXPECT_EQ(storedValue(*size).className(), "CSS Size");
    size->setValue("8.5in");
    EXPECT_EQ(size->getValue(), "size: auto");

    auto orphans = makeProperty("CSS Orphans Property");
    // The setter takes any number here, even a fraction such as 2.5. The word two is refused, and
    // as the default is empty, nothing follows the colon.
    orphans->setValue("2.5");
    EXPECT_EQ(orphans->getValue(), "orphans: 2.5");
    orphans->setValue("two");
    EXPECT_EQ(orphans->getValue(), "orphans: ");
}

} // namespace
