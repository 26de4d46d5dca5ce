// The page box (size, marks), page names and the page-break properties. marks holds a list of
// words; page reads a page name as an identifier; the others are standard members.

#include <memory>

#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"
#include "model/values/value_recognisers.h"

namespace vellicor::values {
namespace {

class CssPageProperty final : public CssStandardProperty {
public:
    using CssStandardProperty::CssStandardProperty;
    std::unique_ptr<CssProperty> clone() const override { return std::make_unique<CssPageProperty>(*this); }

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
    registry.add<CssWordListProperty>(
        {"marks", "CSS Crop Property", "marks: ^0", ValueSet{"crop", "cross", "none", "inherit"}, "", ""});
    registry.add<CssPageProperty>(
        {"page", "CSS Page Property", "page: ^0", ValueSet{"auto", "inherit", "CSS Identifier"}, "auto", "auto"});
    registry.addStandard({"size", "CSS Size Property", "size: ^0",
                          ValueSet{"auto", "portrait", "landscape", "inherit", "CSS Size"}, "auto", "auto"});
    registry.addStandard(
        {"page-break-before", "CSS Page Break Before Property", "page-break-before: ^0", pageBreaks, "auto", "auto"});
    registry.addStandard(
        {"page-break-after", "CSS Page Break After Property", "page-break-after: ^0", pageBreaks, "auto", "auto"});
    registry.addStandard({"page-break-inside", "CSS Page Break Inside Property", "page-break-inside: ^0",
                          ValueSet{"auto", "avoid", "inherit"}, "auto", "auto"});
    registry.addStandard({"orphans", "CSS Orphans Property", "orphans: ^0", lineCounts, "", ""});
    registry.addStandard({"widows", "CSS Widows Property", "widows: ^0", lineCounts, "", ""});
}
