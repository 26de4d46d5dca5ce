#pragma once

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
};

// One of the statement commands of the style-sheet window, run through the commander: copy,
// cut, paste, duplicate or remove of the selected statements. All but copy keep the statements
// from before and after their work, which gives one level of undo and redo. The commander drops
// the task when its document closes or goes, or when a statement is added to it.
class CssStatementTask : public foundation::Task {
public:
    enum class Kind { Copy, Cut, Duplicate, Paste, Remove };

    CssStatementTask(Kind kind, CssStyleSheet12& document);
    // A paste of the statements read for it.
    CssStatementTask(CssStyleSheet12& document, std::vector<statements::StatementPtr> pasted);

    // Fails only for a paste that ran out of memory, which leaves the document as it was.
    bool doIt() override;
    bool undo() override;
    // Puts back what undo took away: undo swapped the snapshots.
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override { return subject == document_; }
    const foundation::OperationTarget* getScope() const override;

private:
    bool paste();

    Kind kind_;
    CssStyleSheet12* document_;
    std::vector<statements::StatementPtr> pasted_;
    StatementListSnapshot before_;
    StatementListSnapshot after_;
};

// The document command of that name ("Copy Statement", "Cut Statement", "Paste Statement",
// "Duplicate Statement", "Remove Statement"): posts its task, which runs at once. A paste reads
// what it inserts first: one that would not fit in memory, or that runs out of it, is refused
// with an alert, and the document and the step that Undo takes back stay as they were. False then.
bool postStatementTask(std::string_view command, CssStyleSheet12& document);
// The names of those commands.
const std::vector<std::string_view>& statementTaskCommands();

} // namespace vellicor::document
