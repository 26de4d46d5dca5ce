#pragma once

#include <string>
#include <string_view>

#include "foundation/alerts.h"
#include "platform/verify_window.h"

namespace vellicor::platform {

// The program's question window ("Save?" with "Yes", "No" and "Cancel" in the platform's order,
// the question icon and "Yes" as its default button). The floating palettes are hidden while it is
// up, so that none stays above it; Return presses the button that has the focus, and nothing else.
class CssVerifyWindow : public VerifyWindow {
public:
    CssVerifyWindow();
    std::string verify(std::string_view prompt) override;

protected:
    explicit CssVerifyWindow(std::string_view className);
    bool keyDown(QKeyEvent& event) override;
    // Return: an active push button with the focus is pressed; any other target ignores it.
    void defaultKey();
};

// The alerts: the verify window's layout with the question icon, made for one message.
class KelAlertWindow : public CssVerifyWindow {
public:
    KelAlertWindow();

    // A stop icon and one button, "OK", which answers "Yes".
    std::string stop(std::string_view message, std::string_view title);
    // An exclamation icon and one button, "Yes".
    std::string warn(std::string_view message, std::string_view title);
    // The information icon and one button, "OK", which answers "Yes".
    std::string note(std::string_view message, std::string_view title);
    // The question icon and the buttons "Yes", "No" and "Cancel".
    std::string determine(std::string_view message, std::string_view title);

private:
    // One button, "Yes", shown with the caption given, or its own when that is empty.
    std::string acknowledge(std::string_view message, std::string_view title, std::string_view icon,
                            const std::string& caption);
};

// The alerts port of the core, shown with these windows. An alert makes the desktop modal while
// it is up and gives the flag back the value it had before.
class QtAlerts : public foundation::AlertsPort {
public:
    std::string showAnAlert(std::string_view message, std::string_view title, int kind) override;
    std::string verify(std::string_view prompt) override;

private:
    static std::string show(std::string_view message, std::string_view title, int kind);
};

} // namespace vellicor::platform
