#include "model/statements/css_rule_set.h"

#include <cstdint>
#include <cstring>

#include "foundation/message_catalogue.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

namespace vellicor::statements {

const foundation::ClassInfo CssRuleSet::kClassInfo{"CSS Rule Set", &CssStatement::kClassInfo};

namespace {

constexpr auto npos = std::string_view::npos;

// The declaration text of an edited rule. Each brace block loses its own braces and keeps the
// blocks nested in it, which are whole; a stray brace elsewhere is removed, so that the edit can
// never close the rule early. Braces in quoted strings, comments and url(...) are text.
std::string editedDeclarationText(std::string_view text)
{
    std::string joined;
    bool first = true;
    for (const std::string& item : syntax::extractAllPropertiesOnly(text)) {
        // Nothing after the last block adds no ";", which a bracket left open would take in, one
        // more on every edit.
        if (syntax::trimCssWhitespace(item).empty())
            continue;
        if (!first)
            joined += "; ";
        first = false;
        const std::string_view piece = item;
        if (!piece.empty() && piece.front() == '{' && syntax::blockEnd(piece, 0) == piece.size()) {
            joined += piece.substr(1, piece.size() - 2);
            continue;
        }
        // A brace gone can join what stood around it into other text ('@url}(x")' becomes a url
        // that takes in the quote), so the rest is looked at again once a brace is removed.
        std::string rest(piece);
        for (auto brace = syntax::findOutsideOpaque(rest, 0, "{}"); brace != npos;
             brace = syntax::findOutsideOpaque(rest, 0, "{}"))
            rest.erase(brace, 1);
        joined += rest;
    }
    return joined;
}

// Where the first byte of the text that is not above the blank stands, or near before it: the
// bytes before it need no look. Most selectors have few blanks, so eight bytes are looked at a
// time (a byte below 0x21 makes its high bit show in the sum; one above 0x7F never does).
std::size_t firstAtMostBlank(std::string_view text)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if (((word - ones * 0x21) & ~word & highs) != 0)
            break;
    }
    return i;
}

// A selector read from text that was not folded on reading (pasted, typed in a field) has its
// line ends and tabs as blanks, as a selector read from a file has.
std::unique_ptr<CssSelector> foldedSelector(std::string_view text)
{
    // A selector read from a file is folded already; folding it again would only copy it.
    bool folded = true;
    for (std::size_t i = firstAtMostBlank(text); i < text.size() && folded; ++i) {
        const char c = text[i];
        // White space is never above the blank, so most bytes need only this test.
        if (static_cast<unsigned char>(c) > ' ')
            continue;
        folded = !syntax::isWhitespace(c) || (c == ' ' && (i == 0 || text[i - 1] != ' '));
    }
    // The white space at the selector's ends is the rule's: it prints a line end after its
    // selector. Folding keeps a line end that ends a string or follows a backslash, which the
    // rule's line end does as well.
    if (folded) {
        // Folded, the text has at most one blank at each end: that blank is the rule's unless a
        // backslash escapes it.
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (!text.empty() && text.back() == ' ') {
            if (text.size() >= 2 && text[text.size() - 2] == '\\')
                return selectorFromText(syntax::trimCssWhitespace(text));
            text.remove_suffix(1);
        }
        return selectorFromText(text);
    }
    const std::string collapsed = syntax::collapseStyleSheetWhitespace(text);
    return selectorFromText(syntax::trimCssWhitespace(collapsed));
}

} // namespace

CssRuleSet::CssRuleSet() = default;

CssRuleSet::CssRuleSet(const CssRuleSet& other)
    : KelKind(other), selector_(other.selector_ ? other.selector_->clone() : nullptr), declaration_(other.declaration_)
{ }

CssRuleSet& CssRuleSet::operator=(const CssRuleSet& other)
{
    if (this != &other) {
        CssRuleSet copy(other);
        KelKind::operator=(other);
        selector_ = std::move(copy.selector_);
        declaration_ = std::move(copy.declaration_);
    }
    return *this;
}

void CssRuleSet::setValue(std::string_view text) { setValue(text, syntax::findOutsideOpaque(text, 0, "{")); }

void CssRuleSet::setValue(std::string_view text, std::size_t open)
{
    CssStatement::setValue(text);
    // The declaration block shares the rule's text.
    const auto reading = readingOwnText();
    text = getTextualRepresentation();
    const std::string_view selectorText = open == npos ? text : text.substr(0, open);
    const std::string_view declarationText = open == npos ? std::string_view{} : text.substr(open);
    selector_ = foldedSelector(selectorText);
    declaration_ = CssDeclaration(declarationText);
}

void CssRuleSet::appendValue(std::string& out) const
{
    if (selector_)
        selector_->appendValue(out);
    out += foundation::getReturnCharacter();
    declaration_.appendValue(out);
}

std::string CssRuleSet::getName() const { return selector_ ? selector_->getName() : ""; }

std::string CssRuleSet::getExplanation() const { return selector_ ? selector_->makeExplanation() : ""; }

void CssRuleSet::changeProperties(std::string_view text)
{
    // The declaration reads a block: given without its braces, the edit would lose the braces of a
    // block nested at its start or end ('{{}}' left nothing) instead.
    // The edit is folded as a file is on reading, so that saving it and reading it back gives the
    // same rule; folding also closes a string or comment that the edit leaves open, which would
    // take in the "}" and what is saved after the rule.
    const std::string edited = syntax::collapseStyleSheetWhitespace(editedDeclarationText(text));
    declaration_ = CssDeclaration("{" + edited + "}");
    noteChange();
}

void CssRuleSet::changeSelector(std::string_view text) { (void)replaceSelector(text); }

std::unique_ptr<CssSelector> CssRuleSet::replaceSelector(std::string_view text)
{
    return exchangeSelector(foldedSelector(text));
}

} // namespace vellicor::statements
