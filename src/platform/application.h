#pragma once

#include <QApplication>
#include <QObject>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/application.h"
#include "foundation/commander.h"
#include "foundation/operations.h"
#include "platform/desktop.h"

class QTimer;

namespace vellicor::platform {

class KelEventHandler;
class MenuBar;

// The commander of the program: the core's commander (tasks and an undo slot per document) with
// the event handler that takes documents handed over by a second start and files dropped on a
// window, and the tasks that run later from the event loop.
class KelCommander : public foundation::Commander {
public:
    KelCommander();
    ~KelCommander() override;

    // Makes the event handler that serves the whole run.
    void open();
    KelEventHandler* getEventHandler() const { return eventHandler_.get(); }

    // Runs the task from the event loop once the command now running has finished.
    void postDeferred(std::unique_ptr<foundation::Task> task);
    // Runs the task from the event loop as soon as it can and then every `period`, for as long as
    // the commander lives. Its result does not matter.
    void postPeriodic(std::unique_ptr<foundation::Task> task, std::chrono::milliseconds period);

    // The document of the desktop's front window: Undo works on what the user sees. With no
    // window in front, the core's answer.
    const foundation::OperationTarget* getFrontScope() const override;

private:
    std::unique_ptr<KelEventHandler> eventHandler_;
    std::unique_ptr<QObject> timers_; // parent of the periodic tasks' timers
};

// Takes the two events that the program adds to the framework's: a document handed over by a
// second start of the program ("OPENDOC") and files dropped on a window ("ACCEPTDRAG"). Each is
// handled from the event loop, between two commands.
class KelEventHandler : public QObject {
public:
    // A document path from another copy: the main window comes to the front and the path is sent
    // to the application as "Open One Document"; an empty path opens nothing.
    void onOpenDoc(const std::string& path);
    // Every dropped file is sent to the application as "Open One Document", in the order of the
    // drop, whatever its kind; a failure leaves the remaining files unopened.
    void onAcceptDrag(const std::vector<std::string>& paths);

protected:
    void customEvent(QEvent* event) override;
};

// Post the two events to the current application's event handler; nothing without one.
void postOpenDocument(std::string path);
void postDroppedFiles(std::vector<std::string> paths);

// The Qt application the program runs on: Qt's, with the last resort against memory that runs
// out (see out_of_memory_net.h) under the delivery of every event, and the busy cursor while the
// work of a click, a key or a dropped file runs (see busy_cursor.h).
class QtApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application object on a QApplication. The program's application derives from it, adds its
// operations by name ("Open One Document", "New Document", "Quit", ...) and overrides the steps
// of the start-up sequence: initial() runs open(), postInitial(), run() and close() in this
// order. The QApplication must exist before.
class Application : public foundation::CoreApplication, public foundation::OperationTarget {
public:
    Application();
    ~Application() override;

    // The application that is open; null before open() and after close().
    static Application* current();

    // The whole run: open, post-initial, the event loop, close. Answers the exit status.
    virtual int initial();
    // Makes the commander with its event handler, makes the application current (the core's
    // getApplication() too), opens the desktop and the clipboard, installs the platform's alerts,
    // file dialogs and settings, and starts the idle ticks.
    virtual void open();
    // Runs once after open() and before the event loop; nothing here.
    virtual void postInitial();
    // The event loop, while the application is active.
    virtual void run();
    // Ends the run: the ports are taken away and the application stops being current.
    virtual void close();
    // Ends the event loop; initial() then closes the application.
    virtual void quit();
    bool isActive() const { return active_; }

    // The application's part of the menu enabling pass: "New", "Open", "About" and "Contents"
    // when no modal window is up.
    virtual void updateMenus(MenuBar& menubar, bool modal);
    // Runs at every idle tick (every 250 ms): sends "Idle" to the target item.
    virtual void idle();

    // The desktop's front window and the main window's place, for the core's preferences.
    foundation::OperationTarget* getFrontWindow() override;
    std::optional<foundation::MainWindowState> getMainWindowState() override;

    Desktop& getDesktop() { return desktop_; }
    KelCommander& getCommander() { return commander_; }
    MenuBar* getMenubar() const { return menubar_; }
    void setMenubar(MenuBar* menubar) { menubar_ = menubar; }

private:
    struct Services;

    Desktop desktop_;
    KelCommander commander_;
    MenuBar* menubar_ = nullptr;
    std::unique_ptr<Services> services_;
    std::unique_ptr<QTimer> idleTimer_;
    bool active_ = false;
};

} // namespace vellicor::platform
