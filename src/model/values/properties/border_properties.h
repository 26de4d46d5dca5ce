#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/values/css_standard_property.h"

// The border and outline properties: the shorthands of an edge ("border", "border-top" and its
// siblings, "outline"), which keep a width, a colour and a style apart, and the single-part
// properties (border-width, border-style, border-color, the four one-edge widths and the outline's
// three parts).
namespace vellicor::values {

// "border", "border-top", "border-right", "border-bottom", "border-left" and "outline". Each part
// is unset (the empty text) or holds one value its own holder admits; printing gives the set parts
// in the order width, colour, style.
//
// An edge stands either for its shorthand, which sets all three parts (those its text does not
// name take their initial values in a browser), or, when it was made from a one-edge width
// property ('border-top-width: 2px'), for that width alone: it then prints as the width property,
// since writing the shorthand would also reset the edge's style and colour.
class CssBorderEdgeProperty final : public foundation::KelKind<CssBorderEdgeProperty, CssStandardProperty> {
public:
    explicit CssBorderEdgeProperty(const PropertyClass& propertyClass);

    // Reads a shorthand text. Every word goes to one part by its kind: a colour to the colour; a
    // length, a number or "thin", "medium", "thick" to the width; every other word to the style.
    // The parts that no word reaches become unset, and the edge stands for its shorthand.
    CssProperty& setValue(std::string_view valueText) override;
    void appendValue(std::string& out) const override;
    // An edge that stands for its width prints as the width property.
    std::string getWrittenName() const override
    {
        return widthOnly_ ? CssProperty::getWrittenName() : CssStandardProperty::getWrittenName();
    }
    // The set parts' texts joined with blanks (the width alone for an edge that stands for it).
    Value getStringValue() const override;
    // Reads the value's text as setValue() does.
    void setConvertedValue(const Value& value) override;
    // True when the last setValue() met a word that its part refused, two words for one part, or
    // "inherit" beside other words.
    bool refusedSomething() const override;

    // A part's text, the empty text while the part is unset.
    std::string getWidthValue() const;
    std::string getStyleValue() const;
    std::string getColorValue() const;
    // Sets one part from a text, converted as a word of setValue() is; a value the part does not
    // admit, and the empty text, leave it unset. A style or a colour can only be written with the
    // shorthand, so setting one makes an edge that stood for its width alone a shorthand.
    void setWidth(std::string_view text);
    void setStyle(std::string_view text);
    void setColor(std::string_view text);

    // False for an edge that stands for its one-edge width property alone.
    bool isShorthand() const { return !widthOnly_; }

    // Brings in a later declaration of the same class as a browser applies it: a later shorthand
    // replaces all three parts, so what it leaves unset is unset here too; a later width alone
    // changes only the width, and an empty one changes nothing. Gives false, changing nothing,
    // when the two cannot be one declaration (an edge that holds "inherit" as well as a later
    // width, or a later width "inherit" on a shorthand): both must then stay, in their order.
    bool mergeFollowing(const CssBorderEdgeProperty& later);

private:
    friend class CssBorderEdgeWidthProperty;

    enum class Part { width, color, style };
    static Part partOf(const Value& word);
    CssValue& part(Part which);
    // Stores a converted word in its part; false when the part refused it.
    bool storePart(Part which, Value word);
    bool holdsInherit() const;
    // The texts of the width, the colour and the style, in the order they print.
    std::array<std::string, 3> partTexts() const;

    CssValue style_;
    CssValue color_;
    CssValue width_;
    bool widthOnly_ = false;
    bool refused_ = false;
};

// "border-top-width", "border-right-width", "border-bottom-width", "border-left-width".
class CssBorderEdgeWidthProperty final : public foundation::KelKind<CssBorderEdgeWidthProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    // One edge of the same side that holds this width and stands for this property alone.
    std::optional<std::vector<std::unique_ptr<CssProperty>>> expandProperties() const override;
};

// The single-part properties that the border and outline views write by their part's name. Each
// setter sets the whole value from a text, as setValue() does. One C++ class serves the border's
// and the outline's property of each part (the class names stay those of their rows).
class CssBorderColorProperty final : public foundation::KelKind<CssBorderColorProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    void setColor(std::string_view text) { setValue(text); }
};

class CssBorderStyleProperty final : public foundation::KelKind<CssBorderStyleProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    void setStyle(std::string_view text) { setValue(text); }
};

class CssBorderWidthProperty final : public foundation::KelKind<CssBorderWidthProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    void setWidth(std::string_view text) { setValue(text); }
};

} // namespace vellicor::values
