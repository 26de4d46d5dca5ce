#include "ui/views/base/css_url_editing_view.h"

#include "foundation/alerts.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_name_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

std::string addressOfUrl(std::string_view text)
{
    if (text.starts_with("url(")) {
        text.remove_prefix(4);
        if (text.ends_with(')'))
            text.remove_suffix(1);
    } else if (text.starts_with("url")) {
        return std::string(text);
    }
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return foundation::readCssString(text);
}

std::string urlOfAddress(std::string_view address)
{
    if (address.find_first_of(" \t\"'()\\") == std::string_view::npos)
        return "url(" + std::string(address) + ")";
    return "url(" + foundation::cssStringOf(address) + ")";
}

CssUrlEditingView::CssUrlEditingView(const QJsonObject& data, QWidget* parent) : View(data, parent)
{
    addOperation("Change URL Value", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        changeUrlValue(sender ? sender->item.getValue() : item("URL Value Chooser").getValue());
        return true;
    });
}

platform::Item CssUrlEditingView::item(std::string_view name) const
{
    const QString wanted = platform::toQString(name);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName() == wanted)
            return platform::Item(child);
    return {};
}

void CssUrlEditingView::showUrl(bool shown)
{
    for (const char* name : {"url label", "URL Value"}) {
        item(name).setVisible(shown);
        item(name).setActive(shown);
    }
    if (shown)
        item("URL Value Chooser").setValue("url");
}

void CssUrlEditingView::setItemValue(std::string_view text)
{
    if (text == " ") {
        showUrl(true);
        item("URL Value").setValue("");
    } else if (text.starts_with("url")) {
        item("URL Value").setValue(addressOfUrl(text));
        showUrl(true);
    } else {
        showUrl(false);
        item("URL Value Chooser").setValue(text);
    }
}

std::string CssUrlEditingView::getItemValue() const
{
    const std::string chosen = item("URL Value Chooser").getValue();
    if (chosen == "url") {
        const std::string address = item("URL Value").getValue();
        return address.empty() ? " " : urlOfAddress(address);
    }
    return chosen == " " ? "" : chosen;
}

void CssUrlEditingView::changeUrlValue(const std::string& entry)
{
    if (entry == "locate")
        locate();
    const bool wanted = entry == "locate" || entry == "url";
    showUrl(wanted);
    if (QWidget* field = item("URL Value").widget(); wanted && field)
        field->setFocus();
}

void CssUrlEditingView::locate()
{
    if (!styleSheetPath_) {
        foundation::showAnAlert(foundation::getMessage("Cant Locate Image File"),
                                foundation::getMessage("Cant Locate Image File Title"), 1);
        return;
    }
    foundation::FileDialogsPort* dialogs = foundation::getFileDialogsPort();
    if (!dialogs)
        return;
    const auto chosen = dialogs->chooseFileToOpen(
        {{"GIF Files", "*.GIF"}, {"JPEG Files", "*.JPG"}, {"PNG Files", "*.PNG"}, {"All Files", "*.*"}});
    if (chosen)
        item("URL Value").setValue(foundation::getRelativePath(*styleSheetPath_, *chosen));
}

} // namespace vellicor::views
