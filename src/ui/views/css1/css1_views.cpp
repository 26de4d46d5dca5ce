#include "ui/views/css1/css1_views.h"

#include <QJsonObject>

#include "platform/window_builder.h"
#include "ui/views/base/property_views.h"
#include "ui/views/css1/css_background_editing_view.h"
#include "ui/views/css1/css_border_editing_view.h"
#include "ui/views/css1/css_classification_property_editing_view.h"
#include "ui/views/css1/css_font_editing_view.h"
#include "ui/views/css1/css_margin_property_editing_view.h"
#include "ui/views/css1/css_size_property_editing_view.h"
#include "ui/views/css1/css_text_style_editing_view.h"

namespace vellicor::views {

void registerCss1Views()
{
    static const bool registered = [] {
        registerPropertyViews();
        platform::registerItemClass("CSS Background Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssBackgroundEditingView(data, parent);
        });
        platform::registerItemClass("CSS Classification Property Editing View",
                                    [](const QJsonObject& data, QWidget* parent) {
                                        return new CssClassificationPropertyEditingView(data, parent);
                                    });
        platform::registerItemClass("CSS Border Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssBorderEditingView(data, parent);
        });
        platform::registerItemClass("CSS Font Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssFontEditingView(data, parent);
        });
        platform::registerItemClass("CSS Text Style Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssTextStyleEditingView(data, parent);
        });
        platform::registerItemClass("CSS Margin Property Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssMarginPropertyEditingView(data, parent);
        });
        platform::registerItemClass("CSS Padding Property Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssPaddingPropertyEditingView(data, parent);
        });
        platform::registerItemClass("CSS Size Property Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssSizePropertyEditingView(data, parent);
        });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
