#include "model/values/css_value.h"

namespace vellicor::values {

namespace {

bool isSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

const ValueSet& emptyValueSet()
{
    static const ValueSet set{};
    return set;
}

} // namespace

NumberForm readNumber(std::string_view text)
{
    while (!text.empty() && isSpaceOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceOrControl(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool zero = true;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        zero = zero && text[i] == '0';
    bool real = false;
    if (i < text.size() && text[i] == '.') {
        real = true;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits)
            zero = zero && text[i] == '0';
    }
    if (digits == 0)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        real = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return {};
    }
    if (i != text.size())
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
        if (item != "integer" && !item.starts_with("CSS "))
            keywords_.push_back(item);
    }
}

bool ValueSet::holdsKeyword(std::string_view text) const { return equalsAnyKeyword(text, keywords_); }

bool ValueSet::admitsClass(std::string_view className) const
{
    for (std::string_view item : items_)
        if (item == className)
            return true;
    return false;
}

CssValue::CssValue() : value_(""), valueSet_(&emptyValueSet()), default_("") { }

CssValue::CssValue(Value initial, const ValueSet* valueSet, Value defaultValue)
    : value_(std::move(initial)), valueSet_(valueSet), default_(std::move(defaultValue))
{ }

Value CssValue::coerceToValue(Value value, bool& refused) const
{
    if (value.isEmptyText())
        return value;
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

    bool admitted = !valueSet_;
    if (!admitted && value.isText()) {
        const std::string& text = value.asText();
        if (valueSet_->holdsKeyword(text)) {
            admitted = true;
        } else {
            // A number is admitted by "integer"; a zero is also a length, since CSS writes a zero
            // length without its unit.
            const NumberForm number = readNumber(text);
            admitted = number.isNumber && (valueSet_->admitsInteger() || (number.isZero && valueSet_->admitsLength()));
        }
    } else if (!admitted && value.isObject()) {
        admitted = valueSet_->admitsClass(value.className());
    }

    if (!admitted) {
        refused = true;
        return default_;
    }
    if (value.isObject() && !value.asObject().isExact())
        refused = true;
    return value;
}

void CssValue::setValue(Value value)
{
    bool refused = false;
    value_ = coerceToValue(std::move(value), refused);
    refused_ = refused;
}

Value CssValue::getValue() const { return printedValue(value_); }

void CssValue::storeValue(Value value)
{
    value_ = std::move(value);
    refused_ = false;
}

} // namespace vellicor::values
