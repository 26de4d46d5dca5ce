#include "platform/window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QJsonArray>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMoveEvent>
#include <QPushButton>
#include <memory>

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/menus.h"
#include "platform/modal_answers.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/window_builder.h"

namespace vellicor::platform {

// The Qt window of a Window: it passes the close box, activation, keys the items left alone and
// dropped files to the window it shows.
class WindowFrame : public QMainWindow {
public:
    explicit WindowFrame(Window* window) : window_(window) { setProperty("vellicorWindowFrame", true); }

    Window* window_;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!window_ || !window_->open_ || window_->closing_)
            return event->accept();
        // The close box asks the window, which may refuse; a window that agrees hides itself.
        event->ignore();
        window_->close();
    }

    void changeEvent(QEvent* event) override
    {
        QMainWindow::changeEvent(event);
        if (event->type() != QEvent::ActivationChange || !window_ || !window_->open_ || window_->child_)
            return;
        if (isActiveWindow() && window_->desktop_)
            window_->desktop_->windowActivated(window_);
        window_->hilite(isActiveWindow());
    }

    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        if (window_ && window_->open_ && !window_->closing_)
            window_->moved();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (window_ && window_->keyDown(*event))
            return event->accept();
        QMainWindow::keyPressEvent(event);
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!localFiles(event->mimeData()).empty())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* event) override
    {
        std::vector<std::string> paths = localFiles(event->mimeData());
        if (paths.empty())
            return;
        event->acceptProposedAction();
        // Opened from the event loop once the drop is over: opening may ask the user questions.
        postDroppedFiles(std::move(paths));
    }

private:
    static std::vector<std::string> localFiles(const QMimeData* data)
    {
        std::vector<std::string> paths;
        if (data)
            for (const QUrl& url : data->urls())
                if (url.isLocalFile())
                    paths.push_back(pathFromQString(url.toLocalFile()));
        return paths;
    }
};

namespace {

// A sub-window's own menu closes it with Ctrl+W as the File menu's Close does, and a key that two
// actions claim runs neither: the keys of the program's menu items stay theirs.
void leaveMenuKeysToTheMenuBar(QMdiSubWindow& sub)
{
    const Application* application = Application::current();
    const MenuBar* menubar = application ? application->getMenubar() : nullptr;
    if (!menubar || !sub.systemMenu())
        return;
    for (QAction* action : sub.systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeIf([menubar](const QKeySequence& key) { return menubar->findItemByKey(key); }) > 0)
            action->setShortcuts(keys);
    }
}

// Qt marks a changed window where its title holds "[*]"; a "[*]" of the title itself is doubled.
// A frame that holds the documents' windows has no changes of its own: while one of them is
// maximised, Qt shows that window's title, with its mark, inside the frame's, and a mark of the
// frame's own would show the change twice.
QString titleWithMark(const QMainWindow& frame, std::string_view title)
{
    QString shown = toQString(title).replace("[*]", "[*][*]");
    if (!qobject_cast<QMdiArea*>(frame.centralWidget()))
        shown += "[*]";
    return shown;
}

std::string titleWithoutMark(QString shown)
{
    if (shown.endsWith("[*]"))
        shown.chop(3);
    return fromQString(shown.replace("[*][*]", "[*]"));
}

} // namespace

Window::Window(std::string_view className) : Window(requirePrototype("window", className)) { }

Window::Window(const QJsonObject& prototype)
    : className_(fromQString(prototype.value("class").toString())),
      name_(fromQString(prototype.value("name").toString())), prototype_(prototype),
      floating_(prototype.value("floating").toBool()), modal_(prototype.value("modal").toBool()),
      child_(prototype.value("child").toBool())
{
    // Until the window is whole, a failure to build it (data that names no class of the program)
    // takes the frame and everything built in it along.
    auto frame = std::make_unique<WindowFrame>(this);
    frame_ = frame.get();
    frame_->setFont(itemFont("Application Font"));

    Qt::WindowFlags flags = floating_ ? Qt::Tool : modal_ ? Qt::Dialog : Qt::Window;
    if (!prototype.value("closeBox").toBool(true))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (floating_) // a palette has a caption and a close box, nothing to minimise or maximise it
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    frame_->setWindowFlags(flags);

    const QSize size = sizeOf(prototype.value("size"));
    QJsonObject view = prototype.value("view").toObject();
    if (!view.contains("name"))
        view.insert("name", "Main View");
    if (!view.contains("class"))
        view.insert("class", "View");
    if (!view.contains("frame") && size.isValid())
        view.insert("size", prototype.value("size"));
    QWidget* mainView = buildItem(view, frame_);
    frame_->setCentralWidget(mainView);
    frame_->setWindowTitle(titleWithMark(*frame_, fromQString(prototype.value("title").toString())));

    if (size.isValid())
        setSize(size);
    if (const QSize minimum = sizeOf(prototype.value("minimumSize")); minimum.isValid())
        frame_->setMinimumSize(minimum);
    if (const QSize maximum = sizeOf(prototype.value("maximumSize")); maximum.isValid())
        frame_->setMaximumSize(maximum);
    if (prototype.contains("location")) {
        const QJsonObject location = prototype.value("location").toObject();
        frame_->move(location.value("left").toInt(), location.value("top").toInt());
    }
    if (auto* button = qobject_cast<QPushButton*>(
            findWindowItem(fromQString(prototype.value("defaultItem").toString())).widget()))
        button->setDefault(true);
    QWidget* previous = nullptr;
    for (const QJsonValue& name : prototype.value("tabOrder").toArray()) {
        QWidget* next = findWindowItem(fromQString(name.toString())).widget();
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        if (next)
            previous = next;
    }
    addOperation("Close", [this](const foundation::OperationInputs&) { return close(); });
    (void)frame.release(); // from here on the destructor lets the frame go
}

Window::~Window()
{
    if (desktop_)
        desktop_->removeWindow(this);
    if (!frame_)
        return;
    frame_->window_ = nullptr;
    // The windows shown inside or above this one (its MDI children, the palettes kept above it)
    // are their owners' to destroy: they close and take their frames back.
    for (WindowFrame* held : frame_->findChildren<WindowFrame*>()) {
        if (Window* other = held->window_) {
            other->Window::close();
            held->setParent(nullptr, held->windowFlags());
        }
    }
    QWidget* shown = shownWidget();
    shown->hide();
    // Deleted from the event loop: the window may go while one of its items' events runs.
    shown->deleteLater();
}

std::string Window::getTitle() const { return titleWithoutMark(frame_->windowTitle()); }

void Window::setTitle(std::string_view title)
{
    frame_->setWindowTitle(titleWithMark(*frame_, title));
    if (QWidget* shown = shownWidget(); shown != frame_)
        shown->setWindowTitle(titleWithMark(*frame_, title));
    announceChange();
}

void Window::announceChange() const
{
    if (open_ && desktop_)
        desktop_->windowChanged(this);
}

void Window::setModified(bool modified)
{
    modified_ = modified;
    frame_->setWindowModified(modified);
    if (QWidget* shown = shownWidget(); shown != frame_)
        shown->setWindowModified(modified);
}

Item Window::findWindowItem(std::string_view name) const
{
    return platform::findWindowItem(frame_->centralWidget(), name);
}

Item Window::getView() const { return Item(frame_->centralWidget()); }

Item Window::getTarget() const
{
    QWidget* focus = frame_->focusWidget();
    while (focus && focus != frame_ && !focus->property("vellicorItem").toBool())
        focus = focus->parentWidget();
    return focus == frame_ ? Item() : Item(focus);
}

void Window::setTarget(const Item& item)
{
    if (item && windowOf(item.widget()) == this)
        item.widget()->setFocus(Qt::OtherFocusReason);
}

QWidget* Window::shownWidget() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame_->parentWidget()))
        return sub;
    return frame_;
}

bool Window::open()
{
    if (open_) {
        bringToFront();
        return true;
    }
    desktop_ = &getDesktop();
    Window* main = desktop_->getMainWindow();
    auto* area = child_ && main && main != this ? qobject_cast<QMdiArea*>(main->getView().widget()) : nullptr;
    if (area) {
        // The sub-window takes the place and size given to the window before it opened.
        const QPoint location = frame_->pos();
        const QSize content = frame_->size();
        QMdiSubWindow* sub = area->addSubWindow(frame_);
        leaveMenuKeysToTheMenuBar(*sub);
        // No fitting squeezes the window below what its content needs: the area scrolls instead.
        sub->setMinimumSize(sub->minimumSizeHint());
        sub->setWindowTitle(frame_->windowTitle());
        sub->setWindowModified(modified_);
        sub->resize(content + sub->sizeHint() - frame_->sizeHint());
        sub->move(location);
        // The frame forgets its window when the window goes, which may be before the sub-window.
        QObject::connect(area, &QMdiArea::subWindowActivated, sub,
                         [frame = QPointer<WindowFrame>(frame_), sub](QMdiSubWindow* active) {
                             Window* window = frame ? frame->window_ : nullptr;
                             if (!window || !window->open_)
                                 return;
                             if (active == sub && window->desktop_)
                                 window->desktop_->windowActivated(window);
                             window->hilite(active == sub);
                         });
    } else if (floating_ && main && main != this) {
        // A palette stays above the main window.
        frame_->setParent(main->widget(), frame_->windowFlags());
    }
    open_ = true;
    desktop_->addWindow(this);
    shownWidget()->show();
    bringToFront();
    return true;
}

bool Window::close()
{
    if (!open_)
        return true;
    closing_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame_->parentWidget())) {
        frame_->hide();
        frame_->setParent(nullptr);
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(sub);
        sub->deleteLater();
    } else {
        frame_->hide();
    }
    closing_ = false;
    open_ = false;
    if (desktop_)
        desktop_->removeWindow(this);
    desktop_ = nullptr;
    if (modalLoop_)
        modalLoop_->quit();
    return true;
}

void Window::hilite(bool) { }

void Window::moved() { }

void Window::updateMenus(MenuBar& menubar, bool modal)
{
    if (!modal)
        menubar.setItemEnabled("Close", true);
}

foundation::OperationTarget* Window::getDocument() { return nullptr; }

bool Window::keyDown(QKeyEvent&) { return false; }

void Window::modalWindow()
{
    const ModalScope desktopModal;
    const bool wasModal = modal_;
    modal_ = true;
    frame_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    open();
    modal_answers::arm(
        *frame_, [this] { return open_; },
        [this] {
            // A window that refuses its close box is closed all the same: nobody is there to answer.
            if (!close())
                Window::close();
        });
    if (open_)
        loop.exec();
    modalLoop_ = nullptr;
    modal_ = wasModal;
    frame_->setWindowModality(Qt::NonModal);
}

bool Window::isVisible() const { return open_ && !shownWidget()->isHidden(); }

void Window::setVisible(bool visible)
{
    if (open_)
        shownWidget()->setVisible(visible);
}

QPoint Window::getLocation() const { return shownWidget()->pos(); }

void Window::setLocation(QPoint location) { shownWidget()->move(location); }

QSize Window::getSize() const { return frame_->size(); }

void Window::setSize(QSize size)
{
    if (prototype_.value("grow").toBool(true))
        frame_->resize(size);
    else
        frame_->setFixedSize(size);
}

void Window::bringToFront()
{
    if (!open_)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame_->parentWidget())) {
        // A minimised window is shown again, as one that stands in front must be.
        if (sub->isMinimized())
            sub->showNormal();
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        // A minimised window comes back as it was before, maximised or not.
        if (frame_->isMinimized())
            frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
        frame_->raise();
        frame_->activateWindow();
    }
    if (desktop_)
        desktop_->windowActivated(this);
}

void Window::setAcceptsDroppedFiles(bool accept) { frame_->setAcceptDrops(accept); }

QMainWindow* Window::widget() const { return frame_; }

Window* windowOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("vellicorWindowFrame").toBool())
            return static_cast<const WindowFrame*>(w)->window_;
    return nullptr;
}

} // namespace vellicor::platform
