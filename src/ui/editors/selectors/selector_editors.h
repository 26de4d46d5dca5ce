#pragma once

// Makes the selector editors known: their window item classes ("CSS Selector Edit Text", "CSS
// Simple Integer Edit Text", "CSS Selector Scroll List"), the opener of every selector editor class
// and of the type chooser at the core's door (selector_editor_table.h), and the hiding of the
// palettes while they are up. The application calls it once at start-up.
namespace vellicor::editors {

void registerSelectorEditors();

} // namespace vellicor::editors
