#include "ui/views/base/css_value_editing_view.h"

#include <QComboBox>
#include <QLayout>
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "foundation/commander.h"
#include "model/values/css_unit.h"
#include "model/values/value_recognisers.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::views {

namespace {

constexpr std::array<std::string_view, 8> kLengthUnits{"em", "ex", "px", "pc", "pt", "in", "cm", "mm"};

bool isLengthUnit(std::string_view unit)
{
    return std::find(kLengthUnits.begin(), kLengthUnits.end(), unit) != kLengthUnits.end();
}

// Units that stand after a number: the number is shown with them.
bool takesNumber(std::string_view unit) { return unit == "%" || unit == "  " || isLengthUnit(unit); }

// What the number field can hold: digits with at most one ".", and at least one digit.
bool isNumber(std::string_view text)
{
    const bool digits = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && std::count(text.begin(), text.end(), '.') <= 1 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool isZero(std::string_view number)
{
    return isNumber(number) && std::all_of(number.begin(), number.end(), [](char c) { return c == '0' || c == '.'; });
}

bool holds(const std::vector<std::string>& entries, std::string_view entry)
{
    // "-" is a separator line, never a choice.
    return entry != "-" && std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The same of a pop-up's entries, asked of the pop-up itself: each rule shown asks it several times.
bool offers(const platform::Item& popup, std::string_view entry)
{
    const auto* combo = qobject_cast<const QComboBox*>(popup.widget());
    if (!combo)
        return holds(popup.getItemList(), entry);
    if (entry == "-")
        return false;
    const QString wanted = platform::toQString(entry);
    for (int index = 0; index < combo->count(); ++index)
        if (combo->itemText(index) == wanted &&
            combo->itemData(index, Qt::AccessibleDescriptionRole).toString() != "separator")
            return true;
    return false;
}

// The value text of a sign choice (" ", " +", " -"), a number and a unit entry.
std::string valueOf(std::string_view sign, std::string_view number, std::string_view unit, bool hasSign)
{
    if (unit == "%" || isLengthUnit(unit)) {
        if (number.empty())
            return {};
        return std::string(hasSign && !sign.empty() ? sign.substr(1) : "") + std::string(number) + std::string(unit);
    }
    // A bare number keeps a minus (a z-index may be negative); a plus adds nothing to it.
    if (unit == "  ")
        return std::string(hasSign && sign == " -" && !number.empty() ? "-" : "") + std::string(number);
    return std::string(unit);
}

std::string lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return text;
}

} // namespace

// A value text read as the items would show it.
struct CssValueEditingView::Parts {
    std::string sign = " ";
    std::string number;
    std::string unit;
    bool keyword = false;

    static Parts of(std::string_view text)
    {
        Parts parts;
        const auto withoutSign = [&parts](std::string_view body) {
            if (body.starts_with('+') || body.starts_with('-')) {
                parts.sign = body.front() == '+' ? " +" : " -";
                body.remove_prefix(1);
            }
            return body;
        };
        if (values::stringIsNumber(text)) {
            parts.number = std::string(withoutSign(text));
            parts.unit = "  ";
        } else if (values::stringIsPercentage(text)) {
            const std::string_view body = withoutSign(text);
            parts.number = std::string(body.substr(0, body.empty() ? 0 : body.size() - 1));
            parts.unit = "%";
        } else if (values::stringIsLength(text)) {
            values::SignValueUnit length = values::lengthStringToSignValueUnit(text);
            parts.sign = std::move(length.sign);
            parts.number = std::move(length.number);
            parts.unit = std::move(length.unit);
        } else {
            parts.unit = std::string(text);
            parts.keyword = true;
        }
        return parts;
    }
};

CssValueEditingView::CssValueEditingView(const QJsonObject& data, QWidget* parent) : CssEditingView(data, parent)
{
    addOperation("Change Value Type", [this](const foundation::OperationInputs&) {
        changeValueType();
        return true;
    });
    addOperation("Change Sign", [this](const foundation::OperationInputs&) {
        changeSign();
        return true;
    });
}

void CssValueEditingView::finishItem(const QJsonObject&)
{
    // Data may send the pop-ups' choices here by naming the editor; pop-ups that send nothing are
    // heard directly.
    const auto listen = [this](const char* name, void (CssValueEditingView::*changed)()) {
        auto* popup = qobject_cast<QComboBox*>(item(name).widget());
        const auto behaviours = popup ? platform::itemBehaviours(popup) : nullptr;
        if (popup && (!behaviours || behaviours->click.isEmpty()))
            connect(popup, &QComboBox::activated, this, [this, changed] { (this->*changed)(); });
    };
    listen("Sign", &CssValueEditingView::changeSign);
    listen("Unit", &CssValueEditingView::changeValueType);
    // The editor stands in its page's frame: its items fill it.
    if (layout())
        layout()->setContentsMargins(0, 0, 0, 0);
    // A page holds several editors, each with a "Value": the editor's name tells them apart.
    for (const char* name : {"Sign", "Value", "Unit"})
        if (QWidget* part = item(name).widget(); part && part->accessibleName().isEmpty())
            part->setAccessibleName(objectName() + " " + name);
    initialUnit_ = item("Unit").getValue();
    showNumber(takesNumber(initialUnit_));
    told_ = getItemValue();
}

platform::Item CssValueEditingView::item(std::string_view name) const
{
    // Each rule shown asks for the parts many times: they are found once for each version of the
    // items.
    auto& parts = parts_.current();
    for (const auto& [partName, part] : parts)
        if (partName == name)
            return platform::Item(part);
    const QString wanted = platform::toQString(name);
    QWidget* found = nullptr;
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName() == wanted) {
            found = child;
            break;
        }
    parts.emplace_back(std::string(name), found);
    return platform::Item(found);
}

void CssValueEditingView::showNumber(bool shown)
{
    item("Sign").setVisible(shown);
    item("Value").setVisible(shown);
}

bool CssValueEditingView::showsAsWritten() const
{
    const auto* unit = qobject_cast<const QComboBox*>(item("Unit").widget());
    return unit && !asWrittenEntry_.empty() && unit->currentIndex() == unit->count() - 1 &&
           unit->currentText() == platform::toQString(asWrittenEntry_);
}

void CssValueEditingView::forgetAsWritten()
{
    asWritten_.reset();
    if (asWrittenEntry_.empty())
        return;
    const bool shown = showsAsWritten();
    if (auto* unit = qobject_cast<QComboBox*>(item("Unit").widget()); unit && unit->count() > 0)
        unit->removeItem(unit->count() - 1);
    asWrittenEntry_.clear();
    // The list shows again what it showed before.
    if (shown)
        item("Unit").setValue(unitBeforeAsWritten_);
}

void CssValueEditingView::showAsWritten(std::string_view text)
{
    asWritten_ = std::string(text);
    auto* unit = qobject_cast<QComboBox*>(item("Unit").widget());
    if (!unit)
        return;
    unitBeforeAsWritten_ = platform::fromQString(unit->currentText());
    unit->addItem(platform::toQString(text));
    unit->setCurrentIndex(unit->count() - 1);
    asWrittenEntry_ = std::string(text);
    showNumber(false);
}

bool CssValueEditingView::showsExactly(const Parts& parts, std::string_view text) const
{
    const platform::Item sign = item("Sign");
    if (!offers(item("Unit"), parts.unit))
        return false;
    if (!parts.keyword) {
        if (!isNumber(parts.number))
            return false;
        if (parts.sign != " " && !offers(sign, parts.sign))
            return false;
    }
    return valueOf(parts.sign, parts.number, parts.unit, !sign.isNull()) == text;
}

void CssValueEditingView::show(const Parts& parts)
{
    item("Unit").setValue(parts.unit);
    if (parts.keyword) {
        showNumber(false);
        return;
    }
    item("Sign").setValue(parts.sign);
    item("Value").setValue(parts.number);
    showNumber(true);
}

void CssValueEditingView::setItemValue(std::string_view text)
{
    foundation::Commander& commander = foundation::getCommander();
    commander.dropTasksAbout(this);
    commander.dropTasksAbout(item("Value").widget());
    showValueText(text);
}

void CssValueEditingView::showValueText(std::string_view text)
{
    forgetAsWritten();
    typeAheadBuffer_.clear();
    signTyped_ = signJustTyped_ = false;
    if (text.empty()) {
        clearView();
        return;
    }
    const Parts parts = Parts::of(text);
    if (showsExactly(parts, text)) {
        show(parts);
    } else if (parts.unit == "  " && parts.sign == " " && isZero(parts.number) &&
               takesNumber(item("Unit").getValue()) && item("Unit").getValue() != "  ") {
        // A bare 0 means no length in any unit: it is shown in the unit the editor shows.
        item("Value").setValue(parts.number);
        showNumber(true);
        asWritten_ = std::string(text);
    } else {
        showAsWritten(text);
    }
    told_ = getItemValue();
}

std::string CssValueEditingView::getItemValue() const
{
    if (asWritten_)
        return *asWritten_;
    const std::string unit = item("Unit").getValue();
    if (showsAsWritten())
        return unit;
    const platform::Item sign = item("Sign");
    return valueOf(sign.getValue(), item("Value").getValue(), unit, !sign.isNull());
}

bool CssValueEditingView::accepts(std::string_view text) const
{
    if (text.empty())
        return true;
    const Parts parts = Parts::of(text);
    // Pasted whole, a number ending in its point is no number for a browser.
    if (parts.number.ends_with('.'))
        return false;
    if (showsExactly(parts, text))
        return true;
    // A number pasted into an editor without the bare-number entry takes the unit shown.
    const std::string unit = item("Unit").getValue();
    return parts.unit == "  " && isNumber(parts.number) && unit != "  " && takesNumber(unit) &&
           (parts.sign == " " || offers(item("Sign"), parts.sign));
}

bool CssValueEditingView::paste(std::string_view text)
{
    if (!accepts(text))
        return false;
    const Parts parts = Parts::of(text);
    const std::string before = told_;
    forgetAsWritten();
    if (text.empty()) {
        clearView();
    } else if (showsExactly(parts, text)) {
        show(parts);
    } else {
        item("Sign").setValue(parts.sign);
        item("Value").setValue(parts.number);
        showNumber(true);
    }
    told_ = before;
    userChanged();
    return true;
}

void CssValueEditingView::clearView()
{
    forgetAsWritten();
    typeAheadBuffer_.clear();
    signTyped_ = signJustTyped_ = false;
    // Without "px" an empty number goes with the unit the editor first showed: a keyword kept
    // from the last rule would show a value the rule now shown does not have.
    platform::Item unit = item("Unit");
    if (offers(unit, "px"))
        unit.setValue("px");
    else if (offers(unit, initialUnit_))
        unit.setValue(initialUnit_);
    item("Value").setValue("");
    item("Sign").setValue(" ");
    showNumber(takesNumber(unit.getValue()));
    told_ = getItemValue();
}

bool CssValueEditingView::numberEndsInPoint() const
{
    return !asWritten_ && !showsAsWritten() && takesNumber(item("Unit").getValue()) &&
           item("Value").getValue().ends_with('.');
}

void CssValueEditingView::userChanged()
{
    asWritten_.reset();
    // "1." is on its way to "1.5": the program would read it as 1, but a browser drops the whole
    // declaration, as a point needs a digit after it. The rule keeps what it said until the digit
    // comes, and leaving the field refuses the number.
    if (numberEndsInPoint())
        return;
    const std::string value = getItemValue();
    // Choosing again what is shown changes nothing in the rule.
    if (value == told_)
        return;
    told_ = value;
    updateOwner();
}

void CssValueEditingView::reportChange()
{
    told_ = getItemValue();
    updateOwner();
}

void CssValueEditingView::changeValueType()
{
    const std::string choice = item("Unit").getValue();
    const bool number = !showsAsWritten() && takesNumber(choice);
    showNumber(number);
    QWidget* value = item("Value").widget();
    if (value && number)
        if (platform::Window* window = platform::windowOf(this))
            window->setTarget(platform::Item(value));
    if (!waitsForNumber())
        userChanged();
}

bool CssValueEditingView::waitsForNumber()
{
    // A unit or a sign without its number is no value yet: the editor answers what the rule says
    // until the number is typed, which then changes the value where it stands.
    const platform::Item value = item("Value");
    if (!value || showsAsWritten() || !takesNumber(item("Unit").getValue()) || !value.getValue().empty())
        return false;
    asWritten_ = told_;
    return true;
}

void CssValueEditingView::changeSign()
{
    signTyped_ = false;
    if (!waitsForNumber())
        userChanged();
}

void CssValueEditingView::valueHasChanged()
{
    userChanged();
    signJustTyped_ = false;
}

void CssValueEditingView::numberBegins()
{
    // A sign typed goes with the number typed after it, not with the next one typed afresh: the
    // number typed is the value meant.
    if (signTyped_ && !signJustTyped_) {
        item("Sign").setValue(" ");
        signTyped_ = false;
    }
}

void CssValueEditingView::keyDown(QChar character)
{
    if (character == '+' || character == '-') {
        typeAheadBuffer_.clear();
        const std::string choice = character == '+' ? " +" : " -";
        if (platform::Item sign = item("Sign"); sign && offers(sign, choice)) {
            sign.setValue(choice);
            signTyped_ = signJustTyped_ = true;
            if (!waitsForNumber())
                userChanged();
        } else if (character == '-') {
            showRefusal("Value Cant Be Negative", {});
            editingRefused(this);
        }
        return;
    }
    if (character == ' ') {
        typeAheadBuffer_.clear();
        return;
    }
    // A digit or a point the number did not take: a second point, or a number after letters.
    if (character.isDigit() || character == '.') {
        refuse(typeAheadBuffer_ + platform::fromQString(QString(character)));
        return;
    }
    typeAheadBuffer_ += platform::fromQString(QString(character));
    setUnitsValue();
    lastKeyDown_ = tickCount();
}

void CssValueEditingView::refuse(std::string typed)
{
    typeAheadBuffer_.clear();
    showRefusal("Number Cant Take", {typed});
    editingRefused(this);
}

void CssValueEditingView::setUnitsValue()
{
    platform::Item unit = item("Unit");
    if (!unit)
        return;
    // Units are typed after the number; keywords are chosen in the list.
    bool begun = false;
    for (const std::string& entry : unit.getItemList()) {
        if (!takesNumber(entry) || entry == "  ")
            continue;
        if (lowercase(entry) == typeAheadBuffer_) {
            typeAheadBuffer_.clear();
            unit.setValue(entry);
            if (!waitsForNumber())
                userChanged();
            return;
        }
        begun = begun || lowercase(entry).starts_with(typeAheadBuffer_);
    }
    // Letters that begin no unit of the list would be dropped, and the number written with the
    // unit shown: the user is told instead.
    if (!begun)
        refuse(typeAheadBuffer_);
}

void CssValueEditingView::idle()
{
    if (tickCount() - lastKeyDown_ > 60)
        typeAheadBuffer_.clear();
}

std::int64_t CssValueEditingView::tickCount()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 50>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace vellicor::views
