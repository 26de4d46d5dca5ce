#include "model/statements/css1_selectors.h"

#include <algorithm>

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/selector_explanation.h"
#include "model/statements/selector_text.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

using foundation::getMessage;
using foundation::substitute;

const foundation::ClassInfo CssBasicSelector::kClassInfo{"CSS Basic Selector", &CssSelector::kClassInfo};
const foundation::ClassInfo CssClassSelector::kClassInfo{"CSS Class Selector", &CssBasicSelector::kClassInfo};
const foundation::ClassInfo CssIdSelector::kClassInfo{"CSS ID Selector", &CssBasicSelector::kClassInfo};
const foundation::ClassInfo CssGenericSelector::kClassInfo{"CSS Generic Selector", &CssBasicSelector::kClassInfo};
const foundation::ClassInfo CssPseudoClassSelector::kClassInfo{"CSS Pseudo Class Selector", &CssSelector::kClassInfo};
const foundation::ClassInfo CssPseudoElementSelector::kClassInfo{"CSS Pseudo Element Selector",
                                                                 &CssSelector::kClassInfo};
const foundation::ClassInfo CssContextualSelector::kClassInfo{"CSS Contextual Selector", &CssSelector::kClassInfo};
const foundation::ClassInfo CssGroupSelector::kClassInfo{"CSS Group Selector", &CssSelector::kClassInfo};

namespace {

// A class or ID selector in words. `sign` is "." or "#"; a text that begins with it names no
// element, and an empty name explains as nothing. The name is the one the page's attribute holds,
// its escapes read ('.\32 col' selects class="2col").
std::string explainNamedSelector(std::string_view text, std::string_view sign, std::string_view withoutElementKey,
                                 std::string_view withElementKey)
{
    const std::size_t at = findSign(text, sign);
    if (at == std::string_view::npos || at + sign.size() == text.size())
        return "";
    const std::string name = syntax::stringContentValue(text.substr(at + sign.size()));
    if (at == 0)
        return substitute(getMessage(withoutElementKey), {name});
    return substitute(getMessage(withElementKey), {text.substr(0, at), name});
}

} // namespace

// CSS Basic Selector

void CssBasicSelector::setValue(std::string_view text)
{
    keepText(text);
    parts_ = {keptPart(), Part{}};
}

std::string CssBasicSelector::explain() const
{
    const std::string text = getValue();
    if (text == "*")
        return getMessage("any element");
    return substitute(getMessage("elements marked up as <^0>"), {text});
}

// CSS Class Selector

void CssClassSelector::setValue(std::string_view text)
{
    keepText(text);
    splitKeptText('.', parts_[0], parts_[1]);
}

std::string CssClassSelector::explain() const
{
    return explainNamedSelector(getValue(), ".", "any element with a class=\"^0\" attribute. E.g. <P ID=\"^0\">",
                                "any element marked up as <^0 class=\"^1\">");
}

// CSS ID Selector

void CssIdSelector::setValue(std::string_view text)
{
    keepText(text);
    splitKeptText('#', parts_[0], parts_[1]);
}

std::string CssIdSelector::explain() const
{
    return explainNamedSelector(getValue(), "#", "any element with an ID=\"^0\" attribute. E.g. <P ID=\"^0\">",
                                "any element marked up as <^0 ID=\"^1\">");
}

// CSS Pseudo Class Selector

void CssPseudoClassSelector::setValue(std::string_view text)
{
    keepText(text);
    splitKeptText(':', parts_[0], parts_[1]);
}

std::string CssPseudoClassSelector::explain() const { return explainPseudoSelector(getValue(), false).value_or(""); }

// CSS Pseudo Element Selector

void CssPseudoElementSelector::setValue(std::string_view text)
{
    keepText(text);
    splitKeptText(':', parts_[0], parts_[1]);
}

std::string CssPseudoElementSelector::convertToText() const
{
    // Printed for every such rule saved: joined in a text of their size, where the pattern's text
    // would grow as they are put in.
    const std::string_view element = partText(parts_[0]);
    const std::string_view pseudoElement = partText(parts_[1]);
    std::string text;
    text.reserve(element.size() + 1 + pseudoElement.size());
    text += element;
    text += ':';
    text += pseudoElement;
    return text;
}

std::string CssPseudoElementSelector::getPseudoElement() const
{
    const std::string_view written = partText(parts_[1]);
    return std::string(written.starts_with(':') ? written.substr(1) : written);
}

void CssPseudoElementSelector::setPseudoElement(std::string pseudoElement)
{
    if (partText(parts_[1]).starts_with(':') && !pseudoElement.starts_with(':'))
        pseudoElement.insert(0, 1, ':');
    setPart(1, pseudoElement);
}

std::string CssPseudoElementSelector::explain() const { return explainPseudoSelector(getValue(), true).value_or(""); }

bool selectsBeforeOrAfterOnly(const CssSelector& selector)
{
    const std::vector<std::string> members = splitAtEverySign(selector.getValue(), ",");
    return std::all_of(members.begin(), members.end(), [](const std::string& member) {
        // The selector's last part, after one colon or the two of the later spelling, ends it.
        const std::string_view text = syntax::trimCssWhitespace(member);
        const std::size_t colon = lastPseudoColon(text);
        if (colon == std::string_view::npos)
            return false;
        const std::string_view name = text.substr(colon + 1);
        return foundation::equalsIgnoringAsciiCase(name, "before") ||
               foundation::equalsIgnoringAsciiCase(name, "after");
    });
}

// CSS Contextual Selector

std::optional<std::string> CssContextualSelector::getBasicSelector() const
{
    return splitAtEverySign(keptText(), " ").front();
}

std::string CssContextualSelector::explain() const { return explainMembersLastFirst(getValue(), " ", " inside "); }

// CSS Group Selector

std::optional<std::string> CssGroupSelector::getBasicSelector() const
{
    return splitAtEverySign(keptText(), ",").front();
}

std::string CssGroupSelector::explain() const
{
    return explainMembersInOrder(getValue(), ",", foundation::getReturnCharacter());
}

// CSS Generic Selector

std::string CssGenericSelector::explain() const
{
    // A text kept whole is no element name: what it holds is said where the program knows it.
    const std::string text = getValue();
    if (text.empty())
        return "";
    if (auto pseudo = explainPseudoSelector(text, false))
        return *pseudo;
    return substitute(getMessage("what the selector \"^0\" selects (a form unknown to Vellicor)"), {text});
}

} // namespace vellicor::statements
