#include "platform/field_left.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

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
    }

    bool checkIn(const QWidget* window)
    {
        if (!field_ || field_->window() != window)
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
        } else if (widget->window() == field_->window() &&
                   !keyboardComesBack(static_cast<QFocusEvent*>(event)->reason())) {
            checkNow();
        }
        return false;
    }

private:
    explicit FieldLeft(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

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

void awaitLeaving(QWidget* field, std::function<void()> check) { FieldLeft::instance().await(field, std::move(check)); }

bool checkFieldLeft(const QWidget* window) { return window && FieldLeft::instance().checkIn(window->window()); }

} // namespace vellicor::platform
