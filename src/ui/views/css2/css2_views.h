#pragma once

// The CSS2 property pages with rules of their own, and the editors they open.
namespace vellicor::views {

// Registers every page class first (registerPropertyViews()), then these pages' own classes.
void registerCss2Views();

} // namespace vellicor::views
