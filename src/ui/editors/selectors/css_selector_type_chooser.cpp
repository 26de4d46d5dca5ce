#include "ui/editors/selectors/css_selector_type_chooser.h"

#include <QKeyEvent>

#include "model/statements/selector_editor_table.h"
#include "ui/editors/selectors/css_selector_editor.h"

namespace vellicor::editors {

CssSelectorTypeChooser::CssSelectorTypeChooser() : KelWindowsContextualMenuWindow("CSS Selector Type Chooser")
{
    addOperation("Nominate Selector", [this](const foundation::OperationInputs&) {
        selectorType_ = findWindowItem("Selector Type").getValue();
        close();
        return true;
    });
    addOperation("Cancel", [this](const foundation::OperationInputs&) { return close(); });
    fitEditorLayout(*this);
}

void CssSelectorTypeChooser::setPrompt(std::string_view prompt) { findWindowItem("Prompt").setValue(prompt); }

void CssSelectorTypeChooser::setSelectorTypes(const std::vector<std::string>& kinds)
{
    findWindowItem("Selector Type").setItemList(kinds);
    findWindowItem("Selector Type").setSelectList({1});
}

std::string CssSelectorTypeChooser::chooseAnotherSelector()
{
    selectorType_.clear();
    ModalNesting::run(*this);
    return selectorType_;
}

std::string CssSelectorTypeChooser::chooseSelector()
{
    setSelectorTypes(statements::getSelectorTypes());
    return chooseAnotherSelector();
}

bool CssSelectorTypeChooser::open()
{
    if (!KelWindowsContextualMenuWindow::open())
        return false;
    showAssistantMessage(*this);
    return true;
}

void CssSelectorTypeChooser::hilite(bool active)
{
    KelWindowsContextualMenuWindow::hilite(active);
    if (active)
        showAssistantMessage(*this);
}

bool CssSelectorTypeChooser::keyDown(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        findWindowItem("Create").click();
        return true;
    }
    return KelWindowsContextualMenuWindow::keyDown(event);
}

} // namespace vellicor::editors
