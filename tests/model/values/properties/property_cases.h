#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/values/css_property.h"
#include "model/values/css_standard_property.h"
#include "model/values/property_table.h"

// What the property family tests share: reading a table of declarations, and expanding shorthands.
namespace vellicor::values::property_tests {

inline constexpr std::string_view generic = "CSS Generic Property";

struct ReadCase {
    std::string_view text, className, printed;
};

// Each text, read as a declaration, gives a property of its class that prints `printed`; what is
// printed reads back the same.
inline void expectReadsAndPrints(std::span<const ReadCase> cases)
{
    for (const ReadCase& c : cases) {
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

struct SetCase {
    std::string_view className, fresh, value, printed;
};

// A new property of each class prints `fresh`; set to `value`, as a view sets it, it prints
// `printed`: the value, or the class's default for a value it refuses.
inline void expectSetsAndPrints(std::span<const SetCase> cases)
{
    for (const SetCase& c : cases) {
        auto property = makeProperty(c.className);
        ASSERT_TRUE(property) << c.className;
        EXPECT_EQ(property->getValue(), c.fresh) << c.className;
        property->setValue(c.value);
        EXPECT_EQ(property->getValue(), c.printed) << c.className << ": " << c.value;
    }
}

// The declarations of a shorthand's single properties, in order; nothing when the shorthand keeps
// itself whole. Expanding must leave the shorthand as it was.
inline std::optional<std::vector<std::string>> expandedDeclarations(std::string_view className, std::string_view value)
{
    auto shorthand = makeProperty(className);
    shorthand->setValue(value);
    const std::string before = shorthand->getValue();
    const auto expanded = shorthand->expandProperties();
    EXPECT_EQ(shorthand->getValue(), before) << value;
    if (!expanded)
        return std::nullopt;
    std::vector<std::string> declarations;
    for (const auto& property : *expanded)
        declarations.push_back(property->getValue());
    return declarations;
}

// The expansion begins with `named` and then sets each of `names` it has not set yet, so that every
// single property of the shorthand is set exactly once.
inline void expectSetsEveryPartOnce(std::string_view className, std::string_view value,
                                    const std::vector<std::string>& named, std::vector<std::string_view> names)
{
    const auto declarations = expandedDeclarations(className, value);
    ASSERT_TRUE(declarations) << value;
    ASSERT_GE(declarations->size(), named.size()) << value;
    EXPECT_TRUE(std::equal(named.begin(), named.end(), declarations->begin())) << value;
    std::vector<std::string_view> set;
    for (const std::string& d : *declarations)
        set.push_back(std::string_view(d).substr(0, d.find(':')));
    std::sort(set.begin(), set.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(set, names) << value;
}

} // namespace vellicor::values::property_tests
