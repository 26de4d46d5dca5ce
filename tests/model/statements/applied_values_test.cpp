/*
 * Checks which value a browser would apply for one property of a declaration block. Each block is
 * parsed into a CssDeclaration, and appliedValue finds the declaration that wins by order and
 * priority, taking the wanted part out of a shorthand where needed. The result also tells whether
 * that declaration is important, whether it is the property's own and whether its value could be
 * read. A second test covers withPriority, which joins a value and its priority text again.
 */
#include <gtest/gtest.h>
#include <string>

#include "model/statements/applied_values.h"
#include "model/statements/css_declaration.h"

namespace vellicor::statements {
namespace {

// Rows are filled by position, so one that sets own must spell out important before it, and one
// that sets readable must spell out both.
struct Case {
    const char* block;
    const char* property;
    const char* value; // what a browser applies; "-" for nothing set
    bool important = false;
    // False when the value comes out of a shorthand. Reading takes margin: 1px 2px 3px apart into
    // its sides, so margin-left counts as its own there, while margin: 0 auto !important gives
    // false.
    bool own = true;
    // False when the shorthand cannot be split, as with var() or two background layers; value is
    // then its whole text, or empty for font: menu. An empty value with readable true, as for the
    // colour of border: 1px solid, means that the shorthand names none.
    bool readable = true;
};

TEST(AppliedValues, EachPropertyTakesItsValueFromTheDeclarationABrowserApplies)
{
    // Box shorthands run top, right, bottom, left, and a missing left repeats right: border-color:
    // red green blue gives blue at the bottom, and margin: 1px 2px 3px gives 2px at the left.
    const Case cases[] = {
        {"color: red; color: blue", "color", "blue"},
        {"color: red !important; color: blue", "color", "red", true},
        {"color: red ! IMPORTANT; color: blue", "color", "red", true},
        {"color: red !important; color: blue !important", "color", "blue", true},
        {"display: none!important", "display", "none", true},
        {"text-align: left; text-align: start", "text-align", "start"},
        {"margin: 0", "color", "-"},
        // Shorthands give the part they name, or its initial value.
        {"font: bold 12px/1.5 Arial, sans-serif", "font-weight", "bold", false, false},
        {"font: bold 12px/1.5 Arial, sans-serif", "font-family", "Arial, sans-serif", false, false},
        {"font: bold 12px/1.5 Arial, sans-serif", "line-height", "1.5", false, false},
        {"font: bold 12px/1.5 Arial, sans-serif", "font-style", "normal", false, false},
        {"font-size: 10px; font: 12px serif", "font-size", "12px", false, false},
        {"font: 12px serif; font-size: 10px", "font-size", "10px"},
        {"font-size: 10px !important; font: 12px serif", "font-size", "10px", true},
        {"font: menu", "font-size", "", false, false, false},
        {"background: url(x.png) no-repeat red", "background-color", "red", false, false},
        {"background: url(x.png) no-repeat red", "background-repeat", "no-repeat", false, false},
        {"background: url(x.png) no-repeat red", "background-attachment", "scroll", false, false},
        {"background-color: red; background: url(x.png) blue", "background-color", "blue", false, false},
        {"background: url(a.png), url(b.png) red", "background-color", "url(a.png), url(b.png) red", false, false,
         false},
        {"background: var(--bg)", "background-image", "var(--bg)", false, false, false},
        {"border: 1px solid #ddd !important", "border-top-style", "solid", true, false},
        {"border: 1px solid #ddd !important; border-style: dashed", "border-left-style", "solid", true, false},
        {"border: 1px solid; border-top: 2px dotted", "border-top-width", "2px", false, false},
        {"border: 1px solid", "border-bottom-color", "", false, false},
        {"border: 1px", "border-right-style", "none", false, false},
        {"border-style: solid dashed", "border-left-style", "dashed", false, false},
        {"border-color: red green blue", "border-bottom-color", "blue", false, false},
        {"margin: 0 auto !important", "margin-left", "auto", true, false},
        {"margin: 1px 2px 3px", "margin-left", "2px"}, // read into its sides
        {"padding: 1px 2px 3px 4px 5px", "padding-top", "1px 2px 3px 4px 5px", false, false, false},
        {"list-style: none inside", "list-style-type", "none", false, false},
        {"list-style: square url(a.png)", "list-style-image", "url(a.png)", false, false},
        {"list-style: none", "list-style-position", "outside", false, false},
        {"outline: thin dotted", "outline-style", "dotted", false, false},
        // Values of newer CSS are read as browsers read them; a var() may stand for any words.
        {"border: 1px #ccc solid; border: 1px solid rgba(0, 0, 0, .15)", "border-top-color", "rgba(0, 0, 0, .15)",
         false, false},
        {"margin: .5rem 0", "margin-bottom", ".5rem", false, false},
        {"margin: var(--m) 0", "margin-top", "var(--m) 0", false, false, false},
        {"border: var(--b)", "border-top-style", "var(--b)", false, false, false},
        // A value with the "\\9" hack is for old Internet Explorers only.
        {"margin-top: 4px; margin-top: 1px \\9", "margin-top", "4px"},
        {"font: inherit", "font-variant", "inherit", false, false},
    };
    for (const Case& c : cases) {
        const CssDeclaration block(c.block);
        const AppliedValue applied = appliedValue(block.getProperties(), c.property);
        // The checks below carry no message of their own, so the trace names the row that failed.
        SCOPED_TRACE(std::string(c.block) + " / " + c.property);
        // Without the conversion to std::string, == would compare two addresses and not the
        // characters.
        if (std::string(c.value) == "-") {
            EXPECT_FALSE(applied.declaration);
            continue;
        }
        // Ends the whole test, later rows included, when no declaration was found, since the
        // checks after it describe one.
        ASSERT_TRUE(applied.declaration);
        EXPECT_EQ(applied.value, c.value);
        EXPECT_EQ(applied.important(), c.important);
        EXPECT_EQ(applied.own, c.own);
        EXPECT_EQ(applied.readable, c.readable);
    }
}

TEST(AppliedValues, APriorityIsWrittenBackAfterTheValue)
{
    EXPECT_EQ(withPriority("black", "! IMPORTANT"), "black ! IMPORTANT");
    EXPECT_EQ(withPriority("black", ""), "black");
    // Without a value the priority is dropped too, as a priority alone would be no value.
    EXPECT_EQ(withPriority("", kImportant), "");
}

} // namespace
} // namespace vellicor::statements
