#include "ui/views/css1/css_margin_property_editing_view.h"

#include <algorithm>

#include "model/values/property_table.h"
#include "platform/text_conversion.h"
#include "ui/views/base/declaration_change_task.h"

namespace vellicor::views {

CssMarginPropertyEditingView::CssMarginPropertyEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

const PageTable::Row* CssMarginPropertyEditingView::allRow() const
{
    const auto& rows = table().rows();
    const auto found = std::ranges::find_if(
        rows, [](const PageTable::Row& row) { return row.className.ends_with(" All Property"); });
    return found == rows.end() ? nullptr : &*found;
}

void CssMarginPropertyEditingView::updateProperty(QWidget* changed)
{
    const PageTable::Row* all = allRow();
    const PageTable::Row* row = changed ? table().rowNamed(platform::fromQString(changed->objectName())) : nullptr;
    if (!row || row != all || !takesChanges()) {
        CssPropertyEditingView::updateProperty(changed);
        return;
    }
    const PropertyPtr shorthand = propertyOfRow(*all);
    // The sides that take their value from elsewhere than the shorthand (their own declarations,
    // one after it or an important one), and whether one of those is important.
    bool overridden = false;
    bool important = false;
    for (const PageTable::Row& side : table().rows()) {
        if (!isSingle(side))
            continue;
        const statements::AppliedValue applied = appliedValue(side);
        if (applied.declaration && applied.declaration != shorthand) {
            overridden = true;
            important = important || applied.important();
        }
    }
    const std::string value = control(*all).getValue();
    if (!overridden || !hasValue(value) ||
        values::findPropertyClass(all->className)->make()->setValue(value).refusedSomething()) {
        CssPropertyEditingView::updateProperty(changed);
        return;
    }
    if (shorthand)
        important = important || statements::declaredValue(*shorthand).important();
    const std::string family = all->className.substr(0, all->className.find(' ', 4));
    postDeclarationChange(getStyleSheet(), "Change " + family.substr(4), [this, all, shorthand, value, important] {
        // The value the user typed for every side: the shorthand that said otherwise goes, and the
        // new one comes after each side's own declaration.
        if (shorthand)
            removeProperty(shorthand);
        appendProperty(*all, value, important);
        showAppliedValues();
    });
    updateControls();
}

} // namespace vellicor::views
