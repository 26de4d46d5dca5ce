#include "ui/palettes/css_text_palette.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "foundation/message_catalogue.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "platform/text_room.h"

namespace vellicor::palettes {

CssTextPalette::CssTextPalette() : CssPalette("CSS Text Palette"), ownTitle_(getTitle()) { }

void CssTextPalette::checkMenuItem(bool checked)
{
    if (platform::Application* application = platform::Application::current())
        if (platform::MenuBar* menubar = application->getMenubar())
            menubar->setItemChecked("Show Text Palette", checked);
}

bool CssTextPalette::close()
{
    checkMenuItem(false);
    return CssPalette::close();
}

void CssTextPalette::followWindow(const platform::Window& window, std::string_view title,
                                  const std::function<std::optional<std::string>()>& text)
{
    if (getTitle() != title)
        setTitle(title);
    if (following_ == window.widget())
        return;
    following_ = window.widget();
    if (const std::optional<std::string> shown = text())
        (void)setText(*shown);
    else
        showTooLarge();
}

void CssTextPalette::showNoSheet()
{
    following_ = nullptr;
    if (getTitle() != ownTitle_)
        setTitle(ownTitle_);
    setText("");
}

void CssTextPalette::showTextVersion(std::uint64_t version, const std::function<std::optional<std::string>()>& text)
{
    if (version != 0 && version == version_)
        return;
    const std::optional<std::string> shown = text();
    if (!shown) {
        showTooLarge();
        return;
    }
    // A text too large to show now is tried again at the next refresh.
    if (setText(*shown))
        version_ = version;
}

bool CssTextPalette::setText(std::string_view text)
{
    version_ = 0;
    // Refreshed after every change of the sheet, which may leave the text as it was: only a new
    // text is worth laying out again.
    if (shown_ && text == text_)
        return true;
    // The palette keeps a copy of the text beside the one it is given.
    if (!platform::roomToShowText(text, 2 * text.size())) {
        showTooLarge();
        return false;
    }
    text_ = text;
    shown_ = true;
    platform::Item item = findWindowItem("Text");
    auto* edit = qobject_cast<QPlainTextEdit*>(item.widget());
    if (!edit) {
        item.setValue(text);
        return true;
    }
    const int vertical = edit->verticalScrollBar()->value();
    const QTextCursor kept = edit->textCursor();
    const int anchor = kept.anchor();
    const int position = kept.position();
    item.setValue(text);
    QTextCursor cursor(edit->document());
    const int end = edit->document()->characterCount() - 1;
    cursor.setPosition(std::min(anchor, end));
    cursor.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->verticalScrollBar()->setValue(vertical);
    edit->horizontalScrollBar()->setValue(0);
    return true;
}

void CssTextPalette::showTooLarge()
{
    version_ = 0;
    text_.clear();
    text_.shrink_to_fit();
    shown_ = false;
    findWindowItem("Text").setValue(foundation::getMessage("Text Too Large to Show"));
}

} // namespace vellicor::palettes
