#pragma once

#include <QJsonObject>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "foundation/operations.h"
#include "platform/item.h"
#include "platform/views.h"
#include "platform/window_builder.h"

// The value editor nested in a page or an editor: a number field ("Value"), a pop-up of units
// and keywords ("Unit") and, where negative values are allowed, a "Sign" pop-up (" ", " +", " -").
// Its value text is a number with its unit ("12px", "-5px", "50%"), a bare number (the unit entry
// "  "), a keyword standing alone ("inherit"), or " " for no value. In a property page, each change
// the user makes is reported to the page.
namespace vellicor::views {

// The number field of a value editor: digits and "." only, typed or pasted.
class CssIntegerEditText : public QLineEdit {
public:
    explicit CssIntegerEditText(QWidget* parent);
};

class CssValueEditingView : public platform::View,
                            public platform::ValueItem,
                            public platform::FinishingItem,
                            public foundation::OperationTarget {
public:
    CssValueEditingView(const QJsonObject& data, QWidget* parent);

    void finishItem(const QJsonObject& data) override;
    // The empty text clears: no sign, no number, the unit the data chose. Any other text that is
    // no number, percentage, length or unit entry changes nothing.
    void setItemValue(std::string_view text) override;
    std::string getItemValue() const override;

    // The Unit choice changed: the number is shown for a unit, hidden for a keyword.
    void changeValueType();

private:
    platform::Item item(std::string_view name) const;
    void showValue(bool shown);

    std::string emptyUnit_;
};

} // namespace vellicor::views
