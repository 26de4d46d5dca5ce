#include "platform/field_left.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/desktop.h"
#include "platform/posted_alerts.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

class FieldLeft : public QObject {
public:
    static FieldLeft& instance()
    {
        static auto* watch = new FieldLeft(qApp);
        return *watch;
    }

    void await(QWidget* field, std::function<void()> check)
    {
        // Another field's keyboard is its own: a field left waiting before is checked first.
        if (field_ && field_ != field)
            checkNow();
        field_ = field;
        check_ = std::move(check);
        // A sheet's window sent to the back by another sheet's is left: its field is checked once Qt
        // has brought the other forward, before the page shows the rule again over the typing. One
        // that went back with the whole program, another program in front, is not: the user comes
        // back to the typing.
        if (inInactiveSubWindow(field))
            QTimer::singleShot(0, this, [this, left = QPointer<QWidget>(field)] {
                if (left && field_ == left && !left->hasFocus() && inInactiveSubWindow(left) && programInFront())
                    checkNow();
            });
    }

    static bool inInactiveSubWindow(const QWidget* field)
    {
        for (const QWidget* w = field; w; w = w->parentWidget())
            if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w))
                return !(sub->windowState() & Qt::WindowActive);
        return false;
    }

    static bool sameWindow(const QWidget* one, const QWidget* other) { return ownWindow(one) == ownWindow(other); }

    bool waitsIn(const QWidget* widget) const
    {
        if (!field_)
            return false;
        // The main window's commands act on the style sheet in front, where the field is.
        const Window* main = getDesktop().getMainWindow();
        const bool fromMain = main && windowOf(widget) == main && main->widget()->isAncestorOf(field_);
        return fromMain || sameWindow(field_, widget);
    }

    bool checkIn(const QWidget* widget)
    {
        if (!waitsIn(widget))
            return false;
        checkNow();
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !field_)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (widget == field_) {
            drop();
        } else if (sameWindow(widget, field_) && !keyboardComesBack(static_cast<QFocusEvent*>(event)->reason())) {
            checkNow();
        }
        return false;
    }

private:
    explicit FieldLeft(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    // The window the user sees the field in: the outermost of the program's windows around it
    // (pages are built as windows of their own), short of the main window that holds each style
    // sheet's window. A pop-up's list is a window apart from the pop-up that owns it.
    static const void* ownWindow(const QWidget* widget)
    {
        const Window* main = getDesktop().getMainWindow();
        const void* own = nullptr;
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (const Window* window = w->property("vellicorWindowFrame").toBool() ? windowOf(w) : nullptr;
                window && window != main)
                own = window;
            if (w->isWindow())
                break;
        }
        return own ? own : widget->window();
    }

    void drop()
    {
        field_ = nullptr;
        check_ = nullptr;
    }

    void checkNow()
    {
        // Taken before it runs: the check's alert moves the keyboard again.
        const std::function<void()> check = std::exchange(check_, nullptr);
        const QPointer<QWidget> field = std::exchange(field_, nullptr);
        if (field && check)
            check();
    }

    QPointer<QWidget> field_;
    std::function<void()> check_;
};

} // namespace

bool keyboardComesBack(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

bool keyboardGoesAway(const QWidget* field, Qt::FocusReason reason)
{
    // Qt names the widget that takes the keyboard before it tells the field it lost it: none when
    // another sheet's window comes to the front, where Qt takes the keyboard from the sub-window
    // it has just made inactive.
    const QWidget* now = QApplication::focusWidget();
    if (!now)
        return keyboardComesBack(reason) || FieldLeft::inInactiveSubWindow(field);
    return keyboardComesBack(reason) || (now != field && !FieldLeft::sameWindow(field, now));
}

void awaitLeaving(QWidget* field, std::function<void()> check) { FieldLeft::instance().await(field, std::move(check)); }

bool checkFieldLeft(const QWidget* window) { return window && FieldLeft::instance().checkIn(window->window()); }

bool fieldLeftWaits(const QWidget* window) { return window && FieldLeft::instance().waitsIn(window->window()); }

} // namespace vellicor::platform
