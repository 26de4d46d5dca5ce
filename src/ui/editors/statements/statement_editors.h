#pragma once

// Makes the editors of the statements that are no rule set known at the core's door
// (selector_editor_table.h): @import and the other @rules, @media, @page, @font-face, the comment
// and the HTML comment tag, with the value items they hold. The application calls it once at
// start-up, after the selector editors.
namespace vellicor::editors {

void registerStatementEditors();

} // namespace vellicor::editors
