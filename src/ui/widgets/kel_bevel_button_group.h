#pragma once

#include <QJsonObject>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/operations.h"
#include "platform/item.h"
#include "platform/views.h"
#include "platform/window_builder.h"

namespace vellicor::widgets {

// A radio set of select buttons (or radio buttons): its value is the name of the one button that
// is down. Its items' click behaviours tell it of a click with the operation "Update Value" sent
// to it by name ({"operation": "Update Value", "item": "Border Selector"}); a radio button in it
// does so by itself. When it opens, it re-applies its value, or, without one, makes the first
// button that is down, else its first button, the one. Item::getValue and setValue give and set
// its value.
class KelBevelButtonGroup : public platform::View,
                            public platform::FinishingItem,
                            public platform::ValueItem,
                            public foundation::OperationTarget {
public:
    KelBevelButtonGroup(const QJsonObject& data, QWidget* parent);

    const std::string& getValue() const { return value_; }
    // Puts every other item up and the item of that name down; a name that no item has leaves
    // them all up and is kept as the value.
    void setValue(std::string_view name);
    void updateValue(const platform::Item& button);
    bool isRadioSet() const { return true; }

    // Opens the group's items afresh and chooses its value; closing puts every button up, empties
    // the value and removes the items.
    void open();
    void close();

    void finishItem(const QJsonObject& data) override;
    std::string getItemValue() const override { return value_; }
    void setItemValue(std::string_view value) override;

private:
    std::vector<QWidget*> content() const;
    void chooseValue();

    std::string value_;
    bool opened_ = false;
};

} // namespace vellicor::widgets
