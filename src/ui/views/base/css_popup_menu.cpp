#include "ui/views/base/css_popup_menu.h"

#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

// Marks the entry that stands for a value as written.
constexpr int kAsWrittenRole = Qt::UserRole + 41;

} // namespace

void showInPopup(QComboBox& popup, std::string_view text)
{
    for (int index = popup.count() - 1; index >= 0; --index)
        if (popup.itemData(index, kAsWrittenRole).toBool())
            popup.removeItem(index);
    const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
    const QString wanted = platform::toQString(text.empty() ? std::string_view(" ") : text);
    int index = popup.findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // No value is no entry of its own.
    if (index < 0 && blank)
        return;
    if (index < 0) {
        popup.addItem(wanted);
        index = popup.count() - 1;
        popup.setItemData(index, true, kAsWrittenRole);
    }
    popup.setCurrentIndex(index);
}

void CssPopupMenu::finishItem(const QJsonObject&)
{
    // The entry the data chose stays chosen.
    if (findText("inherit", Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        insertItem(0, "inherit");
}

std::string CssPopupMenu::getItemValue() const { return platform::fromQString(currentText()); }

void CssPopupMenu::setItemValue(std::string_view text) { showInPopup(*this, text); }

} // namespace vellicor::views
