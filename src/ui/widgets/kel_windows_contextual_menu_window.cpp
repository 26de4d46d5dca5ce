#include "ui/widgets/kel_windows_contextual_menu_window.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "platform/menus.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "ui/widgets/kel_help_window.h"

namespace vellicor::widgets {

namespace {

// Takes every right click (a context-menu event) in the view of a window with a contextual menu,
// whichever item is under it, before the item's own menu.
class RightClicks : public QObject {
public:
    static void watch()
    {
        static auto* watcher = new RightClicks(qApp);
        (void)watcher;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* window = dynamic_cast<KelWindowsContextualMenuWindow*>(platform::windowOf(widget));
        QWidget* view = window ? window->getView().widget() : nullptr;
        if (!view || (widget != view && !view->isAncestorOf(widget)))
            return false;
        window->mouseDownRight(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    explicit RightClicks(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
};

} // namespace

KelWindowsContextualMenuWindow::KelWindowsContextualMenuWindow(std::string_view className)
    : KelWindowsContextualMenuWindow(platform::requirePrototype("window", className))
{ }

KelWindowsContextualMenuWindow::KelWindowsContextualMenuWindow(const QJsonObject& prototype) : Window(prototype)
{
    const QJsonValue menuClass = prototype.value("contextualMenu");
    if (!menuClass.isNull())
        contextualMenu_ = std::make_unique<KelContextualMenu>(
            platform::fromQString(menuClass.toString("Kel Contextual Menu")));
    addOperation("What's This", [this](const foundation::OperationInputs&) {
        whatsThis();
        return true;
    });
    RightClicks::watch();
}

KelWindowsContextualMenuWindow::~KelWindowsContextualMenuWindow()
{
    if (contextualMenu_)
        contextualMenu_->close();
}

bool KelWindowsContextualMenuWindow::open()
{
    const bool wasOpen = isOpen();
    (void)Window::open();
    if (!wasOpen && contextualMenu_)
        contextualMenu_->open(this);
    return true;
}

bool KelWindowsContextualMenuWindow::close()
{
    if (!Window::close())
        return false;
    if (contextualMenu_)
        contextualMenu_->close();
    return true;
}

void KelWindowsContextualMenuWindow::updateMenus(platform::MenuBar& menubar, bool modal)
{
    Window::updateMenus(menubar, modal);
    if (!modal)
        menubar.setItemEnabled("What's This?", true);
}

void KelWindowsContextualMenuWindow::mouseDownRight(QPoint screenWhere) { contextualMenuClick(screenWhere); }

void KelWindowsContextualMenuWindow::contextualMenuClick(QPoint screenWhere)
{
    if (!contextualMenu_)
        return;
    contextualMenu_->reloadItems();
    setUpContextualMenu(*contextualMenu_);
    contextualMenu_->display(screenWhere);
}

void KelWindowsContextualMenuWindow::setUpContextualMenu(KelContextualMenu& menu)
{
    menu.setItemEnabled("What's This?", true);
}

void KelWindowsContextualMenuWindow::whatsThis()
{
    if (!contextualMenu_)
        return;
    QWidget* view = getView().widget();
    const QPoint where = contextualMenu_->getLocation();
    // The innermost item under the point; the view itself is no item to explain.
    QWidget* found = view->childAt(where);
    while (found && found != view && !found->property("vellicorItem").toBool())
        found = found->parentWidget();
    if (!found || found == view)
        return;
    widgets::whatsThis(platform::Item(found), where);
}

} // namespace vellicor::widgets
