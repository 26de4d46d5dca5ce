#include "platform/posted_alerts.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <utility>

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "platform/desktop.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

// Whether the innermost event being delivered is one an alert must not interrupt.
bool interruptible = true;
const Window* about = nullptr;

bool isDelicate(const QObject* receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
        return true;
    default:
        // Anything a menu or the menu bar handles: a menu opening, an item chosen with the mouse.
        return qobject_cast<const QMenu*>(receiver) || qobject_cast<const QMenuBar*>(receiver);
    }
}

// The window an alert speaks of, known by its widget too: a window closed since is no longer it.
struct Subject {
    Window* window = nullptr;
    QPointer<QWidget> widget;
    std::string title;

    static Subject of(const Window* window)
    {
        Subject subject;
        if (window) {
            // The alert brings its window to the front, which changes nothing the window shows.
            subject.window = const_cast<Window*>(window);
            subject.widget = window->widget();
            subject.title = window->getTitle();
        }
        return subject;
    }
    bool isOpen() const
    {
        const std::vector<Window*>& open = getDesktop().getAllWindows();
        return window && widget && std::ranges::find(open, window) != open.end();
    }
    // Due once its window is in front, or gone, and the program in front.
    bool isDue() const { return programInFront() && (!isOpen() || getDesktop().getFrontWindow() == window); }
    bool operator==(const Subject& other) const { return window == other.window && widget == other.widget; }
};

struct Posted {
    Subject subject;
    std::string message;
    std::string title;
    int kind = 1;
    AlertShower show;
    // A continuation, in place of an alert.
    std::function<void()> then;
};

std::deque<Posted>& queue()
{
    static std::deque<Posted> posted;
    return posted;
}

bool showing = false;
bool scheduled = false;
// Another program has the keyboard: between the program's windows it passes without a word.
bool behind = false;

int documentWindows()
{
    const std::vector<Window*>& open = getDesktop().getAllWindows();
    return static_cast<int>(std::ranges::count_if(open, [](Window* w) { return w->getDocument() != nullptr; }));
}

// The next entry due: the first whose window is in front or gone, and that no entry before it
// about the same window holds back.
std::optional<std::size_t> nextDue()
{
    std::vector<Subject> waiting;
    for (std::size_t i = 0; i < queue().size(); ++i) {
        const Subject& subject = queue()[i].subject;
        if (std::ranges::find(waiting, subject) != waiting.end())
            continue;
        if (subject.isDue())
            return i;
        waiting.push_back(subject);
    }
    return std::nullopt;
}

void showDue()
{
    if (showing)
        return;
    showing = true;
    while (const std::optional<std::size_t> due = nextDue()) {
        Posted entry = std::move(queue()[*due]);
        queue().erase(queue().begin() + static_cast<std::ptrdiff_t>(*due));
        if (entry.then) {
            entry.then();
            continue;
        }
        std::string message = std::move(entry.message);
        if (entry.subject.isOpen()) {
            entry.subject.window->bringToFront();
            if (documentWindows() > 1)
                message = foundation::substitute(foundation::getMessage("Alert About Sheet"),
                                                 {entry.subject.window->getTitle(), message});
        } else if (entry.subject.window && documentWindows() > 0) {
            message = foundation::substitute(foundation::getMessage("Alert About Sheet"),
                                             {entry.subject.title, message});
        }
        entry.show(message, entry.title, entry.kind);
    }
    showing = false;
}

void schedule()
{
    if (scheduled)
        return;
    scheduled = true;
    QTimer::singleShot(0, [] {
        scheduled = false;
        showDue();
    });
}

} // namespace

EventBeingHandled::EventBeingHandled(const QObject* receiver, const QEvent& event)
    : outer_(std::exchange(interruptible, !isDelicate(receiver, event)))
{ }

EventBeingHandled::~EventBeingHandled() { interruptible = outer_; }

bool alertWouldInterrupt() { return !interruptible; }

bool alertMustWait() { return alertWouldInterrupt() || !Subject::of(about).isDue() || nextDue().has_value(); }

AlertsAbout::AlertsAbout(const Window* window) : outer_(std::exchange(about, window)) { }

AlertsAbout::~AlertsAbout() { about = outer_; }

void postAlert(std::string_view message, std::string_view title, int kind, AlertShower show)
{
    queue().push_back({Subject::of(about), std::string(message), std::string(title), kind, std::move(show), {}});
    schedule();
}

void afterAlerts(std::function<void()> then)
{
    queue().push_back({Subject::of(about), {}, {}, 0, {}, std::move(then)});
    schedule();
}

void showPostedAlerts() { showDue(); }

bool alertsPosted() { return !queue().empty(); }

void discardPostedAlerts() { queue().clear(); }

void windowInFront(const Window* window)
{
    if (!queue().empty() && window)
        schedule();
}

bool programInFront() { return !behind; }

void programWentBehind() { behind = true; }

void programCameToFront()
{
    behind = false;
    if (!queue().empty())
        schedule();
}

} // namespace vellicor::platform
