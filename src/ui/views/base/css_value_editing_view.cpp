#include "ui/views/base/css_value_editing_view.h"

#include <QRegularExpressionValidator>
#include <algorithm>
#include <array>

#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "ui/views/base/property_page_reports.h"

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
        reportPropertyChange(this);
        return true;
    });
    addOperation("Change Sign", [this](const foundation::OperationInputs&) {
        reportPropertyChange(this);
        return true;
    });
}

void CssValueEditingView::finishItem(const QJsonObject&)
{
    emptyUnit_ = item("Unit").getValue();
    if (auto* number = qobject_cast<QLineEdit*>(item("Value").widget()))
        connect(number, &QLineEdit::textEdited, this, [this] { reportPropertyChange(this); });
    changeValueType();
}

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
    for (const char* name : {"Sign", "Value"}) {
        item(name).setVisible(shown);
        item(name).setActive(shown);
    }
}

void CssValueEditingView::setItemValue(std::string_view text)
{
    if (text.empty()) {
        item("Sign").setValue(" ");
        item("Value").setValue("");
        item("Unit").setValue(emptyUnit_);
        showValue(true);
        return;
    }
    // Without a "Sign" item the sign is dropped.
    std::string sign = " ";
    if (text.starts_with('+') || text.starts_with('-')) {
        sign += text.front();
        text.remove_prefix(1);
    }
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
    item("Sign").setValue(sign);
    item("Value").setValue(number);
    if (offered(unit))
        item("Unit").setValue(unit);
    showValue(true);
}

std::string CssValueEditingView::getItemValue() const
{
    const std::string unit = item("Unit").getValue();
    std::string number = item("Value").getValue();
    if (const std::string sign = item("Sign").getValue(); !number.empty() && sign.size() == 2)
        number.insert(0, 1, sign.back());
    if (unit == "%" || isLengthUnit(unit))
        return number.empty() ? "" : number + unit;
    if (unit == "  ")
        return number;
    return unit;
}

void CssValueEditingView::changeValueType() { showValue(takesNumber(item("Unit").getValue())); }

} // namespace vellicor::views
