/*
 * Builds the main window around the menu bar and toolbar, places it on the primary screen and
 * decides how it may close. The constructor prepares the frame; openAt then fits the wanted place
 * to the screen and shows it. An ordinary close is handed to the quit callback, which can leave
 * the window open, while closeForGood sets the flag that makes close skip that callback.
 */
#include "ui/shell/css_main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

#include "platform/desktop.h"
#include "platform/menus.h"
#include "platform/prototypes.h"
#include "ui/palettes/css_assistant_window.h"
#include "ui/shell/css_style_sheet_window.h"

namespace vellicor::shell {

MainWindowPlace fitToScreen(const MainWindowPlace& place, const QRect& screen)
{
    // A maximised place comes back unfitted, as openAt applies neither its size nor its location.
    if (place.maximised)
        return place;
    MainWindowPlace fitted = place;
    const QRect rect = fitIntoArea(QRect(place.location, place.size), screen);
    fitted.location = rect.topLeft();
    fitted.size = rect.size();
    return fitted;
}

CssMainWindow::CssMainWindow(platform::MenuBar& menubar, std::string_view title, std::function<void()> quit)
    : Window("CSS Main Window"),
      toolbar_(std::make_unique<Toolbar>(
          platform::requirePrototype("window", "CSS Main Window").value("toolbar").toObject())),
      quit_(std::move(quit))
{
    QMainWindow* frame = widget();
    frame->setMenuBar(menubar.widget());
    toolbar_->open(*frame, menubar);
    setTitle(title);
    setAcceptsDroppedFiles(true);
    QMdiArea* area = getDocumentArea();
    area->setAccessibleName("MDI View");
    // On a small screen a window may not fit: the area scrolls to reach it.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CssMainWindow::~CssMainWindow() = default;

// The window's view must be a QMdiArea: the cast gives null for any other widget, and the
// constructor relies on the result.
QMdiArea* CssMainWindow::getDocumentArea() const { return qobject_cast<QMdiArea*>(getView().widget()); }

void CssMainWindow::openAt(const MainWindowPlace& place)
{
    platform::getDesktop().setMainWindow(this);
    QMainWindow* frame = widget();
    Toolbar::restore(*frame);
    QRect screen;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();
    const MainWindowPlace fitted = fitToScreen(place, screen);
    if (!fitted.maximised) {
        setSize(fitted.size);
        setLocation(fitted.location);
    }
    open();
    if (fitted.maximised)
        frame->showMaximized();
}

bool CssMainWindow::close()
{
    // The callback's outcome is read from the window itself: still open afterwards means the quit
    // did not go through, so the answer is false.
    if (!ending_ && quit_) {
        quit_();
        return !isOpen();
    }
    return Window::close();
}

void CssMainWindow::closeForGood()
{
    // Set before closing, so that a close() arriving from here on goes straight to the base class
    // and does not start another quit.
    ending_ = true;
    // Saved while the window is still open; openAt calls the matching restore before showing it.
    if (isOpen())
        Toolbar::save(*widget());
    Window::close();
}

void CssMainWindow::updateMenus(platform::MenuBar&, bool) { }

void CssMainWindow::hilite(bool active)
{
    platform::Window::hilite(active);
    if (active)
        palettes::showAssistantMessage(platform::getDesktop().getFrontWindow());
}

bool CssMainWindow::isMaximized() const { return isOpen() && widget()->isMaximized(); }

void CssMainWindow::bringApplicationToFront()
{
    if (!isOpen())
        return;
    widget()->raise();
    widget()->activateWindow();
    // An alert that is up comes back over the main window, where the user can answer it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != widget()) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace vellicor::shell
