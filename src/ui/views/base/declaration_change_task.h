#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/commander.h"
#include "model/statements/css_declaration.h"

namespace vellicor::document {
class CssStyleSheet12;
}
namespace vellicor::statements {
class CssRuleSet;
}

namespace vellicor::views {

// A change a page made to the current rule, one property or several at once (a new display type
// taking out those it rules out, a system font): undoing puts the rule's declaration back as it
// stood, redoing as the change left it. The declaration is kept whole, so the comments beside the
// removed properties go back where they were. The task is posted once the change is made.
class DeclarationChangeTask : public foundation::Task {
public:
    // Takes the declaration of the document's current rule as it stands before the change; null
    // without a document or a current rule. `typedInto` is the field the change is typed into.
    static std::unique_ptr<DeclarationChangeTask> before(document::CssStyleSheet12* document, std::string name,
                                                         const void* typedInto);
    // Takes the declaration as the change left it.
    void takeAfter();
    bool changedSomething() const;

    // The change is made before the task is posted.
    bool doIt() override { return true; }
    bool undo() override;
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override;
    const foundation::OperationTarget* getScope() const override;
    // Only while the rule is in its sheet and says what the change left: what changed it since is
    // not this step.
    bool canUndoNow() const override;

    // Typing on in the field the step was typed into, on the same rule with nothing between, goes
    // into the step: typing "12" is undone to before the "1".
    bool isTypingOn(const DeclarationChangeTask& next) const;
    void takeTyping(const DeclarationChangeTask& next) { after_ = next.after_; }

private:
    DeclarationChangeTask(std::string name, document::CssStyleSheet12& document,
                          std::shared_ptr<statements::CssRuleSet> rule, const void* typedInto);

    document::CssStyleSheet12* document_;
    std::shared_ptr<statements::CssRuleSet> rule_;
    const void* typedInto_;
    statements::CssDeclaration before_;
    statements::CssDeclaration after_;
};

// Makes the change to the document's current rule as one step of the document's undo, named
// `name`: a change of several properties is taken back whole. A change that changes nothing
// leaves the step the document holds alone. Without a document or a current rule there is
// nothing to undo, and the change is made alone.
void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change);

// The same for a change the user made through a page's control, named after what was changed.
// Made while another step is being recorded, the change is part of that one, and a name given by
// postDeclarationChange names the whole step; made while a task of the commander is done (a
// paste into a field), the step is part of that task; made while one is undone, it is no step.
// `typedInto` is the field the user typed the change into, if any: the keys typed on in the
// same field make one step.
void changeInOneStep(document::CssStyleSheet12* document, std::string name, const void* typedInto,
                     const std::function<void()>& change);

} // namespace vellicor::views
