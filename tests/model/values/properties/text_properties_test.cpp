#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(TextProperties, ReadsAndPrintsDeclarations)
{
    const ReadCase cases[] = {
        {"letter-spacing: 0", "CSS Letter Spacing Property", "letter-spacing: 0"},
        {"letter-spacing: -.05em", "CSS Letter Spacing Property", "letter-spacing: -.05em"},
        {"letter-spacing: normal", "CSS Letter Spacing Property", "letter-spacing: normal"},
        {"letter-spacing: 10%", generic, "letter-spacing: 10%"},
        {"word-spacing: 2px", "CSS Word Spacing Property", "word-spacing: 2px"},
        {"line-height: 1.5", "CSS Line Height Property", "line-height: 1.5"},
        {"line-height: 120%", "CSS Line Height Property", "line-height: 120%"},
        {"line-height: 1.15em", "CSS Line Height Property", "line-height: 1.15em"},
        {"line-height: 0", "CSS Line Height Property", "line-height: 0"},
        {"line-height: var(--lh)", generic, "line-height: var(--lh)"},
        {"text-align: center", "CSS Text Align Property", "text-align: center"},
        {"text-align: centre", generic, "text-align: centre"},
        {"text-align: -webkit-match-parent", generic, "text-align: -webkit-match-parent"},
        {"vertical-align: middle", "CSS Vertical Align Property", "vertical-align: middle"},
        {"vertical-align: 10%", "CSS Vertical Align Property", "vertical-align: 10%"},
        {"vertical-align: -.125em", generic, "vertical-align: -.125em"},
        {"text-indent: -1.5em", "CSS Text Indent Property", "text-indent: -1.5em"},
        {"text-indent: 100%", "CSS Text Indent Property", "text-indent: 100%"},
        {"text-indent: -9999px", "CSS Text Indent Property", "text-indent: -9999px"},
        {"text-transform: uppercase", "CSS Text Transform Property", "text-transform: uppercase"},
        {"text-transform: full-width", generic, "text-transform: full-width"},
        {"text-decoration: underline overline", "CSS Text Decoration Property", "text-decoration: underline overline"},
        {"text-decoration: none", "CSS Text Decoration Property", "text-decoration: none"},
        {"text-decoration: underline dotted", generic, "text-decoration: underline dotted"},
        {"text-decoration: underline !important", generic, "text-decoration: underline !important"},
        // "none" and "inherit" stand alone.
        {"text-decoration: none underline", generic, "text-decoration: none underline"},
        {"text-decoration: underline inherit", generic, "text-decoration: underline inherit"},
    };
    expectReadsAndPrints(cases);
}

// Values a view sets: what the class keeps, and its default for what it refuses.
TEST(TextProperties, SettingAValueCoerces)
{
    const SetCase cases[] = {
        // "none" is no spacing: the initial spacing is "normal".
        {"CSS Letter Spacing Property", "letter-spacing: normal", "10%", "letter-spacing: normal"},
        {"CSS Word Spacing Property", "word-spacing: normal", "2px", "word-spacing: 2px"},
        {"CSS Line Height Property", "line-height: normal", "1.5", "line-height: 1.5"},
        {"CSS Text Align Property", "text-align: left", "centre", "text-align: left"},
        {"CSS Vertical Align Property", "vertical-align: baseline", "10px", "vertical-align: baseline"},
        {"CSS Text Transform Property", "text-transform: none", "", "text-transform: "},
        {"CSS Text Decoration Property", "text-decoration: none", "underline blinking",
         "text-decoration: underline none"},
        {"CSS Text Decoration Property", "text-decoration: none", "", "text-decoration: "},
        {"CSS Text Decoration Property", "text-decoration: none", "underline  blink",
         "text-decoration: underline blink"},
        // A new or refused indent is a length that admits only a "+" or "-" sign.
        {"CSS Text Indent Property", "text-indent: +0em", "2pt 3pt", "text-indent: +0em"},
        {"CSS Text Indent Property", "text-indent: +0em", "2pt", "text-indent: 2pt"},
    };
    expectSetsAndPrints(cases);

    auto decoration = makeProperty("CSS Text Decoration Property");
    decoration->setValue("underline overline");
    EXPECT_EQ(decoration->getStringValue(), Value(std::vector<Value>{"underline", "overline"}));
    EXPECT_EQ(decoration->clone()->getValue(), "text-decoration: underline overline");
}

} // namespace
