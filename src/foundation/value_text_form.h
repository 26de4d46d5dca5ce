#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text form in which settings are stored: a small typed value (booleans, integers, reals,
// texts, null, the two markers, lists, points, rectangles, colours), its printer and its lenient
// reader. Printing and reading are inverse for every kind but an instance, which prints as its
// class name only.
namespace vellicor::foundation {

struct StoredPoint {
    std::int32_t v = 0;
    std::int32_t h = 0;
    bool operator==(const StoredPoint&) const = default;
};

struct StoredRectangle {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const StoredRectangle&) const = default;
};

struct StoredColour {
    std::int32_t red = 0, green = 0, blue = 0; // each 0 to 65535
    bool operator==(const StoredColour&) const = default;
};

// An object of the program: printed as "<<" its class name ">>", never read back.
struct StoredInstance {
    std::string className;
    bool operator==(const StoredInstance&) const = default;
};

enum class StoredMarker { None, Undefined };

class StoredValue;
using StoredList = std::vector<StoredValue>;

class StoredValue {
public:
    using Kind = std::variant<std::monostate, bool, std::int32_t, double, std::string, StoredMarker, StoredList,
                              StoredPoint, StoredRectangle, StoredColour, StoredInstance>;

    StoredValue() = default; // null
    StoredValue(bool value) : value_(value) { }
    StoredValue(std::int32_t value) : value_(value) { }
    StoredValue(double value) : value_(value) { }
    StoredValue(std::string value) : value_(std::move(value)) { }
    StoredValue(const char* value) : value_(std::string(value)) { }
    StoredValue(StoredMarker value) : value_(value) { }
    StoredValue(StoredList value) : value_(std::move(value)) { }
    StoredValue(StoredPoint value) : value_(value) { }
    StoredValue(StoredRectangle value) : value_(value) { }
    StoredValue(StoredColour value) : value_(value) { }
    StoredValue(StoredInstance value) : value_(std::move(value)) { }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    template <typename T>
    bool is() const
    {
        return std::holds_alternative<T>(value_);
    }
    // The value as that kind; null when it is of another.
    template <typename T>
    const T* as() const
    {
        return std::get_if<T>(&value_);
    }
    const Kind& kind() const { return value_; }

    bool operator==(const StoredValue&) const = default;

private:
    Kind value_;
};

// The printed form: TRUE, -12, 0.5, 3.0, "say ""hi""", NULL, NONE, UNDEFINED, ( TRUE 3 ), { 198 237 },
// <<CSS Windows Process>>. Reals always use "." whatever the locale.
std::string printValueText(const StoredValue& value);

// The value that the text holds when it is exactly one value in the printed form; otherwise the
// text itself, unchanged. Never fails. Bytes from 0x80 up belong to words, so an unquoted UTF-8
// name reads whole, and a quoted text keeps every byte. An integer beyond 32 bits, a number in a
// base it does not fit, an unfinished quote or lists nested deeper than anything the program
// stores leave the text as it is.
StoredValue readValueText(std::string_view text);

} // namespace vellicor::foundation
