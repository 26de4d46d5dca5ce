#pragma once

#include <QPointer>
#include <string>

#include "foundation/commander.h"

// "Paste Value": the Edit menu's paste into the number field of a value editor, taken by the
// editor as a whole value ("-3em" fills sign, number and unit). Doing it tells the editor's page,
// which writes the value into the rule. On a page of a style sheet that change of the rule is the
// step that Undo takes back (a part of this task, see foundation::Commander), whatever page is
// shown by then. Elsewhere undoing and redoing put back the editor's value and tell its page.
namespace vellicor::views {

class CssIntegerEditText;

class CssEditorPasteTask : public foundation::Task {
public:
    explicit CssEditorPasteTask(CssIntegerEditText* field);

    // The clipboard's text as the task takes it: up to a NUL, the empty text when it holds none.
    static std::string clipboardText();

    bool doIt() override;
    // Puts back the value and the field's selection from before; the next undo (a redo) puts
    // back those from after.
    bool undo() override;
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override;
    const foundation::OperationTarget* getScope() const override { return scope_; }
    // While the field is there, after a paste that changed its value.
    bool canUndoNow() const override;

private:
    struct State {
        std::string value;
        int selectionStart = 0;
        int selectionLength = 0;
    };
    State takeState() const;

    QPointer<CssIntegerEditText> field_;
    // The document of the field's window, if it has one.
    const foundation::OperationTarget* scope_ = nullptr;
    State before_;
    State after_;
};

} // namespace vellicor::views
