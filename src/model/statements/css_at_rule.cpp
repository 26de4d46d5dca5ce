#include "model/statements/css_at_rule.h"

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/media_list.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

const foundation::ClassInfo CssAtRule::kClassInfo{"CSS @rule", &CssStatement::kClassInfo};

namespace {

// The text without the ";" that ends the @rule; a ";" that a backslash escapes is part of the text.
std::string_view withoutItsSemicolon(std::string_view text)
{
    if (text.ends_with(';') && !syntax::endsWithLoneBackslash(text.substr(0, text.size() - 1)))
        text.remove_suffix(1);
    return text;
}

} // namespace

void CssAtRule::setValue(std::string_view text)
{
    CssStatement::setValue(text);
    // The text kept, which stays valid when the text given was the rule's former one.
    text = getTextualRepresentation();
    // The blank that ends a hexadecimal escape belongs to it: '@\70 age :first' is the keyword
    // "\70 age", which CSS reads as "page".
    std::size_t blank = 0;
    while (blank < text.size() && text[blank] != ' ')
        blank = text[blank] == '\\' ? syntax::escapeEnd(text, blank) : blank + 1;
    if (blank == text.size())
        blank = std::string_view::npos;
    const std::string_view keyword = blank == std::string_view::npos ? text : text.substr(0, blank);
    const std::string rest = blank == std::string_view::npos
                                 ? std::string()
                                 : foundation::stripLeadingWhitespace(text.substr(blank + 1));

    // The instruction ends at the first blank that is not inside a quoted string or brackets:
    // '@import "my styles.css" print;' has the instruction '"my styles.css"'.
    std::string_view instruction = rest;
    std::string_view tail;
    if (const auto end = syntax::findOutsideGroups(rest, 0, " "); end != std::string_view::npos) {
        instruction = std::string_view(rest).substr(0, end);
        tail = std::string_view(rest).substr(end);
        tail = withoutItsSemicolon(tail);
    }
    setInstruction(instruction);
    setName(keyword);
    media_ = readMediaList(tail);
    // An @import with a block is no @import to a browser, which drops it whole; printed from its
    // parts it would take a ";" after its block, which starts a statement of its own.
    verbatim_ = !isValid() || syntax::findOutsideOpaque(text, 0, "{") != std::string_view::npos;
}

void CssAtRule::appendValue(std::string& out) const
{
    if (verbatim_)
        CssStatement::appendValue(out);
    else
        appendText(out);
}

void CssAtRule::appendText(std::string& out) const
{
    const std::size_t start = out.size();
    out += '@';
    out += keyword_;
    out += ' ';
    out += instruction_;
    if (!media_.empty()) {
        out += ' ';
        out += printMediaList(media_);
    }
    // The line end that ends a string cut off by it, or follows a backslash, stays before the ";",
    // which would otherwise fall inside the string or be escaped.
    if (syntax::needsLineEndAfter(std::string_view(out).substr(start)))
        out += foundation::getReturnCharacter();
    out += ';';
}

std::string CssAtRule::getExplanation() const
{
    const std::string keyword = foundation::asciiLower(keyword_);
    if (keyword == "import")
        return foundation::getMessage("@rule Explanation");
    if (keyword == "charset")
        return foundation::getMessage("Charset Explanation");
    return foundation::substitute(foundation::getMessage("Unknown @rule Explanation"), {keyword_});
}

bool CssAtRule::isValid() const { return foundation::asciiLower(keyword_) == "import"; }

void CssAtRule::setName(std::string_view name)
{
    if (name.starts_with('@'))
        name.remove_prefix(1);
    keyword_ = std::string(name);
    verbatim_ = false;
    noteChange();
}

void CssAtRule::setInstruction(std::string_view instruction)
{
    instruction_ = std::string(withoutItsSemicolon(instruction));
    verbatim_ = false;
    noteChange();
}

void CssAtRule::setMediaList(std::vector<std::string> media)
{
    media_ = std::move(media);
    verbatim_ = false;
    noteChange();
}

std::string CssAtRule::getMedia() const { return printMediaList(media_); }

void CssAtRule::setMedia(std::string_view text)
{
    media_ = checkedMediaList(text);
    verbatim_ = false;
    noteChange();
}

} // namespace vellicor::statements
