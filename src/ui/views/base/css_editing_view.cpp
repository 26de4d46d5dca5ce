#include "ui/views/base/css_editing_view.h"

namespace vellicor::views {

CssEditingView::CssEditingView(const QJsonObject& data, QWidget* parent) : View(data, parent) { }

void CssEditingView::updateOwner()
{
    // A cleared page is disabled and edits no rule: an undo that reaches one of its fields later
    // must not write into whatever rule the page shows by then.
    if (isEnabled())
        (void)reportPropertyChange(this);
}

void CssEditingView::updateProperty(QWidget*) { updateOwner(); }

void CssEditingView::valueHasChanged() { updateOwner(); }

void CssEditingView::editingFinished(QWidget*)
{
    if (isEnabled())
        (void)reportEditingFinished(this);
}

void CssEditingView::editingRefused(QWidget*)
{
    if (isEnabled())
        (void)reportEditingRefused(this);
}

} // namespace vellicor::views
