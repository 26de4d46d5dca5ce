#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "model/values/css_standard_property.h"

namespace vellicor::values {

// "text-shadow": "none", "inherit", or shadow effects separated by commas. The value is a list of
// CssShadowEffect objects (and the keywords as texts); a piece that is neither becomes "none".
class CssTextShadowProperty final : public foundation::KelKind<CssTextShadowProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;

    // Splits the text at its commas (those outside strings and functions, so that an rgb() colour
    // stays whole) and converts each piece; an empty text stays empty.
    CssProperty& setValue(std::string_view valueText) override;
    // The pieces' texts joined with ", ".
    Value getStringValue() const override;
    // A valid shadow effect; otherwise the piece as the general conversion reads it.
    Value stringToUnit(std::string_view text) const override;
    // Also true for "none" or "inherit" beside other pieces, which CSS does not read.
    bool refusedSomething() const override;

    // Adds one effect after the others; "none", "inherit" or the empty text replace the whole
    // value instead, and any other text that is no effect makes it "none".
    void addValue(std::string_view effectText);
    // Replaces the piece at a 1-based position; a position with no piece changes nothing.
    void changeValue(std::string_view effectText, std::size_t index);
    // Removes the piece at a 1-based position; removing the last one leaves "none".
    void removeValue(std::size_t index);

protected:
    // Prints as getStringValue() gives the value.
    void appendValueText(std::string& out) const override;
};

} // namespace vellicor::values
