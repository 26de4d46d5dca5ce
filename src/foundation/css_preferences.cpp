#include "foundation/css_preferences.h"

namespace vellicor::foundation {

std::string CssPreferences::getName() const { return "CSS Preferences"; }
bool CssPreferences::load() { return true; }
bool CssPreferences::savePreferences() { return true; }
bool CssPreferences::close() { return true; }

} // namespace vellicor::foundation
