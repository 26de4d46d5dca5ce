#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/commander.h"
#include "model/statements/css_rule_set.h"

namespace vellicor::document {

class CssStyleSheet12;

// A rule's selector typed over and committed, one step of the document's undo of its own: undoing
// puts back the selector the rule held, redoing the one typed. Each is the very object the rule
// held, so that the rule prints again exactly as it did.
class SelectorChangeTask : public foundation::Task {
public:
    // The rename gives back the selector it took out of the rule, or nothing when it refused the
    // text and left the rule as it was.
    using Rename = std::function<std::unique_ptr<statements::CssSelector>()>;
    // What Edit > Undo calls the step.
    static constexpr std::string_view kName = "Change Selector";
    SelectorChangeTask(CssStyleSheet12& document, std::shared_ptr<statements::CssRuleSet> rule, Rename rename);

    // The rename, run once the commander has the room to hold its step: no rename stands without
    // it. A rename refused fails the task.
    bool doIt() override;
    // An undo or a redo that runs out of memory as the window shows it puts the selector back as
    // it stood, says why, and is offered again.
    bool undo() override { return exchange("Can't Undo (Not Enough Memory)"); }
    bool redo() override { return exchange("Can't Redo (Not Enough Memory)"); }
    // Only while the rule is in its sheet and holds the selector the step left: the rule renamed
    // since, or gone, is no longer this step's.
    bool canUndoNow() const override;
    bool isAbout(const void* subject) const override;
    const foundation::OperationTarget* getScope() const override;
    // Until the rename is made: a selector refused leaves the step before it to undo.
    bool keepsStepReplaced() const override { return !placed_; }

private:
    bool exchange(std::string_view outOfMemory);
    void swapSelectors();

    CssStyleSheet12* document_;
    std::shared_ptr<statements::CssRuleSet> rule_;
    Rename rename_;
    // The selector the rule does not hold now, and the one it does as the step left it: compared
    // by its address, which no other selector can take while the rule holds it.
    std::unique_ptr<statements::CssSelector> other_;
    const statements::CssSelector* placed_ = nullptr;
};

} // namespace vellicor::document
