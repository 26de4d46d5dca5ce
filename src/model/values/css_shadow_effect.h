#pragma once

#include <string>
#include <string_view>

#include "model/values/css_value.h"
#include "model/values/value.h"

namespace vellicor::values {

// One shadow of a text-shadow value: a colour and up to three lengths. The first length is the
// shadow's horizontal offset, the second its vertical offset and the third its blur radius; the
// parts are named top, left and blur after the order in which they are written.
class CssShadowEffect final : public foundation::KelKind<CssShadowEffect, ValueObject> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssShadowEffect();

    // Reads one effect. With a colour first, the three words after it are top, left and blur;
    // with a colour third, the first two are top and left and the fourth is blur; otherwise the
    // words are top, left, blur and colour. A word that is not of its part's kind leaves that
    // part empty; words after the fourth are not read.
    void setValue(std::string_view text);
    // Top, left, blur and colour, the empty ones left out, joined with blanks.
    std::string getValue() const override;
    // False when a word was left out or put where CSS would not read it: the text said more, or
    // something else, than the effect holds.
    bool isExact() const override { return exact_; }
    // At least two of the three lengths are set; the colour does not count.
    bool isValid() const;

    // Each part as CSS text, or the empty text when it is not set.
    std::string getTop() const;
    std::string getLeft() const;
    std::string getBlur() const;
    std::string getColor() const;

private:
    void setTop(const Value& value) { top_.setValue(value); }
    void setLeft(const Value& value) { left_.setValue(value); }
    void setBlur(const Value& value) { blur_.setValue(value); }
    void setColor(const Value& value) { color_.setValue(value); }

    CssValue color_, top_, left_, blur_;
    bool exact_ = true;
};

} // namespace vellicor::values
