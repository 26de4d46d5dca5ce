#include "ui/views/css2/css2_views.h"

#include <QJsonObject>

#include "platform/window_builder.h"
#include "ui/editors/selectors/selector_editors.h"
#include "ui/views/base/property_views.h"
#include "ui/views/css2/css_content_properties_editing_view.h"
#include "ui/views/css2/css_string_edit_text.h"

namespace vellicor::views {

void registerCss2Views()
{
    static const bool registered = [] {
        registerPropertyViews();
        // The content item editors' name fields.
        editors::registerSelectorEditors();
        platform::registerItemClass(
            "CSS Content Properties Editing View",
            [](const QJsonObject& data, QWidget* parent) { return new CssContentPropertiesEditingView(data, parent); });
        platform::registerItemClass("CSS String Edit Text",
                                    [](const QJsonObject&, QWidget* parent) { return new CssStringEditText(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
