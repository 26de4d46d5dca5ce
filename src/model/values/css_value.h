#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/text_routines.h"
#include "model/values/value.h"

namespace vellicor::values {

// The text equals one of the keywords without regard to ASCII case, as CSS keywords match.
template <std::ranges::input_range Keywords>
bool equalsAnyKeyword(std::string_view text, const Keywords& keywords)
{
    return std::ranges::any_of(
        keywords, [text](std::string_view keyword) { return foundation::equalsIgnoringAsciiCase(keyword, text); });
}
inline bool equalsAnyKeyword(std::string_view text, std::initializer_list<std::string_view> keywords)
{
    return equalsAnyKeyword<std::initializer_list<std::string_view>>(text, keywords);
}

// How a text reads as a number: white space (blanks, tabs, line ends and other control
// characters) around it is ignored, and the rest must be exactly one decimal number, either an
// integer (an optional sign and digits) or a real as the C library reads one ("1.5", ".5", "5.",
// "-.5", "1e3").
struct NumberForm {
    bool isNumber = false;
    bool isInteger = false;
    bool isZero = false; // a number whose value is zero ("0", "+0", "-0", "0.0")
};
NumberForm readNumber(std::string_view text);
bool readsAsNumber(std::string_view text);
bool readsAsInteger(std::string_view text);

// The values a holder admits, as the tokens of its prototype row, in order: keyword texts,
// value-class names ("CSS Length", "CSS Color", ...) and "integer" for any number text.
// The items must outlive the set (they are the literals of the rows).
class ValueSet {
public:
    ValueSet(std::initializer_list<std::string_view> items);
    explicit ValueSet(std::span<const std::string_view> items);

    std::span<const std::string_view> items() const { return items_; }
    // A text equal to one of the keyword items, without regard to ASCII case, as CSS keywords
    // match. "integer" and the class names are no keywords: the text 'integer' is not admitted.
    bool holdsKeyword(std::string_view text) const;
    // The exact class name among the items.
    bool admitsClass(std::string_view className) const;
    bool admitsInteger() const { return admitsInteger_; }
    bool admitsLength() const { return admitsLength_; }

private:
    std::vector<std::string_view> items_;
    std::vector<std::string_view> keywords_;
    // The value-class names among the items.
    std::vector<std::string_view> classes_;
    // A bit for each length below 64 that a keyword has: most texts asked about are of no
    // keyword's length and are told without a comparison.
    std::uint64_t keywordLengths_ = 0;
    bool admitsInteger_ = false;
    bool admitsLength_ = false;
};

// The holder of one CSS value: the value itself, the set of values it admits and the value that
// takes the place of anything it does not admit. Storing through setValue() coerces; the holder
// remembers whether the last store had to give up anything of what it was given.
class CssValue {
public:
    // The bare holder: empty value, an empty set (admitting only the empty text), empty default.
    CssValue();
    // `valueSet` null: the holder admits everything. The set must outlive the holder (prototype
    // rows keep their sets for the whole run).
    CssValue(Value initial, const ValueSet* valueSet, Value defaultValue);
    // The same, for the holders of whatever `owner` is (a property class's): each holder tells it.
    CssValue(Value initial, const ValueSet* valueSet, Value defaultValue, const void* owner);
    // A holder like `prototype` that holds `value`, stored unchecked.
    CssValue(const CssValue& prototype, Value value) : value_(std::move(value))
    {
        value_.holderWord_ = prototype.value_.holderWord_ & ~kRefused;
    }
    // The same with texts written in the code: value objects make their holders with every value
    // read.
    template <std::size_t InitialSize, std::size_t DefaultSize>
    CssValue(const char (&initial)[InitialSize], const ValueSet* valueSet, const char (&defaultValue)[DefaultSize])
        : value_(std::string_view(initial, InitialSize - 1))
    {
        value_.holderWord_ = ruleFor(valueSet, std::string_view(defaultValue, DefaultSize - 1), nullptr) << 1;
    }

    CssValue(const CssValue& other) : value_(other.value_) { value_.holderWord_ = other.value_.holderWord_; }
    CssValue(CssValue&& other) noexcept : value_(std::move(other.value_))
    {
        value_.holderWord_ = other.value_.holderWord_;
    }
    CssValue& operator=(const CssValue& other)
    {
        value_ = other.value_;
        value_.holderWord_ = other.value_.holderWord_;
        return *this;
    }
    CssValue& operator=(CssValue&& other) noexcept
    {
        value_ = std::move(other.value_);
        value_.holderWord_ = other.value_.holderWord_;
        return *this;
    }

    // Stores the coerced value; a value given to keep is kept without a copy.
    void setValue(Value value);
    // The printable value: a text, a value object's text, a list of these, or absent.
    Value getValue() const;

    // The value that storing `value` would keep; `refused` is set when anything was replaced by
    // the default or a kept value object could not hold its own text.
    Value coerceToValue(Value value, bool& refused) const;
    // For a value that is no list: whether storing it would keep it as it is (false: the default
    // takes its place), with `refused` set as coerceToValue() sets it.
    bool keepsAsGiven(const Value& value, bool& refused) const;

    const Value& storedValue() const { return value_; }
    // Stores the value unchecked.
    void storeValue(Value value);
    // Stores the text unchecked.
    void storeText(std::string_view text)
    {
        value_.assignText(text);
        setRefused(false);
    }
    const ValueSet* valueSet() const { return rule().valueSet; }
    const Value& defaultValue() const { return rule().defaultValue; }
    // What the holder was made for; null when it was made for nothing in particular.
    const void* owner() const { return rule().owner; }

    // True when the last setValue() replaced anything it was given by the default, or kept a value
    // object that could not hold its text: the stored value no longer says what was given.
    bool refusedSomething() const { return (value_.holderWord_ & kRefused) != 0; }

private:
    // What a holder admits, what replaces the rest and what the holder is for. A style sheet holds
    // a holder in every property it reads, and the holders of one class are alike: each rule is
    // made once, for the whole run, and the holders keep its number.
    struct Rule {
        const ValueSet* valueSet = nullptr;
        Value defaultValue;
        const void* owner = nullptr;
    };
    // The rules in the order they were made, in chunks that never move: a holder finds its rule
    // by its number without a lock while rules are added.
    static constexpr std::uint32_t kRulesPerChunk = 256;
    static constexpr std::uint32_t kRuleChunks = 1024;
    static std::array<std::atomic<const Rule*>, kRuleChunks> ruleChunks_;
    static std::uint32_t ruleFor(const ValueSet* valueSet, const Value& defaultValue, const void* owner);
    static const Rule& ruleAt(std::uint32_t number)
    {
        return ruleChunks_[number / kRulesPerChunk].load(std::memory_order_acquire)[number % kRulesPerChunk];
    }
    const Rule& rule() const { return ruleAt(value_.holderWord_ >> 1); }
    void setRefused(bool refused) { value_.holderWord_ = (value_.holderWord_ & ~kRefused) | (refused ? kRefused : 0); }

    // The value, with the number of the holder's rule and the refusal of the last store in the word
    // the value leaves to its holder: the refusal in its lowest bit.
    static constexpr std::uint32_t kRefused = 1;
    Value value_;
};

} // namespace vellicor::values
