// display, white-space and the list-item properties: all standard members.

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(classification)
{
    using namespace vellicor::values;
    registry.addStandard({"display", "CSS Display Property", "display: ^0",
                          ValueSet{"none", "block", "inline", "list-item", "marker", "run-in", "compact", "table",
                                   "inline-table", "table-column-group", "table-column", "table-row-group",
                                   "table-header-group", "table-footer-group", "table-row", "table-cell",
                                   "table-caption", "inherit"},
                          "block", "block"});
    registry.addStandard({"white-space", "CSS Whitespace Property", "white-space: ^0",
                          ValueSet{"normal", "pre", "nowrap", "inherit"}, "normal", "normal"});
    registry.addStandard({"list-style", "CSS List Style Property", "list-style: ^0",
                          ValueSet{"disc", "circle", "square", "decimal", "lower-roman", "upper-roman",
                                   "lower-alpha", "upper-alpha", "none", "CSS URL", "outside", "inside", "inherit"},
                          "disc", "disc"});
    registry.addStandard({"list-style-type", "CSS List Style Type Property", "list-style-type: ^0",
                          ValueSet{"disc", "circle", "square", "decimal", "lower-roman", "upper-roman",
                                   "lower-alpha", "upper-alpha", "none", "inherit"},
                          "disc", "disc"});
    registry.addStandard({"list-style-image", "CSS List Style Image Property", "list-style-image: ^0",
                          ValueSet{"none", "CSS URL", "inherit"}, "none", "none"});
    registry.addStandard({"list-style-position", "CSS List Style Position Property", "list-style-position: ^0",
                          ValueSet{"inside", "outside", "inherit"}, "outside", "outside"});
}
