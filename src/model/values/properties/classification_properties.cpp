// display, white-space and the list-item properties: all standard members.

#include "model/values/property_table.h"

// Registers display, white-space and the list-item properties as plain table rows, with no C++
// class of their own. Each row gives the values its property admits, and in all of them the
// initial and default values are the same and belong to that set.
VELLICOR_PROPERTY_FAMILY(classification)
{
    using namespace vellicor::values;
    registry.addStandard({.cssName = "display",
                          .valueSet = ValueSet{"none", "block", "inline", "list-item", "marker", "run-in", "compact",
                                               "table", "inline-table", "table-column-group", "table-column",
                                               "table-row-group", "table-header-group", "table-footer-group",
                                               "table-row", "table-cell", "table-caption", "inherit"},
                          .initialValue = "block",
                          .defaultValue = "block"});
    // The class name is spelled out because it writes "Whitespace" as one word, which the
    // hyphenated CSS name would not give.
    registry.addStandard({.cssName = "white-space",
                          .className = "CSS Whitespace Property",
                          .valueSet = ValueSet{"normal", "pre", "nowrap", "inherit"},
                          .initialValue = "normal",
                          .defaultValue = "normal"});
    // The set joins those of the type, image and position rows below, so a keyword added to one of
    // them belongs here too. Unlike the border edges, this row keeps no separate parts.
    registry.addStandard(
        {.cssName = "list-style",
         .valueSet = ValueSet{"disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha",
                              "upper-alpha", "none", "CSS URL", "outside", "inside", "inherit"},
         .initialValue = "disc",
         .defaultValue = "disc"});
    registry.addStandard({.cssName = "list-style-type",
                          .valueSet = ValueSet{"disc", "circle", "square", "decimal", "lower-roman", "upper-roman",
                                               "lower-alpha", "upper-alpha", "none", "inherit"},
                          .initialValue = "disc",
                          .defaultValue = "disc"});
    // "none" is admitted here and as a type, so in the shorthand the word alone does not tell
    // which is meant.
    registry.addStandard({.cssName = "list-style-image",
                          .valueSet = ValueSet{"none", "CSS URL", "inherit"},
                          .initialValue = "none",
                          .defaultValue = "none"});
    registry.addStandard({.cssName = "list-style-position",
                          .valueSet = ValueSet{"inside", "outside", "inherit"},
                          .initialValue = "outside",
                          .defaultValue = "outside"});
}
