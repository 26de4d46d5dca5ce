#include "ui/views/base/declaration_change_task.h"

#include <algorithm>
#include <new>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "foundation/alerts.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css_rule_set.h"

namespace vellicor::views {

StatementContent::StatementContent(const statements::CssStatement& statement) : edition_(statement.getEdition())
{
    if (const auto* rule = dynamic_cast<const statements::CssRuleSet*>(&statement))
        declaration_ = rule->getDeclaration();
    else
        text_ = statement.getValue();
}

void StatementContent::putInto(statements::CssStatement& statement) const
{
    if (!declaration_)
        statement.changeProperties(text_);
    else if (auto* rule = dynamic_cast<statements::CssRuleSet*>(&statement))
        rule->setDeclaration(*declaration_);
    giveEditionBack(statement);
}

void StatementContent::moveInto(statements::CssStatement& statement)
{
    if (auto* rule = dynamic_cast<statements::CssRuleSet*>(&statement); rule && declaration_) {
        rule->setDeclaration(std::move(*declaration_));
        giveEditionBack(statement);
    } else {
        putInto(statement);
    }
}

bool StatementContent::operator==(const StatementContent& other) const
{
    if (isSameEditionAs(other))
        return true;
    if (declaration_ && other.declaration_)
        return declaration_->getValue() == other.declaration_->getValue();
    return !declaration_ && !other.declaration_ && text_ == other.text_;
}

DeclarationChangeTask::DeclarationChangeTask(std::string name, document::CssStyleSheet12& document,
                                             statements::StatementPtr statement)
    : document_(&document), statement_(std::move(statement)), before_(*statement_)
{
    setName(std::move(name));
}

std::unique_ptr<DeclarationChangeTask>
DeclarationChangeTask::before(document::CssStyleSheet12* document, statements::StatementPtr statement, std::string name)
{
    if (!document || !statement)
        return nullptr;
    return std::unique_ptr<DeclarationChangeTask>(
        new DeclarationChangeTask(std::move(name), *document, std::move(statement)));
}

bool DeclarationChangeTask::canUndoNow() const
{
    return after_.isHeldBy(*statement_) && document_->isListed(statement_.get());
}

void DeclarationChangeTask::putBack(bool wasDirty)
{
    before_.moveInto(*statement_);
    document_->setDirty(wasDirty);
    document_->updateWindow();
    document_->updateEditors();
}

bool DeclarationChangeTask::undo()
{
    const bool wasDirty = document_->isDirty();
    bool put = false;
    try {
        if (!canUndoNow())
            return false;
        before_.putInto(*statement_);
        put = true;
        document_->makeDirty();
        document_->updateWindow();
        document_->updateEditors();
    } catch (const std::bad_alloc&) {
        // The statement holds again what it held, and the window shows it so.
        if (put)
            after_.putInto(*statement_);
        document_->setDirty(wasDirty);
        document_->updateWindow();
        document_->updateEditors();
        // What the heap holds free at its end goes back before the user is told.
        foundation::giveBackFreedMemory();
        foundation::showError(
            foundation::getMessage(undone_ ? "Can't Redo (Not Enough Memory)" : "Can't Undo (Not Enough Memory)"));
        return false;
    }
    std::swap(before_, after_);
    undone_ = !undone_;
    return true;
}

bool DeclarationChangeTask::isAbout(const void* subject) const
{
    return subject == document_ || subject == statement_.get();
}

const foundation::OperationTarget* DeclarationChangeTask::getScope() const { return document_; }

namespace {

// The step being recorded: the changes made while it runs are part of it.
struct Recording {
    std::string name;
    // Named by the page rule that made the change, not only after the control the user changed.
    bool named = false;
};
Recording* recording = nullptr;

void record(document::CssStyleSheet12* document, statements::StatementPtr statement, std::string name, bool named,
            const std::function<void()>& change)
{
    if (recording) {
        if (named && !recording->named)
            *recording = {std::move(name), true};
        change();
        return;
    }
    // The change and its step take the room kept back to change the sheet, as the commander's
    // tasks do: a change is made whatever the commands before it left of the memory.
    const foundation::RoomKeptBack::Taken changing(foundation::RoomKeptBack::For::Changing);
    // An undo puts back what a step holds; the page writing it makes no step of its own.
    foundation::Commander& commander = foundation::getCommander();
    std::unique_ptr<DeclarationChangeTask> step =
        commander.isUndoing() ? nullptr : DeclarationChangeTask::before(document, std::move(statement), name);
    if (!step) {
        change();
        return;
    }
    Recording recorded{std::move(name), named};
    const bool wasDirty = document->isDirty();
    try {
        {
            struct Scope {
                explicit Scope(Recording& step) { recording = &step; }
                ~Scope() { recording = nullptr; }
            } scope(recorded);
            change();
        }
        step->takeAfter();
        if (!step->changedSomething()) {
            step->keepEditionBefore();
            return;
        }
        step->setName(std::move(recorded.name));
    } catch (const std::bad_alloc&) {
        // No change is left half made, or made without its step: whoever sent it says why.
        step->putBack(wasDirty);
        throw;
    }
    // Made within a task of the commander (a paste into a field), the step is part of that task.
    // The commander holds it without asking for memory once the change is made.
    foundation::postTask(std::move(step));
}

} // namespace

statements::StatementPtr currentRule(const document::CssStyleSheet12* document)
{
    statements::StatementPtr current = document ? document->getCurrentStatement() : nullptr;
    return dynamic_cast<const statements::CssRuleSet*>(current.get()) ? current : nullptr;
}

void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change)
{
    record(document, currentRule(document), std::move(name), true, change);
}

void changeInOneStep(document::CssStyleSheet12* document, std::string name, const std::function<void()>& change)
{
    record(document, currentRule(document), std::move(name), false, change);
}

void changeStatementInOneStep(document::CssStyleSheet12* document, statements::StatementPtr statement, std::string name,
                              const std::function<void()>& change)
{
    record(document, std::move(statement), std::move(name), false, change);
}

void withdrawChangeTakenBack(document::CssStyleSheet12* document)
{
    foundation::Commander& commander = foundation::getCommander();
    if (auto* held = dynamic_cast<DeclarationChangeTask*>(commander.getHeldTask(document)); held && held->isTakenBack())
        (void)commander.withdraw(*held);
}

} // namespace vellicor::views
