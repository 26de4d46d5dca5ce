/*
 * Keeps a comment or HTML comment token as read: setValue() stores the text in the base first,
 * then derives the body or token from that stored copy.
 */
#include "model/statements/css_comment.h"

#include "foundation/message_catalogue.h"

namespace vellicor::statements {

const foundation::ClassInfo CssComment::kClassInfo{"CSS Comment", &CssStatement::kClassInfo};
const foundation::ClassInfo CssHtmlCommentToken::kClassInfo{"CSS HTML Comment Token", &CssStatement::kClassInfo};

void CssComment::setValue(std::string_view text)
{
    CssStatement::setValue(text);
    // The text kept, which stays valid when the text given was the statement's former one.
    std::string_view body = getTextualRepresentation();
    if (body.starts_with("/* "))
        body.remove_prefix(3);
    else if (body.starts_with("/*"))
        body.remove_prefix(2);
    if (body.size() >= 3 && body.ends_with(" */"))
        body.remove_suffix(3);
    else if (body.ends_with("*/"))
        body.remove_suffix(2);
    comment_ = std::string(body);
}

void CssComment::appendValue(std::string& out) const
{
    const std::string_view text = getTextualRepresentation();
    if (text.size() >= 4 && text.starts_with("/*") && text.ends_with("*/")) {
        out += text;
        return;
    }
    out += "/* ";
    out += comment_;
    out += " */";
}

std::string CssComment::getExplanation() const { return foundation::getMessage("Comment Explanation"); }

void CssHtmlCommentToken::setValue(std::string_view text)
{
    CssStatement::setValue(text);
    token_ = std::string(getTextualRepresentation());
}

std::string CssHtmlCommentToken::getExplanation() const
{
    return foundation::getMessage("HTML Comment Token Explanation");
}

} // namespace vellicor::statements
