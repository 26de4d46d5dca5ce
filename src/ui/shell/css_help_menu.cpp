/*
 * Ties each Help command to one HTML page through a fixed table. The chosen row supplies the page
 * and picks the manual's or the tutorial's folder; showHelp then joins the two, checks the file
 * and hands it to the desktop, with an alert for either failure.
 */
#include "ui/shell/css_help_menu.h"

#include <filesystem>
#include <system_error>

#include "foundation/alerts.h"
#include "foundation/help_folders.h"
#include "foundation/message_catalogue.h"
#include "ui/shell/css_application.h"

namespace vellicor::shell {

namespace {

struct HelpPage {
    const char* operation;
    bool tutorial;
    const char* page;
};

constexpr HelpPage helpPages[] = {
    {"Contents", false, "Welcome.html"},
    {"Overview", false, "Intoduction_to_Vellicor.html"},
    {"Creating Style Sheets", false, "Creating_and_Opening_Style.html"},
    {"Editing Selectors", false, "Working_with_Selectors.html"},
    {"Editing Properties", false, "Working_with_Properties.html"},
    {"Previewing", false, "Previewing.html"},
    {"Linking", false, "Linking_and_Embedding.html"},
    {"Tutorial Contents", true, "index.html"},
};

} // namespace

CssHelpMenu::CssHelpMenu() : Menu("CSS Help Menu")
{
    for (const HelpPage& page : helpPages)
        addOperation(page.operation, [page](const foundation::OperationInputs&) {
            (void)showHelp(page.tutorial ? foundation::getTutorialFolder() : foundation::getHelpFolder(), page.page);
            // The result of showHelp is dropped because its alert has already told the user.
            return true;
        });
}

bool CssHelpMenu::showHelp(const std::string& folder, const std::string& page)
{
    // Joined with no separator, so the folder must end in one: "help/" and "index.html" give
    // "help/index.html".
    const std::string path = folder + page;
    std::error_code error;
    // With the error_code overload, a path that cannot be examined counts as missing instead of
    // throwing.
    if (folder.empty() || !std::filesystem::is_regular_file(path, error)) {
        foundation::showError(
            foundation::substitute(foundation::getMessage("Help Page Missing"), {folder.empty() ? page : path}));
        return false;
    }
    if (!openHtmlDocument(path)) {
        foundation::showError(foundation::substitute(foundation::getMessage("Cant Open Help Page"), {path}));
        return false;
    }
    return true;
}

} // namespace vellicor::shell
