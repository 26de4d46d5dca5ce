#pragma once

#include <QComboBox>
#include <QJsonObject>
#include <string>
#include <string_view>

#include "platform/item.h"
#include "platform/window_builder.h"

namespace vellicor::views {

// The drop-down list of keywords and units in the property pages and their editors: whatever
// entries its data lists, it offers "inherit" first, so that every property chosen through it can
// be set to inherit. Its data lists the entries without "inherit"; a list that holds it already
// is kept as it is. A page makes its items afresh each time it opens, so the entry is added once.
//
// A value its list lacks (a CSS3 keyword, a keyword in capitals) is shown as written, as an entry
// of its own at the end of the list, until the next value is shown: the pop-up never shows the
// blank entry, or the last rule's value, for a value the rule has.
class CssPopupMenu : public QComboBox, public platform::FinishingItem, public platform::ValueItem {
public:
    explicit CssPopupMenu(QWidget* parent) : QComboBox(parent) { }

    void finishItem(const QJsonObject& data) override;
    std::string getItemValue() const override;
    void setItemValue(std::string_view text) override;
};

// Shows the text in a pop-up of a page: its entry, or an entry of its own at the end that stands
// for the text as written (taken away again by the next text shown). The empty text chooses the
// blank entry, where the list has one.
void showInPopup(QComboBox& popup, std::string_view text);

} // namespace vellicor::views
