#include "ui/views/base/css_value_editing_view.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLayout>
#include <QPointer>
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/commander.h"
#include "model/values/css_unit.h"
#include "model/values/value_recognisers.h"
#include "platform/dispatch.h"
#include "platform/field_left.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/views/base/css_edit_texts.h"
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
    // The keyboard leaves the editor from its pop-ups too: a number left for them is finished then.
    for (const char* name : {"Sign", "Unit"})
        watchLeaving(item(name).widget());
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
        // A number browsers drop ("1.px", a z-index of 1.5, widows of 0): the field would show it
        // as a number typed half way, and leaving the field would refuse what the user never typed.
        if (!isNumber(parts.number) || numberRefused(parts.number))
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
        // Hidden behind the keyword, the number of the value shown before would come back with the
        // next unit chosen, and be written with it.
        item("Value").setValue("");
        item("Sign").setValue(" ");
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
    forgetLetters(false);
    forgetAsWritten();
    signTyped_ = signJustTyped_ = unitTyped_ = false;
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
    // Letters that begin several units are no unit yet: the editor answers what the rule says.
    if (unitHalfTyped_)
        return told_;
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
    // Pasted whole, a number browsers drop here ("3.", a fraction of a whole number, a 0 of one
    // above zero) is refused.
    if (numberRefused(parts.number))
        return false;
    if (showsExactly(parts, text))
        return true;
    // A number pasted into an editor without the bare-number entry takes the unit shown.
    const std::string unit = item("Unit").getValue();
    return parts.unit == "  " && isNumber(parts.number) && unit != "  " && takesNumber(unit) &&
           (parts.sign == " " || offers(item("Sign"), parts.sign));
}

std::string_view CssValueEditingView::refusalOf(std::string_view text) const
{
    const Parts parts = Parts::of(text);
    if (parts.keyword)
        return "Number Cant Take";
    if (parts.sign == " -" && isNumber(parts.number) && !offers(item("Sign"), parts.sign))
        return "Value Cant Be Negative";
    // "3." has one point, which no digit follows.
    if (parts.number.ends_with('.') && isNumber(parts.number))
        return "Number Needs Digit After Point";
    if (takesWholeNumbersOnly() && isNumber(parts.number) && parts.number.find('.') != std::string::npos)
        return "Whole Number Has No Point";
    if (zeroRefused(parts.number))
        return "Number Not Above Zero";
    return "Number Cant Take";
}

bool CssValueEditingView::paste(std::string_view text)
{
    if (!accepts(text))
        return false;
    const Parts parts = Parts::of(text);
    const std::string before = told_;
    forgetLetters(false);
    forgetAsWritten();
    unitTyped_ = false;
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
    forgetLetters(false);
    forgetAsWritten();
    signTyped_ = signJustTyped_ = unitTyped_ = false;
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

bool CssValueEditingView::takesWholeNumbersOnly() const
{
    const auto* number = dynamic_cast<const CssIntegerEditText*>(item("Value").widget());
    return number && number->holdsWholeNumbers();
}

bool CssValueEditingView::zeroRefused(std::string_view number) const
{
    const auto* field = dynamic_cast<const CssIntegerEditText*>(item("Value").widget());
    return field && field->holdsNumbersAboveZero() && isZero(number);
}

bool CssValueEditingView::numberRefused(std::string_view number) const
{
    return number.ends_with('.') || (takesWholeNumbersOnly() && number.find('.') != std::string_view::npos) ||
           zeroRefused(number);
}

std::optional<std::string> CssValueEditingView::typedHalfWay() const
{
    if (asWritten_ || showsAsWritten())
        return std::nullopt;
    const std::string unit = item("Unit").getValue();
    if (!unitHalfTyped_ && !takesNumber(unit))
        return std::nullopt;
    const std::string number = item("Value").getValue();
    // "1." is on its way to "1.5": the program would read it as 1, but a browser drops the whole
    // declaration, as a point needs a digit after it. A whole number takes no point at all, and
    // one above zero no 0: the rule keeps its lines rather than lose them.
    if (!numberRefused(number) && !unitHalfTyped_)
        return std::nullopt;
    const std::string sign = item("Sign").getValue();
    std::string typed = sign == " -" || sign == " +" ? sign.substr(1) : std::string();
    typed += number;
    if (unitHalfTyped_)
        typed += typeAheadBuffer_;
    else if (unitTyped_ && unit != "  ")
        typed += unit;
    return typed;
}

std::string_view CssValueEditingView::refusalOfTypedHalfWay() const
{
    if (!unitHalfTyped_ && zeroRefused(item("Value").getValue()))
        return "Number Not Above Zero";
    return "Cant Write Value";
}

void CssValueEditingView::userChanged()
{
    asWritten_.reset();
    // What is typed half way is no value yet: the rule keeps what it said until the value is
    // whole, and leaving the editor refuses it.
    if (typedHalfWay())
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
    // A choice in the list replaces the letters typed towards a unit.
    forgetLetters(true);
    unitTyped_ = false;
    const std::string choice = item("Unit").getValue();
    const bool number = !showsAsWritten() && takesNumber(choice);
    showNumber(number);
    // Reported before the keyboard goes back to the number, which then begins the next change.
    if (!waitsForNumber())
        reportChoice();
    QWidget* value = item("Value").widget();
    if (value && number)
        if (platform::Window* window = platform::windowOf(this))
            window->setTarget(platform::Item(value));
}

void CssValueEditingView::reportChoice()
{
    // A number typed and then its unit chosen in the list beside it make one change.
    QWidget* number = item("Value").widget();
    std::optional<TypingInto> typing;
    if (number && (isLeftWithin(number) || number->hasFocus()))
        typing.emplace(number);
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
        reportChoice();
}

void CssValueEditingView::valueHasChanged()
{
    // The number changed under the letters typed after it: they were for the number as it was.
    forgetLetters(!unitHalfTyped_);
    userChanged();
    signJustTyped_ = false;
}

void CssValueEditingView::numberBegins()
{
    // Letters typed towards a unit went with the number it replaces.
    forgetLetters(false);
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
        const std::string choice = character == '+' ? " +" : " -";
        if (platform::Item sign = item("Sign"); sign && offers(sign, choice)) {
            sign.setValue(choice);
            signTyped_ = signJustTyped_ = true;
            if (!waitsForNumber())
                userChanged();
        } else if (character == '-') {
            showRefusal("Value Cant Be Negative", {});
        }
        return;
    }
    // A blank is only left out.
    if (character == ' ')
        return;
    // A digit or a point the number did not take: a second point, or a number after letters.
    if (character.isDigit() || character == '.') {
        refuse(typeAheadBuffer_ + platform::fromQString(QString(character)));
        return;
    }
    const char16_t code = character.unicode();
    if (code >= 'A' && code <= 'Z')
        typeAhead(static_cast<char>(code - 'A' + 'a'));
    else if (code < 0x80)
        typeAhead(static_cast<char>(code));
    else
        refuse(typeAheadBuffer_ + platform::fromQString(QString(character)));
}

void CssValueEditingView::refuse(const std::string& typed)
{
    // The key is not taken: the editor stays as it was before it, and the typing goes on from there.
    showRefusal("Number Cant Take", {typed});
}

void CssValueEditingView::typeAhead(char letter)
{
    platform::Item unit = item("Unit");
    if (!unit)
        return;
    // Units are typed after the number; keywords are chosen in the list. Typed in either case, the
    // letters are compared in lower case.
    std::string wanted = typeAheadBuffer_ + letter;
    std::string exact;
    std::vector<std::string> begun;
    const auto find = [&] {
        for (const std::string& entry : unit.getItemList()) {
            if (!takesNumber(entry) || entry == "  ")
                continue;
            const std::string lower = lowercase(entry);
            if (lower == wanted && exact.empty())
                exact = entry;
            if (lower.starts_with(wanted) && std::ranges::find(begun, entry) == begun.end())
                begun.push_back(entry);
        }
    };
    find();
    // After the letter that chose a unit ("c", cm), one that does not go on with it begins another.
    if (begun.empty() && !typeAheadBuffer_.empty() && !unitHalfTyped_) {
        typeAheadBuffer_.clear();
        wanted = std::string(1, letter);
        find();
    }
    // Letters that begin no unit of the list would be dropped, and the number written with the
    // unit shown: the user is told instead, and the letter is not taken.
    if (begun.empty()) {
        refuse(wanted);
        return;
    }
    if (typeAheadBuffer_.empty() && !unitHalfTyped_)
        unitBeforeLetters_ = unit.getValue();
    typeAheadBuffer_ = wanted;
    // The one unit the letters begin is the unit meant ("c" is only ever "cm"); letters that begin
    // several wait for the next, the list showing that the unit is not whole.
    const std::string chosen = !exact.empty() ? exact : begun.size() == 1 ? begun.front() : std::string();
    if (chosen.empty()) {
        showUnitHalfTyped();
        return;
    }
    forgetLetters(true);
    // The letters that follow go on with the unit chosen ("c" then "m").
    if (exact.empty())
        typeAheadBuffer_ = wanted;
    unit.setValue(chosen);
    unitTyped_ = true;
    if (!waitsForNumber())
        userChanged();
}

void CssValueEditingView::showUnitHalfTyped()
{
    unitHalfTyped_ = true;
    auto* unit = qobject_cast<QComboBox*>(item("Unit").widget());
    if (!unit)
        return;
    // Grey in the list's place, as a text that is no entry yet.
    unit->setPlaceholderText(platform::toQString(typeAheadBuffer_) + QChar(0x2026));
    unit->setCurrentIndex(-1);
}

void CssValueEditingView::forgetLetters(bool keepUnit)
{
    typeAheadBuffer_.clear();
    if (!unitHalfTyped_)
        return;
    unitHalfTyped_ = false;
    auto* unit = qobject_cast<QComboBox*>(item("Unit").widget());
    if (!unit)
        return;
    unit->setPlaceholderText({});
    if (!keepUnit || unit->currentIndex() < 0)
        item("Unit").setValue(unitBeforeLetters_);
}

bool CssValueEditingView::takeBackLetters()
{
    if (typeAheadBuffer_.empty())
        return false;
    const bool chose = !unitHalfTyped_;
    forgetLetters(false);
    if (chose) {
        item("Unit").setValue(unitBeforeLetters_);
        unitTyped_ = false;
        if (!waitsForNumber())
            userChanged();
    }
    return true;
}

void CssValueEditingView::editingBegins(QWidget* item)
{
    atEntry_ = getItemValue();
    CssEditingView::editingBegins(item);
}

void CssValueEditingView::editingFinished(QWidget* item)
{
    forgetLeftField();
    atEntry_ = getItemValue();
    CssEditingView::editingFinished(item);
    // The letters of a unit made whole are done with once the number is left.
    if (!unitHalfTyped_)
        typeAheadBuffer_.clear();
}

void CssValueEditingView::editingCancelled(QWidget* item)
{
    forgetLeftField();
    forgetLetters(false);
    if (atEntry_ && getItemValue() != *atEntry_)
        showValueText(*atEntry_);
    CssEditingView::editingCancelled(item);
}

} // namespace vellicor::views
