#pragma once

namespace vellicor::views {

// Registers every property page class (views::registerPropertyViews), then again the classes of
// the CSS2 pages that have rules of their own. The application and the style-sheet window call it.
void registerCss2Views();

} // namespace vellicor::views
