#include "ui/views/css1/css_margin_property_editing_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/text_routines.h"
#include "model/values/property_table.h"
#include "platform/text_conversion.h"
#include "ui/views/base/declaration_change_task.h"

namespace vellicor::views {

namespace {

bool isSide(const PageTable::Row& row)
{
    constexpr std::array<std::string_view, 4> kSides{" Top Property", " Left Property", " Bottom Property",
                                                     " Right Property"};
    return std::ranges::any_of(kSides, [&](std::string_view side) { return row.className.ends_with(side); });
}

} // namespace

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

bool CssMarginPropertyEditingView::isOverridden(const PropertyPtr& side) const
{
    const PageTable::Row* all = allRow();
    const PropertyPtr shorthand = all ? propertyOfRow(*all) : nullptr;
    if (!shorthand)
        return false;
    const auto& properties = getProperties();
    return std::ranges::find(properties, side) < std::ranges::find(properties, shorthand);
}

void CssMarginPropertyEditingView::setUpView()
{
    CssPropertyEditingView::setUpView();
    for (const PageTable::Row& row : table().rows())
        if (const PropertyPtr side = isSide(row) ? propertyOfRow(row) : nullptr; side && isOverridden(side))
            control(row).setValue("");
}

bool CssMarginPropertyEditingView::movesSides(const PageTable::Row& row) const
{
    const PageTable::Row* all = allRow();
    if (&row != all)
        return isSide(row) && propertyOfRow(row) && isOverridden(propertyOfRow(row));
    // A new shorthand comes after every side the rule holds.
    return !propertyOfRow(row) && std::ranges::any_of(table().rows(), [&](const PageTable::Row& side) {
        return isSide(side) && propertyOfRow(side) && hasValue(control(side).getValue());
    });
}

void CssMarginPropertyEditingView::updateProperty(QWidget* changed)
{
    const PageTable::Row* row = changed ? table().rowNamed(platform::fromQString(changed->objectName())) : nullptr;
    if (!row || !allRow() || !takesChanges() || !movesSides(*row)) {
        CssPropertyEditingView::updateProperty(changed);
        showSidesInForce();
        return;
    }
    // The shorthand and the sides it moves are one step for Edit > Undo.
    const std::string family = row->className.substr(0, row->className.find(' ', 4));
    postDeclarationChange(getStyleSheet(), "Change " + family.substr(4), [this, changed, row] {
        CssPropertyEditingView::updateProperty(changed);
        keepSidesInForce(*row);
    });
}

void CssMarginPropertyEditingView::keepSidesInForce(const PageTable::Row& row)
{
    const PageTable::Row* all = allRow();
    for (const PageTable::Row& side : table().rows()) {
        if (!isSide(side) || (&row != all && &row != &side))
            continue;
        const PropertyPtr held = propertyOfRow(side);
        // A side the page shows no value for was not in force before either: it stays as written.
        if (!held || !isOverridden(held) || !hasValue(control(side).getValue()))
            continue;
        const std::string value = foundation::propertyToValue(held->getValue());
        // A value kept as written that the side's class cannot hold stays where it is.
        if (values::findPropertyClass(side.className)->make()->setValue(value).refusedSomething())
            continue;
        // The later side is overridden, so are those before it: all go, and the value comes after.
        while (const PropertyPtr overridden = propertyOfRow(side))
            removeProperty(overridden);
        writeProperty(side, value);
    }
}

void CssMarginPropertyEditingView::showSidesInForce()
{
    // A side the shorthand overrode comes into force when the shorthand goes.
    for (const PageTable::Row& side : table().rows())
        if (const PropertyPtr held = isSide(side) ? propertyOfRow(side) : nullptr;
            held && !isOverridden(held) && !hasValue(control(side).getValue()))
            showValue(side, foundation::propertyToValue(held->getValue()));
}

} // namespace vellicor::views
