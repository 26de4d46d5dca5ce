#pragma once

// The item classes of the editors nested in the property pages: the value, colour and URL editors
// and the filtered edit texts ("CSS Value Editing View", "CSS Color Editing View", "CSS URL Editing
// View", "CSS Notifying Edit Text", "CSS Integer Edit Text", "CSS Identifier Edit Text", "CSS # Color
// Edit Text", "CSS rgb Color Edit Text", "CSS Edit Text").
namespace vellicor::views {

// Registers them with the window builder; the pages and the editor windows that hold them call it.
void registerBaseViews();

} // namespace vellicor::views
