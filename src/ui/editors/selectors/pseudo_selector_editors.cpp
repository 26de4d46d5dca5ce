/*
 * Connects the controls of the colon-part, link and attribute editors with the selector objects
 * they edit. In each editor fillIn spreads a selector over the controls, writeBack stores the
 * controls in the selector, and makeSelectorExplanation works from the controls, so it can
 * describe a selector that has not been written yet. Attribute tests pass through one pair of
 * helpers in both directions, which keeps the link and the attribute editor in agreement. The
 * lists of pseudo-classes and pseudo-elements and the link element test also serve the code that
 * chooses an editor for an existing selector.
 */
#include "ui/editors/selectors/pseudo_selector_editors.h"

#include <array>

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/selector_editor_table.h"
#include "model/values/vocabulary.h"

namespace vellicor::editors {

// What follows the base selector. It decides which chooser the explanation reads; FirstChild reads
// none, as its text is fixed.
enum class ColonPart { PseudoElement, PseudoClass, Language, FirstChild };

// Declared in the header and defined here, so other code can hold a reference to it but cannot
// look inside. The string views point at literals, which outlive the table.
struct PseudoKind {
    std::string_view editorClass;
    std::string_view selectorType;
    ColonPart part;
    std::vector<std::string> otherSelectorTypes;
};

namespace {

// What "Other Selector..." offers for the base of a pseudo-element or language selector.
const std::vector<std::string> kBaseKinds{"Class Selector",
                                          "ID Selector",
                                          "Link Pseudo Class Selector",
                                          "Dynamic Pseudo Class Selector",
                                          "Language Pseudo Class Selector",
                                          "First Child Selector",
                                          "Attribute Selector",
                                          "Row and Column Selector",
                                          "Current Selectors"};

// The editors keep references into this table, which is built once and stays unchanged. Its first
// entry doubles as the fallback of pseudoKindOf.
const std::array<PseudoKind, 4>& pseudoKinds()
{
    static const std::array<PseudoKind, 4> kinds{{
        {"CSS Pseudo Element Selector Editor", "Pseudo Element Selector", ColonPart::PseudoElement, kBaseKinds},
        {"CSS Dynamic Pseudo Class Selector Editor",
         "Dynamic Pseudo Class Selector",
         ColonPart::PseudoClass,
         {"Class Selector", "ID Selector", "Link Pseudo Class Selector", "First Child Selector", "Attribute Selector",
          "Row and Column Selector", "Current Selectors"}},
        {"CSS Language Pseudo Class Selector Editor", "Language Pseudo Class Selector", ColonPart::Language,
         kBaseKinds},
        {"CSS First Child Selector Editor",
         "First Child Selector",
         ColonPart::FirstChild,
         {"Class Selector", "ID Selector", "Language Pseudo Class Selector", "First Child Selector",
          "Attribute Selector", "Row and Column Selector", "Current Selectors"}},
    }};
    return kinds;
}

// A name that is not in the table yields the pseudo-element entry, not an error.
const PseudoKind& pseudoKindOf(std::string_view editorClass)
{
    for (const PseudoKind& kind : pseudoKinds())
        if (kind.editorClass == editorClass)
            return kind;
    return pseudoKinds().front();
}

std::string emptyExplanation() { return foundation::getMessage("Empty Selector Explanation"); }

// The attribute test that an attribute name, a test ("is set", "is set to", "includes") and a
// value make: "is set" keeps no value, and a test with an empty value is "is set" too.
void setAttributeTest(statements::CssAttributeSelector& attribute, const std::string& name, const std::string& test,
                      const std::string& value)
{
    // Given between its quotes: the selector takes off one quote at each end, which must not be
    // the escaped quote a value may end with.
    attribute.setAttributeValue(test == "is set" ? ""
                                                 : foundation::substitute("\"^0\"", {attributeValueWritten(value)}));
    // An exact match needs a value to compare with. "is set to" with "search" turns it on,
    // "includes" with "nav" leaves it off, and "is set to" with an empty value leaves it off as
    // well.
    attribute.setExactMatch(test == "is set to" && !value.empty());
    attribute.setAttribute(name);
}

// The way back from setAttributeTest: a missing value is looked at first, since the exact-match
// flag has a meaning only beside a value.
std::string testOf(const statements::CssAttributeSelector& attribute)
{
    return !attribute.getAttributeValue() ? "is set" : attribute.getExactMatch() ? "is set to" : "includes";
}

} // namespace

// "active" and "hover" stand in this list and in the dynamic one, so for these two the element
// part and the opener used decide which editor appears.
const std::vector<std::string>& linkPseudoClasses()
{
    static const std::vector<std::string> classes{"link", "visited", "active", "hover"};
    return classes;
}

// "focus" is in this list alone, so 'A:focus' goes to the dynamic editor even though its element
// is a link.
const std::vector<std::string>& dynamicPseudoClasses()
{
    static const std::vector<std::string> classes{"active", "hover", "focus"};
    return classes;
}

// An existing selector whose pseudo-element is not listed here opens as free text, so an entry
// added to the pop-up needs its counterpart here.
const std::vector<std::string>& pseudoElements()
{
    static const std::vector<std::string> elements{"first-line", "first-letter", "before", "after"};
    return elements;
}

// The quotes are put around the value because the reader expects a whole CSS string; a value
// holding \" then shows as a plain quote.
std::string attributeValueShown(std::string_view value)
{
    return foundation::readCssString(foundation::substitute("\"^0\"", {value}));
}

std::string attributeValueWritten(std::string_view shown)
{
    const std::string quoted = foundation::cssStringOf(shown);
    // Takes off the quotes that cssStringOf puts around the text: for nav the quoted form has 5
    // characters, and substr(1, 3) gives nav back. An empty text has 2 characters and gives an
    // empty value.
    return quoted.substr(1, quoted.size() - 2);
}

// The test for emptiness comes before element[0], and the size test before element[1], so neither
// index runs past the end. "A.nav" passes and "ABBR" fails on its second character. A colon
// anywhere refuses the element, even one inside an attribute value, as in A[title="x:y"].
bool isLinkElement(std::string_view element)
{
    if (element.find(':') != std::string_view::npos || element.empty() || (element[0] != 'A' && element[0] != 'a'))
        return false;
    return element.size() == 1 || element[1] == '.' || element[1] == '#' || element[1] == '[';
}

CssPseudoElementSelectorEditor::CssPseudoElementSelectorEditor(std::string_view editorClass)
    : CssSelectorEditor(editorClass), kind_(pseudoKindOf(editorClass))
{
    // Both choosers need the same reaction, so one handler is registered under two names.
    const auto setUp = [this](const foundation::OperationInputs&) {
        refresh();
        return true;
    };
    addOperation("Pseudo Element has Changed", setUp);
    addOperation("Class has Changed", setUp);
    addOperation("Add Other", [this](const foundation::OperationInputs&) {
        // The text made in the other editor replaces the base selector as a whole; an empty text
        // leaves the field as it was.
        if (const std::string text = otherSelector(); !text.empty()) {
            findWindowItem("Current Selector").setValue(text);
            refresh();
        }
        return true;
    });
}

std::string CssPseudoElementSelectorEditor::getSelectorType() const { return std::string(kind_.selectorType); }

std::vector<std::string> CssPseudoElementSelectorEditor::getOtherSelectorTypes() const
{
    return kind_.otherSelectorTypes;
}

// The tests are separate, not a chain, so a selector that passes more than one cast fills the
// controls of each. A null selector passes none and leaves the controls alone.
void CssPseudoElementSelectorEditor::fillIn(statements::EditedObject& object)
{
    using namespace statements;
    if (const auto* language = dynamic_cast<const CssLanguagePseudoClassSelector*>(object.selector.get()))
        findWindowItem("Language Chooser").setValue(values::languageCodeToLanguage(language->getLanguageCode()));
    if (const auto* pseudo = dynamic_cast<const CssPseudoElementSelector*>(object.selector.get())) {
        // The cast lets derived classes through too. The class name keeps their selectors away
        // from "Element Chooser" while the base below is still filled in.
        if (pseudo->className() == "CSS Pseudo Element Selector")
            findWindowItem("Element Chooser").setValue(pseudo->getPseudoElement());
        findWindowItem("Current Selector").setValue(pseudo->getElement());
    }
    if (const auto* dynamic = dynamic_cast<const CssPseudoClassSelector*>(object.selector.get())) {
        findWindowItem("Current Selector").setValue(dynamic->getElement());
        findWindowItem("Class Chooser").setValue(dynamic->getPseudoClass());
    }
}

// Works in two steps: the first chain stores the colon part, the second the base selector. The
// language cast comes first in its chain, and the check on kind_.part keeps the first-child editor
// from reading "Element Chooser".
void CssPseudoElementSelectorEditor::writeBack(statements::EditedObject& object)
{
    using namespace statements;
    if (auto* language = dynamic_cast<CssLanguagePseudoClassSelector*>(object.selector.get()))
        language->setLanguageCode(values::languageToLanguageCode(text("Language Chooser")));
    else if (auto* dynamic = dynamic_cast<CssPseudoClassSelector*>(object.selector.get()))
        dynamic->setPseudoClass(text("Class Chooser"));
    else if (auto* pseudo = dynamic_cast<CssPseudoElementSelector*>(object.selector.get());
             pseudo && kind_.part == ColonPart::PseudoElement)
        pseudo->setPseudoElement(text("Element Chooser"));
    if (auto* pseudo = dynamic_cast<CssPseudoElementSelector*>(object.selector.get()))
        pseudo->setElement(text("Current Selector"));
    else if (auto* dynamic = dynamic_cast<CssPseudoClassSelector*>(object.selector.get()))
        dynamic->setElement(text("Current Selector"));
}

// Puts the text together from the controls: "P" and "first-line" make "P:first-line", and "Q" with
// the code fr makes "Q:lang(fr)". Without a base the result is the message for an empty selector,
// whatever the colon part says.
std::string CssPseudoElementSelectorEditor::makeSelectorExplanation() const
{
    const std::string base = text("Current Selector");
    switch (kind_.part) {
    case ColonPart::PseudoElement:
        return base.empty() ? emptyExplanation()
                            : selectsOrEmpty(base + ":" + text("Element Chooser"), emptyExplanation());
    case ColonPart::PseudoClass:
        return base.empty() ? emptyExplanation()
                            : selectsOrEmpty(base + ":" + text("Class Chooser"), emptyExplanation());
    case ColonPart::Language: {
        const std::string selector = foundation::substitute(
            "^0:lang(^1)", {base, values::languageToLanguageCode(text("Language Chooser"))});
        return base.empty() ? emptyExplanation() : selectsOrEmpty(selector, emptyExplanation());
    }
    case ColonPart::FirstChild:
        return base.empty() ? emptyExplanation() : selectsOrEmpty(base + ":first-child", emptyExplanation());
    }
    // Reached only by a value outside the four enumerators; it gives that path a return value.
    return "";
}

CssPseudoClassSelectorEditor::CssPseudoClassSelectorEditor() : CssSelectorEditor("CSS2 Pseudo Class Selector Editor")
{
    addOperation("Class has Changed", [this](const foundation::OperationInputs&) {
        refresh();
        return true;
    });
    addOperation("Change Link Type", [this](const foundation::OperationInputs&) {
        // The views are named after the link types, so "Class" shows "Class View". getLinkType and
        // builtSelectorField compare these same names, and a renamed type has to be changed there
        // too.
        findWindowItem("Multiple View").setCurrentView(text("Link Type") + " View");
        refresh();
        return true;
    });
}

void CssPseudoClassSelectorEditor::fillIn(statements::EditedObject& object)
{
    using namespace statements;
    const auto* selector = dynamic_cast<const CssPseudoClassSelector*>(object.selector.get());
    // A selector of another class, even one derived from CssPseudoClassSelector under its own
    // name, leaves the controls at their initial state.
    if (!selector || selector->className() != "CSS Pseudo Class Selector")
        return;
    findWindowItem("Class Chooser").setValue(selector->getPseudoClass());
    // The anchor keeps the letter case it was written in.
    if (selector->getElement().starts_with('a'))
        anchor_ = "a";
    // Without a basic selector the anchor alone is assumed. The parsed class then picks the view:
    // "A.nav" gives the type "Class" with nav in its field, and whatever is no class, ID or
    // attribute selector stays "Simple".
    const auto element = selectorFromText(selector->getBasicSelector().value_or("A"));
    std::string type = "Simple";
    if (const auto* named = dynamic_cast<const CssClassSelector*>(element.get())) {
        type = "Class";
        findWindowItem("Class").setValue(nameValue(named->getClass()));
    } else if (const auto* identified = dynamic_cast<const CssIdSelector*>(element.get())) {
        type = "ID";
        findWindowItem("ID").setValue(nameValue(identified->getId()));
    } else if (const auto* attribute = dynamic_cast<const CssAttributeSelector*>(element.get())) {
        type = "Attribute";
        findWindowItem("Attribute Value").setValue(attributeValueShown(attribute->getAttributeValue().value_or("")));
        findWindowItem("Attribute Name").setValue(nameValue(attribute->getAttribute()));
        findWindowItem("Attribute Kind").setValue(testOf(*attribute));
    }
    findWindowItem("Link Type").setValue(type);
    // Set along with the chooser, because getLinkType goes by the shown view and not by "Link
    // Type"; the two have to agree.
    findWindowItem("Multiple View").setCurrentView(type + " View");
}

void CssPseudoClassSelectorEditor::writeBack(statements::EditedObject& object)
{
    if (auto* selector = dynamic_cast<statements::CssPseudoClassSelector*>(object.selector.get())) {
        selector->setPseudoClass(text("Class Chooser"));
        selector->setElement(getLinkType());
    }
}

void CssPseudoClassSelectorEditor::setUpControls()
{
    findWindowItem("Attribute Value").setActive(text("Attribute Kind") != "is set");
    CssSelectorEditor::setUpControls();
}

// An empty field adds no suffix, so "Class View" without a class gives just "A". With nav in the
// field it gives "A.nav".
std::string CssPseudoClassSelectorEditor::getLinkType() const
{
    const std::string view = findWindowItem("Multiple View").getCurrentView();
    std::string suffix;
    if (view == "Class View" && !text("Class").empty()) {
        suffix = "." + statements::cssNameOf(text("Class"));
    } else if (view == "ID View" && !text("ID").empty()) {
        suffix = "#" + statements::cssNameOf(text("ID"));
    } else if (view == "Attribute View" && !text("Attribute Name").empty()) {
        // A scratch selector without an element, used for the spelling of the test: its value,
        // such as [href], can follow the anchor directly.
        statements::CssAttributeSelector attribute;
        setAttributeTest(attribute, statements::cssNameOf(text("Attribute Name")), text("Attribute Kind"),
                         text("Attribute Value"));
        suffix = attribute.getValue();
    }
    return anchor_ + suffix;
}

platform::Item CssPseudoClassSelectorEditor::builtSelectorField() const
{
    const std::string view = findWindowItem("Multiple View").getCurrentView();
    if (view == "Class View" || view == "ID View")
        return findWindowItem(view.substr(0, view.find(' ')));
    return view == "Attribute View" ? findWindowItem("Attribute Name") : platform::Item();
}

std::string CssPseudoClassSelectorEditor::makeSelectorExplanation() const
{
    // Needs no test for an empty base, since getLinkType begins with the anchor, which is "A" or
    // "a".
    return selectsOrEmpty(getLinkType() + ":" + text("Class Chooser"), emptyExplanation());
}

CssAttributeSelectorEditor::CssAttributeSelectorEditor() : CssSelectorEditor("CSS Attribute Selector Editor")
{
    addOperation("Set Up Controls", [this](const foundation::OperationInputs&) {
        refresh();
        return true;
    });
}

void CssAttributeSelectorEditor::fillIn(statements::EditedObject& object)
{
    const auto* attribute = dynamic_cast<const statements::CssAttributeSelector*>(object.selector.get());
    if (!attribute)
        return;
    // A missing value shows as an empty field, and testOf then reports "is set", so the two
    // controls tell the same story.
    findWindowItem("Attribute Value").setValue(attributeValueShown(attribute->getAttributeValue().value_or("")));
    findWindowItem("Attribute Kind").setValue(testOf(*attribute));
    findWindowItem("Attribute Name").setValue(statements::nameValue(attribute->getAttribute()));
    findWindowItem("Current Selector").setValue(attribute->getElement());
}

// Shared by writeBack and makeSelectorExplanation, so that the explanation describes the very
// selector that would be stored.
void CssAttributeSelectorEditor::fillInSelector(statements::CssAttributeSelector& attribute) const
{
    setAttributeTest(attribute, statements::cssNameOf(text("Attribute Name")), text("Attribute Kind"),
                     text("Attribute Value"));
    attribute.setElement(text("Current Selector"));
}

void CssAttributeSelectorEditor::writeBack(statements::EditedObject& object)
{
    if (auto* attribute = dynamic_cast<statements::CssAttributeSelector*>(object.selector.get()))
        fillInSelector(*attribute);
}

void CssAttributeSelectorEditor::setUpControls()
{
    // setAttributeTest ignores the value for "is set", so its field is switched off for that test.
    findWindowItem("Attribute Value").setActive(text("Attribute Kind") != "is set");
    CssSelectorEditor::setUpControls();
}

// An empty value does not hold "Create" back either, because setAttributeTest turns such a test
// into "is set". The name is the one part that cannot be left out.
void CssAttributeSelectorEditor::enableOk()
{
    // Without an element the attribute test applies to any element ('[type="search"]').
    findWindowItem("Create").setActive(!text("Attribute Name").empty());
}

std::string CssAttributeSelectorEditor::makeSelectorExplanation() const
{
    // Filled in place of the edited object, which stays unchanged until writeBack.
    statements::CssAttributeSelector filled;
    fillInSelector(filled);
    const std::string explanation = filled.makeExplanation();
    return explanation.empty() ? emptyExplanation()
                               : foundation::substitute(foundation::getMessage("Selects"), {explanation});
}

} // namespace vellicor::editors
