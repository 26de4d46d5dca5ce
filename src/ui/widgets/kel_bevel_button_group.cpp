#include "ui/widgets/kel_bevel_button_group.h"

#include <QRadioButton>

#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::widgets {

KelBevelButtonGroup::KelBevelButtonGroup(const QJsonObject& data, QWidget* parent)
    : View(data, parent), value_(platform::fromQString(data.value("value").toString()))
{
    addOperation("Update Value", [this](const foundation::OperationInputs& inputs) {
        if (!inputs.texts.empty())
            setValue(inputs.texts.front());
        else if (const platform::Sender* sender = platform::senderOf(inputs))
            updateValue(sender->item);
        return true;
    });
}

std::vector<QWidget*> KelBevelButtonGroup::content() const
{
    std::vector<QWidget*> items;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property("vellicorItem").toBool())
            items.push_back(child);
    return items;
}

void KelBevelButtonGroup::setValue(std::string_view name)
{
    value_ = name;
    QWidget* chosen = nullptr;
    for (QWidget* item : content()) {
        if (!chosen && platform::Item(item).getName() == name)
            chosen = item;
        else
            platform::Item(item).setChecked(false);
    }
    if (chosen)
        platform::Item(chosen).setChecked(true);
}

void KelBevelButtonGroup::updateValue(const platform::Item& button) { setValue(button.getName()); }

void KelBevelButtonGroup::setItemValue(std::string_view value)
{
    // Before the group has opened, its value waits for the opening to apply it.
    if (opened_)
        setValue(value);
    else
        value_ = value;
}

void KelBevelButtonGroup::chooseValue()
{
    std::string chosen = value_;
    if (chosen.empty()) {
        const std::vector<QWidget*> items = content();
        for (QWidget* item : items) {
            if (platform::Item(item).isChecked()) {
                chosen = platform::Item(item).getName();
                break;
            }
        }
        if (chosen.empty() && !items.empty())
            chosen = platform::Item(items.front()).getName();
    }
    setValue(chosen);
    opened_ = true;
}

void KelBevelButtonGroup::finishItem(const QJsonObject&)
{
    for (auto* radio : findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        connect(radio, &QRadioButton::clicked, this, [this, radio] { updateValue(platform::Item(radio)); });
    chooseValue();
}

void KelBevelButtonGroup::open()
{
    opened_ = false;
    openView();
    finishItem({});
}

void KelBevelButtonGroup::close()
{
    setValue("");
    opened_ = false;
    closeView();
}

} // namespace vellicor::widgets
