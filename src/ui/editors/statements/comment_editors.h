#pragma once

#include <string>

#include "ui/editors/selectors/css_selector_editor.h"

// The editors of the two statements that hold no CSS: a comment's text, and which HTML comment tag
// a token is.
namespace vellicor::editors {

class CssCommentEditor : public CssSelectorEditor {
public:
    CssCommentEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    bool checkFields() override;

private:
    // The comment as shown when the editor opened: an unchanged comment keeps its written form.
    std::string shown_;
};

class CssHtmlCommentTokenEditor : public CssSelectorEditor {
public:
    CssHtmlCommentTokenEditor();

protected:
    void fillIn(statements::EditedObject& object) override;
    void writeBack(statements::EditedObject& object) override;
    std::string makeSelectorExplanation() const override { return explanation_; }

private:
    std::string explanation_;
};

} // namespace vellicor::editors
