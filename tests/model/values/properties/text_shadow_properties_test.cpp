#include <gtest/gtest.h>

#include "model/values/css_shadow_effect.h"
#include "model/values/properties/property_cases.h"
#include "model/values/properties/text_shadow_properties.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

TEST(CssShadowEffect, PartsByWhereTheColourStands)
{
    struct Case {
        std::string_view text, top, left, blur, color, printed;
        bool valid, exact;
    };
    const Case cases[] = {
        {"2px 3px red", "2px", "3px", "", "red", "2px 3px red", true, true},
        {"red 2px 3px 4px", "2px", "3px", "4px", "red", "2px 3px 4px red", true, true},
        {"2px 3px 4px red", "2px", "3px", "4px", "red", "2px 3px 4px red", true, true},
        {"0 0 2px #000", "0", "0", "2px", "#000", "0 0 2px #000", true, true},
        {"-1px  2px\t3px", "-1px", "2px", "3px", "", "-1px 2px 3px", true, true},
        {"2px 3px rgb(0, 0, 0)", "2px", "3px", "", "rgb(0, 0, 0)", "2px 3px rgb(0, 0, 0)", true, true},
        // A colour in second place is no length: that part stays empty.
        {"2px red 3px", "2px", "", "3px", "", "2px 3px", true, false},
        // A colour third with a fourth word is where CSS reads none.
        {"2px 3px red 4px", "2px", "3px", "4px", "red", "2px 3px 4px red", true, false},
        {"red 2px 3px 4px 5px", "2px", "3px", "4px", "red", "2px 3px 4px red", true, false},
        {"1 1 red", "", "", "", "red", "red", false, false},
        {"2px rgba(0,0,0,.5) 1px", "2px", "", "1px", "", "2px 1px", true, false},
        {"2px", "2px", "", "", "", "2px", false, true},
        {"", "", "", "", "", "", false, true},
    };
    for (const auto& c : cases) {
        CssShadowEffect effect;
        effect.setValue(c.text);
        EXPECT_EQ(effect.getTop(), c.top) << c.text;
        EXPECT_EQ(effect.getLeft(), c.left) << c.text;
        EXPECT_EQ(effect.getBlur(), c.blur) << c.text;
        EXPECT_EQ(effect.getColor(), c.color) << c.text;
        EXPECT_EQ(effect.getValue(), c.printed) << c.text;
        EXPECT_EQ(effect.isValid(), c.valid) << c.text;
        EXPECT_EQ(effect.isExact(), c.exact) << c.text;
    }
    EXPECT_EQ(CssShadowEffect().classChain(), std::vector<std::string_view>{"CSS Shadow Effect"});
}

TEST(TextShadowProperty, PiecesBecomeEffectsOrNone)
{
    const auto property = makeProperty("CSS Text Shadow Property");
    auto* shadow = dynamic_cast<CssTextShadowProperty*>(property.get());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->getValue(), "text-shadow: none");

    shadow->setValue("1px 1px red,2px 2px 3px blue");
    const Value value = storedValue(*shadow);
    ASSERT_TRUE(value.isList());
    ASSERT_EQ(value.asList().size(), 2u);
    const auto& second = dynamic_cast<const CssShadowEffect&>(value.asList()[1].asObject());
    EXPECT_EQ(second.getBlur(), "3px");
    EXPECT_EQ(shadow->getStringValue(), Value("1px 1px red, 2px 2px 3px blue"));
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px red, 2px 2px 3px blue");
    EXPECT_FALSE(shadow->refusedSomething());

    // A single length, a colour or a word is no effect and becomes "none" in its place.
    shadow->setValue("2px, red, 1px 1px, bold");
    EXPECT_EQ(shadow->getValue(), "text-shadow: none, none, 1px 1px, none");
    EXPECT_TRUE(shadow->refusedSomething());

    shadow->setValue("none");
    EXPECT_EQ(storedValue(*shadow), Value(std::vector<Value>{Value("none")}));
    shadow->setValue("");
    EXPECT_EQ(shadow->getValue(), "text-shadow: ");
}

TEST(TextShadowProperty, AddChangeAndRemoveEffects)
{
    const auto property = makeProperty("CSS Text Shadow Property");
    auto* shadow = dynamic_cast<CssTextShadowProperty*>(property.get());
    ASSERT_TRUE(shadow);
    shadow->addValue("red 1px 1px");
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px red");
    shadow->addValue("2px 2px 2px");
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px red, 2px 2px 2px");

    shadow->changeValue("3px 3px blue", 2);
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px red, 3px 3px blue");
    shadow->changeValue("4px 4px", 3);
    shadow->removeValue(0);
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px red, 3px 3px blue");

    shadow->removeValue(1);
    EXPECT_EQ(shadow->getValue(), "text-shadow: 3px 3px blue");
    // Without effects the value is "none", not an empty declaration.
    shadow->removeValue(1);
    EXPECT_EQ(shadow->getValue(), "text-shadow: none");

    // An effect replaces a keyword, whether it came from addValue() or from a value read as a list.
    shadow->addValue("1px 1px");
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px");
    shadow->addValue("inherit");
    EXPECT_EQ(shadow->getValue(), "text-shadow: inherit");
    shadow->setValue("none");
    shadow->addValue("1px 1px");
    EXPECT_EQ(shadow->getValue(), "text-shadow: 1px 1px");
    shadow->addValue("bold");
    EXPECT_EQ(shadow->getValue(), "text-shadow: none");

    auto copy = shadow->clone();
    shadow->addValue("2px 2px");
    EXPECT_EQ(copy->getValue(), "text-shadow: none");
}

TEST(TextShadowProperty, ReadFromStyleSheets)
{
    const std::string_view shadow = "CSS Text Shadow Property";
    const ReadCase cases[] = {
        {"text-shadow: 0 0 2px #000", shadow, "text-shadow: 0 0 2px #000"},
        {"text-shadow: none", shadow, "text-shadow: none"},
        {"text-shadow: #fff 0 1px 0", shadow, "text-shadow: 0 1px 0 #fff"},
        {"text-shadow: 1px 1px rgb(0, 0, 0), -1px -1px white", shadow,
         "text-shadow: 1px 1px rgb(0, 0, 0), -1px -1px white"},
        {"text-shadow: 1px 1px red,2px 2px blue", shadow, "text-shadow: 1px 1px red, 2px 2px blue"},
        {"text-shadow: 0 1px 0 rgba(0,0,0,.5)", generic, "text-shadow: 0 1px 0 rgba(0,0,0,.5)"},
        {"text-shadow: 0 -1px 0 rgba(0, 0, 0, 0.25)", generic, "text-shadow: 0 -1px 0 rgba(0, 0, 0, 0.25)"},
        {"text-shadow: 2px red 3px", generic, "text-shadow: 2px red 3px"},
        {"text-shadow: 1px 1px 1px 1px red", generic, "text-shadow: 1px 1px 1px 1px red"},
        {"text-shadow: 1px 1px red 2px", generic, "text-shadow: 1px 1px red 2px"},
        {"text-shadow: 1px", generic, "text-shadow: 1px"},
        {"text-shadow: 1px 1px red, none", generic, "text-shadow: 1px 1px red, none"},
        {"text-shadow: inherit, 1px 1px", generic, "text-shadow: inherit, 1px 1px"},
        {"text-shadow: 1px 1px red !important", generic, "text-shadow: 1px 1px red !important"},
    };
    expectReadsAndPrints(cases);
}

} // namespace
