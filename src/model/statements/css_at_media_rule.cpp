#include "model/statements/css_at_media_rule.h"

#include <algorithm>

#include "foundation/message_catalogue.h"
#include "model/statements/media_list.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

const foundation::ClassInfo CssAtMediaRule::kClassInfo{"CSS At Media Rule", &CssStatement::kClassInfo};

CssAtMediaRule::CssAtMediaRule(const CssAtMediaRule& other) : KelKind(other), media_(other.media_)
{
    statements_.reserve(other.statements_.size());
    for (const auto& statement : other.statements_)
        statements_.push_back(statement->clone());
}

CssAtMediaRule& CssAtMediaRule::operator=(const CssAtMediaRule& other)
{
    if (this != &other) {
        CssAtMediaRule copy(other);
        KelKind::operator=(other);
        media_ = std::move(copy.media_);
        statements_ = std::move(copy.statements_);
    }
    return *this;
}

void CssAtMediaRule::setValue(std::string_view text)
{
    const std::string_view rule = syntax::trimCssWhitespace(text);
    const auto open = syntax::findOutsideOpaque(rule, 0, "{");
    setValue(text, open != std::string_view::npos && syntax::blockEnd(rule, open) == rule.size());
}

void CssAtMediaRule::setValue(std::string_view text, bool blockClosed)
{
    CssStatement::setValue(text);
    // The nested statements share the rule's text.
    const auto reading = readingOwnText();
    std::string_view rule = syntax::trimCssWhitespace(getTextualRepresentation());
    const auto open = syntax::findOutsideOpaque(rule, 0, "{");
    // Only the "}" that closes the rule's own block goes: in a file that ends before it, the last
    // "}" closes a statement inside the block, which keeps it. Without a block, a last "}" goes.
    if (blockClosed || (open == std::string_view::npos && rule.ends_with('}')))
        rule.remove_suffix(1);
    const std::string_view inside = open == std::string_view::npos ? std::string_view{} : rule.substr(open + 1);
    statements_ = extractStatements(inside);
    readMedia(rule, open);
}

void CssAtMediaRule::setValue(std::string_view text, std::size_t open, std::span<const syntax::CutStatement> inside)
{
    CssStatement::setValue(text);
    const auto reading = readingOwnText();
    statements_ = readCutStatements(inside);
    // A text cut from a style sheet starts with its "@": the "{" stands where cutting found it.
    readMedia(getTextualRepresentation(), open);
}

void CssAtMediaRule::readMedia(std::string_view rule, std::size_t open)
{
    const std::string_view head = open == std::string_view::npos ? rule : rule.substr(0, open);
    // The media follow "@media" and whatever white space stands after it; a query may start
    // right after the keyword ('@media(min-width: 768px)').
    std::string_view media = head;
    if (const auto keyword = head.find("@media"); keyword != std::string_view::npos)
        media = head.substr(keyword + 6);
    media_ = readMediaList(media);
}

void CssAtMediaRule::appendValue(std::string& out) const
{
    const std::string& lineEnd = foundation::getReturnCharacter();
    const std::size_t nameStart = out.size();
    out += "@media ";
    out += getMedia();
    // A media list that a line end cut off inside a string, or that ends with a backslash, keeps a
    // line end before the "{".
    if (syntax::needsLineEndAfter(std::string_view(out).substr(nameStart)))
        out += lineEnd;
    out += '{';
    out += lineEnd;
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        if (i > 0)
            out += foundation::getStatementSeparator();
        statements_[i]->appendValue(out);
    }
    out += lineEnd;
    out += '}';
}

std::string CssAtMediaRule::getName() const { return foundation::substitute("@media ^0", {getMedia()}); }

std::vector<std::string> CssAtMediaRule::getNameLines() const
{
    std::vector<std::string> lines{getName()};
    for (const auto& statement : statements_)
        lines.push_back(getNestedLine(*statement));
    return lines;
}

std::string CssAtMediaRule::getNestedLine(const CssStatement& statement) { return "     " + statement.getName(); }

std::string CssAtMediaRule::getMedia() const { return printMediaList(media_); }

void CssAtMediaRule::setMedia(std::string_view text)
{
    media_ = checkedMediaList(text);
    noteChange();
}

void CssAtMediaRule::setMediaList(std::vector<std::string> media)
{
    media_ = std::move(media);
    noteChange();
}

void CssAtMediaRule::addOneStatement(const std::vector<StatementPtr>& statements, std::size_t after)
{
    const auto at = std::min(after, statements_.size());
    statements_.insert(statements_.begin() + static_cast<std::ptrdiff_t>(at), statements.begin(), statements.end());
    noteChange();
}

void CssAtMediaRule::setStatements(std::vector<StatementPtr> statements)
{
    statements_ = std::move(statements);
    noteChange();
}

void CssAtMediaRule::removeOneStatement(const CssStatement* statement)
{
    std::erase_if(statements_, [&](const StatementPtr& nested) { return nested.get() == statement; });
    noteChange();
}

bool CssAtMediaRule::isStatementInRule(const CssStatement* statement) const
{
    return std::any_of(statements_.begin(), statements_.end(),
                       [&](const StatementPtr& nested) { return nested.get() == statement; });
}

} // namespace vellicor::statements
