// Text direction, font-stretch, the width limits, the table properties and cursor: all standard
// members. Where a value is refused and replaced by the default, the default is one that CSS
// reads: font-stretch "normal", max-width "none", min-width "0" and cursor "auto".

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(other_css2)
{
    using namespace vellicor::values;
    const ValueSet widthLimits{"CSS Percentage", "CSS Length", "inherit"};
    const ValueSet spans{"integer", "inherit"};
    registry.addStandard({"unicode-bidi", "CSS Bidi Property", "unicode-bidi: ^0",
                          ValueSet{"normal", "embed", "bidi-override", "inherit"}, "", "normal"});
    registry.addStandard(
        {"direction", "CSS Direction Property", "direction: ^0", ValueSet{"ltr", "rtl", "inherit"}, "", "ltr"});
    registry.addStandard({"font-stretch", "CSS Font Stretch Property", "font-stretch: ^0",
                          ValueSet{"none", "inherit", "normal", "wider", "narrower", "ultra-condensed",
                                   "extra-condensed", "condensed", "semi-condensed", "semi-expanded", "expanded",
                                   "extra-expanded", "ultra-expanded"},
                          "", "normal"});
    registry.addStandard({"max-width", "CSS Max Width Property", "max-width: ^0", widthLimits, "", "none"});
    registry.addStandard({"min-width", "CSS Min Width Property", "min-width: ^0", widthLimits, "", "0"});
    registry.addStandard({"border-collapse", "CSS Border Collapse Property", "border-collapse: ^0",
                          ValueSet{"collapse", "separate"}, "", ""});
    registry.addStandard({"column-span", "CSS Column Span Property", "column-span: ^0", spans, "", ""});
    registry.addStandard({"row-span", "CSS Row Span Property", "row-span: ^0", spans, "", ""});
    registry.addStandard(
        {"table-layout", "CSS Table Layout Property", "table-layout: ^0", ValueSet{"auto", "fixed"}, "", ""});
    registry.addStandard({"cursor", "CSS Cursor Property", "cursor: ^0",
                          ValueSet{"auto", "crosshair", "default", "pointer", "move", "e-resize", "ne-resize",
                                   "nw-resize", "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize",
                                   "text", "wait", "help", "none", "CSS URL", "inherit"},
                          "auto", "auto"});
}
