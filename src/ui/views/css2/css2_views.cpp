#include "ui/views/css2/css2_views.h"

#include <QJsonObject>

#include "platform/window_builder.h"
#include "ui/views/base/property_views.h"
#include "ui/views/css2/css_counters_properties_editing_view.h"
#include "ui/views/css2/css_quotes_property_editing_view.h"

namespace vellicor::views {

void registerCss2Views()
{
    static const bool registered = [] {
        registerPropertyViews();
        platform::registerItemClass("CSS Quotes Property Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssQuotesPropertyEditingView(data, parent);
        });
        platform::registerItemClass("CSS Counters Properties Editing View",
                                    [](const QJsonObject& data, QWidget* parent) {
                                        return new CssCountersPropertiesEditingView(data, parent);
                                    });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
