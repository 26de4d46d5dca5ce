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

namespace {

// Adds the descriptors of a rule whose text is `text` to `out`. A font's data written into its
// url can make them most of a style sheet's bytes: they go straight into the text being printed.
void appendDescriptors(std::string& out, std::string_view text)
{
    const auto open = syntax::findOutsideOpaque(text, 0, "{");
    if (open == std::string_view::npos)
        return;
    std::string_view inside = text.substr(open + 1);
    std::size_t trimmedSize = inside.size();
    while (trimmedSize > 0 && foundation::isWhitespaceByte(static_cast<unsigned char>(inside[trimmedSize - 1])))
        --trimmedSize;
    if (trimmedSize > 0 && inside[trimmedSize - 1] == '}')
        inside = inside.substr(0, trimmedSize - 1);

    // Only the "; " between descriptors starts a line: one in a quoted name or a url stays.
    const std::string separator = foundation::getPropertySeperator();
    std::size_t start = 0;
    for (auto semicolon = syntax::findOutsideOpaque(inside, 0, ";"); semicolon != std::string_view::npos;
         semicolon = syntax::findOutsideOpaque(inside, semicolon + 1, ";")) {
        if (inside.compare(semicolon, 2, "; ") != 0)
            continue;
        out += inside.substr(start, semicolon - start);
        out += separator;
        start = semicolon + 2;
    }
    out += inside.substr(start);
}

} // namespace

void CssAtFontFaceRule::appendValue(std::string& out) const
{
    out += getName();
    out += foundation::getReturnCharacter();
    out += '{';
    appendDescriptors(out, getTextualRepresentation());
    out += '}';
}

void CssAtFontFaceRule::changeProperties(std::string_view text)
{
    text = syntax::trimCssWhitespace(text);
    if (syntax::findOutsideOpaque(text, 0, "{") != std::string_view::npos) {
        setValue(text);
        return;
    }
    if (text.starts_with('@'))
        text = syntax::trimCssWhitespace(text.substr(syntax::skipNameBytes(text, 1)));
    setValue("@font-face {" + std::string(text) + "}");
}

std::string CssAtFontFaceRule::getDescriptors() const
{
    std::string descriptors;
    appendDescriptors(descriptors, getTextualRepresentation());
    return descriptors;
}

} // namespace vellicor::statements
