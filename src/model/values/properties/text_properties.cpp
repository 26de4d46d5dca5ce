// The text properties: standard members, but for text-decoration, which holds a list of words.

#include <memory>

#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"

VELLICOR_PROPERTY_FAMILY(text)
{
    using namespace vellicor::values;
    // "none" is no spacing: a new or refused spacing is the initial "normal".
    const ValueSet spacings{"none", "CSS Length", "normal", "inherit"};
    registry.addStandard(
        {.cssName = "word-spacing", .valueSet = spacings, .initialValue = "normal", .defaultValue = "normal"});
    registry.addStandard(
        {.cssName = "letter-spacing", .valueSet = spacings, .initialValue = "normal", .defaultValue = "normal"});
    registry.addStandard({.cssName = "text-transform",
                          .valueSet = ValueSet{"capitalize", "uppercase", "lowercase", "none", "", "inherit"},
                          .initialValue = "none",
                          .defaultValue = "none"});
    registry.add<CssWordListProperty>(
        {.cssName = "text-decoration",
         .valueSet = ValueSet{"none", "underline", "overline", "line-through", "blink", "inherit"},
         .initialValue = Value(std::vector<Value>{"none"}),
         .defaultValue = "none"});
    registry.addStandard({.cssName = "text-align",
                          .valueSet = ValueSet{"left", "right", "center", "justify", "inherit"},
                          .initialValue = "left",
                          .defaultValue = "left"});
    registry.addStandard({.cssName = "vertical-align",
                          .valueSet = ValueSet{"baseline", "sub", "super", "text-top", "top", "middle", "bottom",
                                               "text-bottom", "CSS Percentage", "", "inherit"},
                          .initialValue = "baseline",
                          .defaultValue = "baseline"});
    registry.addStandard({.cssName = "line-height",
                          .valueSet = ValueSet{"CSS Length", "CSS Percentage", "integer", "normal", "inherit"},
                          .initialValue = "normal",
                          .defaultValue = "normal"});

    // A new text indent, and a refused one, is a length of its own that admits only a "+" or "-"
    // sign and the units em, ex and px: '+0em'.
    static const ValueSet indentSigns{"+", "-"};
    static const ValueSet indentUnits{"em", "ex", "px"};
    const auto indentLength = [] {
        return Value(
            std::make_shared<CssLength>("0", CssValue("+", &indentSigns, "+"), CssValue("em", &indentUnits, "em")));
    };
    registry.addStandard({.cssName = "text-indent",
                          .valueSet = ValueSet{"CSS Length", "CSS Percentage", "", "inherit"},
                          .initialValue = indentLength(),
                          .defaultValue = indentLength()});
}
