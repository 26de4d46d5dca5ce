#pragma once

// The CSS2 property pages with rules of their own, and the editors they open.
namespace vellicor::views {

// Registers the CSS2 page classes, after the CSS1 pages and the base classes they replace. The
// application and the style-sheet window call it.
void registerCss2Views();

} // namespace vellicor::views
