#pragma once

// Makes the library's window items known to the window data, once: the item classes "Kel
// Notifying Edit Text", "Kel Self Loading Push Button", "Kel Self Loading Text", "Kel Type Ahead
// Scroll List", "Kel Drag & Scroll List", "Group Box Fake", "Kel 3D Line", "Kel GS Bevel Button",
// "Kel GS Select Button", "Kel Bevel Button Group" and "Kel GS Scroll Bar", and the data that any
// item may carry: "border" (a greyscale border class) and "balloon" (its balloon help). The
// application calls it before it builds a window.
namespace vellicor::widgets {

void registerWidgets();

} // namespace vellicor::widgets
