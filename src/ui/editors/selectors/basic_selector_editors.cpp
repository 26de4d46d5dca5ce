#include "ui/editors/selectors/basic_selector_editors.h"

#include "foundation/message_catalogue.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/selector_editor_table.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "ui/editors/selectors/selector_fields.h"

namespace vellicor::editors {

CssBasicSelectorEditor::CssBasicSelectorEditor() : CssBasicSelectorEditor("CSS Basic Selector Editor") { }

CssBasicSelectorEditor::CssBasicSelectorEditor(std::string_view className) : CssSelectorEditor(className) { }

void CssBasicSelectorEditor::fillIn(statements::EditedObject& object)
{
    findWindowItem("Current Selector").setValue(object.selector->getValue());
}

void CssBasicSelectorEditor::writeBack(statements::EditedObject& object)
{
    object.selector->setValue(text("Current Selector"));
}

std::string CssBasicSelectorEditor::makeSelectorExplanation() const
{
    return selectsOrEmpty(text("Current Selector"), "");
}

CssClassOrIdSelectorEditor::CssClassOrIdSelectorEditor(bool id)
    : CssBasicSelectorEditor(id ? "CSS ID Selector Editor" : "CSS Class Selector Editor"), id_(id)
{
    addOperation("Change Selector Type", [this](const foundation::OperationInputs&) {
        refresh();
        return true;
    });
}

bool CssClassOrIdSelectorEditor::isSolitary() const
{
    const std::string form = text("Selector Type Chooser");
    return id_ ? form != "ID" : form == "Solitary";
}

void CssClassOrIdSelectorEditor::fillIn(statements::EditedObject& object)
{
    const statements::CssSelector& selector = *object.selector;
    findWindowItem("Current Selector").setValue(selector.getBasicSelector().value_or(""));
    // The field shows the name as the user means it, and it is written escaped where CSS must.
    if (const auto* named = dynamic_cast<const statements::CssClassSelector*>(&selector); named && !id_)
        findWindowItem("Class Name").setValue(statements::nameValue(named->getClass()));
    if (const auto* named = dynamic_cast<const statements::CssIdSelector*>(&selector); named && id_)
        findWindowItem("Identifier").setValue(statements::nameValue(named->getId()));
    if (!text(partField()).empty()) {
        const bool element = !text("Current Selector").empty();
        findWindowItem("Selector Type Chooser")
            .setValue(id_ ? (element ? "ID" : "Solitary ID") : (element ? "Class" : "Solitary"));
    }
}

void CssClassOrIdSelectorEditor::writeBack(statements::EditedObject& object)
{
    if (auto* named = dynamic_cast<statements::CssClassSelector*>(object.selector.get())) {
        named->setClass(statements::cssNameOf(text("Class Name")));
        named->setBasicSelector(text("Current Selector"));
    } else if (auto* identified = dynamic_cast<statements::CssIdSelector*>(object.selector.get())) {
        identified->setId(statements::cssNameOf(text("Identifier")));
        identified->setBasicSelector(text("Current Selector"));
    }
}

void CssClassOrIdSelectorEditor::setUpControls()
{
    const bool solitary = isSolitary();
    findWindowItem("Use HTML Set").setActive(!solitary);
    findWindowItem("Selector List").setActive(!solitary);
    platform::Item current = findWindowItem("Current Selector");
    if (solitary) {
        current.setValue("");
    } else if (current.getValue().empty()) {
        current.setValue(getCurrentSelector().value_or(""));
    }
    current.setActive(!solitary);
    CssBasicSelectorEditor::setUpControls();
}

platform::Item CssClassOrIdSelectorEditor::builtSelectorField() const
{
    return findWindowItem(isSolitary() ? partField() : "Current Selector");
}

void CssClassOrIdSelectorEditor::enableOk() { findWindowItem("Create").setActive(!text(partField()).empty()); }

std::string CssClassOrIdSelectorEditor::makeSelectorExplanation() const
{
    const std::string selector = foundation::substitute(
        id_ ? "^0#^1" : "^0.^1", {text("Current Selector"), statements::cssNameOf(text(partField()))});
    return selectsOrEmpty(selector, "");
}

CssAnySelectorEditor::CssAnySelectorEditor(std::string reason)
    : CssSelectorEditor("CSS Any Selector Editor"), reason_(std::move(reason))
{
    platform::Item why = findWindowItem("Reason");
    why.setValue(reason_);
    why.setVisible(!reason_.empty());
}

void CssAnySelectorEditor::fillIn(statements::EditedObject& object)
{
    if (auto* field = dynamic_cast<CssSelectorEditText*>(findWindowItem("Current Selector").widget()))
        field->setHolds(getContext().freeTextIsStatement ? statements::FieldHolds::Statement
                                                         : statements::FieldHolds::Selector);
    given_ = object.selector ? object.selector->getValue() : "";
    // An @page rule's selector is held as the text it was read as; a rule's never begins with "@".
    page_ = syntax::trimCssWhitespace(given_).starts_with('@');
    findWindowItem("Current Selector").setValue(given_);
}

bool CssAnySelectorEditor::checkTypedSelectors()
{
    const platform::Item field = findWindowItem("Current Selector");
    const std::string typed = field.getValue();
    if (typed == given_)
        return true;
    const statements::NamespacePrefixes declared = statements::declaredNamespacePrefixes(getContext().statements);
    std::optional<statements::SelectorFault> fault;
    if (!getContext().freeTextIsStatement) {
        fault = statements::findTypedSelectorFault(typed, page_, declared);
    } else if (const statements::StatementPtr statement = statements::parseOneStatementText(typed)) {
        // The selectors of an @rule's text as it was given are the sheet's, which keeps them.
        const statements::StatementPtr before = given_.empty() ? nullptr : statements::parseOneStatementText(given_);
        fault = statements::findNewSelectorFault(*statement, before.get(), declared);
    }
    return !fault || refuseSelector(field, *fault);
}

void CssAnySelectorEditor::writeBack(statements::EditedObject& object)
{
    // A statement's text is kept as typed for the caller to read; a selector's text becomes a
    // selector of the kind it is.
    if (getContext().freeTextIsStatement) {
        auto typed = std::make_unique<statements::CssGenericSelector>();
        typed->setValue(text("Current Selector"));
        object.selector = std::move(typed);
    } else {
        object.selector = statements::selectorFromText(text("Current Selector"));
    }
}

std::string CssAnySelectorEditor::makeSelectorExplanation() const
{
    const std::string typed = text("Current Selector");
    if (typed.empty())
        return "";
    // Only a rule selects elements: any other statement says what it is.
    if (getContext().freeTextIsStatement) {
        const statements::StatementPtr statement = statements::parseStatement(typed);
        if (statement && !foundation::isOrIsADescendent(statement.get(), "CSS Rule Set"))
            return statement->getExplanation();
    }
    return selectsOrEmpty(typed, "");
}

} // namespace vellicor::editors
