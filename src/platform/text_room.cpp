#include "platform/text_room.h"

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

bool linesShortEnoughToShow(std::string_view text)
{
    constexpr std::size_t kLongestLine = 250'000;
    // A line's bytes are at least its characters.
    return text.size() <= kLongestLine || shapeOf(text).longestLine <= kLongestLine;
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
