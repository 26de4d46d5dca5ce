/*
 * Pastes the clipboard's text into a value editor as one undoable step. A snapshot of value and
 * selection is taken on either side of the paste, and undo swaps the two, so the same code also
 * redoes. Each run looks the editor up again through the field and fails if either is gone.
 */
#include "ui/views/base/css_editor_paste_task.h"

#include "foundation/kel_clipboard.h"
#include "platform/window.h"
#include "ui/views/base/css_edit_texts.h"
#include "ui/views/base/css_value_editing_view.h"

namespace vellicor::views {

CssEditorPasteTask::CssEditorPasteTask(CssIntegerEditText* field) : field_(field)
{
    setName("Paste Value");
    if (platform::Window* window = platform::windowOf(field))
        scope_ = window->getDocument();
}

CssEditorPasteTask::State CssEditorPasteTask::takeState() const
{
    // Callers check field and editor first; neither is tested here.
    State state;
    state.value = field_->getValueEditor()->getItemValue();
    state.selectionStart = field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
    state.selectionLength = static_cast<int>(field_->selectedText().size());
    return state;
}

std::string CssEditorPasteTask::clipboardText()
{
    std::string text = foundation::getClipboard().getText().value_or("");
    // A NUL ends the text, as in the clipboard's own C strings.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    return text;
}

bool CssEditorPasteTask::doIt()
{
    CssValueEditingView* editor = field_ ? field_->getValueEditor() : nullptr;
    if (!editor)
        return false;
    before_ = takeState();
    if (!editor->paste(clipboardText()))
        return false;
    after_ = takeState();
    return true;
}

bool CssEditorPasteTask::undo()
{
    CssValueEditingView* editor = field_ ? field_->getValueEditor() : nullptr;
    if (!editor)
        return false;
    // With "2em" before and "-3em" after, this shows "2em", and the swap below makes the next call
    // show "-3em".
    editor->showValueText(before_.value);
    // The offsets belong to the restored text, so the value goes back first.
    field_->setSelection(before_.selectionStart, before_.selectionLength);
    std::swap(before_, after_);
    editor->reportChange();
    return true;
}

bool CssEditorPasteTask::canUndoNow() const
{
    // A paste of the value shown has nothing to take back.
    return field_ && field_->getValueEditor() && before_.value != after_.value;
}

bool CssEditorPasteTask::isAbout(const void* subject) const
{
    // Once the field is destroyed, the task matches no subject, not even null.
    return field_ && (subject == field_.data() || subject == field_->getValueEditor());
}

} // namespace vellicor::views
