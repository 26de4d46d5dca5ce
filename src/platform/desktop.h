#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/busy_cursor.h"

namespace vellicor::platform {

class Window;

// The program's windows: every open window in the order it was opened, the floating windows
// among them, the front window and the main window, and the Modal? flag that the menus and the
// palettes consult while a modal window or dialog is up.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // Every open window, in the order the windows were opened.
    const std::vector<Window*>& getAllWindows() const { return windows_; }
    // The open floating windows (the palettes), in the order they were opened.
    std::vector<Window*> getAllFloating() const;
    // The open floating windows of that name, in the order they were opened.
    std::vector<Window*> findFloaters(std::string_view name) const;
    // The window most recently opened or activated that is neither floating nor the main window;
    // null when there is none.
    Window* getFrontWindow() const;
    // The first such window, from the front, that passes the test; null when none does.
    Window* findFrontWindow(const std::function<bool(Window&)>& test) const;
    Window* getMainWindow() const { return mainWindow_; }
    void setMainWindow(Window* window) { mainWindow_ = window; }

    bool isModal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }

    // Kept by the windows themselves as they open, activate and close.
    void addWindow(Window* window);
    void removeWindow(Window* window);
    void windowActivated(Window* window);

    // The one watcher of the windows in front: it hears whenever another window comes to the
    // front or the front one closes, and whenever an open window says that what it shows changed.
    // What follows the front window (the palettes) follows this, whatever path the change took.
    void setFrontWatch(std::function<void()> watch) { frontWatch_ = std::move(watch); }
    // An open window's title, selection or settings changed.
    void windowChanged(const Window* window);

private:
    void announceFront();

    std::function<void()> frontWatch_;
    std::vector<Window*> windows_;
    std::vector<Window*> activation_; // most recent first
    Window* mainWindow_ = nullptr;
    bool modal_ = false;
};

// The current application's desktop; a desktop of its own when no application runs.
Desktop& getDesktop();

// Makes the desktop modal for as long as it lives, then gives the flag back the value it had
// before, so that a question asked while another modal window is up leaves that one modal. The
// cursor is meanwhile the one for asking, not the busy one of the work that asks.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    Desktop& desktop_;
    bool previous_;
    CursorForAsking cursor_;
};

// Hides the visible floating windows for as long as it lives, so that no palette stays above a
// modal window, then shows exactly those again, in the same order. Hidden ones stay hidden.
class FloatingWindowsHidden {
public:
    FloatingWindowsHidden();
    ~FloatingWindowsHidden();
    FloatingWindowsHidden(const FloatingWindowsHidden&) = delete;
    FloatingWindowsHidden& operator=(const FloatingWindowsHidden&) = delete;

private:
    Desktop& desktop_;
    std::vector<Window*> hidden_;
};

} // namespace vellicor::platform
