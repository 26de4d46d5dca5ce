#pragma once

#include <QJsonObject>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <string>
#include <string_view>

#include "foundation/operations.h"
#include "platform/item.h"

class QEventLoop;
class QKeyEvent;

namespace vellicor::platform {

class Desktop;
class MenuBar;
class WindowFrame;

// A window of the program, made from the prototype of its class: its title, size, place, kind and
// its main view with every item. The program's window classes derive from it, add their
// operations by name in their constructors (`addOperation("Edit Statement", ...)`) and override
// the hooks below; the behaviours of the window's items reach these operations (the receiver
// "window" is the default). The base handles "Close".
//
// A window is shown by open(): an MDI child of the main window when its data says "child" and the
// main window's view is an MDI view, a floating palette above the main window when it says
// "floating", otherwise a top-level window. The desktop lists it from open() to close(). Whoever
// made a window owns it; destroying an open window takes it off the desktop and closes the windows
// shown inside or above it, which stay their owners' to open again or destroy.
class Window : public foundation::OperationTarget {
public:
    // From the prototype of the class; throws std::runtime_error when there is none.
    explicit Window(std::string_view className);
    explicit Window(const QJsonObject& prototype);
    ~Window() override;

    const std::string& getClassName() const { return className_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string getTitle() const;
    void setTitle(std::string_view title);
    // Whether what the window shows has changes not saved: its title bar marks it, the Qt way.
    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // The first item of that name in the window's main view, depth first; a null item if none.
    Item findWindowItem(std::string_view name) const;
    Item getView() const;
    // The item with the keyboard focus, and giving it the focus.
    Item getTarget() const;
    void setTarget(const Item& item);

    // Shows the window and puts it on the desktop; a window that is already open only comes to
    // the front.
    virtual bool open();
    // Closes the window and takes it off the desktop. A window whose close fails stays open; the
    // close box asks the same.
    virtual bool close();
    // The window became the active one (true) or stopped being it.
    virtual void hilite(bool active);
    // The window's part of the menu enabling pass, while it is the front window: "Close" when no
    // modal window is up.
    virtual void updateMenus(MenuBar& menubar, bool modal);
    // The document whose commands the window forwards; none by default.
    virtual foundation::OperationTarget* getDocument();
    // A key that the window's items left alone; true when the window used it.
    virtual bool keyDown(QKeyEvent& event);

    // Opens the window modally: the desktop is modal and no other window takes input until it has
    // closed; returns then.
    void modalWindow();

    bool isOpen() const { return open_; }
    bool isFloating() const { return floating_; }
    bool isModal() const { return modal_; }
    bool isVisible() const;
    // Hides or shows an open window without closing it.
    void setVisible(bool visible);
    QPoint getLocation() const; // the top-left corner: x is the left, y the top
    void setLocation(QPoint location);
    QSize getSize() const;
    void setSize(QSize size);
    void bringToFront();
    // Files dropped on the window are then opened by the application, in the order of the drop.
    void setAcceptsDroppedFiles(bool accept);

    // The Qt window (for an MDI child, the widget inside its sub-window).
    QMainWindow* widget() const;

protected:
    // Tells the desktop that what the open window shows changed (its title, its selection, its
    // settings), for what follows the front window.
    void announceChange() const;
    // The open window was moved, by the user dragging it or by the program.
    virtual void moved();

private:
    friend class Desktop;
    friend class WindowFrame;

    QWidget* shownWidget() const;

    std::string className_;
    std::string name_;
    QJsonObject prototype_;
    QPointer<WindowFrame> frame_;
    Desktop* desktop_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool open_ = false;
    bool closing_ = false;
    bool floating_ = false;
    bool modal_ = false;
    bool child_ = false;
    bool modified_ = false;
};

// The window that holds the widget (the nearest enclosing one); null when there is none.
Window* windowOf(const QWidget* widget);

} // namespace vellicor::platform
