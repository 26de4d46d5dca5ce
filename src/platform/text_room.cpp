#include "platform/text_room.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

#include "foundation/memory_within_reach.h"

namespace vellicor::platform {

namespace {

struct TextShape {
    std::size_t characters = 0;
    std::size_t lines = 1;
    std::size_t longestLine = 0;
};

template <typename Text>
TextShape shapeOf(const Text& text)
{
    TextShape shape;
    shape.characters = static_cast<std::size_t>(text.size());
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < shape.characters; ++i) {
        if (text[static_cast<decltype(text.size())>(i)] != '\n')
            continue;
        shape.longestLine = std::max(shape.longestLine, i - lineStart);
        lineStart = i + 1;
        ++shape.lines;
    }
    shape.longestLine = std::max(shape.longestLine, shape.characters - lineStart);
    return shape;
}

// Measured with Qt's plain text fields: the text and its copies on the way in, a block for each
// line, and the layout of the longest line, which a field draws whole.
constexpr std::size_t kBytesPerCharacter = 16;
constexpr std::size_t kBytesPerLine = 400;
constexpr std::size_t kBytesPerCharacterOfALine = 64;
// A line of Qt's list widgets: its item, its data and its text.
constexpr std::size_t kBytesPerListLine = 320;

bool fits(const TextShape& shape, std::size_t alsoHeld)
{
    return foundation::fitsInMemoryLeft(shape.characters * kBytesPerCharacter + shape.lines * kBytesPerLine +
                                        shape.longestLine * kBytesPerCharacterOfALine + alsoHeld);
}

} // namespace

bool roomToShowText(std::string_view text, std::size_t alsoHeld) { return fits(shapeOf(text), alsoHeld); }

// The longest line a field shows, in bytes, which are at least its characters.
constexpr std::size_t kLongestLine = 250'000;

bool linesShortEnoughToShow(std::string_view text)
{
    return text.size() <= kLongestLine || shapeOf(text).longestLine <= kLongestLine;
}

bool shortEnoughForOneLine(std::string_view text) { return text.size() <= kLongestLine; }

namespace {

// The bytes of the text in UTF-8, which the bound counts: a character beyond U+FFFF is two
// surrogates of two.
std::size_t bytesOf(QChar c) { return c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3; }

std::size_t bytesOf(QStringView text)
{
    std::size_t bytes = 0;
    for (const QChar c : text)
        bytes += bytesOf(c);
    return bytes;
}

} // namespace

bool linesShortEnoughAfterInserting(const QWidget& field, QStringView inserted)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&field)) {
        // The field shows its line breaks as blanks: the whole text is its line.
        return bytesOf(line->text()) - bytesOf(line->selectedText()) + bytesOf(inserted) <= kLongestLine;
    }
    const auto* edit = qobject_cast<const QPlainTextEdit*>(&field);
    if (!edit)
        return true;
    // The first inserted line goes on the line the selection begins on, the last one on the line it
    // ends on; a paste or a drop puts the text where the field's cursor is.
    const QTextCursor cursor = edit->textCursor();
    const QTextBlock first = edit->document()->findBlock(cursor.selectionStart());
    const QTextBlock last = edit->document()->findBlock(cursor.selectionEnd());
    std::size_t line = bytesOf(QStringView(first.text()).first(cursor.selectionStart() - first.position()));
    const std::size_t after = bytesOf(QStringView(last.text()).sliced(cursor.selectionEnd() - last.position()));
    std::size_t longest = 0;
    for (const QChar c : inserted) {
        // The breaks a text field begins a line at.
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) {
            longest = std::max(longest, line);
            line = 0;
        } else {
            line += bytesOf(c);
        }
    }
    return std::max(longest, line + after) <= kLongestLine;
}

bool roomToShowText(QStringView text, std::size_t alsoHeld) { return fits(shapeOf(text), alsoHeld); }

bool roomToShowTextByLines(std::string_view text, std::size_t alsoHeld, std::size_t longestLineShown)
{
    TextShape shape = shapeOf(text);
    shape.lines += shape.characters / std::max<std::size_t>(longestLineShown, 1);
    shape.longestLine = std::min(shape.longestLine, longestLineShown);
    return fits(shape, alsoHeld);
}

bool roomToListTexts(const std::vector<std::string>& entries)
{
    std::size_t bytes = 0;
    for (const std::string& entry : entries)
        bytes += kBytesPerListLine + 2 * entry.size();
    return foundation::fitsInMemoryLeft(bytes);
}

} // namespace vellicor::platform
