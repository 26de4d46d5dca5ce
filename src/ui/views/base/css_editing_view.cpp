#include "ui/views/base/css_editing_view.h"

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

void CssEditingView::editingFinished(QWidget*) { tellOwner(&reportEditingFinished); }

void CssEditingView::editingRefused(QWidget*) { tellOwner(&reportEditingRefused); }

void CssEditingView::editingBegins(QWidget*) { tellOwner(&reportEditingBegins); }

void CssEditingView::editingCancelled(QWidget*) { tellOwner(&reportEditingCancelled); }

} // namespace vellicor::views
