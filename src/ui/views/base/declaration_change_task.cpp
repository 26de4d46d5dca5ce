#include "ui/views/base/declaration_change_task.h"

#include <algorithm>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "model/statements/css_rule_set.h"

namespace vellicor::views {

DeclarationChangeTask::DeclarationChangeTask(std::string name, document::CssStyleSheet12& document,
                                             std::shared_ptr<statements::CssRuleSet> rule, const void* typedInto)
    : document_(&document), rule_(std::move(rule)), typedInto_(typedInto), before_(rule_->getDeclaration())
{
    setName(std::move(name));
}

std::unique_ptr<DeclarationChangeTask> DeclarationChangeTask::before(document::CssStyleSheet12* document,
                                                                     std::string name, const void* typedInto)
{
    auto rule = document ? std::dynamic_pointer_cast<statements::CssRuleSet>(document->getCurrentStatement()) : nullptr;
    if (!rule)
        return nullptr;
    return std::unique_ptr<DeclarationChangeTask>(
        new DeclarationChangeTask(std::move(name), *document, std::move(rule), typedInto));
}

void DeclarationChangeTask::takeAfter() { after_ = rule_->getDeclaration(); }

bool DeclarationChangeTask::changedSomething() const { return before_.getValue() != after_.getValue(); }

bool DeclarationChangeTask::canUndoNow() const
{
    const auto listed = document_->getStatements();
    return std::ranges::any_of(listed, [&](const auto& statement) { return statement.get() == rule_.get(); }) &&
           rule_->getDeclaration().getValue() == after_.getValue();
}

bool DeclarationChangeTask::undo()
{
    if (!canUndoNow())
        return false;
    rule_->setDeclaration(before_);
    std::swap(before_, after_);
    document_->makeDirty();
    document_->updateWindow();
    document_->updateEditors();
    return true;
}

bool DeclarationChangeTask::isAbout(const void* subject) const
{
    return subject == document_ || subject == rule_.get();
}

const foundation::OperationTarget* DeclarationChangeTask::getScope() const { return document_; }

bool DeclarationChangeTask::isTypingOn(const DeclarationChangeTask& next) const
{
    return typedInto_ && next.typedInto_ == typedInto_ && next.rule_ == rule_ &&
           next.before_.getValue() == after_.getValue();
}

namespace {

// The step being recorded: the changes made while it runs are part of it.
struct Recording {
    std::string name;
    // Named by the page rule that made the change, not only after the control the user changed.
    bool named = false;
};
Recording* recording = nullptr;

void record(document::CssStyleSheet12* document, std::string name, bool named, const void* typedInto,
            const std::function<void()>& change)
{
    if (recording) {
        if (named && !recording->named)
            *recording = {std::move(name), true};
        change();
        return;
    }
    // An undo puts back what a step holds; the page writing it makes no step of its own.
    foundation::Commander& commander = foundation::getCommander();
    std::unique_ptr<DeclarationChangeTask> step = commander.isUndoing()
                                                      ? nullptr
                                                      : DeclarationChangeTask::before(document, name, typedInto);
    if (!step) {
        change();
        return;
    }
    Recording recorded{std::move(name), named};
    {
        struct Scope {
            explicit Scope(Recording& step) { recording = &step; }
            ~Scope() { recording = nullptr; }
        } scope(recorded);
        change();
    }
    step->takeAfter();
    if (!step->changedSomething())
        return;
    step->setName(std::move(recorded.name));
    const foundation::OperationTarget* scope = step->getScope();
    auto* held = dynamic_cast<DeclarationChangeTask*>(commander.getHeldTask(scope));
    if (held && !commander.isRedo(scope) && held->isTypingOn(*step)) {
        held->takeTyping(*step);
        return;
    }
    // Made within a task of the commander (a paste into a field), the step is part of that task.
    foundation::postTask(std::move(step));
}

} // namespace

void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change)
{
    record(document, std::move(name), true, nullptr, change);
}

void changeInOneStep(document::CssStyleSheet12* document, std::string name, const void* typedInto,
                     const std::function<void()>& change)
{
    record(document, std::move(name), false, typedInto, change);
}

} // namespace vellicor::views
