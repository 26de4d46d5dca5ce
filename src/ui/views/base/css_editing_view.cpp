#include "ui/views/base/css_editing_view.h"

#include <QApplication>
#include <QFocusEvent>

#include "platform/field_left.h"
#include "ui/views/base/css_edit_texts.h"

namespace vellicor::views {

CssEditingView::CssEditingView(const QJsonObject& data, QWidget* parent) : View(data, parent) { }

void CssEditingView::updateOwner()
{
    // A cleared page is disabled and edits no rule: an undo that reaches one of its fields later
    // must not write into whatever rule the page shows by then.
    tellOwner(&reportPropertyChange);
}

void CssEditingView::tellOwner(bool (*report)(QWidget*))
{
    if (isEnabled())
        (void)report(this);
}

void CssEditingView::updateProperty(QWidget*) { updateOwner(); }

void CssEditingView::valueHasChanged() { updateOwner(); }

void CssEditingView::editingFinished(QWidget*)
{
    leftField_ = nullptr;
    tellOwner(&reportEditingFinished);
}

void CssEditingView::editingRefused(QWidget*)
{
    leftField_ = nullptr;
    tellOwner(&reportEditingRefused);
}

void CssEditingView::editingBegins(QWidget*) { tellOwner(&reportEditingBegins); }

void CssEditingView::editingCancelled(QWidget*)
{
    leftField_ = nullptr;
    tellOwner(&reportEditingCancelled);
}

bool CssEditingView::fieldComesBack(const QWidget* field)
{
    if (!isLeftWithin(field))
        return false;
    leftField_ = nullptr;
    return true;
}

void CssEditingView::finishLeftField()
{
    auto* field = dynamic_cast<CssNotifyingEditText*>(leftField_.data());
    leftField_ = nullptr;
    if (field)
        field->commitTyping();
}

bool CssEditingView::holdsItem(const QWidget* widget) const
{
    // A pop-up's list is a window of its own, which its pop-up owns.
    for (; widget; widget = widget->parentWidget())
        if (widget == this)
            return true;
    return false;
}

bool CssEditingView::holdsFieldLeft() const
{
    const auto* field = dynamic_cast<const CssNotifyingEditText*>(leftField_.data());
    return field && field->typedInto();
}

void CssEditingView::watchLeaving(QWidget* item)
{
    if (item)
        item->installEventFilter(this);
}

bool CssEditingView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && leftField_) {
        // Not to a pop-up's own list, a dialog of the editor's, a menu, an alert or another
        // program: the user comes back, or goes on from there to where the field is finished.
        if (auto* left = qobject_cast<QWidget*>(watched);
            left && platform::keyboardGoesAway(left, static_cast<QFocusEvent*>(event)->reason()))
            platform::awaitLeaving(left, [view = QPointer<CssEditingView>(this)] {
                if (view)
                    view->finishLeftField();
            });
        else if (!makesValueWith(QApplication::focusWidget()))
            finishLeftField();
    }
    return View::eventFilter(watched, event);
}

} // namespace vellicor::views
