#pragma once

#include <memory>
#include <string>
#include <utility>

// A text that is nearly always empty, as the comment of a declaration or what stands in a block
// before its first declaration: empty, it takes a pointer's room rather than a string's, which a
// large style sheet saves on every one of its declarations.
namespace vellicor::foundation {

class RareText {
public:
    RareText() = default;
    RareText(const RareText& other) : text_(other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr) { }
    RareText& operator=(const RareText& other)
    {
        if (this != &other)
            text_ = other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr;
        return *this;
    }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(RareText&&) noexcept = default;

    const std::string& get() const { return text_ ? *text_ : kNone; }
    bool empty() const { return !text_; }
    void set(std::string text)
    {
        if (text.empty())
            text_.reset();
        else if (text_)
            *text_ = std::move(text);
        else
            text_ = std::make_unique<std::string>(std::move(text));
    }

private:
    static inline const std::string kNone;
    // Null when empty.
    std::unique_ptr<std::string> text_;
};

} // namespace vellicor::foundation
