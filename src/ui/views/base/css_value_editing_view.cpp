#include "ui/views/base/css_value_editing_view.h"

#include <QRegularExpressionValidator>
#include <algorithm>
#include <array>

#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::array<std::string_view, 8> kLengthUnits{"em", "ex", "px", "pc", "pt", "in", "cm", "mm"};

bool isLengthUnit(std::string_view unit)
{
    return std::find(kLengthUnits.begin(), kLengthUnits.end(), unit) != kLengthUnits.end();
}

bool takesNumber(std::string_view unit) { return unit == "%" || unit == "  " || isLengthUnit(unit); }

// Digits with at most one ".", and at least one digit.
bool isNumber(std::string_view text)
{
    const bool digits = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && std::count(text.begin(), text.end(), '.') <= 1 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

} // namespace

CssIntegerEditText::CssIntegerEditText(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), this));
}

CssValueEditingView::CssValueEditingView(const QJsonObject& data, QWidget* parent) : View(data, parent)
{
    addOperation("Change Value Type", [this](const foundation::OperationInputs&) {
        changeValueType();
        return true;
    });
}

void CssValueEditingView::finishItem(const QJsonObject&) { changeValueType(); }

platform::Item CssValueEditingView::item(std::string_view name) const
{
    const QString wanted = platform::toQString(name);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName() == wanted)
            return platform::Item(child);
    return {};
}

void CssValueEditingView::showValue(bool shown)
{
    item("Value").setVisible(shown);
    item("Value").setActive(shown);
}

void CssValueEditingView::setItemValue(std::string_view text)
{
    // A sign has no item here: it is dropped.
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    const std::vector<std::string> units = item("Unit").getItemList();
    const auto offered = [&](std::string_view unit) {
        return std::find(units.begin(), units.end(), unit) != units.end();
    };
    std::string number(text);
    std::string unit;
    if (isNumber(text)) {
        unit = "  ";
    } else if (text.ends_with('%') && isNumber(text.substr(0, text.size() - 1))) {
        number = std::string(text.substr(0, text.size() - 1));
        unit = "%";
    } else if (text.size() > 2 && isLengthUnit(text.substr(text.size() - 2)) &&
               isNumber(text.substr(0, text.size() - 2))) {
        number = std::string(text.substr(0, text.size() - 2));
        unit = std::string(text.substr(text.size() - 2));
    } else {
        if (offered(text)) {
            item("Unit").setValue(text);
            showValue(false);
        }
        return;
    }
    item("Value").setValue(number);
    if (offered(unit))
        item("Unit").setValue(unit);
    showValue(true);
}

std::string CssValueEditingView::getItemValue() const
{
    const std::string unit = item("Unit").getValue();
    if (unit == "%" || isLengthUnit(unit)) {
        const std::string number = item("Value").getValue();
        return number.empty() ? "" : number + unit;
    }
    if (unit == "  ")
        return item("Value").getValue();
    return unit;
}

void CssValueEditingView::changeValueType() { showValue(takesNumber(item("Unit").getValue())); }

} // namespace vellicor::views
