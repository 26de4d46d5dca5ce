// "color" and "background-color". background-color is a kind of color that prints nothing at all
// while its value is empty, so that clearing the colour removes the declaration.

#include "model/values/css_standard_property.h"

namespace vellicor::values {
namespace {

class CssBackgroundColorProperty final : public foundation::KelKind<CssBackgroundColorProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    void appendValue(std::string& out) const override
    {
        thread_local std::string text;
        text.clear();
        appendValueText(text);
        if (!text.empty())
            appendPrintedForm(out, text);
    }
    // Nothing at all while the value is empty.
    std::string getWrittenName() const override { return CssProperty::getWrittenName(); }
};

} // namespace
} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(color)
{
    using namespace vellicor::values;
    const ValueSet colors{"transparent", "CSS Color", "inherit"};
    registry.addStandard(
        {.cssName = "color", .valueSet = colors, .initialValue = "transparent", .defaultValue = "transparent"});
    registry.add<CssBackgroundColorProperty>({.cssName = "background-color",
                                              .valueSet = colors,
                                              .initialValue = "transparent",
                                              .defaultValue = "transparent",
                                              .superclassName = "CSS Color Property"});
}
