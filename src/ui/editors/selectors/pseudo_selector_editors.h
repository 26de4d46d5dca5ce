#pragma once

#include <string>
#include <vector>

#include "model/statements/css2_selectors.h"
#include "ui/editors/selectors/css_selector_editor.h"

// The editors of a base selector followed by a colon part: the pseudo-element (P:first-line), the
// dynamic pseudo-class (A:hover), the language (Q:lang(fr)) and the first-child (LI:first-child)
// editors; the link pseudo-class editor (A.nav:visited); and the attribute editor (A[href]).
namespace vellicor::editors {

struct PseudoKind;

// The four colon-part editors: one window each, the same behaviour but for the pop-up of the colon
// part, the text it forms and the kinds "Other Selector..." offers.
class CssPseudoElementSelectorEditor : public CssSelectorEditor {
public:
    // "CSS Pseudo Element Selector Editor", "CSS Dynamic Pseudo Class Selector Editor", "CSS
    // Language Pseudo Class Selector Editor" or "CSS First Child Selector Editor".
    explicit CssPseudoElementSelectorEditor(std::string_view editorClass);

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string getSelectorType() const override;
    std::string makeSelectorExplanation() const override;
    std::vector<std::string> getOtherSelectorTypes() const override;
    platform::Item builtSelectorField() const override { return findWindowItem("Current Selector"); }

private:
    const PseudoKind& kind_;
};

// The link pseudo-class editor: an anchor, optionally narrowed by a class, an ID or an attribute
// test, and one of the link states.
class CssPseudoClassSelectorEditor : public CssSelectorEditor {
public:
    CssPseudoClassSelectorEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    // Every state of the controls makes a link selector: OK is off only while a shown field holds
    // what it is not for.
    void enableOk() override { findWindowItem("Create").setActive(true); }
    std::string getSelectorType() const override { return "Pseudo Class Selector"; }
    std::string makeSelectorExplanation() const override;
    // The field of the class, ID or attribute the shown view adds to the anchor; none for the
    // anchor alone.
    platform::Item builtSelectorField() const override;

private:
    // The element part that the controls describe: "A", "A.nav", "A#top", "A[href]".
    std::string getLinkType() const;

    std::string anchor_ = "A";
};

class CssAttributeSelectorEditor : public CssSelectorEditor {
public:
    CssAttributeSelectorEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    void enableOk() override;
    std::string getSelectorType() const override { return "Attribute Selector"; }
    std::string makeSelectorExplanation() const override;
    platform::Item builtSelectorField() const override { return findWindowItem("Current Selector"); }

private:
    void fillInSelector(statements::CssAttributeSelector& attribute) const;
};

// The pseudo-classes each editor's pop-up offers, for the routing of existing selectors.
const std::vector<std::string>& linkPseudoClasses();
const std::vector<std::string>& dynamicPseudoClasses();
const std::vector<std::string>& pseudoElements();
// An attribute value as its field shows it: what the quoted string says, its escapes read; and the
// value a field's text makes, to stand between double quotes. A value that does not come back as
// itself through both is not one a field can show.
std::string attributeValueShown(std::string_view value);
std::string attributeValueWritten(std::string_view shown);
// Whether an element part is one the link editor shows: "A", or "A" with a class, an ID or an
// attribute test.
bool isLinkElement(std::string_view element);

} // namespace vellicor::editors
