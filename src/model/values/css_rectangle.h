#pragma once

#include <string>
#include <string_view>

#include "model/values/css_value.h"
#include "model/values/value.h"

namespace vellicor::values {

// Base of the clip shapes.
class CssShape : public foundation::KelKind<CssShape, ValueObject> {
public:
    static const foundation::ClassInfo kClassInfo;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

// A clip rectangle, 'rect(top right bottom left)'. Each edge is "auto", a length or empty.
class CssRectangle final : public foundation::KelKind<CssRectangle, CssShape> {
public:
    static const foundation::ClassInfo kClassInfo;

    CssRectangle();

    // Reads the words between the brackets, blank-separated, as the edges in the order top,
    // right, bottom, left; an edge without a word is empty, words after the fourth are dropped.
    void setValue(std::string_view text);
    // "rect(...)" with the non-empty edges, or the empty text when every edge is empty. The
    // function name keeps the letter case it was written in.
    std::string getValue() const override;
    bool isExact() const override { return exact_; }

    // The edges as printed: "auto", a length's text or the empty text.
    Value getTop() const { return top_.getValue(); }
    Value getRight() const { return right_.getValue(); }
    Value getBottom() const { return bottom_.getValue(); }
    Value getLeft() const { return left_.getValue(); }
    void setTop(const Value& value) { top_.setValue(value); }
    void setRight(const Value& value) { right_.setValue(value); }
    void setBottom(const Value& value) { bottom_.setValue(value); }
    void setLeft(const Value& value) { left_.setValue(value); }

private:
    CssValue top_, left_, bottom_, right_;
    std::string function_ = "rect";
    bool exact_ = true;
};

} // namespace vellicor::values
