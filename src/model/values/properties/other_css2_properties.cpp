// Text direction, font-stretch, the width limits, the table properties and cursor: all standard
// members. Where a value is refused and replaced by the default, the default is one that CSS
// reads: font-stretch "normal", max-width "none", min-width "0" and cursor "auto".

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(other_css2)
{
    using namespace vellicor::values;
    const ValueSet widthLimits{"CSS Percentage", "CSS Length", "inherit"};
    const ValueSet spans{"integer", "inherit"};
    registry.addStandard({.cssName = "unicode-bidi",
                          .className = "CSS Bidi Property",
                          .valueSet = ValueSet{"normal", "embed", "bidi-override", "inherit"},
                          .initialValue = "",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "direction",
                          .valueSet = ValueSet{"ltr", "rtl", "inherit"},
                          .initialValue = "",
                          .defaultValue = "ltr"});
    registry.addStandard({.cssName = "font-stretch",
                          .valueSet = ValueSet{"none", "inherit", "normal", "wider", "narrower", "ultra-condensed",
                                               "extra-condensed", "condensed", "semi-condensed", "semi-expanded",
                                               "expanded", "extra-expanded", "ultra-expanded"},
                          .initialValue = "",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "max-width", .valueSet = widthLimits, .initialValue = "", .defaultValue = "none"});
    registry.addStandard({.cssName = "min-width", .valueSet = widthLimits, .initialValue = "", .defaultValue = "0"});
    registry.addStandard({.cssName = "border-collapse",
                          .valueSet = ValueSet{"collapse", "separate"},
                          .initialValue = "",
                          .defaultValue = ""});
    registry.addStandard({.cssName = "column-span", .valueSet = spans, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "row-span", .valueSet = spans, .initialValue = "", .defaultValue = ""});
    registry.addStandard(
        {.cssName = "table-layout", .valueSet = ValueSet{"auto", "fixed"}, .initialValue = "", .defaultValue = ""});
    registry.addStandard(
        {.cssName = "cursor",
         .valueSet = ValueSet{"auto", "crosshair", "default", "pointer", "move", "e-resize", "ne-resize", "nw-resize",
                              "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize", "text", "wait", "help",
                              "none", "CSS URL", "inherit"},
         .initialValue = "auto",
         .defaultValue = "auto"});
}
