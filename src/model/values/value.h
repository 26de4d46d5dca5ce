#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/kel_object.h"

// The dynamic values of the value model: what a property's holder stores, what a value object
// keeps in its parts and what printing gives back.
namespace vellicor::values {

// Base of the value kinds a holder can store (lengths, percentages, colours, URLs, sizes,
// identifiers, rectangles, shadow effects). A value object is given its text once, before it is
// stored; from then on it is shared by every holder and copy that refers to it and never changes.
class ValueObject : public foundation::KelObject {
public:
    // The object's CSS text.
    virtual std::string getValue() const = 0;
    // Adds the object's CSS text to `out`: saving prints every value into one text, and the kinds
    // that hold their text print it there without a copy of their own.
    virtual void appendValue(std::string& out) const { out += getValue(); }
    // False when the object could not keep the text it was last given: it prints something else.
    // Reading a style sheet relies on this to carry such a value through as written.
    virtual bool isExact() const = 0;
};

// A text, a value object, a list of these, or absent (null). Copying is cheap: short texts are
// held in place, and long texts, objects and lists are shared. A style sheet holds a value in
// every property it reads: it takes three words, the last half word of which is left to the
// holder that keeps the value (see CssValue).
class Value {
public:
    Value() noexcept { }
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) { }
    Value(const char* text) : Value(std::string_view(text)) { }
    Value(std::shared_ptr<const ValueObject> object) : kind_(Kind::object)
    {
        new (payload_.data()) Shared(std::move(object));
    }
    template <typename T>
    requires std::is_base_of_v<ValueObject, T> Value(std::shared_ptr<T> object)
        : Value(std::shared_ptr<const ValueObject>(std::move(object)))
    { }
    Value(std::vector<Value> items);

    // A copy, or a value moved or assigned, is the value alone: what a holder keeps beside it
    // stays with the holder.
    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { takeFrom(other); }
    Value& operator=(const Value& other)
    {
        if (this != &other) {
            Value copy(other);
            clear();
            takeFrom(copy);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            clear();
            takeFrom(other);
        }
        return *this;
    }
    ~Value() { clear(); }

    bool isAbsent() const { return kind_ == Kind::absent; }
    bool isText() const { return kind_ == Kind::shortText || kind_ == Kind::longText; }
    bool isObject() const { return kind_ == Kind::object; }
    bool isList() const { return kind_ == Kind::list; }
    bool isEmptyText() const { return kind_ == Kind::shortText && shortTextSize() == 0; }

    // Each of these requires the value to be of that kind.
    std::string_view asText() const
    {
        if (kind_ == Kind::shortText)
            return {reinterpret_cast<const char*>(payload_.data()), shortTextSize()};
        const auto* block = static_cast<const char*>(shared().get());
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof(size));
        return {block + sizeof(size), size};
    }
    const ValueObject& asObject() const { return *static_cast<const ValueObject*>(shared().get()); }
    const std::vector<Value>& asList() const { return *static_cast<const std::vector<Value>*>(shared().get()); }
    // The list's items to change in place, when this value is the list's only holder; null
    // otherwise (a shared list never changes).
    std::vector<Value>* ownedList()
    {
        return kind_ == Kind::list && shared().use_count() == 1
                   ? const_cast<std::vector<Value>*>(static_cast<const std::vector<Value>*>(shared().get()))
                   : nullptr;
    }

    // Makes the value that text; one that holds it already is left as it is. A value object's
    // parts are given texts they nearly always hold already (no sign, the unit they began with).
    void assignText(std::string_view text)
    {
        if (kind_ != Kind::shortText || asText() != text)
            *this = Value(text);
    }

    // The class name of a value object; the empty text for any other value.
    std::string_view className() const;

    // Texts equal byte for byte, objects of one class with one text, lists item for item.
    bool operator==(const Value& other) const;

private:
    friend class CssValue;

    // The payload holds a text of up to 15 bytes in place (its size in the last byte), or the
    // shared block of the kinds from `longText` on: a longer text (its size, then its bytes), a
    // value object or a list.
    enum class Kind : std::uint8_t { absent, shortText, longText, object, list };
    using Shared = std::shared_ptr<const void>;
    static constexpr std::size_t kShortTextRoom = sizeof(Shared) - 1;
    bool isShared() const { return kind_ >= Kind::longText; }
    Shared& shared() { return *std::launder(reinterpret_cast<Shared*>(payload_.data())); }
    const Shared& shared() const { return *std::launder(reinterpret_cast<const Shared*>(payload_.data())); }
    std::size_t shortTextSize() const { return static_cast<std::size_t>(payload_[kShortTextRoom]); }

    void copyFrom(const Value& other)
    {
        if (other.isShared())
            new (payload_.data()) Shared(other.shared());
        else
            payload_ = other.payload_;
        kind_ = other.kind_;
    }
    // Takes what the other holds, leaving it absent.
    void takeFrom(Value& other) noexcept
    {
        if (other.isShared()) {
            new (payload_.data()) Shared(std::move(other.shared()));
            other.shared().~Shared();
        } else {
            payload_ = other.payload_;
        }
        kind_ = other.kind_;
        other.kind_ = Kind::absent;
    }
    void clear() noexcept
    {
        if (isShared())
            shared().~Shared();
        kind_ = Kind::absent;
    }

    alignas(Shared) std::array<std::byte, sizeof(Shared)> payload_{};
    Kind kind_ = Kind::absent;
    // What the holder of the value keeps beside it (CssValue keeps its rule here, in room that
    // would otherwise be padding); the value itself never reads it.
    std::uint32_t holderWord_ = 0;
};

// What printing a value gives in a declaration: a text as it is, a value object's CSS text, the
// items of a list (printed the same way) joined with `separator`, and nothing for absent.
std::string printedText(const Value& value, std::string_view separator = " ");
// The printed text added to `out`.
void appendPrintedText(std::string& out, const Value& value, std::string_view separator);
// The same, with a text added here: most values printed are texts.
inline void appendPrintedText(std::string& out, const Value& value)
{
    if (value.isText())
        out += value.asText();
    else
        appendPrintedText(out, value, " ");
}

// The printed text of each item of a list, or of the value itself when it is no list.
std::vector<std::string> printedItems(const Value& value);

// The value with every value object, at any depth, replaced by its CSS text.
Value printedValue(const Value& value);

} // namespace vellicor::values
