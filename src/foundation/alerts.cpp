#include "foundation/alerts.h"

namespace vellicor::foundation {

namespace {
AlertsPort* currentPort = nullptr;
}

void setAlertsPort(AlertsPort* port) { currentPort = port; }

std::string showAnAlert(std::string_view message, std::string_view title, int kind)
{
    return currentPort ? currentPort->showAnAlert(message, title, kind) : "Cancel";
}

std::string showGenericAlert(std::string_view message, int kind) { return showAnAlert(message, "", kind); }

void showError(std::string_view message) { (void)showGenericAlert(message, 1); }

std::string verify(std::string_view prompt) { return currentPort ? currentPort->verify(prompt) : "Cancel"; }

} // namespace vellicor::foundation
