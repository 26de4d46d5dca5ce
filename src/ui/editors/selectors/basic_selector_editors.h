#pragma once

#include <string>

#include "ui/editors/selectors/css_selector_editor.h"

// The four simplest editors: an element name, a class or ID selector (with or without an element),
// and any selector or statement as free text.
namespace vellicor::editors {

class CssBasicSelectorEditor : public CssSelectorEditor {
public:
    CssBasicSelectorEditor();

protected:
    explicit CssBasicSelectorEditor(std::string_view className);
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string getSelectorType() const override { return "HTML Element Selector"; }
    std::string makeSelectorExplanation() const override;
    platform::Item builtSelectorField() const override { return findWindowItem("Current Selector"); }
};

// The class editor ("CSS Class Selector Editor") and the ID editor ("CSS ID Selector Editor"):
// the same window but for the name of the part after the element, its sign and its radio buttons.
class CssClassOrIdSelectorEditor : public CssBasicSelectorEditor {
public:
    explicit CssClassOrIdSelectorEditor(bool id);

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    void setUpControls() override;
    void enableOk() override;
    std::string getSelectorType() const override { return id_ ? "ID Selector" : "Class Selector"; }
    std::string makeSelectorExplanation() const override;
    platform::Item builtSelectorField() const override;

private:
    bool isSolitary() const;
    // The field of the part after the element: "Class Name" or "Identifier".
    std::string partField() const { return id_ ? "Identifier" : "Class Name"; }

    bool id_;
};

// Any selector, or with a new statement any statement, typed as text. `reason` says why a
// selector opens here in place of its own editor, which cannot show it.
class CssAnySelectorEditor : public CssSelectorEditor {
public:
    explicit CssAnySelectorEditor(std::string reason = "");

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string makeSelectorExplanation() const override;
    // The text is a rule's selector, an @page rule's or a whole statement, whose every selector is
    // asked about; a text left as it was given is not.
    bool checkTypedSelectors() override;

private:
    std::string reason_;
    // The text the field was filled with, and whether it is an @page rule's selector.
    std::string given_;
    bool page_ = false;
};

} // namespace vellicor::editors
