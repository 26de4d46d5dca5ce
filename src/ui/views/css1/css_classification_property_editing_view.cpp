#include "ui/views/css1/css_classification_property_editing_view.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "document/css_style_sheet_1_2.h"
#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "platform/text_conversion.h"
#include "ui/views/base/declaration_change_task.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kDisplay = "Display Property";

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> values)
{
    return std::ranges::find(values, value) != values.end();
}

std::string subViewOf(const std::string& type)
{
    if (isOneOf(type, {"table-cell", "table-caption", "table", "inline-table", "table-column-group", "table-column"}))
        return "table View";
    if (isOneOf(type, {"none", "block", "list-item", "marker"}))
        return type + " View";
    return "none View";
}

// The property classes a display type rules out, in the order they leave the rule.
std::vector<std::string_view> classesRuledOut(const std::string& type)
{
    std::vector<std::string_view> out;
    if (type != "list-item")
        out.insert(out.end(), {"CSS List Style Type Property", "CSS List Style Image Property",
                               "CSS List Style Position Property"});
    if (type != "block")
        out.push_back("CSS Whitespace Property");
    if (isOneOf(type, {"table", "inline-table"}))
        out.insert(out.end(), {"CSS Column Span Property", "CSS Row Span Property"});
    else if (isOneOf(type, {"table-caption", "table-cell"}))
        out.insert(out.end(), {"CSS Border Collapse Property", "CSS Table Layout Property"});
    else if (isOneOf(type, {"table-column-group", "table-column"}))
        out.insert(out.end(), {"CSS Row Span Property", "CSS Border Collapse Property", "CSS Table Layout Property"});
    else
        out.insert(out.end(), {"CSS Border Collapse Property", "CSS Table Layout Property", "CSS Row Span Property",
                               "CSS Column Span Property"});
    if (type != "marker")
        out.push_back("CSS Marker Offset Property");
    return out;
}

// The controls of the type's sub-view, whose values go back into the rule when it comes back.
std::vector<std::string_view> controlsOf(const std::string& type)
{
    if (type == "list-item")
        return {"List Style Type Property", "List Style Position Property", "List Style Image Property"};
    if (type == "block")
        return {"Whitespace Property"};
    if (type == "marker")
        return {"Marker Offset Property"};
    if (isOneOf(type, {"inline-table", "table"}))
        return {"Border Collapse Property", "Table Layout Property"};
    if (isOneOf(type, {"table-caption", "table-cell"}))
        return {"Row Span Property", "Column Span Property"};
    if (isOneOf(type, {"table-column-group", "table-column"}))
        return {"Column Span Property"};
    return {};
}

} // namespace

CssClassificationPropertyEditingView::CssClassificationPropertyEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssClassificationPropertyEditingView::updateControls()
{
    const std::string type = item(kDisplay).getValue();
    platform::Item subViews = item("Display Type View");
    if (const std::string shown = subViewOf(type); subViews.getCurrentView() != shown)
        subViews.setCurrentView(shown);
    const bool table = isOneOf(type, {"inline-table", "table"});
    item("Border Collapse Property").setActive(table);
    item("Table Layout Property").setActive(table);
    item("Row Span Property").setActive(isOneOf(type, {"table-cell", "table-caption"}));
    item("Column Span Property")
        .setActive(isOneOf(type, {"table-column", "table-column-group", "table-cell", "table-caption"}));
}

void CssClassificationPropertyEditingView::updateProperty(QWidget* control)
{
    if (!control || platform::fromQString(control->objectName()) != kDisplay) {
        CssPropertyEditingView::updateProperty(control);
        return;
    }
    const PageTable::Row* row = table().rowNamed(kDisplay);
    if (!row || !takesChanges())
        return;
    std::string type = item(kDisplay).getValue();
    if (type == " ")
        type.clear();
    // The entry already shown: the rule stays as it is and the sheet unchanged.
    const PropertyPtr display = propertyOfRow(*row);
    if ((display ? foundation::propertyToValue(display->getValue()) : std::string()) == type) {
        updateControls();
        return;
    }
    postDeclarationChange(getStyleSheet(), "Change Display", [this, type] { changeDisplay(type); });
    updateControls();
}

void CssClassificationPropertyEditingView::changeDisplay(const std::string& type)
{
    std::vector<PropertyPtr> ruledOut;
    for (const std::string_view className : classesRuledOut(type))
        for (const PropertyPtr& property : getProperties())
            if (foundation::isOrIsADescendent(property.get(), className))
                ruledOut.push_back(property);
    for (const PropertyPtr& property : ruledOut)
        removeProperty(property);
    // What the sub-view still shows from before for this rule goes back; a control whose property
    // the rule holds already shows it and is not written again.
    for (const std::string_view name : controlsOf(type))
        if (const PageTable::Row* row = table().rowNamed(name); row && !propertyOfRow(*row))
            if (const std::string value = item(name).getValue(); hasValue(value))
                writeProperty(*row, value);
    if (const PageTable::Row* row = table().rowNamed(kDisplay); row && (propertyOfRow(*row) || !type.empty()))
        writeProperty(*row, type);
}

} // namespace vellicor::views
