/*
 * Builds the stored form of a dynamic value, then compares and prints it. The constructors either
 * hold a text in the payload or put a shared pointer there, and the kind they record decides how
 * the payload is read and released afterwards. Comparing and printing branch on that kind, go down
 * into lists and ask value objects for their text.
 */
#include "model/values/value.h"

#include "model/values/property_pool.h"

namespace vellicor::values {

Value::Value(std::string_view text)
{
    if (text.size() <= kShortTextRoom) {
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (!text.empty())
            std::memcpy(payload_.data(), text.data(), text.size());
        // With a 16-byte shared pointer, a text of 15 bytes fills bytes 0 to 14 and its size goes
        // in byte 15.
        payload_[kShortTextRoom] = static_cast<std::byte>(text.size());
        kind_ = Kind::shortText;
        return;
    }
    // A value read with its declaration block takes its room from the property blocks.
    const std::size_t room = sizeof(std::size_t) + text.size();
    std::shared_ptr<char[]> block = pool_detail::pooling() ? std::allocate_shared<char[]>(PoolAllocator<char>(), room)
                                                           : std::make_shared<char[]>(room);
    const std::size_t size = text.size();
    std::memcpy(block.get(), &size, sizeof(size));
    std::memcpy(block.get() + sizeof(size), text.data(), size);
    new (payload_.data()) Shared(std::move(block));
    kind_ = Kind::longText;
}

// The list itself is not const, only the view of it that values share: a holder that owns the only
// reference may coerce its items in place (CssValue::coerceToValue()).
Value::Value(std::vector<Value> items) : kind_(Kind::list)
{
    new (payload_.data()) Shared(makePooled<std::vector<Value>>(std::move(items)));
}

std::string_view Value::className() const { return isObject() ? asObject().className() : std::string_view{}; }

bool Value::operator==(const Value& other) const
{
    // Length alone picks the short or the long form, so equal texts have the same kind and this
    // test never parts them.
    if (kind_ != other.kind_)
        return false;
    if (isText())
        return asText() == other.asText();
    // The same object is equal to itself without printing its text twice.
    if (isObject())
        return &asObject() == &other.asObject() ||
               (className() == other.className() && asObject().getValue() == other.asObject().getValue());
    if (isList())
        return asList() == other.asList();
    return true;
}

void appendPrintedText(std::string& out, const Value& value, std::string_view separator)
{
    if (value.isText()) {
        out += value.asText();
    } else if (value.isObject()) {
        value.asObject().appendValue(out);
    } else if (value.isList()) {
        // Counted by item, not by whether `out` is empty, as the caller may have text there
        // already. An absent item still gets its separator: a, absent, b joined with "," gives
        // "a,,b".
        bool first = true;
        for (const Value& item : value.asList()) {
            if (!first)
                out += separator;
            first = false;
            appendPrintedText(out, item, separator);
        }
    }
}

std::string printedText(const Value& value, std::string_view separator)
{
    if (value.isText())
        return std::string(value.asText());
    std::string out;
    appendPrintedText(out, value, separator);
    return out;
}

std::vector<std::string> printedItems(const Value& value)
{
    // An absent value gives one empty text, while an empty list gives no items.
    if (!value.isList())
        return {printedText(value)};
    std::vector<std::string> items;
    items.reserve(value.asList().size());
    for (const Value& item : value.asList())
        items.push_back(printedText(item));
    return items;
}

Value printedValue(const Value& value)
{
    if (value.isObject())
        return Value(value.asObject().getValue());
    if (!value.isList())
        return value;
    // The items go into a new list, because the one read may be shared with other holders.
    std::vector<Value> items;
    items.reserve(value.asList().size());
    for (const Value& item : value.asList())
        items.push_back(printedValue(item));
    return Value(std::move(items));
}

} // namespace vellicor::values
