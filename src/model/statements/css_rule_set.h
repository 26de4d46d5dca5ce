#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/statements/css_declaration.h"
#include "model/statements/css_selector.h"
#include "model/statements/css_statement.h"

// A rule set: a selector and its declaration block, 'P {color: red}'. It prints from its current
// selector and declaration, never from the text it was read from.
namespace vellicor::statements {

class CssRuleSet : public foundation::KelKind<CssRuleSet, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssRuleSet();
    // A deep copy: the selector and the declaration are copied.
    CssRuleSet(const CssRuleSet& other);
    CssRuleSet& operator=(const CssRuleSet& other);

    // The text before its first "{" becomes the selector, the rest the declaration.
    void setValue(std::string_view text) override;
    // The same where the offset of that "{" in the text is known (npos: it has none).
    void setValue(std::string_view text, std::size_t open);
    // The selector, a line end, the declaration: 'P\r\n{color: red}'.
    void appendValue(std::string& out) const override;
    std::string getName() const override;
    std::string getExplanation() const override;
    // Rebuilds the declaration from an edited text of the rule: the brace blocks of the text are
    // merged into one declaration; the selector is never changed this way.
    void changeProperties(std::string_view text) override;
    // Rebuilds the selector from a text; the declaration stays.
    void changeSelector(std::string_view text) override;
    // The same, giving back the selector the rule held: a rename taken back puts back that very
    // selector, which prints as it did.
    std::unique_ptr<CssSelector> replaceSelector(std::string_view text);
    // Puts the selector in the rule's place and gives back the one the rule held.
    std::unique_ptr<CssSelector> exchangeSelector(std::unique_ptr<CssSelector> selector)
    {
        return std::exchange(selector_, std::move(selector));
    }

    // The rule's selector; none in a rule that was never given a text.
    CssSelector* getSelector() const { return selector_.get(); }
    void setSelector(std::unique_ptr<CssSelector> selector) { selector_ = std::move(selector); }
    // A change made to the declaration in place is told to the rule (propertyHasChanged()), which
    // gives its content a new edition.
    CssDeclaration& getDeclaration() { return declaration_; }
    const CssDeclaration& getDeclaration() const { return declaration_; }
    void setDeclaration(CssDeclaration declaration)
    {
        declaration_ = std::move(declaration);
        noteChange();
    }

    // A property view changed, added or emptied one of the rule's properties.
    void propertyHasChanged(const CssDeclaration::PropertyPtr& property)
    {
        declaration_.propertyHasChanged(property);
        noteChange();
    }

private:
    std::unique_ptr<CssSelector> selector_;
    // Held by value: the rule and its declaration are one allocation.
    CssDeclaration declaration_;
};

} // namespace vellicor::statements
