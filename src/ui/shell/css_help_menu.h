#pragma once

#include <string>

#include "platform/menus.h"

namespace vellicor::shell {

// Help: the pages of the manual and the tutorial, each opened in the desktop's program for HTML
// files. A page that is not where the program installs it is reported in an alert.
class CssHelpMenu : public platform::Menu {
public:
    CssHelpMenu();

    // Opens the page; false, after the alert, when it is missing or nothing opened it.
    static bool showHelp(const std::string& folder, const std::string& page);
};

} // namespace vellicor::shell
