#include "model/statements/css_at_page_rule.h"

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css_at_page_selector.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

const foundation::ClassInfo CssAtPageRule::kClassInfo{"CSS At Page Rule", &CssRuleSet::kClassInfo};
const foundation::ClassInfo CssAtFontFaceRule::kClassInfo{"CSS At Font Face Rule", &CssStatement::kClassInfo};

CssAtPageRule::CssAtPageRule() { setSelector(std::make_unique<CssAtPageSelector>()); }

void CssAtPageRule::setPage(const std::string& side)
{
    if (auto* selector = dynamic_cast<CssAtPageSelector*>(getSelector()))
        selector->setPage(side);
}

void CssAtFontFaceRule::appendValue(std::string& out) const
{
    out += getName();
    out += foundation::getReturnCharacter();
    out += '{';
    out += getDescriptors();
    out += '}';
}

std::string CssAtFontFaceRule::getDescriptors() const
{
    const std::string_view text = getTextualRepresentation();
    const auto open = syntax::findOutsideOpaque(text, 0, "{");
    if (open == std::string_view::npos)
        return "";
    std::string_view inside = text.substr(open + 1);
    if (const std::string trimmed = foundation::stripTrailingWhitespace(inside); trimmed.ends_with('}'))
        inside = inside.substr(0, trimmed.size() - 1);

    // Only the "; " between descriptors starts a line: one in a quoted name or a url stays.
    const std::string separator = foundation::getPropertySeperator();
    std::string descriptors;
    std::size_t start = 0;
    for (auto semicolon = syntax::findOutsideOpaque(inside, 0, ";"); semicolon != std::string_view::npos;
         semicolon = syntax::findOutsideOpaque(inside, semicolon + 1, ";")) {
        if (inside.compare(semicolon, 2, "; ") != 0)
            continue;
        descriptors += inside.substr(start, semicolon - start);
        descriptors += separator;
        start = semicolon + 2;
    }
    return descriptors + std::string(inside.substr(start));
}

} // namespace vellicor::statements
