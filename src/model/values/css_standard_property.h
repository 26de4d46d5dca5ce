#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/values/css_property.h"
#include "model/values/css_value.h"
#include "model/values/property_table.h"

namespace vellicor::values {

// A property of the property table: its class, printed form and holder come from its row. A plain
// row is a complete class (a "standard member"): setValue() converts the whole value text and
// stores it through the holder; getValue() fills the printed form with the value's text. Classes
// with behaviour of their own derive from this one and override what differs: a class that
// stores a list through holder() keeps refusedSomething() as it is (the holder records refusals
// item by item); a class that keeps parts in holders of its own, or drops words of its text,
// overrides refusedSomething() so that reading a style sheet keeps such a value as written.
class CssStandardProperty : public CssProperty {
public:
    explicit CssStandardProperty(const PropertyClass& propertyClass);
    // An instance of a plain standard member holding a value that the class's holder has already
    // coerced and admitted whole, as setValue() of the text it came from would leave it: reading a
    // style sheet checks a plain standard member's value before it makes the property.
    CssStandardProperty(const PropertyClass& propertyClass, Value admitted);

    // The class is the row's, whichever C++ class serves it: the kinds made from this one with
    // foundation::KelKind name no class of their own.
    static constexpr bool kClassFromRow = true;
    const foundation::ClassInfo& classInfo() const final { return propertyClass().classInfo(); }
    std::unique_ptr<CssProperty> clone() const override;

    // The printed form filled with the value's text; a list's items are joined with blanks, and
    // a value never given prints nothing after the colon.
    void appendValue(std::string& out) const override;
    // The printed form's text before its value, up to its colon.
    std::string getWrittenName() const override;
    // Converts the whole text with this class's stringToUnit() and stores it through the holder.
    CssProperty& setValue(std::string_view valueText) override;
    // The held text, or the holder's printable value.
    Value getStringValue() const override;
    // Stores the value through the holder, which coerces it.
    void setConvertedValue(const Value& value) override;
    bool refusedSomething() const override;
    const PropertyClass& propertyClass() const { return *static_cast<const PropertyClass*>(holder_.owner()); }
    std::string_view getCssName() const { return propertyClass().cssName(); }
    const CssValue& holder() const { return holder_; }

protected:
    CssValue& holder() { return holder_; }
    // What setConvertedValue() does, for a value that is this property's to keep: it is not copied.
    void storeConverted(Value value);
    // The class's printed form with "^0" filled by `valueText`, added to `out`.
    void appendPrintedForm(std::string& out, std::string_view valueText) const;
    // Adds the text of getStringValue() to `out`; a class that overrides getStringValue() and
    // prints through this class's appendValue() overrides this as well.
    virtual void appendValueText(std::string& out) const;
    // Adds `form` to `out` with each "^N" whose N is below `count` replaced by what
    // `appendArgument(N)` adds, as foundation::substitute() fills a form.
    template <typename AppendArgument>
    static void appendFilledForm(std::string& out, std::string_view form, std::size_t count,
                                 const AppendArgument& appendArgument)
    {
        std::size_t start = 0;
        for (std::size_t at = form.find('^'); at != std::string_view::npos; at = form.find('^', at + 1)) {
            if (at + 1 >= form.size() || form[at + 1] < '0' || form[at + 1] > '9')
                continue;
            const auto index = static_cast<std::size_t>(form[at + 1] - '0');
            if (index >= count)
                continue;
            out += form.substr(start, at - start);
            appendArgument(index);
            start = at + 2;
            ++at;
        }
        out += form.substr(start);
    }
    // Whether the property keeps a text in place of the holder (keepText()), unconverted and
    // unchecked, as shorthands that hold their text as written do; getStringValue() then gives
    // that text.
    bool keepsText() const { return keptText() != nullptr; }

private:
    // The class's row comes with the holder, whose rule names it: a style sheet holds a property
    // for every declaration, each a word shorter for it.
    CssValue holder_;
};

// The plain standard member of `propertyClass` (isPlainStandard()) holding `admitted`, a value its
// holder has admitted whole; Pointer is the owning pointer the reader wants, a shared one taking
// its room from the blocks while reading pools its properties.
template <typename Pointer>
Pointer makeHoldingAdmitted(const PropertyClass& propertyClass, Value admitted)
{
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<CssProperty>>)
        return makePooled<CssStandardProperty>(propertyClass, std::move(admitted));
    else
        return std::make_unique<CssStandardProperty>(propertyClass, std::move(admitted));
}

// A standard member whose value is a list of words: setValue() splits the text into its CSS words
// (valueWords(): any white space separates them, strings and functions stay whole, a comma is a
// word of its own), converts each word on its own and stores the list, which the holder checks
// word by word; printing joins the words with one blank. "inherit" and "none" stand alone in
// CSS: among other words they make a value browsers ignore, which refusedSomething() reports.
class CssWordListProperty : public foundation::KelKind<CssWordListProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    CssProperty& setValue(std::string_view valueText) override;
    bool refusedSomething() const override;
};

} // namespace vellicor::values
