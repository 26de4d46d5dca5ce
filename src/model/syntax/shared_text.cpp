#include "model/syntax/shared_text.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vellicor::syntax {

namespace {

thread_local const TextBuffer* reading = nullptr;

// While a text is being read, the texts that do not lie in it (a selector with its blanks folded)
// are copied one after another into a shared chunk rather than each into a buffer of its own. A
// chunk only grows within the room it was made with, so the texts already in it never move.
thread_local TextBuffer sideChunk;
constexpr std::size_t kSideChunkRoom = 4096;
// A longer text gets a buffer of its own.
constexpr std::size_t kLongestSideText = 512;

// Where the text starts in the buffer, or npos when it does not lie inside it. Compared as
// addresses: the text may lie in any other object, and one that starts before the buffer gives a
// difference beyond any buffer's size.
std::size_t offsetInside(std::string_view text, const std::string& buffer)
{
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(text.data()) -
                               reinterpret_cast<std::uintptr_t>(buffer.data());
    return offset <= buffer.size() && text.size() <= buffer.size() - offset ? offset : std::string_view::npos;
}

// Apart, so that sharing a text, done for nearly every piece read, carries no throw of its own.
[[noreturn, gnu::noinline, gnu::cold]] void refuseLongBuffer()
{
    throw std::length_error("SharedText: a text of 4 GB or more");
}

} // namespace

TextBuffer TextBuffer::of(std::string text)
{
    auto* block = new Block;
    block->text = std::move(text);
    return TextBuffer(block);
}

SharedText::SharedText(const TextBuffer& buffer, std::string_view view) : buffer_(buffer) { place(view); }

SharedText::SharedText(TextBuffer&& buffer, std::string_view view) : buffer_(std::move(buffer)) { place(view); }

void SharedText::place(std::string_view view)
{
    if (buffer_->size() > std::numeric_limits<std::uint32_t>::max())
        refuseLongBuffer();
    offset_ = static_cast<std::uint32_t>(view.data() - buffer_->data());
    size_ = static_cast<std::uint32_t>(view.size());
}

SharedText SharedText::of(std::string_view text)
{
    if (text.empty())
        return {};
    // Asked for every statement, declaration block and value read: the buffer is looked up once.
    const TextBuffer* const buffer = reading;
    if (buffer && *buffer) {
        // Made here rather than by the constructor: nearly every text read comes this way.
        if (const std::size_t offset = offsetInside(text, **buffer); offset != std::string_view::npos) {
            if ((*buffer)->size() > std::numeric_limits<std::uint32_t>::max())
                refuseLongBuffer();
            return {*buffer, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(text.size())};
        }
    }
    return copied(text);
}

SharedText SharedText::copied(std::string_view text)
{
    if (reading && *reading && text.size() <= kLongestSideText)
        return copiedWhileReading(text);
    return owning(std::string(text));
}

SharedText SharedText::copiedWhileReading(std::string_view text)
{
    if (!sideChunk || sideChunk->capacity() - sideChunk->size() < text.size()) {
        sideChunk = TextBuffer::of({});
        sideChunk.text().reserve(kSideChunkRoom);
    }
    const std::size_t at = sideChunk->size();
    sideChunk.text().append(text);
    return {sideChunk, std::string_view(*sideChunk).substr(at, text.size())};
}

bool SharedText::isBeingRead(std::string_view text)
{
    return reading && *reading && offsetInside(text, **reading) != std::string_view::npos;
}

SharedText SharedText::owning(std::string text)
{
    if (text.empty())
        return {};
    return whole(TextBuffer::of(std::move(text)));
}

SharedText SharedText::whole(TextBuffer buffer)
{
    if (!buffer || buffer->empty())
        return {};
    const std::string_view view = *buffer;
    return {std::move(buffer), view};
}

ReadingFrom::ReadingFrom(const TextBuffer& buffer) : previous_(reading)
{
    if (buffer)
        reading = &buffer;
}

ReadingFrom::~ReadingFrom()
{
    reading = previous_;
    // The next reading starts a chunk of its own: a chunk lives only as long as the texts in it.
    if (!reading)
        sideChunk.reset();
}

} // namespace vellicor::syntax
