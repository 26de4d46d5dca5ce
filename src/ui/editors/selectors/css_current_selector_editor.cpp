#include "ui/editors/selectors/css_current_selector_editor.h"

#include <array>

#include "model/statements/css_rule_set.h"

namespace vellicor::editors {

CssCurrentSelectorEditor::CssCurrentSelectorEditor() : CssSelectorEditor("CSS Current Selector Editor") { }

void CssCurrentSelectorEditor::fillIn(statements::EditedObject&)
{
    static constexpr std::array<std::string_view, 8> listed{
        "CSS Class Selector",     "CSS ID Selector",    "CSS Pseudo Element Selector", "CSS Pseudo Class Selector",
        "CSS Attribute Selector", "CSS Child Selector", "CSS First Child Selector",    "CSS Adjacent Selector"};
    std::vector<std::string> selectors;
    for (const statements::StatementPtr& statement : getContext().statements) {
        const auto* rule = dynamic_cast<const statements::CssRuleSet*>(statement.get());
        const statements::CssSelector* selector = rule ? rule->getSelector() : nullptr;
        if (selector && std::any_of(listed.begin(), listed.end(), [&](std::string_view name) {
                return foundation::isOrIsADescendent(selector, name);
            }))
            selectors.push_back(selector->getValue());
    }
    findWindowItem("Current Selectors").setItemList(selectors);
}

void CssCurrentSelectorEditor::writeBack(statements::EditedObject& object)
{
    const std::vector<std::string> chosen = findWindowItem("Current Selectors").getSelectedEntries();
    if (!chosen.empty())
        object.selector->setValue(chosen.front());
}

void CssCurrentSelectorEditor::enableOk()
{
    findWindowItem("Create").setActive(!findWindowItem("Current Selectors").getSelectList().empty());
}

} // namespace vellicor::editors
