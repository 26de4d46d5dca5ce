#include "foundation/alerts.h"

#include <cstdio>
#include <utility>

#include "foundation/message_catalogue.h"

namespace vellicor::foundation {

namespace {

AlertsPort* currentPort = nullptr;

MessageFaultHandler& faultHandler()
{
    static MessageFaultHandler handler = [](std::string_view fault) {
        std::fprintf(stderr, "vellicor: %.*s\n", static_cast<int>(fault.size()), fault.data());
    };
    return handler;
}

void checkFilled(std::string_view message)
{
    if (const auto name = findUnfilledPlaceholder(message); name && faultHandler())
        faultHandler()("the message \"" + std::string(message) + "\" was shown with a placeholder of " + *name +
                       " unfilled");
}

} // namespace

void setAlertsPort(AlertsPort* port) { currentPort = port; }

MessageFaultHandler setMessageFaultHandler(MessageFaultHandler handler)
{
    return std::exchange(faultHandler(), std::move(handler));
}

std::string showAnAlert(std::string_view message, std::string_view title, int kind)
{
    checkFilled(message);
    return currentPort ? currentPort->showAnAlert(message, title, kind) : "Cancel";
}

std::string showGenericAlert(std::string_view message, int kind) { return showAnAlert(message, "", kind); }

void showError(std::string_view message) { (void)showGenericAlert(message, 1); }

std::string verify(std::string_view prompt)
{
    checkFilled(prompt);
    return currentPort ? currentPort->verify(prompt) : "Cancel";
}

} // namespace vellicor::foundation
