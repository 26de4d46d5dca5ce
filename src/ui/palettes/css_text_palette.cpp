#include "ui/palettes/css_text_palette.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "foundation/message_catalogue.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "platform/read_only_lines.h"
#include "platform/text_room.h"

namespace vellicor::palettes {

CssTextPalette::CssTextPalette() : CssPalette("CSS Text Palette"), ownTitle_(getTitle())
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(findWindowItem("Text").widget())) {
        lines_.emplace(*edit);
        // Both scroll bars stand whatever the text, as the palette's data gives them: the field
        // keeps its width as texts come and go, where a new width would have Qt lay out every
        // line anew, and a sheet of a million lines takes seconds.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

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
    // text is worth showing again.
    if (shown_ && lines_ && text == lines_->text())
        return true;
    // The palette keeps a copy of the text beside the one it is given.
    if (!roomFor(text)) {
        showTooLarge();
        return false;
    }
    shown_ = true;
    platform::Item item = findWindowItem("Text");
    auto* edit = qobject_cast<QPlainTextEdit*>(item.widget());
    if (!edit || !lines_) {
        item.setValue(text);
        return true;
    }
    const int vertical = edit->verticalScrollBar()->value();
    const QTextCursor kept = edit->textCursor();
    const int anchor = kept.anchor();
    const int position = kept.position();
    lines_->show(text);
    QTextCursor cursor(edit->document());
    const int end = edit->document()->characterCount() - 1;
    cursor.setPosition(std::min(anchor, end));
    cursor.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->verticalScrollBar()->setValue(vertical);
    edit->horizontalScrollBar()->setValue(0);
    return true;
}

bool CssTextPalette::roomFor(std::string_view text)
{
    return platform::roomToShowTextByLines(text, 2 * text.size(), platform::kLongestLineShown);
}

void CssTextPalette::showTooLarge()
{
    version_ = 0;
    shown_ = false;
    const std::string message = foundation::getMessage("Text Too Large to Show");
    if (lines_)
        lines_->show(message);
    else
        findWindowItem("Text").setValue(message);
}

} // namespace vellicor::palettes
