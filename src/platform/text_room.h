#pragma once

#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// Whether a text field or the text palette can take a text in the memory the process can still
// take. Qt holds a text in UTF-16, with copies on the way in, keeps a few hundred bytes for each of
// its lines, and lays out a whole line, however long, once any of it comes into view, at tens of
// bytes a character: a line of tens of megabytes takes gigabytes. Qt does not recover from running
// out of memory half-way, so the count is at the upper end: a text is shown only when it surely
// fits.
namespace vellicor::platform {

// The text, with `alsoHeld` bytes more that its showing keeps beside it.
bool roomToShowText(std::string_view text, std::size_t alsoHeld = 0);
bool roomToShowText(QStringView text, std::size_t alsoHeld = 0);
// The same for a field that shows the text's longer lines as lines of `longestLineShown` bytes.
bool roomToShowTextByLines(std::string_view text, std::size_t alsoHeld, std::size_t longestLineShown);
// Whether a field can lay out each line of the text in about the time a click takes: Qt lays out a
// whole line before it shows any of it, at about a microsecond a character, each time the field is
// shown or resized, so a line of tens of millions of characters holds the window for a minute.
// Lines of up to 250,000 characters take a fraction of a second.
bool linesShortEnoughToShow(std::string_view text);
// The same for a one-line field, which lays out its whole text as one line.
bool shortEnoughForOneLine(std::string_view text);
// Whether putting `inserted` in place of the selection of a field (a paste or a drop) leaves every
// line of the field short enough to show: a one-line field's whole text, a text field's lines
// around the selection and those of the inserted text.
bool linesShortEnoughAfterInserting(const QWidget& field, QStringView inserted);
// The entries as the lines of a list, each an item of a few hundred bytes beside its text.
bool roomToListTexts(const std::vector<std::string>& entries);

} // namespace vellicor::platform
