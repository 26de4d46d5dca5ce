#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/commander.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_statement.h"

namespace vellicor::document {

class CssStyleSheet12;

// The statements of a document as they stand at one moment: the main statements and what each
// @media rule among them holds. The statements are the document's own objects, not copies.
struct StatementListSnapshot {
    std::vector<statements::StatementPtr> main;
    std::vector<std::pair<std::shared_ptr<statements::CssAtMediaRule>, std::vector<statements::StatementPtr>>> nested;

    static StatementListSnapshot of(const CssStyleSheet12& document);
    // Puts the document's statements back as they stood; the document is dirty afterwards, since
    // its statements now differ from what its last save wrote.
    void restore(CssStyleSheet12& document) const;
    // Whether the document's statements stand exactly so: the same objects in the same places.
    bool standsIn(const CssStyleSheet12& document) const;
};

// Undoing or redoing a change of the statement list: shows the statements as `show` puts them.
// When the window runs out of memory as it fills its list again, `showAgain` puts back the
// statements shown before, the document is as clean as it was and the user is told with
// `outOfMemory`; false then, and the step stays to be taken once there is room.
bool showOtherStatements(CssStyleSheet12& document, const std::function<void()>& show,
                         const std::function<void()>& showAgain, std::string_view outOfMemory);

// One of the statement commands of the style-sheet window, run through the commander: copy,
// cut, paste, duplicate or remove of the selected statements. All but copy keep the statements
// from before and after their work, which gives one level of undo and redo. The commander drops
// the task when its document closes or goes, or when a statement is added to it.
class CssStatementTask : public foundation::Task {
public:
    enum class Kind { Copy, Cut, Duplicate, Paste, Remove };

    CssStatementTask(Kind kind, CssStyleSheet12& document);
    // A copy, cut, duplicate or paste of the statements made for it.
    CssStatementTask(Kind kind, CssStyleSheet12& document, std::vector<statements::StatementPtr> batch);

    // Fails only when the work runs out of memory: the document, its dirty flag and the statement
    // clipboard are then as they were.
    bool doIt() override;
    // Each fails only when the list runs out of memory as it is filled again: the statements then
    // stand as they did, and the step stays as it was, to be taken once there is room.
    bool undo() override { return putBackOther("Can't Undo (Not Enough Memory)"); }
    // Puts back what undo took away: undo swapped the snapshots.
    bool redo() override { return putBackOther("Can't Redo (Not Enough Memory)"); }
    // Only while the statements stand as the task left them: a drag or an @media rule's text edited
    // since would be taken back with the step, which puts back a whole list.
    bool canUndoNow() const override;
    bool isAbout(const void* subject) const override { return subject == document_; }
    const foundation::OperationTarget* getScope() const override;

private:
    void work();
    // Shows the statements of the snapshot not shown; `outOfMemory` is the refusal.
    bool putBackOther(std::string_view outOfMemory);

    Kind kind_;
    CssStyleSheet12* document_;
    std::vector<statements::StatementPtr> batch_;
    StatementListSnapshot before_;
    StatementListSnapshot after_;
};

// The document command of that name ("Copy Statement", "Cut Statement", "Paste Statement",
// "Duplicate Statement", "Remove Statement"): posts its task, which runs at once. A copy, a cut, a
// duplicate and a paste make what they put on the clipboard or insert first: one that would not
// fit in memory, or that runs out of it, is refused with an alert, and the document, the statement
// clipboard and the step that Undo takes back stay as they were. A task that runs out of memory
// in its work is refused so too, with the document and the clipboard put back, though the step
// that Undo took back went as the task was posted. False then.
bool postStatementTask(std::string_view command, CssStyleSheet12& document);
// The names of those commands.
const std::vector<std::string_view>& statementTaskCommands();

} // namespace vellicor::document
