/*
 * Translates between the characters shown in a multi-line editor and the escaped inside of a CSS
 * string. Callers that use the item value see only the escaped form; plainText gives the
 * characters themselves.
 */
#include "ui/views/css2/css_string_edit_text.h"

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

CssStringEditText::CssStringEditText(QWidget* parent) : platform::TextField(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Return types a line break here; Tab moves on, as in any field.
    setTabChangesFocus(true);
}

QSize CssStringEditText::sizeHint() const
{
    // Frame and document margin count twice, for top and bottom: with 1 and 4 pixels and lines of
    // 16, the height is 48 + 10 = 58.
    const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    return {QPlainTextEdit::sizeHint().width(), 3 * fontMetrics().lineSpacing() + margins};
}

std::string CssStringEditText::plainText() const { return platform::fromQString(toPlainText()); }

std::string CssStringEditText::getItemValue() const
{
    const std::string quoted = foundation::cssStringOf(plainText());
    // Drops the enclosing quotation marks; empty text is quoted as two marks and so gives an empty
    // value.
    return quoted.substr(1, quoted.size() - 2);
}

void CssStringEditText::setItemValue(std::string_view inside)
{
    setPlainText(platform::toQString(syntax::stringContentValue(inside)));
    // Text filled in by the program must not count as an edit by the user.
    document()->setModified(false);
}

} // namespace vellicor::views
