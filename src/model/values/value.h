#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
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

// A text, a value object, a list of these, or absent (null). Copying is cheap: texts are small
// and objects and lists are shared.
class Value {
public:
    Value() = default; // absent
    Value(std::string text) : data_(std::move(text)) { }
    Value(std::string_view text) : data_(std::string(text)) { }
    Value(const char* text) : data_(std::string(text)) { }
    Value(std::shared_ptr<const ValueObject> object);
    template <typename T>
    requires std::is_base_of_v<ValueObject, T> Value(std::shared_ptr<T> object)
        : Value(std::shared_ptr<const ValueObject>(std::move(object)))
    { }
    Value(std::vector<Value> items);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(data_); }
    bool isList() const { return std::holds_alternative<ListPtr>(data_); }
    bool isEmptyText() const { return isText() && asText().empty(); }

    // Each of these requires the value to be of that kind.
    const std::string& asText() const { return std::get<std::string>(data_); }
    const ValueObject& asObject() const { return *std::get<ObjectPtr>(data_); }
    const std::vector<Value>& asList() const { return *std::get<ListPtr>(data_); }
    // The list's items to change in place, when this value is the list's only holder; null
    // otherwise (a shared list never changes).
    std::vector<Value>* ownedList()
    {
        auto* list = std::get_if<ListPtr>(&data_);
        return list && list->use_count() == 1 ? const_cast<std::vector<Value>*>(list->get()) : nullptr;
    }

    // Makes the value that text, in the room of the text it holds, if any. A value object's parts
    // are given texts they nearly always hold already (no sign, the unit they began with).
    void assignText(std::string_view text)
    {
        if (auto* held = std::get_if<std::string>(&data_)) {
            if (*held != text)
                held->assign(text);
        } else {
            data_.emplace<std::string>(text);
        }
    }

    // The class name of a value object; the empty text for any other value.
    std::string_view className() const;

    // Texts equal byte for byte, objects of one class with one text, lists item for item.
    bool operator==(const Value& other) const;

private:
    using ObjectPtr = std::shared_ptr<const ValueObject>;
    using ListPtr = std::shared_ptr<const std::vector<Value>>;
    std::variant<std::monostate, std::string, ObjectPtr, ListPtr> data_;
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
