// The sides of margin and padding and their one-value forms (which stand for all four sides and
// which no CSS name leads to): standard members.

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(margin_padding)
{
    using namespace vellicor::values;
    const ValueSet margins{"auto", "CSS Length", "CSS Percentage", "integer", "inherit"};
    const ValueSet paddings{"CSS Length", "CSS Percentage", "integer", "inherit"};
    registry.addStandard({"", "CSS Margin All Property", "margin: ^0", margins, "auto", "auto"});
    registry.addStandard({"margin-top", "CSS Margin Top Property", "margin-top: ^0", margins, "auto", "auto"});
    registry.addStandard({"margin-right", "CSS Margin Right Property", "margin-right: ^0", margins, "auto", "auto"});
    registry.addStandard(
        {"margin-bottom", "CSS Margin Bottom Property", "margin-bottom: ^0", margins, "auto", "auto"});
    registry.addStandard({"margin-left", "CSS Margin Left Property", "margin-left: ^0", margins, "auto", "auto"});
    registry.addStandard({"", "CSS Padding All Property", "padding: ^0", paddings, "", ""});
    registry.addStandard({"padding-top", "CSS Padding Top Property", "padding-top: ^0", paddings, "", ""});
    registry.addStandard({"padding-right", "CSS Padding Right Property", "padding-right: ^0", paddings, "", ""});
    registry.addStandard({"padding-bottom", "CSS Padding Bottom Property", "padding-bottom: ^0", paddings, "", ""});
    registry.addStandard({"padding-left", "CSS Padding Left Property", "padding-left: ^0", paddings, "", ""});
}
