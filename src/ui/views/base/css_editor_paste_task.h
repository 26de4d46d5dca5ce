#pragma once

#include <QPointer>
#include <string>

#include "foundation/commander.h"

// "Paste Value": the Edit menu's paste into the number field of a value editor, taken by the
// editor as a whole value ("-3em" fills sign, number and unit). It is undoable on the program's
// one undo slot; doing, undoing and redoing each tell the editor's page, which writes the value
// into the rule, so the rule always says what the editor shows.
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

private:
    struct State {
        std::string value;
        int selectionStart = 0;
        int selectionLength = 0;
    };
    State takeState() const;

    QPointer<CssIntegerEditText> field_;
    State before_;
    State after_;
};

} // namespace vellicor::views
