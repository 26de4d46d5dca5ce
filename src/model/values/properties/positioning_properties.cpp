// The properties that place a box and give it a size: all standard members.

#include "model/values/property_table.h"

VELLICOR_PROPERTY_FAMILY(positioning)
{
    using namespace vellicor::values;
    const ValueSet offsets{"auto", "CSS Length", "CSS Percentage", "inherit"};
    registry.addStandard({"position", "CSS Position Property", "position: ^0",
                          ValueSet{"absolute", "relative", "static", "inherit", "fixed"}, "static", "static"});
    registry.addStandard({"top", "CSS Top Property", "top: ^0", offsets, "auto", "auto"});
    registry.addStandard({"right", "CSS Right Property", "right: ^0", offsets, "auto", "auto"});
    registry.addStandard({"bottom", "CSS Bottom Property", "bottom: ^0", offsets, "auto", "auto"});
    registry.addStandard({"left", "CSS Left Property", "left: ^0", offsets, "auto", "auto"});
    registry.addStandard({"width", "CSS Width Property", "width: ^0", offsets, "auto", "auto"});
    registry.addStandard({"height", "CSS Height Property", "height: ^0",
                          ValueSet{"auto", "CSS Length", "inherit"}, "auto", "auto"});
    registry.addStandard({"float", "CSS Float Property", "float: ^0",
                          ValueSet{"left", "right", "none", "inherit"}, "none", "none"});
    registry.addStandard({"clear", "CSS Clear Property", "clear: ^0",
                          ValueSet{"left", "right", "both", "none", "inherit"}, "none", "none"});
    registry.addStandard({"clip", "CSS Clip Property", "clip: ^0",
                          ValueSet{"CSS Rectangle", "auto", "inherit"}, "auto", "auto"});
    registry.addStandard({"overflow", "CSS Overflow Property", "overflow: ^0",
                          ValueSet{"visible", "hidden", "scroll", "auto", "inherit"}, "auto", "auto"});
    registry.addStandard({"visibility", "CSS Visibility Property", "visibility: ^0",
                          ValueSet{"inherit", "visible", "hidden", "inherit"}, "inherit", "inherit"});
    registry.addStandard({"z-index", "CSS Z-Index Property", "z-index: ^0",
                          ValueSet{"integer", "auto", "inherit"}, "auto", "auto"});
}
