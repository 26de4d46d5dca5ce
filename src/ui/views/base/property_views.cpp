#include "ui/views/base/property_views.h"

#include <QJsonObject>
#include <algorithm>
#include <array>
#include <string>

#include "platform/window_builder.h"
#include "ui/views/base/base_views.h"
#include "ui/views/base/css_popup_menu.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/widgets/widgets.h"

namespace vellicor::views {

namespace {

constexpr std::array<PropertyPageClass, 16> kPages{{
    {"CSS Font Editing View", "Font Property"},
    {"CSS Text Style Editing View", "Text Style Property"},
    {"CSS Text Layout Editing View", "Text Property"},
    {"CSS Background Editing View", "Background Property"},
    {"CSS Border Editing View", "Border Property"},
    {"CSS Margin Property Editing View", "Margin Properties"},
    {"CSS Padding Property Editing View", "Padding Properties"},
    {"CSS Classification Property Editing View", "Classification Properties"},
    {"CSS Size Property Editing View", "Layout Properties"},
    {"CSS Text Shadow Editing View", "Text Shadow Property"},
    {"CSS Printing Properties Editing View", "Print Properties", true},
    {"CSS Page Properties Editing View", "Page Properties"},
    {"CSS UI Editing View", "UI Properties"},
    {"CSS Content Properties Editing View", "Content Properties"},
    {"CSS Quotes Property Editing View", "Quotes Properties"},
    {"CSS Counters Properties Editing View", "Counter Properties"},
}};

} // namespace

std::span<const PropertyPageClass> propertyPageClasses() { return kPages; }

const PropertyPageClass* findPropertyPageClass(std::string_view className)
{
    const auto found = std::ranges::find(kPages, className, &PropertyPageClass::className);
    return found == kPages.end() ? nullptr : &*found;
}

void registerPropertyViews()
{
    static const bool registered = [] {
        widgets::registerWidgets();
        // The editors and fields the pages hold.
        registerBaseViews();
        // A page whose class has rules of its own registers its class again, after these.
        for (const PropertyPageClass& page : kPages)
            platform::registerItemClass(std::string(page.className), [](const QJsonObject& data, QWidget* parent) {
                return new CssPropertyEditingView(data, parent);
            });
        platform::registerItemClass("CSS Popup Menu",
                                    [](const QJsonObject&, QWidget* parent) { return new CssPopupMenu(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::views
