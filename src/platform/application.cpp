/*
 * Runs the life of the Qt program: sets up its services, turns the event loop and takes everything
 * down again. Application::open hands the foundation code plain pointers to the commander and the
 * services, and close takes them back before the services are destroyed. Requests to open files
 * travel through Qt's queue as events of their own to the commander's handler, which performs them
 * on the current application. Events and queued tasks run under the out-of-memory net, so that an
 * exception does not pass through Qt.
 */
#include "platform/application.h"

#include <QApplication>
#include <QTimer>
#include <optional>

#include "foundation/memory_within_reach.h"
#include "platform/busy_cursor.h"
#include "platform/dispatch.h"
#include "platform/file_dialogs.h"
#include "platform/kel_alert_window.h"
#include "platform/menus.h"
#include "platform/out_of_memory_net.h"
#include "platform/posted_alerts.h"
#include "platform/settings_file.h"
#include "platform/system_clipboard.h"
#include "platform/toolkit_room.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

// Not owned. Set by open() and cleared by close(), so it is null outside that span.
Application* currentApplication = nullptr;

// Registered at run time so that the two numbers clash with no other event type; customEvent tells
// the events apart by them alone.
const QEvent::Type openDocType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type acceptDragType = static_cast<QEvent::Type>(QEvent::registerEventType());

struct OpenDocEvent : QEvent {
    explicit OpenDocEvent(std::string document) : QEvent(openDocType), path(std::move(document)) { }
    std::string path;
};

struct AcceptDragEvent : QEvent {
    explicit AcceptDragEvent(std::vector<std::string> files) : QEvent(acceptDragType), paths(std::move(files)) { }
    std::vector<std::string> paths;
};

// Takes over the event, which must come from new: Qt deletes a posted event after delivery, and
// without a handler it is deleted here and the request is dropped.
void postToEventHandler(QEvent* event)
{
    Application* application = Application::current();
    KelEventHandler* handler = application ? application->getCommander().getEventHandler() : nullptr;
    if (handler)
        QCoreApplication::postEvent(handler, event);
    else
        delete event;
}

bool openOneDocument(const std::string& path)
{
    Application* application = Application::current();
    const out_of_memory_net::Asking asking("Open One Document");
    // Without an application there is nothing to do, and that counts as success.
    return !application || application->perform("Open One Document", {{path}, {}});
}

} // namespace

// `timers_` is the parent or context of the timers below, so destroying it ends the periodic ones
// and cancels tasks still waiting.
KelCommander::KelCommander() : timers_(std::make_unique<QObject>()) { }

KelCommander::~KelCommander() = default;

void KelCommander::open() { eventHandler_ = std::make_unique<KelEventHandler>(); }

void KelCommander::postDeferred(std::unique_ptr<foundation::Task> task)
{
    // A lambda that owned the unique_ptr could not be copied. The shared holder makes it copyable
    // and still lets the task be moved out when it runs.
    auto held = std::make_shared<std::unique_ptr<foundation::Task>>(std::move(task));
    QTimer::singleShot(0, timers_.get(),
                       [this, held] { underOutOfMemoryNet([&] { return doCommand(std::move(*held)); }); });
}

void KelCommander::postPeriodic(std::unique_ptr<foundation::Task> task, std::chrono::milliseconds period)
{
    std::shared_ptr<foundation::Task> periodic(std::move(task));
    auto* timer = new QTimer(timers_.get());
    // Copied for both the timeout and the first run, hence the shared task. What doIt returns is
    // ignored and does not stop the repetition.
    const auto run = [periodic] {
        const out_of_memory_net::NotAsked notAsked;
        (void)underOutOfMemoryNet([&] { return periodic->doIt(); });
    };
    QObject::connect(timer, &QTimer::timeout, timer, run);
    timer->start(period);
    // The timer first fires after a full period, so this adds a run as soon as the event loop is
    // free: with 1000 ms, at about 0, 1000 and 2000.
    QTimer::singleShot(0, timer, run);
}

const foundation::OperationTarget* KelCommander::getFrontScope() const
{
    Window* front = getDesktop().getFrontWindow();
    return front ? front->getDocument() : Commander::getFrontScope();
}

void KelEventHandler::onOpenDoc(const std::string& path)
{
    // An empty path only brings the main window to the front.
    if (Window* main = getDesktop().getMainWindow())
        main->bringToFront();
    if (!path.empty())
        (void)openOneDocument(path);
}

void KelEventHandler::onAcceptDrag(const std::vector<std::string>& paths)
{
    // Stops at the first failure: if the second of three files fails, the third is not tried.
    for (const std::string& path : paths)
        if (!openOneDocument(path))
            break;
}

void KelEventHandler::customEvent(QEvent* event)
{
    if (event->type() == openDocType)
        onOpenDoc(static_cast<OpenDocEvent*>(event)->path);
    else if (event->type() == acceptDragType)
        onAcceptDrag(static_cast<AcceptDragEvent*>(event)->paths);
}

void postOpenDocument(std::string path) { postToEventHandler(new OpenDocEvent(std::move(path))); }

void postDroppedFiles(std::vector<std::string> paths) { postToEventHandler(new AcceptDragEvent(std::move(paths))); }

// Members are destroyed in reverse order, so the room kept for drawing is given up last.
struct Application::Services {
    foundation::RoomKeptBack roomToDraw{foundation::RoomKeptBack::For::Drawing, toolkit_room::kBytesToDraw};
    QtAlerts alerts;
    QtFileDialogs fileDialogs;
    IniSettingsStorage settings{IniSettingsStorage::userFile()};
    SystemClipboard clipboard;
};

Application::Application() = default;

Application::~Application()
{
    if (currentApplication == this)
        close();
}

Application* Application::current() { return currentApplication; }

int Application::initial()
{
    open();
    postInitial();
    run();
    close();
    return 0;
}

void Application::open()
{
    out_of_memory_net::prepare();
    toolkit_room::keepPaintingThreads();
    active_ = true;
    commander_.open();
    foundation::setCommander(&commander_);
    currentApplication = this;
    foundation::setApplication(this);
    // The program ends by its Quit, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // The services must exist before their addresses are handed out below, and must outlive that
    // use.
    services_ = std::make_unique<Services>();
    foundation::setAlertsPort(&services_->alerts);
    foundation::setFileDialogsPort(&services_->fileDialogs);
    foundation::setSettingsStorage(&services_->settings);
    foundation::setClipboard(&services_->clipboard);

    idleTimer_ = std::make_unique<QTimer>();
    QObject::connect(idleTimer_.get(), &QTimer::timeout, idleTimer_.get(), [this] {
        // The program's own work, whatever was asked last.
        const out_of_memory_net::NotAsked notAsked;
        idle();
    });
    idleTimer_->start(std::chrono::milliseconds(250));
}

void Application::postInitial() { }

void Application::run()
{
    // Qt ignores an exit asked for before exec() starts. If quit() was called during postInitial,
    // this test keeps the loop from starting.
    if (active_)
        QApplication::exec();
}

// May run twice, from initial() and from the destructor, so each step allows for being done
// already. The idle timer goes first, so that idle() is not called while the services are taken
// away.
void Application::close()
{
    active_ = false;
    idleTimer_.reset();
    if (services_) {
        discardPostedAlerts();
        foundation::setAlertsPort(nullptr);
        foundation::setFileDialogsPort(nullptr);
        foundation::setSettingsStorage(nullptr);
        foundation::setClipboard(nullptr);
        services_.reset();
    }
    if (currentApplication == this) {
        currentApplication = nullptr;
        foundation::setApplication(nullptr);
        foundation::setCommander(nullptr);
    }
}

void Application::quit()
{
    // Only ends the loop; the clean-up follows in close() once run() returns.
    active_ = false;
    QCoreApplication::exit(0);
}

void Application::updateMenus(MenuBar& menubar, bool modal)
{
    if (modal)
        return;
    for (const char* name : {"New", "Open", "About", "Contents"})
        menubar.setItemEnabled(name, true);
}

void Application::idle() { (void)performOnTarget("Idle"); }

foundation::OperationTarget* Application::getFrontWindow() { return desktop_.getFrontWindow(); }

std::optional<foundation::MainWindowState> Application::getMainWindowState()
{
    Window* main = desktop_.getMainWindow();
    if (!main)
        return std::nullopt;
    const QPoint location = main->getLocation();
    const QSize size = main->getSize();
    // Vertical before horizontal: a window at x 100, y 50 of 800 by 600 gives 50, 100, 600, 800.
    return foundation::MainWindowState{main->widget()->isMaximized(), location.y(), location.x(), size.height(),
                                       size.width()};
}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    const EventBeingHandled handled(receiver, *event);
    const bool asksAnew = out_of_memory_net::asksAnew(*event);
    if (asksAnew)
        out_of_memory_net::newRequest();
    // The close box asks for what the window's Close does.
    std::optional<out_of_memory_net::Asking> asking;
    // Only a close that comes from the window system is spontaneous; one the program makes itself
    // keeps the request already named.
    if (event->type() == QEvent::Close && event->spontaneous())
        asking.emplace("Close Window");
    // What is asked runs with the busy cursor, and so does what a button or a menu item does as the
    // mouse is let go, a shortcut, and the making of a tooltip as the pointer rests.
    const bool work = asksAnew || event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Shortcut ||
                      event->type() == QEvent::ToolTip;
    // Held until the event is handled, nested deliveries included.
    const std::optional<BusyCursor> busy = work ? std::make_optional<BusyCursor>() : std::nullopt;
    // Qt draws in the room kept back for it, which the program's own work leaves alone.
    std::optional<foundation::RoomKeptBack::Taken> drawing;
    if (toolkit_room::draws(*event))
        drawing.emplace(foundation::RoomKeptBack::For::Drawing);
    // Known before anything hears of it: a field left as another program takes the keyboard waits.
    if (receiver == qApp && event->type() == QEvent::ApplicationDeactivate)
        programWentBehind();
    else if (receiver == qApp && event->type() == QEvent::ApplicationActivate)
        programCameToFront();
    // An exception must not cross Qt's delivery of events: memory that runs out in handling one
    // ends there.
    return underOutOfMemoryNet([&] { return QApplication::notify(receiver, event); }, out_of_memory_net::Tell::Later);
}

} // namespace vellicor::platform
