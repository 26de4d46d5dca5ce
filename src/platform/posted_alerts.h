#pragma once

#include <QEvent>
#include <functional>
#include <string>
#include <string_view>

class QObject;

// An alert must not open while Qt is still handling a key, a shortcut, a menu, a focus change or a
// window's activation: the alert's own loop runs inside that handling, and Qt then goes on with
// state the alert changed under it (answering an alert raised as a menu opened by its Alt key ended
// the program). Such an alert is posted instead, and shown once the handling has returned.
//
// An alert about a style sheet's window (a field of it checked as another sheet's window came
// forward) waits until that window is in front again, so that it shows over what it speaks of, and
// names the sheet when more than one is open. While another program is in front, every alert waits
// until the user comes back: it would take that program's keyboard.
namespace vellicor::platform {

// Kept by the application around each event it delivers.
class EventBeingHandled {
public:
    EventBeingHandled(const QObject* receiver, const QEvent& event);
    ~EventBeingHandled();
    EventBeingHandled(const EventBeingHandled&) = delete;
    EventBeingHandled& operator=(const EventBeingHandled&) = delete;

private:
    bool outer_;
};

// Whether the event Qt delivers now (the innermost, in a modal loop that of that loop) is one an
// alert must not interrupt.
bool alertWouldInterrupt();

class Window;

// While it lives, the alerts raised speak of that window's document.
class AlertsAbout {
public:
    explicit AlertsAbout(const Window* window);
    ~AlertsAbout();
    AlertsAbout(const AlertsAbout&) = delete;
    AlertsAbout& operator=(const AlertsAbout&) = delete;

private:
    const Window* outer_;
};

// Whether an alert raised now waits: it would interrupt the event being handled, or it speaks of
// a window that is not in front.
bool alertMustWait();

// Posts a stop, warning or note alert (kinds as foundation::AlertsPort says), about the window of
// the AlertsAbout in force. `show` shows it once it is due.
using AlertShower = std::function<void(const std::string& message, const std::string& title, int kind)>;
void postAlert(std::string_view message, std::string_view title, int kind, AlertShower show);

// Runs `then` once the alerts posted so far about the same window (that of the AlertsAbout in
// force) are answered; at once, posted, when none waits.
void afterAlerts(std::function<void()> then);

// Shows now the posted alerts that are due: a question is about to be asked, and they come first.
void showPostedAlerts();

// Whether alerts posted wait to be shown.
bool alertsPosted();
// The application closes: what still waits goes with it (each window showed its own before it
// closed).
void discardPostedAlerts();

// The window came to the front: alerts about it are due.
void windowInFront(const Window* window);

// Whether the program is in front: Qt has not told it that another program took the keyboard, or
// has told it since that it came back.
bool programInFront();
// Kept by the application as Qt tells it that it went behind another program or came back; back,
// the alerts that waited for it are due.
void programWentBehind();
void programCameToFront();

} // namespace vellicor::platform
