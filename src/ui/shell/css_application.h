#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/style_sheet_window_port.h"
#include "platform/application.h"

class QTimer;

namespace vellicor::document {
class CssStyleSheet;
}

namespace vellicor::platform {
class MenuBar;
class PreviewServices;
} // namespace vellicor::platform

namespace vellicor::shell {

class CssMainWindow;

// The program's application object. It opens the main window with its menus and toolbar, opens
// style sheets (new, from the command line, through File > Open, from the recent items, handed
// over by a second start and dropped on a window), keeps each document with its window, enables
// its own menu items and quits once every document agreed to close.
class CssApplication : public platform::Application {
public:
    // The application's name: the main window's title and, with "MainWindow", the name a second
    // start looks for.
    static constexpr std::string_view name = "Vellicor 1.5";

    // `documentToOpen` is the command line's style sheet, opened in place of a new one.
    explicit CssApplication(std::optional<std::string> documentToOpen = std::nullopt);
    ~CssApplication() override;

    static CssApplication* current();

    // The start-up sequence: the framework's services, the preferences, the main window with its
    // menus and toolbar, the first document, the splash.
    void open() override;
    // Runs before the event loop: removes the preview folders that earlier runs left, posts the
    // periodic deletion of preview files, builds the Preview submenus and the recent items.
    void postInitial() override;
    void close() override;
    // "New", "Open", "Quit", "About", the assistant and the preview settings' items while no modal
    // window is up.
    void updateMenus(platform::MenuBar& menubar, bool modal) override;

    // Opens the style sheet at the path, or the one the open dialog chooses; a file already open
    // (by whatever spelling or link) only brings its window to the front. Answers the document;
    // none when the dialog was cancelled or the document could not open (it said why).
    document::CssStyleSheet* openOneDocument(const std::optional<std::string>& path);
    // A new, untitled style sheet in its window.
    document::CssStyleSheet* newDocument();
    // Closes every document, asking to save the dirty ones; a cancelled question stops the quit
    // and the program runs on. Otherwise the preview files are deleted, the preferences are saved
    // and the program ends.
    bool quitApplication();
    // The about box, modally.
    void about();
    // The program became the active one again: the front window resumes first, then the palettes
    // in the order they opened, until one fails.
    void resume();
    // The documents of the open style-sheet windows, in the order the windows opened.
    std::vector<document::CssStyleSheet*> getAllStyleSheets() const;

    // Rebuilds the recent items at the end of the File menu from the preferences.
    void setUpFileMenu();
    // Rebuilds the Preview submenus' entries and checks the items of the preview mode, the chosen
    // browsers and, in the document mode, the current preview document.
    void setUpPreviewMenu();

    CssMainWindow* getMainWindow() const { return mainWindow_.get(); }
    platform::MenuBar* getMenuBar() const { return menubar_.get(); }
    // Runs the enabling pass once the command now running has finished.
    void scheduleMenuUpdate();

    // How long the splash stands: 3.5 seconds.
    static void setSplashDuration(std::chrono::milliseconds duration);
    // What quitting runs before the preferences are saved: the preview files' clean-up.
    void setQuitCleanUp(std::function<void()> cleanUp) { quitCleanUp_ = std::move(cleanUp); }
    // What start-up runs after the splash when the preferences ask for the assistant: by default,
    // opening it.
    void setOpenAssistant(std::function<void()> openAssistant) { openAssistant_ = std::move(openAssistant); }

private:
    class WindowFactory;
    class EventWatch;

    // A hand-over or drop that arrives while a modal window is up waits for it to close.
    bool openWhenNotModal(const std::string& path);
    void openPending();
    // Runs the work from the event loop, once the command now running has finished.
    void later(std::function<void()> work);
    void releaseDocument(document::CssStyleSheet* document);
    void addOneRecentDocument(const std::string& path);
    document::CssStyleSheet* keep(std::unique_ptr<document::CssStyleSheet> document);

    std::optional<std::string> documentToOpen_;
    std::unique_ptr<platform::MenuBar> menubar_;
    std::unique_ptr<CssMainWindow> mainWindow_;
    std::vector<std::unique_ptr<document::CssStyleSheet>> documents_;
    std::unique_ptr<WindowFactory> windowFactory_;
    std::unique_ptr<EventWatch> events_;
    class TypingInWindows;
    std::unique_ptr<TypingInWindows> typing_;
    std::deque<std::string> pending_;
    std::unique_ptr<QTimer> pendingTimer_;
    bool menuUpdateScheduled_ = false;
    std::function<void()> quitCleanUp_;
    std::function<void()> openAssistant_;
    std::unique_ptr<platform::PreviewServices> previewServices_;
};

// Whether the running application is the editor's (the property views' pop-up menus ask).
bool isEditorApplication();

// Whether two paths name the same file: links, "." and ".." are resolved before they compare.
bool sameFile(const std::string& first, const std::string& second);

// Opens an existing local file with the program the desktop associates with it (never through a
// shell, never anything but a file); false when the file does not exist or nothing opened it.
bool openHtmlDocument(const std::string& path);

} // namespace vellicor::shell
