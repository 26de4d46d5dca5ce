#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A piece of style-sheet text kept as read, without a copy of its own: a view into a buffer that
// every holder shares. Opening a style sheet reads its text once; the statements, their declaration
// blocks and the statements nested in an @media rule all view that one buffer, which lives as long
// as any of them (a statement on the clipboard or in an undo step keeps it). A text given from
// elsewhere (an edit, a pasted or typed text) gets a buffer of its own.
namespace vellicor::syntax {

// A text that many holders share, let go of with its last holder. It takes one word: a style
// sheet holds one in every statement, declaration block and selector it reads.
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(std::nullptr_t) { } // NOLINT: null, as a pointer is
    // A buffer holding the text.
    static TextBuffer of(std::string text);

    TextBuffer(const TextBuffer& other) noexcept : block_(other.block_) { hold(); }
    TextBuffer(TextBuffer&& other) noexcept : block_(std::exchange(other.block_, nullptr)) { }
    TextBuffer& operator=(const TextBuffer& other) noexcept
    {
        TextBuffer(other).swap(*this);
        return *this;
    }
    TextBuffer& operator=(TextBuffer&& other) noexcept
    {
        TextBuffer(std::move(other)).swap(*this);
        return *this;
    }
    ~TextBuffer() { release(); }

    explicit operator bool() const { return block_ != nullptr; }
    const std::string& operator*() const { return block_->text; }
    const std::string* operator->() const { return &block_->text; }
    const std::string* get() const { return block_ ? &block_->text : nullptr; }
    void reset() { TextBuffer().swap(*this); }
    void swap(TextBuffer& other) noexcept { std::swap(block_, other.block_); }

private:
    friend class SharedText;
    struct Block {
        std::atomic<std::size_t> holders{1};
        std::string text;
    };
    explicit TextBuffer(Block* block) : block_(block) { }
    // The text itself, for the one holder that fills a buffer before it shares it.
    std::string& text() { return block_->text; }
    void hold() const
    {
        if (block_)
            block_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (block_ && block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete block_;
    }

    Block* block_ = nullptr;
};

class SharedText {
public:
    SharedText() = default;

    // The text, viewed in the buffer that a live ReadingFrom names when it lies inside it, and
    // copied into a buffer of its own otherwise.
    static SharedText of(std::string_view text);
    // A text that is its own buffer.
    static SharedText owning(std::string text);
    // All of a buffer.
    static SharedText whole(TextBuffer buffer);
    // Whether the text lies in the buffer that a live ReadingFrom names, so that of() shares it.
    static bool isBeingRead(std::string_view text);

    std::string_view view() const
    {
        return buffer_ ? std::string_view(buffer_->data() + offset_, size_) : std::string_view();
    }
    operator std::string_view() const { return view(); } // NOLINT: read wherever a view is
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    // The buffer the text lies in; null for the empty text.
    const TextBuffer& buffer() const { return buffer_; }
    // The text at `offset` in the buffer, of `size` bytes (both within the buffer), sharing the
    // buffer even when it is empty: a text whose parts lie in its buffer beside it keeps them.
    SharedText within(std::uint32_t offset, std::uint32_t size) const { return {buffer_, offset, size}; }
    // Where the text starts in its buffer.
    std::uint32_t offset() const { return offset_; }

    friend bool operator==(const SharedText& text, std::string_view other) { return text.view() == other; }

private:
    // A text that does not lie in the buffer being read: kept apart from of(), so that sharing,
    // its common case, pays for none of the registers that copying needs.
    [[gnu::noinline]] static SharedText copied(std::string_view text);
    static SharedText copiedWhileReading(std::string_view text);

    // `view` lies in `buffer`; a buffer of 4 GB or more is refused (std::length_error). Nearly every
    // text of a style sheet is made by sharing the buffer being read: that one is not copied twice.
    SharedText(const TextBuffer& buffer, std::string_view view);
    SharedText(TextBuffer&& buffer, std::string_view view);
    // The place of a text already known to fit in 32 bits.
    SharedText(const TextBuffer& buffer, std::uint32_t offset, std::uint32_t size)
        : buffer_(buffer), offset_(offset), size_(size)
    { }
    void place(std::string_view view);

    // Every statement, declaration block and nested statement holds one: the place of the text in
    // its buffer is kept in 32 bits, so that it takes two words.
    TextBuffer buffer_;
    std::uint32_t offset_ = 0;
    std::uint32_t size_ = 0;
};

// While one lives, SharedText::of() shares `buffer` with every text that lies inside it. The
// innermost one counts; the buffer must outlive it. A null buffer changes nothing.
class ReadingFrom {
public:
    explicit ReadingFrom(const TextBuffer& buffer);
    ~ReadingFrom();
    ReadingFrom(const ReadingFrom&) = delete;
    ReadingFrom& operator=(const ReadingFrom&) = delete;

private:
    const TextBuffer* previous_;
};

} // namespace vellicor::syntax
