#include "ui/editors/statements/comment_editors.h"

#include <QPlainTextEdit>

#include "model/statements/css_comment.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::editors {

namespace {

// The text without one opening "/*" and one closing "*/", each with its inner blank if any.
std::string withoutDelimiters(std::string_view text)
{
    if (text.starts_with("/* "))
        text.remove_prefix(3);
    else if (text.starts_with("/*"))
        text.remove_prefix(2);
    if (text.ends_with(" */"))
        text.remove_suffix(3);
    else if (text.ends_with("*/"))
        text.remove_suffix(2);
    return std::string(text);
}

} // namespace

CssCommentEditor::CssCommentEditor() : CssSelectorEditor("CSS Comment Editor")
{
    if (auto* comment = qobject_cast<QPlainTextEdit*>(findWindowItem("Comment").widget()))
        comment->setReadOnly(false);
}

void CssCommentEditor::fillIn(statements::EditedObject& object)
{
    shown_ = withoutDelimiters(object.statement->getValue());
    findWindowItem("Comment").setValue(shown_);
}

bool CssCommentEditor::checkFields()
{
    const std::string typed = text("Comment");
    // A "*/" inside would end the comment there, and the rest would be read as CSS.
    if (withoutDelimiters(typed).find("*/") != std::string::npos) {
        reportFieldFault(findWindowItem("Comment"), "Field Ends Comment");
        return false;
    }
    // Typed with its "/*", the comment is taken as it was typed: one left open would be closed
    // where the text ends, which is not what was typed.
    if (typed.starts_with("/*") && syntax::leavesOpen(typed)) {
        reportFieldFault(findWindowItem("Comment"), "Field Leaves Open");
        return false;
    }
    return CssSelectorEditor::checkFields();
}

void CssCommentEditor::writeBack(statements::EditedObject& object)
{
    if (text("Comment") != shown_)
        object.statement->setValue(text("Comment"));
}

CssHtmlCommentTokenEditor::CssHtmlCommentTokenEditor() : CssSelectorEditor("CSS HTML Comment Token Editor")
{
    explanation_ = text("Explanation");
}

void CssHtmlCommentTokenEditor::fillIn(statements::EditedObject& object)
{
    const std::string token = object.statement->getValue();
    findWindowItem("HTML Comment Token").setValue(token == "-->" ? " -->" : token);
}

void CssHtmlCommentTokenEditor::writeBack(statements::EditedObject& object)
{
    const std::string shown = text("HTML Comment Token");
    object.statement->setValue(shown == " -->" ? "-->" : shown);
}

} // namespace vellicor::editors
