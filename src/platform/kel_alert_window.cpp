/*
 * Shows the core's alerts and questions and hands back the answer as text. An alert comes in
 * through showAnAlert, which either posts it for later or shows it now; both ways end in show(),
 * which makes a fresh window and picks its form by the kind. That form sets up the window and then
 * calls verify, which hides the palettes while the base class asks.
 */
#include "platform/kel_alert_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "platform/posted_alerts.h"

namespace vellicor::platform {

CssVerifyWindow::CssVerifyWindow() : CssVerifyWindow("CSS Verify Window") { }

CssVerifyWindow::CssVerifyWindow(std::string_view className) : VerifyWindow(className) { }

std::string CssVerifyWindow::verify(std::string_view prompt)
{
    // Named so that it lives until the base verify has returned; an unnamed temporary would end
    // before the question is up.
    const FloatingWindowsHidden palettes;
    return VerifyWindow::verify(prompt);
}

bool CssVerifyWindow::keyDown(QKeyEvent& event)
{
    // Qt has one code for the main key and another for the keypad's. Either counts as handled even
    // when no button is pressed, so it never reaches the base class.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        defaultKey();
        return true;
    }
    return VerifyWindow::keyDown(event);
}

void CssVerifyWindow::defaultKey()
{
    // Null when the target is no push button or there is no target.
    auto* button = qobject_cast<QPushButton*>(getTarget().widget());
    if (button && button->isEnabled() && button->isVisible())
        button->click();
}

KelAlertWindow::KelAlertWindow() : CssVerifyWindow("Kel Alert Window") { }

std::string KelAlertWindow::stop(std::string_view message, std::string_view title)
{
    return acknowledge(message, title, "Stop", foundation::getMessage("OK"));
}

std::string KelAlertWindow::warn(std::string_view message, std::string_view title)
{
    return acknowledge(message, title, "Exclaim", "");
}

std::string KelAlertWindow::note(std::string_view message, std::string_view title)
{
    return acknowledge(message, title, "Note", foundation::getMessage("OK"));
}

std::string KelAlertWindow::acknowledge(std::string_view message, std::string_view title, std::string_view icon,
                                        const std::string& caption)
{
    setTitle(title);
    findWindowItem("Graphic Item").setGraphic(icon);
    findWindowItem("Cancel").setVisible(false);
    findWindowItem("No").setVisible(false);
    if (!caption.empty())
        findWindowItem("Yes").setTitle(caption);
    return verify(message);
}

std::string KelAlertWindow::determine(std::string_view message, std::string_view title)
{
    // Sets neither icon nor buttons, so it needs a window that acknowledge has not used: the
    // buttons hidden there stay hidden.
    setTitle(title);
    return verify(message);
}

std::string QtAlerts::showAnAlert(std::string_view message, std::string_view title, int kind)
{
    // An alert that asks nothing waits until Qt has handled the key, the menu or the focus change
    // it was raised in, and until the sheet it speaks of is in front, after those posted before
    // it; a question is asked now, after those that are due.
    if (kind != 2 && alertMustWait()) {
        // Calls show, not showAnAlert, so that an alert whose turn has come is not posted again.
        postAlert(message, title, kind, [](const std::string& text, const std::string& heading, int shown) {
            (void)QtAlerts::show(text, heading, shown);
        });
        // Given before the user has seen the alert, so it confirms nothing.
        return "Yes";
    }
    if (kind == 2)
        showPostedAlerts();
    return show(message, title, kind);
}

std::string QtAlerts::show(std::string_view message, std::string_view title, int kind)
{
    KelAlertWindow alert;
    if (kind == 1)
        return alert.stop(message, title);
    if (kind == 2)
        return alert.determine(message, title);
    if (kind == foundation::noteAlert)
        return alert.note(message, title);
    // Also takes any kind that matches no test above, so its message still appears.
    return alert.warn(message, title);
}

std::string QtAlerts::verify(std::string_view prompt)
{
    showPostedAlerts();
    return CssVerifyWindow().verify(prompt);
}

} // namespace vellicor::platform
