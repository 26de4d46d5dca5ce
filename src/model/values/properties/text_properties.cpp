// The text properties: standard members, but for text-decoration, which holds a list of words.

#include <memory>

#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"

VELLICOR_PROPERTY_FAMILY(text)
{
    using namespace vellicor::values;
    // "none" is no spacing: a new or refused spacing is the initial "normal".
    const ValueSet spacings{"none", "CSS Length", "normal", "inherit"};
    registry.addStandard({"word-spacing", "CSS Word Spacing Property", "word-spacing: ^0", spacings, "normal", "normal"});
    registry.addStandard(
        {"letter-spacing", "CSS Letter Spacing Property", "letter-spacing: ^0", spacings, "normal", "normal"});
    registry.addStandard({"text-transform", "CSS Text Transform Property", "text-transform: ^0",
                          ValueSet{"capitalize", "uppercase", "lowercase", "none", "", "inherit"}, "none", "none"});
    registry.add<CssWordListProperty>({"text-decoration", "CSS Text Decoration Property", "text-decoration: ^0",
                                       ValueSet{"none", "underline", "overline", "line-through", "blink", "inherit"},
                                       Value(std::vector<Value>{"none"}), "none"});
    registry.addStandard({"text-align", "CSS Text Align Property", "text-align: ^0",
                          ValueSet{"left", "right", "center", "justify", "inherit"}, "left", "left"});
    registry.addStandard({"vertical-align", "CSS Vertical Align Property", "vertical-align: ^0",
                          ValueSet{"baseline", "sub", "super", "text-top", "top", "middle", "bottom", "text-bottom",
                                   "CSS Percentage", "", "inherit"},
                          "baseline", "baseline"});
    registry.addStandard({"line-height", "CSS Line Height Property", "line-height: ^0",
                          ValueSet{"CSS Length", "CSS Percentage", "integer", "normal", "inherit"}, "normal", "normal"});

    // A new text indent, and a refused one, is a length of its own that admits only a "+" or "-"
    // sign and the units em, ex and px: '+0em'.
    static const ValueSet indentSigns{"+", "-"};
    static const ValueSet indentUnits{"em", "ex", "px"};
    const auto indentLength = [] {
        return Value(std::make_shared<CssLength>("0", CssValue("+", &indentSigns, "+"),
                                                 CssValue("em", &indentUnits, "em")));
    };
    registry.addStandard({"text-indent", "CSS Text Indent Property", "text-indent: ^0",
                          ValueSet{"CSS Length", "CSS Percentage", "", "inherit"}, indentLength(), indentLength()});
}
