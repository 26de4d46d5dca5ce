#include "platform/read_only_lines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/text_conversion.h"

namespace vellicor::platform {

namespace {

// A paragraph holds at most this many lines, and this many characters: enough that the field has a
// few hundredths of the paragraphs a text has lines, few enough that laying out the paragraphs in
// view takes no time.
constexpr int kParagraphLines = 20;
constexpr qsizetype kParagraphCharacters = 8000;

// Appends the characters of `source` from `at` on, `count` of them, as the field shows them: a
// character that would end a paragraph of the document where the text has no line end, or ends a
// line where the text has one, ends a line within the paragraph, where the document keeps it.
void appendCharacters(QString& shown, const QString& source, qsizetype at, qsizetype count)
{
    const qsizetype start = shown.size();
    shown.append(QStringView(source).sliced(at, count));
    for (qsizetype i = start; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        if (c == u'\r' || c == QChar::ParagraphSeparator)
            shown[i] = QChar::LineSeparator;
        else if (c == 0xFDD0 || c == 0xFDD1) // Qt's marks of a frame
            shown[i] = QChar::ReplacementCharacter;
    }
}

// The lines of `source`, the first of which is the text's line `firstLine`, as paragraphs of the
// field; `lines` is given the line each paragraph begins in. Lines end with LF or CR LF; `toTheEnd`
// tells whether they run to the end of the text, else the last ends with its LF and the paragraphs
// made here end with the break before the field's paragraph that follows them.
QString paragraphsOf(const QString& source, std::size_t firstLine, bool toTheEnd, std::vector<std::size_t>& lines)
{
    lines.clear();
    QString shown;
    shown.reserve(source.size() + source.size() / qsizetype(kLongestLineShown) + 2);
    if (source.isEmpty() && !toTheEnd)
        return shown;
    bool opened = false;
    int linesIn = 0;
    qsizetype charactersIn = 0;
    const auto beginParagraph = [&](std::size_t line) {
        if (!lines.empty())
            shown += u'\n';
        lines.push_back(line);
        opened = true;
        linesIn = 0;
        charactersIn = 0;
    };
    std::size_t line = firstLine;
    for (qsizetype at = 0;;) {
        qsizetype end = source.indexOf(u'\n', at);
        const bool ended = end >= 0;
        if (!ended)
            end = source.size();
        const qsizetype stop = ended && end > at && source.at(end - 1) == u'\r' ? end - 1 : end;
        const qsizetype length = stop - at;
        if (length > qsizetype(kLongestLineShown)) {
            // Each part of a long line a paragraph of its own, never cut between two halves of a
            // character.
            for (qsizetype from = at; from < stop;) {
                qsizetype cut = std::min(stop - from, qsizetype(kLongestLineShown));
                if (from + cut < stop && source.at(from + cut - 1).isHighSurrogate())
                    --cut;
                beginParagraph(line);
                appendCharacters(shown, source, from, cut);
                from += cut;
            }
            opened = false;
        } else {
            if (!opened || linesIn >= kParagraphLines || charactersIn + length > kParagraphCharacters)
                beginParagraph(line);
            else
                shown += QChar::LineSeparator;
            appendCharacters(shown, source, at, length);
            ++linesIn;
            charactersIn += length + 1;
        }
        ++line;
        if (!ended)
            break;
        at = end + 1;
        if (at == source.size() && !toTheEnd) {
            shown += u'\n';
            break;
        }
    }
    return shown;
}

} // namespace

ReadOnlyLines::ReadOnlyLines(QPlainTextEdit& field) : field_(&field)
{
    field.document()->setUndoRedoEnabled(false);
    field.clear();
}

void ReadOnlyLines::show(std::string_view text)
{
    if (!field_ || text == text_)
        return;
    const std::string_view old = text_;
    // The whole lines both texts begin with...
    const std::size_t differs = static_cast<std::size_t>(
        std::mismatch(old.begin(), old.end(), text.begin(), text.end()).second - text.begin());
    const std::size_t lastLineEnd = differs == 0 ? std::string_view::npos : text.rfind('\n', differs - 1);
    const std::size_t prefix = lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1;
    // ...and those both end with, after those.
    const std::size_t room = std::min(old.size(), text.size()) - prefix;
    std::size_t same = 0;
    while (same < room && old[old.size() - 1 - same] == text[text.size() - 1 - same])
        ++same;
    std::size_t suffix = 0;
    if (const std::size_t lineEnd = same == 0 ? std::string_view::npos : text.find('\n', text.size() - same);
        lineEnd != std::string_view::npos)
        suffix = text.size() - lineEnd - 1;
    // The lines between, in each: every one ends with an LF, but the last of lines that run to the end.
    const auto countLines = [suffix](std::string_view lines) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) + (suffix == 0 ? 1 : 0);
    };
    const std::size_t firstLine = static_cast<std::size_t>(std::count(text.begin(), text.begin() + prefix, '\n'));
    const std::size_t oldCount = countLines(old.substr(prefix, old.size() - suffix - prefix));
    const std::size_t newCount = countLines(text.substr(prefix, text.size() - suffix - prefix));

    // The paragraphs that hold those lines are made anew, from the line the first of them begins in
    // to the line the first paragraph after them begins in.
    auto first = std::upper_bound(paragraphLines_.begin(), paragraphLines_.end(), firstLine) - 1;
    first = std::lower_bound(paragraphLines_.begin(), first, *first);
    const auto after = std::lower_bound(first, paragraphLines_.end(), firstLine + oldCount);
    const bool toTheEnd = after == paragraphLines_.end();
    std::size_t from = prefix;
    for (std::size_t line = firstLine; line > *first; --line)
        from = from < 2 ? 0 : text.rfind('\n', from - 2) + 1;
    std::size_t to = text.size();
    if (!toTheEnd) {
        to = text.size() - suffix;
        for (std::size_t line = firstLine + oldCount; line < *after; ++line)
            to = text.find('\n', to) + 1;
    }
    std::vector<std::size_t> made;
    const QString shown = paragraphsOf(toQString(text.substr(from, to - from)), *first, toTheEnd, made);

    QTextDocument* document = field_->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setPosition(document->findBlockByNumber(static_cast<int>(first - paragraphLines_.begin())).position());
    cursor.setPosition(toTheEnd
                           ? document->characterCount() - 1
                           : document->findBlockByNumber(static_cast<int>(after - paragraphLines_.begin())).position(),
                       QTextCursor::KeepAnchor);
    if (shown.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(shown);
    cursor.endEditBlock();

    std::vector<std::size_t> lines(paragraphLines_.begin(), first);
    lines.reserve(paragraphLines_.size() - static_cast<std::size_t>(after - first) + made.size());
    lines.insert(lines.end(), made.begin(), made.end());
    for (auto later = after; later != paragraphLines_.end(); ++later)
        lines.push_back(*later - oldCount + newCount);
    paragraphLines_ = std::move(lines);
    text_ = text;
}

} // namespace vellicor::platform
