#include <gtest/gtest.h>

#include "model/values/property_table.h"
#include "model/values/properties/declaration_reading.h"

using namespace vellicor::values;
using namespace vellicor::values::testing;

namespace {

TEST(PagedMediaProperties, ReadFromStyleSheets)
{
    const DeclarationCase cases[] = {
        {"marks: crop cross", "CSS Crop Property", "marks: crop cross"},
        {"marks: cross  crop", "CSS Crop Property", "marks: cross  crop"},
        {"marks: none", "CSS Crop Property", "marks: none"},
        {"marks: crop bleed", kGeneric, "marks: crop bleed"},
        {"page: rotated", "CSS Page Property", "page: rotated"},
        {"page: auto", "CSS Page Property", "page: auto"},
        {"page: 2up", kGeneric, "page: 2up"},
        {"page: my_page", kGeneric, "page: my_page"},
        {"size: 21cm 29.7cm", "CSS Size Property", "size: 21cm 29.7cm"},
        {"size: landscape", "CSS Size Property", "size: landscape"},
        {"size: 8.5in", kGeneric, "size: 8.5in"},
        {"size: A4", kGeneric, "size: A4"},
        {"size: A4 landscape", kGeneric, "size: A4 landscape"},
        {"page-break-before: always", "CSS Page Break Before Property", "page-break-before: always"},
        {"page-break-after: left", "CSS Page Break After Property", "page-break-after: left"},
        {"page-break-inside: avoid", "CSS Page Break Inside Property", "page-break-inside: avoid"},
        {"page-break-inside: always", kGeneric, "page-break-inside: always"},
        {"orphans: 3", "CSS Orphans Property", "orphans: 3"},
        {"widows: 2", "CSS Widows Property", "widows: 2"},
        {"widows: two", kGeneric, "widows: two"},
    };
    expectDeclarations(cases);
}

// What a view gets when it sets values the property does not admit.
TEST(PagedMediaProperties, RefusedValuesBecomeTheDefault)
{
    auto marks = makeProperty("CSS Crop Property");
    EXPECT_EQ(marks->getValue(), "marks: ");
    marks->setValue("crop bleed");
    EXPECT_EQ(marks->getValue(), "marks: crop ");
    EXPECT_TRUE(marks->refusedSomething());

    auto page = makeProperty("CSS Page Property");
    page->setValue("left-page");
    EXPECT_EQ(page->getStringValue(), Value("left-page"));
    EXPECT_EQ(storedValue(*page).className(), "CSS Identifier");
    page->setValue("2up");
    EXPECT_EQ(page->getValue(), "page: auto");

    auto size = makeProperty("CSS Size Property");
    size->setValue("8.5in 11in");
    EXPECT_EQ(storedValue(*size).className(), "CSS Size");
    size->setValue("8.5in");
    EXPECT_EQ(size->getValue(), "size: auto");

    auto orphans = makeProperty("CSS Orphans Property");
    orphans->setValue("2.5");
    EXPECT_EQ(orphans->getValue(), "orphans: 2.5");
    orphans->setValue("two");
    EXPECT_EQ(orphans->getValue(), "orphans: ");
}

} // namespace
