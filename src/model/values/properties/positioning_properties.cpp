// The properties that place a box and give it a size: all standard members.

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(positioning)
{
    using namespace vellicor::values;
    const ValueSet offsets{"auto", "CSS Length", "CSS Percentage", "inherit"};
    registry.addStandard({.cssName = "position",
                          .valueSet = ValueSet{"absolute", "relative", "static", "inherit", "fixed"},
                          .initialValue = "static",
                          .defaultValue = "static"});
    registry.addStandard({.cssName = "top", .valueSet = offsets, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.cssName = "right", .valueSet = offsets, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.cssName = "bottom", .valueSet = offsets, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.cssName = "left", .valueSet = offsets, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.cssName = "width", .valueSet = offsets, .initialValue = "auto", .defaultValue = "auto"});
    // A height may be a percentage of the containing block's, as a width may: its editor offers
    // "%", and a percentage refused would leave the user's number unwritten.
    registry.addStandard({.cssName = "height",
                          .valueSet = ValueSet{"auto", "CSS Length", "CSS Percentage", "inherit"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard({.cssName = "float",
                          .valueSet = ValueSet{"left", "right", "none", "inherit"},
                          .initialValue = "none",
                          .defaultValue = "none"});
    registry.addStandard({.cssName = "clear",
                          .valueSet = ValueSet{"left", "right", "both", "none", "inherit"},
                          .initialValue = "none",
                          .defaultValue = "none"});
    registry.addStandard({.cssName = "clip",
                          .valueSet = ValueSet{"CSS Rectangle", "auto", "inherit"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard({.cssName = "overflow",
                          .valueSet = ValueSet{"visible", "hidden", "scroll", "auto", "inherit"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard({.cssName = "visibility",
                          .valueSet = ValueSet{"inherit", "visible", "hidden", "inherit"},
                          .initialValue = "inherit",
                          .defaultValue = "inherit"});
    registry.addStandard({.cssName = "z-index",
                          .className = "CSS Z-Index Property",
                          .valueSet = ValueSet{"integer", "auto", "inherit"},
                          .initialValue = "auto",
                          .defaultValue = "auto"});
}
