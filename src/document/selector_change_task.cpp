/*
 * Trades two selector objects between a rule and this task, so that undo and redo are one and the
 * same swap. The rename runs once and hands over the selector it took out; a later swap gives the
 * rule the kept one and keeps what comes back. After each, the address of the rule's selector is
 * noted, and a step whose rule no longer holds that very object is not undone.
 */
#include "document/selector_change_task.h"

#include <string>

#include <new>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "foundation/alerts.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"

namespace vellicor::document {

SelectorChangeTask::SelectorChangeTask(CssStyleSheet12& document, std::shared_ptr<statements::CssRuleSet> rule,
                                       Rename rename)
    : document_(&document), rule_(std::move(rule)), rename_(std::move(rename))
{
    setName(std::string(kName));
}

bool SelectorChangeTask::doIt()
{
    // The rename is emptied as it is called, so doIt can run only once: calling an empty
    // std::function throws.
    other_ = std::exchange(rename_, nullptr)();
    if (!other_)
        return false;
    placed_ = rule_->getSelector();
    return true;
}

void SelectorChangeTask::swapSelectors()
{
    other_ = rule_->exchangeSelector(std::move(other_));
    placed_ = rule_->getSelector();
}

bool SelectorChangeTask::canUndoNow() const
{
    return rule_->getSelector() == placed_ && document_->isListed(rule_.get());
}

bool SelectorChangeTask::exchange(std::string_view outOfMemory)
{
    if (!canUndoNow())
        return false;
    const bool wasDirty = document_->isDirty();
    swapSelectors();
    try {
        document_->makeDirty();
        // The list's line and the selector field show the rule's name as it is now.
        document_->updateWindow();
        document_->updateEditors();
    } catch (const std::bad_alloc&) {
        // A second swap reverses the first exactly, and placed_ follows it, so the step matches
        // its rule again for another try.
        swapSelectors();
        document_->setDirty(wasDirty);
        document_->updateWindow();
        document_->updateEditors();
        // What the heap holds free at its end goes back before the user is told.
        foundation::giveBackFreedMemory();
        foundation::showError(foundation::getMessage(outOfMemory));
        return false;
    }
    return true;
}

bool SelectorChangeTask::isAbout(const void* subject) const { return subject == document_ || subject == rule_.get(); }

const foundation::OperationTarget* SelectorChangeTask::getScope() const { return document_; }

} // namespace vellicor::document
