/*
 * Ties class names, as text, to factory functions through platform::registerItemClass, so that a
 * page or field can be made from a name and its JSON data. Each factory passes the parent on and
 * returns a raw pointer to a new object. The one public function also calls the registrations this
 * one builds on, so a caller needs no other call first.
 */
#include "ui/views/css2/css2_views.h"

#include <QJsonObject>

#include "platform/window_builder.h"
#include "ui/editors/selectors/selector_editors.h"
#include "ui/views/css1/css1_views.h"
#include "ui/views/css2/css_content_properties_editing_view.h"
#include "ui/views/css2/css_counters_properties_editing_view.h"
#include "ui/views/css2/css_page_properties_editing_view.h"
#include "ui/views/css2/css_printing_properties_editing_view.h"
#include "ui/views/css2/css_quotes_property_editing_view.h"
#include "ui/views/css2/css_string_edit_text.h"
#include "ui/views/css2/css_text_shadow_editing_view.h"
#include "ui/views/css2/css_ui_editing_view.h"

namespace vellicor::views {

void registerCss2Views()
{
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // the application and the style-sheet window can both call this and the second call registers
    // nothing. The bool carries no information; it only gives the lambda something to initialise.
    static const bool registered = [] {
        // Has to stay first: the names below are registered over what this call has set up.
        registerCss1Views();
        platform::registerItemClass("CSS Printing Properties Editing View",
                                    [](const QJsonObject& data, QWidget* parent) {
                                        return new CssPrintingPropertiesEditingView(data, parent);
                                    });
        platform::registerItemClass("CSS Page Properties Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssPagePropertiesEditingView(data, parent);
        });
        platform::registerItemClass("CSS UI Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssUiEditingView(data, parent);
        });
        platform::registerItemClass("CSS Text Shadow Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssTextShadowEditingView(data, parent);
        });
        platform::registerItemClass("CSS Quotes Property Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssQuotesPropertyEditingView(data, parent);
        });
        platform::registerItemClass("CSS Counters Properties Editing View",
                                    [](const QJsonObject& data, QWidget* parent) {
                                        return new CssCountersPropertiesEditingView(data, parent);
                                    });
        // The content item editors' name fields.
        editors::registerSelectorEditors();
        platform::registerItemClass(
            "CSS Content Properties Editing View",
            [](const QJsonObject& data, QWidget* parent) { return new CssContentPropertiesEditingView(data, parent); });
        // This field takes nothing from its JSON data, so the factory leaves that argument unnamed
        // and passes only the parent.
        platform::registerItemClass("CSS String Edit Text",
                                    [](const QJsonObject&, QWidget* parent) { return new CssStringEditText(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
