#pragma once

#include <string>
#include <string_view>

#include "model/statements/css_rule_set.h"
#include "model/statements/css_statement.h"

// The @rules of paged media and downloadable fonts.
namespace vellicor::statements {

// '@page:left {size: landscape}': a rule set whose selector is an @page selector.
class CssAtPageRule final : public foundation::KelKind<CssAtPageRule, CssRuleSet> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssAtPageRule();

    // Sets the page side of the rule's @page selector ("left" or "right"; anything else means
    // every page). A rule whose selector was changed into another kind has no side to set.
    void setPage(const std::string& side);
};

// '@font-face {font-family: Dingbats; src: url(ding.ttf)}': kept as its text, and printed with its
// descriptors one to a line.
class CssAtFontFaceRule final : public foundation::KelKind<CssAtFontFaceRule, CssStatement> {
public:
    static const foundation::ClassInfo kClassInfo;

    // '@font-face\r\n{' + the descriptors + '}'.
    void appendValue(std::string& out) const override;
    std::string getName() const override { return "@font-face"; }
    // The edited text replaces the whole rule; descriptors typed without their block, after the
    // keyword or without it, are the block's, as a rule's declarations are.
    void changeProperties(std::string_view text) override;

    // The text between the braces, each "; " between descriptors made ";\r\n".
    std::string getDescriptors() const;
};

} // namespace vellicor::statements
