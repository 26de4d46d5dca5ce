#pragma once

#include "ui/editors/selectors/css_selector_editor.h"

namespace vellicor::editors {

// Picks one of the selectors that the document's rule sets use (class, ID, pseudo-class,
// pseudo-element, attribute, child, first-child and adjacent selectors), as the base of a new one.
// Only OK chooses; Cancel and the close box choose nothing.
class CssCurrentSelectorEditor : public CssSelectorEditor {
public:
    CssCurrentSelectorEditor();

    void clickSelectorList(bool doubleClick) override { refresh(); }

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void enableOk() override;
};

} // namespace vellicor::editors
