/*
 * Reads texts as numbers and decides what a holder keeps of a value given to it. A ValueSet sorts
 * its tokens once, when it is made; setValue() and coerceToValue() then ask keepsAsGiven(), which
 * tests a value against the set in the holder's rule, and they put the rule's default in place of
 * what it turns down. Rules stand in one table shared by all threads, which ruleFor() fills under
 * a lock, and a holder carries just its rule's number, shifted left past the refusal bit.
 */
#include "model/values/css_value.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

namespace vellicor::values {

namespace {

// Without the cast, bytes from 128 up would be negative where char is signed, and would be trimmed
// as if they were blanks.
bool isSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Made on first use, so bare holders built during static initialisation find it ready; its one
// address lets them share a rule.
const ValueSet& emptyValueSet()
{
    static const ValueSet set{};
    return set;
}

} // namespace

NumberForm readNumber(std::string_view text)
{
    // Asked of nearly every value read, most of them a few bytes long: one pass over the bytes.
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end && isSpaceOrControl(*at))
        ++at;
    while (end != at && isSpaceOrControl(end[-1]))
        --end;
    if (at != end && (*at == '+' || *at == '-'))
        ++at;
    const char* const integerStart = at;
    // Cleared by the first nonzero digit before the exponent. The exponent does not count: "0e5"
    // is zero, "0.01" is not.
    bool zero = true;
    for (; at != end && isDigit(*at); ++at)
        zero = zero && *at == '0';
    bool digits = at != integerStart;
    bool real = false;
    if (at != end && *at == '.') {
        real = true;
        const char* const fractionStart = ++at;
        for (; at != end && isDigit(*at); ++at)
            zero = zero && *at == '0';
        digits = digits || at != fractionStart;
    }
    if (!digits)
        return {};
    if (at != end && (*at == 'e' || *at == 'E')) {
        real = true;
        ++at;
        if (at != end && (*at == '+' || *at == '-'))
            ++at;
        const char* const exponentStart = at;
        while (at != end && isDigit(*at))
            ++at;
        // "1em" ends here, its "e" taken for an exponent that has no digits; "12px" gets as far as
        // the next check.
        if (at == exponentStart)
            return {};
    }
    if (at != end)
        return {};
    return {true, !real, zero};
}

bool readsAsNumber(std::string_view text) { return readNumber(text).isNumber; }

bool readsAsInteger(std::string_view text) { return readNumber(text).isInteger; }

ValueSet::ValueSet(std::initializer_list<std::string_view> items)
    : ValueSet(std::span<const std::string_view>(items.begin(), items.size()))
{ }

ValueSet::ValueSet(std::span<const std::string_view> items) : items_(items.begin(), items.end())
{
    for (std::string_view item : items_) {
        admitsInteger_ = admitsInteger_ || item == "integer";
        admitsLength_ = admitsLength_ || item == "CSS Length";
        if (item.starts_with("CSS "))
            classes_.push_back(item);
        else if (item != "integer")
            keywords_.push_back(item);
    }
    // "none" and "inherit" set bits 4 and 7. Keywords of 64 characters or more get no bit, as a
    // wider shift would be undefined; holdsKeyword() compares texts that long directly.
    for (std::string_view keyword : keywords_)
        keywordLengths_ |= keyword.size() < 64 ? std::uint64_t(1) << keyword.size() : 0;
}

bool ValueSet::holdsKeyword(std::string_view text) const
{
    if (text.size() < 64 && !(keywordLengths_ >> text.size() & 1))
        return false;
    return equalsAnyKeyword(text, keywords_);
}

bool ValueSet::admitsClass(std::string_view className) const
{
    // The names are literals of the program, which the linker keeps once: the same name is nearly
    // always the same bytes, told without comparing them.
    const auto& names = className.starts_with("CSS ") ? classes_ : items_;
    return std::any_of(names.begin(), names.end(), [className](std::string_view name) {
        return name.size() == className.size() && (name.data() == className.data() || name == className);
    });
}

std::array<std::atomic<const CssValue::Rule*>, CssValue::kRuleChunks> CssValue::ruleChunks_{};

std::uint32_t CssValue::ruleFor(const ValueSet* valueSet, const Value& defaultValue, const void* owner)
{
    // Sets are compared by address, so two sets with equal items still give two rules.
    const auto matches = [&](const Rule& rule) {
        return rule.valueSet == valueSet && rule.owner == owner && rule.defaultValue == defaultValue;
    };
    // Every length, edge and rectangle made asks for its parts' rules: the last rule of each set
    // is found without a lock.
    struct Recent {
        const Rule* rule = nullptr;
        std::uint32_t number = 0;
    };
    thread_local std::array<Recent, 64> recent{};
    // Sets whose addresses fall on the same slot overwrite each other. That costs a search of the
    // table but gives no wrong rule, because the slot's rule is matched in full before use.
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(valueSet) >> 4) % recent.size()];
    if (slot.rule && matches(*slot.rule))
        return slot.number;
    static std::mutex guard;
    static std::uint32_t made = 0;
    const std::lock_guard lock(guard);
    std::uint32_t number = 0;
    while (number < made && !matches(ruleAt(number)))
        ++number;
    if (number == made) {
        // The limit is 256 * 1024 = 262144 rules.
        if (made == kRulesPerChunk * kRuleChunks)
            throw std::length_error("CssValue: more rules than holders can number");
        // Never let go of: holders anywhere, for as long as the program runs, keep their numbers.
        if (made % kRulesPerChunk == 0)
            ruleChunks_[made / kRulesPerChunk].store(new Rule[kRulesPerChunk], std::memory_order_release);
        // Relaxed order is enough here, since chunks are stored under the same lock. The rule is
        // filled in before its number is returned, so no holder has the number of an unwritten
        // rule.
        auto* chunk = const_cast<Rule*>(ruleChunks_[made / kRulesPerChunk].load(std::memory_order_relaxed));
        chunk[made % kRulesPerChunk] = Rule{valueSet, defaultValue, owner};
        ++made;
    }
    slot = {&ruleAt(number), number};
    return number;
}

CssValue::CssValue() : value_("") { value_.holderWord_ = ruleFor(&emptyValueSet(), Value(""), nullptr) << 1; }

CssValue::CssValue(Value initial, const ValueSet* valueSet, Value defaultValue)
    : CssValue(std::move(initial), valueSet, std::move(defaultValue), nullptr)
{ }

CssValue::CssValue(Value initial, const ValueSet* valueSet, Value defaultValue, const void* owner)
    : value_(std::move(initial))
{
    // The shift leaves the refusal bit clear: the initial value is stored unchecked and counts as
    // not refused.
    value_.holderWord_ = ruleFor(valueSet, defaultValue, owner) << 1;
}

bool CssValue::keepsAsGiven(const Value& value, bool& refused) const
{
    const ValueSet* const set = rule().valueSet;
    // An empty text passes whatever the set holds. Without a set everything is kept, but an object
    // that is not exact still marks a refusal.
    if (value.isEmptyText() || !set) {
        if (!value.isEmptyText() && value.isObject() && !value.asObject().isExact())
            refused = true;
        return true;
    }
    bool admitted = false;
    if (value.isText()) {
        const std::string_view text = value.asText();
        if (set->holdsKeyword(text)) {
            admitted = true;
        } else {
            // A number is admitted by "integer"; a zero is also a length, since CSS writes a zero
            // length without its unit.
            const NumberForm number = readNumber(text);
            // With "CSS Length" but no "integer" in the set, "0" and "0.0" are kept and "12" is
            // refused.
            admitted = number.isNumber && (set->admitsInteger() || (number.isZero && set->admitsLength()));
        }
    } else if (value.isObject()) {
        admitted = set->admitsClass(value.className());
    }
    if (!admitted) {
        refused = true;
        return false;
    }
    if (value.isObject() && !value.asObject().isExact())
        refused = true;
    return true;
}

Value CssValue::coerceToValue(Value value, bool& refused) const
{
    // Items are judged one by one, nested lists included. With "none" and "inherit" admitted and
    // "none" as default, the list "inherit", "blink" becomes "inherit", "none". The flag is set
    // but not cleared here, so one replaced item marks the whole list, and callers start with it
    // false.
    if (std::vector<Value>* owned = value.ownedList()) {
        for (Value& item : *owned)
            item = coerceToValue(std::move(item), refused);
        return value;
    }
    if (value.isList()) {
        std::vector<Value> items;
        items.reserve(value.asList().size());
        for (const Value& item : value.asList())
            items.push_back(coerceToValue(item, refused));
        return Value(std::move(items));
    }
    if (keepsAsGiven(value, refused))
        return value;
    return rule().defaultValue;
}

void CssValue::setValue(Value value)
{
    bool refused = false;
    if (value.isList())
        value_ = coerceToValue(std::move(value), refused);
    else if (keepsAsGiven(value, refused))
        value_ = std::move(value);
    else
        value_ = rule().defaultValue;
    // Changes the lowest bit alone. The rule's number is not written again, so this relies on the
    // assignments above leaving the holder word as it was.
    setRefused(refused);
}

Value CssValue::getValue() const { return printedValue(value_); }

void CssValue::storeValue(Value value)
{
    value_ = std::move(value);
    setRefused(false);
}

} // namespace vellicor::values
