/*
 * Checks how the margin and padding shorthands are split into properties for the single sides, and
 * when they are left whole. The expand helper parses a declaration, calls expandProperties() and
 * turns the outcome into lines of class and text that a table can compare. The last test skips
 * parsing and sets a shorthand directly, which reaches a state that reading does not produce.
 */
#include <gtest/gtest.h>

#include "model/values/css_property.h"
#include "model/values/property_table.h"

using namespace vellicor::values;

namespace {

// What a shorthand expands into: each new property's class and printed text, in order.
std::vector<std::string> expand(std::string_view declaration)
{
    const auto property = CssProperty::parse(declaration);
    std::vector<std::string> printed;
    const auto expanded = property->expandProperties();
    // No result means the property stays as it is. The word kept marks that case, so that it
    // cannot be mistaken for an expansion into a single property, which margin: 1px gives.
    if (!expanded)
        return {std::string(property->className()) + " kept: " + property->getValue()};
    for (const auto& single : *expanded)
        printed.push_back(std::string(single->className()) + ": " + single->getValue());
    return printed;
}

// Words are assigned as CSS does, but the results come in the order top, bottom, right, left. For
// margin: 1px 2px 3px the first word goes to the top, the third to the bottom, and the second to
// both right and left. Whole lists are compared, so a change in that order fails the test.
TEST(MarginPaddingProperties, ShorthandsExpandIntoTheirSides)
{
    struct Case {
        std::string_view text;
        std::vector<std::string> expanded;
    };
    // One word is not spread over four sides but becomes a single All property, inherit included.
    // With two to four words each side has to accept its word: 0 auto works for margin, while a
    // lone auto is refused for padding. One bad word, as in 1px foo, keeps the whole declaration
    // generic rather than expanding the good part.
    const Case cases[] = {
        {"margin: 1px", {"CSS Margin All Property: margin: 1px"}},
        {"padding: inherit", {"CSS Padding All Property: padding: inherit"}},
        {"margin: 1px 2px",
         {"CSS Margin Top Property: margin-top: 1px", "CSS Margin Bottom Property: margin-bottom: 1px",
          "CSS Margin Right Property: margin-right: 2px", "CSS Margin Left Property: margin-left: 2px"}},
        {"margin: 1px 2px 3px",
         {"CSS Margin Top Property: margin-top: 1px", "CSS Margin Bottom Property: margin-bottom: 3px",
          "CSS Margin Right Property: margin-right: 2px", "CSS Margin Left Property: margin-left: 2px"}},
        {"padding: 1px 2px 3px 4px",
         {"CSS Padding Top Property: padding-top: 1px", "CSS Padding Bottom Property: padding-bottom: 3px",
          "CSS Padding Right Property: padding-right: 2px", "CSS Padding Left Property: padding-left: 4px"}},
        {"margin: 0 auto",
         {"CSS Margin Top Property: margin-top: 0", "CSS Margin Bottom Property: margin-bottom: 0",
          "CSS Margin Right Property: margin-right: auto", "CSS Margin Left Property: margin-left: auto"}},
        {"padding: 10%  -0.5EM",
         {"CSS Padding Top Property: padding-top: 10%", "CSS Padding Bottom Property: padding-bottom: 10%",
          "CSS Padding Right Property: padding-right: -0.5EM", "CSS Padding Left Property: padding-left: -0.5EM"}},
        {"margin:\n1px\t2px",
         {"CSS Margin Top Property: margin-top: 1px", "CSS Margin Bottom Property: margin-bottom: 1px",
          "CSS Margin Right Property: margin-right: 2px", "CSS Margin Left Property: margin-left: 2px"}},
        // What no side can take, or a side refuses, is kept whole, as written.
        {"margin: 1px 2px 3px 4px 5px", {"CSS Generic Property kept: margin: 1px 2px 3px 4px 5px"}},
        {"margin: 1px foo", {"CSS Generic Property kept: margin: 1px foo"}},
        {"padding: 1px foo", {"CSS Generic Property kept: padding: 1px foo"}},
        {"padding: auto", {"CSS Generic Property kept: padding: auto"}},
        {"margin: 1px inherit", {"CSS Generic Property kept: margin: 1px inherit"}},
        {"margin: 0 auto !important", {"CSS Generic Property kept: margin: 0 auto !important"}},
        {"margin: calc(1px + 2px)", {"CSS Generic Property kept: margin: calc(1px + 2px)"}},
        {"margin:", {"CSS Generic Property kept: margin: "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.text), c.expanded) << c.text;
}

// A shorthand made without reading stays itself when no side can take its words.
TEST(MarginPaddingProperties, ShorthandOutsideOneToFourWordsIsNotExpanded)
{
    // makeProperty gives the shorthand class itself, so five words can reach it; parsed from text,
    // the same words would end up in a generic property.
    auto margin = makeProperty("CSS Margin Property");
    margin->setValue("1px 2px 3px 4px 5px");
    // The refused words are still held and printed in full, and the flag alone reports the
    // trouble.
    EXPECT_EQ(margin->getValue(), "margin: 1px 2px 3px 4px 5px");
    EXPECT_TRUE(margin->refusedSomething());
    EXPECT_FALSE(margin->expandProperties());

    // The same object is used again to show that a good value clears the flag and makes expansion
    // possible: two words fill four sides.
    margin->setValue("1px 2px");
    EXPECT_EQ(margin->getValue(), "margin: 1px 2px");
    EXPECT_FALSE(margin->refusedSomething());
    EXPECT_EQ(margin->expandProperties()->size(), 4u);
}

} // namespace
