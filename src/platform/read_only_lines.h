#pragma once

#include <QPointer>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace vellicor::platform {

// The longest line, in characters, that ReadOnlyLines gives its field as one line.
inline constexpr std::size_t kLongestLineShown = 4000;

// A text of any size shown whole in a read-only field, line for line. Qt takes microseconds for each
// paragraph of a field's document, so that a text of a million lines takes seconds: the lines are
// given to the field a few to a paragraph, the field gets only the paragraphs whose lines changed
// since the text it showed last, and a line longer than kLongestLineShown shows as several lines of
// the field, each a paragraph of its own, as Qt lays out and draws a whole paragraph to show any of
// it, at about a microsecond a character.
class ReadOnlyLines {
public:
    // The field's document keeps no steps to undo: nobody types in it.
    explicit ReadOnlyLines(QPlainTextEdit& field);

    // Shows the text in place of the one shown last. A text's line ends may be LF, CR LF or CR.
    void show(std::string_view text);
    const std::string& text() const { return text_; }

private:
    QPointer<QPlainTextEdit> field_;
    std::string text_;
    // For each paragraph of the field's document, the line of the text (from 0) it begins in; the
    // first paragraph of each value begins that line.
    std::vector<std::size_t> paragraphLines_{0};
};

} // namespace vellicor::platform
