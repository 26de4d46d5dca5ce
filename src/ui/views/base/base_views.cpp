#include "ui/views/base/base_views.h"

#include <QJsonObject>

#include "platform/window_builder.h"
#include "ui/views/base/css_color_editing_view.h"
#include "ui/views/base/css_edit_texts.h"
#include "ui/views/base/css_url_editing_view.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/widgets/widgets.h"

namespace vellicor::views {

void registerBaseViews()
{
    static const bool registered = [] {
        widgets::registerWidgets();
        platform::registerItemClass("CSS Value Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssValueEditingView(data, parent);
        });
        platform::registerItemClass("CSS URL Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssUrlEditingView(data, parent);
        });
        platform::registerItemClass("CSS Notifying Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssNotifyingEditText(parent);
        });
        platform::registerItemClass("CSS Integer Edit Text",
                                    [](const QJsonObject&, QWidget* parent) { return new CssIntegerEditText(parent); });
        platform::registerItemClass("CSS Identifier Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssIdentifierEditText(parent);
        });
        platform::registerItemClass("CSS Color Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssColorEditingView(data, parent);
        });
        platform::registerItemClass("CSS Color Swatch",
                                    [](const QJsonObject&, QWidget* parent) { return new CssColorSwatch(parent); });
        platform::registerItemClass("CSS # Color Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssHashColorEditText(parent);
        });
        platform::registerItemClass("CSS rgb Color Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssRgbColorEditText(parent);
        });
        platform::registerItemClass("CSS Edit Text",
                                    [](const QJsonObject&, QWidget* parent) { return new CssEditText(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
