#pragma once

#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "platform/window.h"
#include "ui/shell/toolbar.h"

class QMdiArea;

namespace vellicor::platform {
class MenuBar;
}

namespace vellicor::shell {

// Where the main window opens: maximised, or at a place and size (both fitted to the screen).
struct MainWindowPlace {
    bool maximised = true;
    QPoint location;
    QSize size;
};

// The program's frame: the menu bar, the toolbar and, below it, the area that holds the
// style-sheet windows. Files dropped on it or on its windows are opened in the order of the drop.
// Its close box asks the application to quit, which may be refused by a document's save question.
class CssMainWindow : public platform::Window {
public:
    // Titled with the application's name; `quit` runs when the user closes the window while the
    // program runs.
    CssMainWindow(platform::MenuBar& menubar, std::string_view title, std::function<void()> quit);
    ~CssMainWindow() override;

    // Becomes the desktop's main window and opens at the place given, fitted to the screen; the
    // toolbar's last saved state comes back.
    void openAt(const MainWindowPlace& place);
    // While the program runs, asks it to quit and stays open; afterwards closes for good, saving
    // the toolbar's state.
    bool close() override;
    // The frame takes no part in the enabling pass: its toolbar shares the items' actions.
    void updateMenus(platform::MenuBar& menubar, bool modal) override;
    // Coming to the front, it tells the assistant which window is in front inside it, if any.
    void hilite(bool active) override;

    bool isMaximized() const;
    // The program comes to the front; nothing before the window is open.
    void bringApplicationToFront();
    Toolbar& getToolbar() { return *toolbar_; }
    QMdiArea* getDocumentArea() const;

    // Closes the window as the program ends, whatever the application says.
    void closeForGood();

private:
    std::unique_ptr<Toolbar> toolbar_;
    std::function<void()> quit_;
    bool ending_ = false;
};

// The place fitted to the screen's available area: a window larger than the screen shrinks to it
// and one that lies off the screen comes back onto it.
MainWindowPlace fitToScreen(const MainWindowPlace& place, const QRect& screen);

} // namespace vellicor::shell
