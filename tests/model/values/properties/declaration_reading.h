#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "model/values/css_property.h"
#include "model/values/css_standard_property.h"

namespace vellicor::values::testing {

// A declaration as read from a style sheet: the class it parses into and what it prints.
struct DeclarationCase {
    std::string_view text, className, printed;
};

inline constexpr std::string_view kGeneric = "CSS Generic Property";

// Reads each declaration, checks its class and printed text, and that the printed text reads back
// into the same class and prints the same again.
inline void expectDeclarations(std::span<const DeclarationCase> cases)
{
    for (const DeclarationCase& c : cases) {
        const auto property = CssProperty::parse(c.text);
        ASSERT_TRUE(property) << c.text;
        EXPECT_EQ(property->className(), c.className) << c.text;
        EXPECT_EQ(property->getValue(), c.printed) << c.text;
        const auto again = CssProperty::parse(property->getValue());
        ASSERT_TRUE(again) << c.text;
        EXPECT_EQ(again->className(), c.className) << c.text;
        EXPECT_EQ(again->getValue(), c.printed) << c.text;
    }
}

// The value a property of the table holds, as stored (value objects and lists as they are).
inline const Value& storedValue(const CssProperty& property)
{
    return dynamic_cast<const CssStandardProperty&>(property).holder().storedValue();
}

} // namespace vellicor::values::testing
