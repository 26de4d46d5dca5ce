#pragma once

#include <string>
#include <string_view>

#include "platform/item.h"
#include "platform/text_field.h"

// The multi-line field of the string and counter editors: the user types a string's characters as
// they are, line breaks, quotes and backslashes included, and the field's value is the inside of a
// CSS string that says exactly that.
namespace vellicor::views {

class CssStringEditText : public platform::TextField, public platform::ValueItem {
public:
    explicit CssStringEditText(QWidget* parent);

    // The text typed, each line break a "\n".
    std::string plainText() const;
    // The inside of the double-quoted CSS string of the text typed (foundation::cssStringOf()).
    std::string getItemValue() const override;
    // Shows the inside of a CSS string as the characters it says, every escape read by CSS's rules.
    void setItemValue(std::string_view inside) override;

    // Room for three lines: a string is seldom longer, and the field scrolls.
    QSize sizeHint() const override;
};

} // namespace vellicor::views
