/*
 * Passes each reported value change to updateProperty() with the page name field, so that its
 * property follows the typing.
 */
#include "ui/views/css2/css_page_properties_editing_view.h"

namespace vellicor::views {

CssPagePropertiesEditingView::CssPagePropertiesEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssPagePropertiesEditingView::valueHasChanged() { updateProperty(item("Page Property").widget()); }

} // namespace vellicor::views
