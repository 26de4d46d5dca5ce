// The page box (size, marks), page names and the page-break properties. marks holds a list of
// words; page reads a page name as an identifier; the others are standard members.

#include <memory>

#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"
#include "model/values/value_recognisers.h"

namespace vellicor::values {
namespace {

class CssPageProperty final : public foundation::KelKind<CssPageProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;

    // A page name ("auto" and "inherit" too) becomes an identifier.
    Value stringToUnit(std::string_view text) const override
    {
        if (!stringIsIdentifier(text))
            return Value(text);
        auto identifier = std::make_shared<CssIdentifier>();
        identifier->setValue(text);
        return Value(std::move(identifier));
    }
};

} // namespace
} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(paged_media)
{
    using namespace vellicor::values;
    const ValueSet pageBreaks{"auto", "always", "avoid", "left", "right", "inherit"};
    const ValueSet lineCounts{"integer", "inherit"};
    registry.add<CssWordListProperty>({.cssName = "marks",
                                       .className = "CSS Crop Property",
                                       .valueSet = ValueSet{"crop", "cross", "none", "inherit"},
                                       .initialValue = "",
                                       .defaultValue = ""});
    registry.add<CssPageProperty>({.cssName = "page",
                                   .valueSet = ValueSet{"auto", "inherit", "CSS Identifier"},
                                   .initialValue = "auto",
                                   .defaultValue = "auto"});
    registry.addStandard({.cssName = "size",
                          .valueSet = ValueSet{"auto", "portrait", "landscape", "inherit", "CSS Size"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "page-break-before", .valueSet = pageBreaks, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "page-break-after", .valueSet = pageBreaks, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.cssName = "page-break-inside",
                          .valueSet = ValueSet{"auto", "avoid", "inherit"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard({.cssName = "orphans", .valueSet = lineCounts, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "widows", .valueSet = lineCounts, .initialValue = "", .defaultValue = ""});
}
