#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "model/syntax/shared_text.h"
#include "model/values/value.h"

namespace vellicor::values {

// A property's value text, tested whole, as a value object or a text: a number stays text; then
// a colour, a rect() shape, a URL, a percentage, a length and a page size of two lengths become
// their value objects, in that order; anything else stays text.
Value stringToUnit(std::string_view text);

// Base of every property object: one declaration of a style sheet, a CSS name and its value.
class CssProperty : public foundation::KelObject {
public:
    static const foundation::ClassInfo kClassInfo;

    // Reads a declaration text 'name: value'. The name (white space stripped) chooses the class by
    // exact comparison; the value text (stripped too) goes to the new property's setValue(). An
    // unknown name, or a value that its class cannot hold exactly, gives a CSS Generic Property
    // that keeps name and value as read, so that no value of a user's style sheet is lost.
    // A text without ":", or beginning with ":", gives no property.
    static std::unique_ptr<CssProperty> parse(std::string_view declarationText);

    virtual std::unique_ptr<CssProperty> clone() const = 0;

    // The declaration text, such as 'color: red'.
    std::string getValue() const
    {
        std::string out;
        appendValue(out);
        return out;
    }
    // Adds the declaration text to `out`: saving prints a whole style sheet into one text, without
    // a text of its own for each declaration.
    virtual void appendValue(std::string& out) const = 0;
    // What getValue() holds before its first colon, all of it when it has none: the name the
    // declaration is written with. The classes whose text begins with a name of their own tell it
    // without printing the value, which may be megabytes long; a class that prints otherwise than
    // they do overrides this along with appendValue().
    virtual std::string getWrittenName() const;
    // Sets the value from a value text (the part after the colon) and gives the property itself.
    // A value the property does not admit becomes its default (see refusedSomething()).
    virtual CssProperty& setValue(std::string_view valueText) = 0;
    // The value as printable text, or a list of texts for a property that holds a list.
    virtual Value getStringValue() const = 0;
    // Stores an already converted value (a text, a value object or a list), as checked as any.
    virtual void setConvertedValue(const Value& value) = 0;
    // This class's conversion of a value text; most classes use the general stringToUnit().
    virtual Value stringToUnit(std::string_view text) const;
    // True when the last setValue() could not keep all that its text said (part of it was
    // replaced by a default or dropped), or kept words that browsers ignore together ('inherit'
    // among others). Reading a style sheet then keeps the text as written.
    virtual bool refusedSomething() const = 0;
    // A shorthand's single properties, in order, for the declaration to put in its place; nothing
    // for a class that does not expand.
    virtual std::optional<std::vector<std::unique_ptr<CssProperty>>> expandProperties() const;
    // The same single properties made shared, as a declaration block holds them; a class that
    // expands often makes each with its count of holders in one allocation.
    virtual std::optional<std::vector<std::shared_ptr<CssProperty>>> expandSharedProperties() const;

    const std::string& getComment() const { return rare_ ? rare_->comment : kNoText; }
    void setComment(std::string comment)
    {
        // Given to every property read, nearly always empty.
        if (rare_ || !comment.empty())
            setRareComment(std::move(comment));
    }

protected:
    CssProperty() = default;
    CssProperty(const CssProperty& other) : rare_(other.rare_ ? std::make_unique<Rare>(*other.rare_) : nullptr) { }
    CssProperty& operator=(const CssProperty& other)
    {
        if (this != &other)
            rare_ = other.rare_ ? std::make_unique<Rare>(*other.rare_) : nullptr;
        return *this;
    }

    // The text that a shorthand keeps in place of its value, as written; null when it keeps none.
    const std::string* keptText() const { return rare_ && rare_->keptText ? &*rare_->keptText : nullptr; }
    void keepText(std::string text);
    void forgetKeptText()
    {
        // Asked each time a value is stored, nearly always of a property that keeps nothing.
        if (rare_)
            forgetRareKeptText();
    }

private:
    // What few properties have: a comment beside the declaration, a text kept as written. A style
    // sheet holds a property for every declaration, so it takes a pointer's room.
    struct Rare {
        std::string comment;
        std::optional<std::string> keptText;
    };
    static inline const std::string kNoText;
    void setRareComment(std::string comment);
    void forgetRareKeptText();
    // Null when neither is there.
    std::unique_ptr<Rare> rare_;
};

// A property the program does not know, or does not know this value of: name and value are kept
// as text, exactly as given, and printed back as 'name: value'. Read from a style sheet, both view
// the text being read rather than copy it: custom properties' names and values are often too long
// to be kept in a string without a block of their own.
class CssGenericProperty final : public foundation::KelKind<CssGenericProperty, CssProperty> {
public:
    static const foundation::ClassInfo kClassInfo;

    std::string_view getName() const { return name_; }
    void setName(std::string_view name) { name_ = syntax::SharedText::of(name); }

    void appendValue(std::string& out) const override;
    std::string getWrittenName() const override;
    CssProperty& setValue(std::string_view valueText) override;
    Value getStringValue() const override { return Value(value_.view()); }
    void setConvertedValue(const Value& value) override { value_ = syntax::SharedText::owning(printedText(value)); }
    bool refusedSomething() const override { return false; }

private:
    syntax::SharedText name_;
    syntax::SharedText value_;
};

} // namespace vellicor::values
