#pragma once

#include <string>

#include "ui/views/base/css_property_editing_view.h"

// A page whose property the rule may keep as written: a value its class cannot hold whole (a
// shadow's CSS3 colour, a content keyword such as none) or a declaration with "!important". Such a
// page shows the value without its priority, and writes what the user made through writeValue(),
// which keeps the rest of what the declaration says.
namespace vellicor::views {

class CssKeptValueEditingView : public CssPropertyEditingView {
protected:
    using CssPropertyEditingView::CssPropertyEditingView;

    // The text becomes the value of the row's later property: with the declaration's priority when
    // it has one, and as written into a declaration the rule keeps as written when the class cannot
    // hold the text whole. The empty text takes the declaration out. False when the rule is
    // unchanged: the text is what it says already, or no declaration can hold it.
    bool writeValue(const PageTable::Row& row, const std::string& text);
};

} // namespace vellicor::views
