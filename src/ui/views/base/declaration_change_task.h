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

// A change a page makes to several properties of the current rule at once (a new display type, a
// system font): undoing puts the rule's declaration back as it stood, redoing as the change left
// it. The declaration is kept whole, so the comments beside the removed properties go back where
// they were.
class DeclarationChangeTask : public foundation::Task {
public:
    DeclarationChangeTask(std::string name, document::CssStyleSheet12& document,
                          std::shared_ptr<statements::CssRuleSet> rule, std::function<void()> change);

    bool doIt() override;
    bool undo() override;
    bool redo() override { return undo(); }
    bool isAbout(const void* subject) const override;

private:
    document::CssStyleSheet12* document_;
    std::shared_ptr<statements::CssRuleSet> rule_;
    std::function<void()> change_;
    statements::CssDeclaration before_;
    statements::CssDeclaration after_;
};

// Posts the change as one task on the rule the document shows; without a document or a current
// rule there is nothing to undo, and the change is made at once.
void postDeclarationChange(document::CssStyleSheet12* document, std::string name, std::function<void()> change);

} // namespace vellicor::views
