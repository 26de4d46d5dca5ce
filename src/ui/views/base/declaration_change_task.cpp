#include "ui/views/base/declaration_change_task.h"

#include <algorithm>
#include <utility>

#include "document/css_style_sheet_1_2.h"
#include "model/statements/css_rule_set.h"

namespace vellicor::views {

DeclarationChangeTask::DeclarationChangeTask(std::string name, document::CssStyleSheet12& document,
                                             std::shared_ptr<statements::CssRuleSet> rule, std::function<void()> change)
    : document_(&document), rule_(std::move(rule)), change_(std::move(change))
{
    setName(std::move(name));
}

bool DeclarationChangeTask::doIt()
{
    before_ = rule_->getDeclaration();
    change_();
    // The page that made the change may go; the task keeps only the declarations.
    change_ = nullptr;
    after_ = rule_->getDeclaration();
    return true;
}

bool DeclarationChangeTask::undo()
{
    // Something else changed the rule since, or it left the sheet: putting it back would undo more
    // than this change.
    const auto listed = document_->getStatements();
    if (std::ranges::none_of(listed, [&](const auto& statement) { return statement.get() == rule_.get(); }) ||
        rule_->getDeclaration().getValue() != after_.getValue())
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

void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change)
{
    auto rule = document ? std::dynamic_pointer_cast<statements::CssRuleSet>(document->getCurrentStatement()) : nullptr;
    if (rule)
        foundation::postTask(
            std::make_unique<DeclarationChangeTask>(std::move(name), *document, std::move(rule), std::move(change)));
    else
        change();
}

} // namespace vellicor::views
