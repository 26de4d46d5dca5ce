#pragma once

#include <string>
#include <string_view>

#include "model/values/css_value.h"
#include "model/values/value.h"

// The value kinds that a property value word becomes: lengths, percentages, colours, URLs, page
// sizes and identifiers. Each keeps its CSS text, or the parts of it, and prints itself back.
namespace vellicor::values {

class CssUnit : public foundation::KelKind<CssUnit, ValueObject> {
public:
    static const foundation::ClassInfo kClassInfo;

    // Every kind prints through appendValue(), which saving calls.
    std::string getValue() const final
    {
        std::string out;
        appendValue(out);
        return out;
    }
    void appendValue(std::string& out) const override { out += value_; }
    virtual void setValue(std::string_view text) { storeText(text); }
    bool isExact() const override { return exact_; }

    const std::string& storedValue() const { return value_; }
    void storeValue(std::string value) { value_ = std::move(value); }
    void storeText(std::string_view text) { value_.assign(text); }

protected:
    // What the last setValue() of a kind that checks its text found.
    void setExact(bool exact) { exact_ = exact; }

private:
    std::string value_;
    bool exact_ = true;
};

// A length: sign, number and unit. The sign and the unit are held in holders of their own, so
// each is always one that the length admits. It is exact when it prints its text back and that
// text is a length as CSS writes it (no second sign, no blank before the unit).
class CssLength final : public foundation::KelKind<CssLength, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;

    // The general length: number "0", any sign or none, the eight units with "em" by default.
    CssLength();
    // A length that admits only the signs and units its own holders admit.
    CssLength(std::string number, CssValue sign, CssValue identifier);

    void setValue(std::string_view text) override;
    void appendValue(std::string& out) const override;

    struct Parts {
        std::string sign, number, unit;
    };
    // The sign ("+", "-" or none), then of the rest the last two characters as unit and the
    // number before them; a rest shorter than three characters is all number, with unit "em".
    static Parts parse(std::string_view text);

    const std::string& getNumber() const { return storedValue(); }
    const CssValue& getSign() const { return sign_; }
    const CssValue& getIdentifier() const { return identifier_; }
    void setSign(std::string_view sign) { sign_.setValue(Value(sign)); }
    void setIdentifier(std::string_view unit) { identifier_.setValue(Value(unit)); }

private:
    CssValue sign_;
    CssValue identifier_;
};

// A percentage: a sign and the rest of the text, "%" included, which is kept unchecked; it is
// exact only when that rest is a number and "%".
class CssPercentage final : public foundation::KelKind<CssPercentage, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssPercentage();
    void setValue(std::string_view text) override;
    void appendValue(std::string& out) const override;

    const CssValue& getSign() const { return sign_; }
    void setSign(std::string_view sign) { sign_.setValue(Value(sign)); }

private:
    CssValue sign_;
};

// A colour text, kept as written; a text that is no colour leaves the colour as it was.
class CssColor final : public foundation::KelKind<CssColor, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
};

// A URL with its wrapping, as written: 'url(a.gif)'. Any text is kept; it is exact only when it is
// one closed url(...) call, not a text that merely begins "url" ('url(a.png) !important').
class CssUrl final : public foundation::KelKind<CssUrl, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;

    void setValue(std::string_view text) override;
};

// A name, such as the page property's page name.
class CssIdentifier final : public foundation::KelKind<CssIdentifier, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;
};

// A page size: width and height, two lengths.
class CssSize final : public foundation::KelKind<CssSize, CssUnit> {
public:
    static const foundation::ClassInfo kClassInfo;

    // Splits the text at every blank: with two pieces they are width and height; otherwise the
    // first is the width and the height is "29.7cm".
    void setValue(std::string_view text) override;
    void appendValue(std::string& out) const override;

    const CssLength& getWidth() const { return width_; }
    const CssLength& getHeight() const { return height_; }
    void setWidth(CssLength width) { width_ = std::move(width); }
    void setHeight(CssLength height) { height_ = std::move(height); }

private:
    CssLength width_;
    CssLength height_;
};

// What the value editors show of a length: the choice of their sign pop-up (" ", " +", " -", or
// any other first character), the number and the unit.
struct SignValueUnit {
    std::string sign, number, unit;
};
SignValueUnit lengthStringToSignValueUnit(std::string_view text);

} // namespace vellicor::values
