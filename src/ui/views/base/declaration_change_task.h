#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/commander.h"
#include "model/statements/css_declaration.h"
#include "model/statements/css_statement.h"

namespace vellicor::document {
class CssStyleSheet12;
}

namespace vellicor::views {

// What a change of a statement takes back: a rule's declaration, kept whole, so the comments
// beside the removed properties go back where they were; the whole text of a statement without one
// (a comment, an @rule), which the statement reads again as the field of its text gives it.
// It knows the edition of the statement's content it was taken from or given to, so that whether
// the statement still holds it is told without printing either: a declaration of tens of
// megabytes takes seconds to print, and the Edit menu asks at every key.
class StatementContent {
public:
    // None yet.
    StatementContent() = default;
    explicit StatementContent(const statements::CssStatement& statement);

    // Gives the statement what it held, with the edition it had then; the object stays the one its
    // sheet lists.
    void putInto(statements::CssStatement& statement) const;
    // The same, giving a rule's declaration away without copying it.
    void moveInto(statements::CssStatement& statement);
    // Whether the statement holds this content: it was taken from the statement or put back into
    // it, and nothing changed what the statement prints since.
    bool isHeldBy(const statements::CssStatement& statement) const { return edition_ == statement.getEdition(); }
    // Whether the two were taken from one statement as it printed alike.
    bool isSameEditionAs(const StatementContent& other) const { return edition_ == other.edition_; }
    // Whether the two print alike: printed only when the statement was changed between them.
    bool operator==(const StatementContent& other) const;
    // The statement it was taken from was changed since in nothing it prints: it takes this
    // content's edition back.
    void giveEditionBack(statements::CssStatement& statement) const { statement.takeEditionBack(edition_); }

private:
    std::optional<statements::CssDeclaration> declaration_;
    std::string text_;
    std::uint64_t edition_ = 0;
};

// A change a page made to the current rule, one property or several at once (a new display type
// taking out those it rules out, a system font), or one typed into the window's field of a
// statement's text: undoing puts the statement back as it stood, redoing as the change left it.
// The task is posted once the change is made.
class DeclarationChangeTask : public foundation::Task {
public:
    // Takes the statement as it stands before the change; null without a document or a statement.
    static std::unique_ptr<DeclarationChangeTask> before(document::CssStyleSheet12* document,
                                                         statements::StatementPtr statement, std::string name);
    // Takes the statement as the change left it.
    void takeAfter() { after_ = StatementContent(*statement_); }
    bool changedSomething() const { return !(before_ == after_); }
    // The change changed nothing the statement prints: it takes back the edition it had, so that
    // the step that holds that one is still offered.
    void keepEditionBefore() const { before_.giveEditionBack(*statement_); }

    // Puts the statement back as the task took it, the document as clean as `wasDirty` says and
    // the window showing it so: the change ran out of memory before it could be a step.
    void putBack(bool wasDirty);

    // The change is made before the task is posted.
    bool doIt() override { return true; }
    // An undo or redo that runs out of memory puts the statement back as it stood, says why, and
    // is offered again.
    bool undo() override;
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override;
    const foundation::OperationTarget* getScope() const override;
    // Only while the statement is in its sheet and holds what the change left: what changed it
    // since is not this step.
    bool canUndoNow() const override;
    // Whether the statement is back as the change found it, nothing undone: the change was taken
    // back outside the Edit menu (Escape in a field after a value pasted into it).
    bool isTakenBack() const { return !undone_ && before_.isHeldBy(*statement_); }

private:
    DeclarationChangeTask(std::string name, document::CssStyleSheet12& document, statements::StatementPtr statement);

    document::CssStyleSheet12* document_;
    statements::StatementPtr statement_;
    StatementContent before_;
    StatementContent after_;
    // Whether the last step taken was an undo: the next is a redo.
    bool undone_ = false;
};

// The document's current statement when it is a rule set, whose properties the pages edit; null
// otherwise.
statements::StatementPtr currentRule(const document::CssStyleSheet12* document);

// Makes the change to the document's current rule as one step of the document's undo, named
// `name`: a change of several properties is taken back whole. A change that changes nothing
// leaves the step the document holds alone. Without a document or a current rule there is
// nothing to undo, and the change is made alone.
void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change);

// The same for a change the user made through a page's control, named after what was changed.
// Made while another step is being recorded, the change is part of that one, and a name given by
// postDeclarationChange names the whole step; made while a task of the commander is done (a value
// pasted into a field), the step is part of that task; made while one is undone, it is no step.
void changeInOneStep(document::CssStyleSheet12* document, std::string name, const std::function<void()>& change);
// The same for a change of that statement, current or not, typed into the field of its text.
void changeStatementInOneStep(document::CssStyleSheet12* document, statements::StatementPtr statement, std::string name,
                              const std::function<void()>& change);
// A change taken back whole outside the Edit menu (Escape): its step goes, and the document holds
// none.
void withdrawChangeTakenBack(document::CssStyleSheet12* document);

} // namespace vellicor::views
