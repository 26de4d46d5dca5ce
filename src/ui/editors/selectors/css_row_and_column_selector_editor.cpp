#include "ui/editors/selectors/css_row_and_column_selector_editor.h"

#include <QKeyEvent>
#include <charconv>

#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css2_selectors.h"
#include "ui/editors/selectors/selector_fields.h"

namespace vellicor::editors {

namespace {

// The whole number a text is, digits only; nothing for any other text.
std::optional<long long> wholeNumber(std::string_view text)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return number;
}

std::string counterText(std::string_view word, long long n)
{
    return foundation::substitute("^0 ^1", {foundation::getMessage(word), statements::makeOrdinalNumber(n)});
}

} // namespace

CssRowAndColumnSelectorEditor::CssRowAndColumnSelectorEditor() : CssSelectorEditor("CSS Row and Column Selector Editor")
{
    addOperation("Pseudo Element has Changed", [this](const foundation::OperationInputs&) {
        refresh();
        return true;
    });
    addOperation("Other Counter", [this](const foundation::OperationInputs&) {
        otherCounter();
        return true;
    });
    addOperation("Add Other", [this](const foundation::OperationInputs&) {
        if (const std::string text = otherSelector(); !text.empty()) {
            findWindowItem("Current Selector").setValue(text);
            refresh();
        }
        return true;
    });
}

std::vector<std::string> CssRowAndColumnSelectorEditor::getOtherSelectorTypes() const
{
    return {"Class Selector", "ID Selector", "Current Selectors", "Attribute Selector"};
}

void CssRowAndColumnSelectorEditor::insertCounter(const std::string& text)
{
    platform::Item every = findWindowItem("Every nth");
    every.attachNth(1, text);
    every.setSelectList({1});
}

void CssRowAndColumnSelectorEditor::fillIn(statements::EditedObject& object)
{
    const auto* selector = dynamic_cast<const statements::CssRowAndColumnSelector*>(object.selector.get());
    if (!selector)
        return;
    const std::string& pseudoClass = selector->getPseudoClass();
    findWindowItem("Element Chooser").setValue(pseudoClass.find("row") != std::string::npos ? "row" : "column");
    const std::optional<std::string>& start = selector->getStartingAt();
    if (start != "0")
        findWindowItem("Starting At").setValue(start.value_or(""));
    // 0 stands for a count that is absent or no whole number.
    const long long step = wholeNumber(selector->getEveryNth().value_or("")).value_or(0);
    const long long first = wholeNumber(start.value_or("")).value_or(0);
    if (pseudoClass == "column-odd" || pseudoClass == "row-odd")
        findWindowItem("Every nth").setValue("every odd");
    else if (pseudoClass == "column-even" || pseudoClass == "row-even")
        findWindowItem("Every nth").setValue("every even");
    else if (selector->getEveryNth() && step > 1)
        insertCounter(counterText("every", step));
    else if (!selector->getEveryNth() && first != 0)
        insertCounter(counterText("the", first));
    findWindowItem("Current Selector").setValue(selector->getElement());
}

void CssRowAndColumnSelectorEditor::writeBack(statements::EditedObject& object)
{
    auto* selector = dynamic_cast<statements::CssRowAndColumnSelector*>(object.selector.get());
    if (!selector)
        return;
    const std::string every = text("Every nth");
    const std::string rowOrColumn = text("Element Chooser");
    if (every == "every even" || every == "every odd")
        selector->setPseudoClass(rowOrColumn + (every == "every even" ? "-even" : "-odd"));
    else
        selector->setPseudoClass(rowOrColumn);
    const bool only = every.rfind(foundation::getMessage("the") + " ", 0) == 0;
    // "the 3rd" and "every 12th": the number between the word and the ordinal's two letters.
    const auto numberIn = [&](std::size_t wordLength) {
        return every.size() > wordLength + 2
                   ? wholeNumber(std::string_view(every).substr(wordLength, every.size() - wordLength - 2))
                   : std::nullopt;
    };
    if (only) {
        const auto n = numberIn(4);
        selector->setStartingAt(n ? std::to_string(*n) : text("Starting At"));
        selector->setEveryNth(std::nullopt);
    } else {
        selector->setStartingAt(text("Starting At"));
        if (every == "every")
            selector->setEveryNth(1);
        else if (every == "every even" || every == "every odd")
            selector->setEveryNth(2);
        else if (const auto n = numberIn(6))
            selector->setEveryNth(*n);
    }
    selector->setElement(text("Current Selector"));
}

void CssRowAndColumnSelectorEditor::setUpControls()
{
    const std::string every = text("Every nth");
    findWindowItem("Starting At")
        .setActive(every != "every odd" && every != "every even" && every.find("the") == std::string::npos);
    CssSelectorEditor::setUpControls();
}

void CssRowAndColumnSelectorEditor::otherCounter()
{
    const std::string every = text("Every nth");
    std::optional<long long> n;
    if (every == "every nth...") {
        CssCounterEditor dialog("CSS Other Counter Editor");
        n = dialog.askCounter();
        if (n)
            insertCounter(counterText("every", *n));
    } else if (every == "the nth...") {
        CssCounterEditor dialog("CSS First Element Counter Editor");
        n = dialog.askCounter();
        if (n)
            insertCounter(counterText("the", *n));
    } else {
        n = 0;
    }
    if (!n)
        findWindowItem("Every nth").setValue("every");
    refresh();
}

CssCounterEditor::CssCounterEditor(std::string_view className) : KelWindowsContextualMenuWindow(className)
{
    addOperation("OK", [this](const foundation::OperationInputs&) {
        auto* field = dynamic_cast<CssSelectorEditText*>(findWindowItem("nth?").widget());
        if (!ModalNesting::mayClose(*this))
            return true;
        if (field) {
            const auto fault = field->getFault();
            if (fault || field->text().isEmpty()) {
                foundation::showError(
                    foundation::substitute(foundation::getMessage(fault.value_or("Field Not A Counter")),
                                           {shownNameOf(platform::Item(field))}));
                setTarget(platform::Item(field));
                return true;
            }
        }
        confirmed_ = true;
        return KelWindowsContextualMenuWindow::close();
    });
    addOperation("Cancel", [this](const foundation::OperationInputs&) { return close(); });
    fitEditorLayout(*this);
}

std::optional<long long> CssCounterEditor::askCounter()
{
    confirmed_ = false;
    ModalNesting::run(*this);
    if (!confirmed_)
        return std::nullopt;
    return wholeNumber(findWindowItem("nth?").getValue());
}

bool CssCounterEditor::close()
{
    if (!ModalNesting::mayClose(*this))
        return false;
    // Every way of closing but OK empties the answer.
    if (!confirmed_)
        findWindowItem("nth?").setValue("");
    return KelWindowsContextualMenuWindow::close();
}

bool CssCounterEditor::keyDown(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        return close();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        findWindowItem("OK").click();
        return true;
    }
    return KelWindowsContextualMenuWindow::keyDown(event);
}

} // namespace vellicor::editors
