#pragma once

#include <QComboBox>
#include <QJsonObject>

#include "platform/window_builder.h"

namespace vellicor::views {

// The drop-down list of keywords and units in the property pages and their editors: whatever
// entries its data lists, it offers "inherit" first, so that every property chosen through it can
// be set to inherit. Its data lists the entries without "inherit"; a list that holds it already
// is kept as it is. A page makes its items afresh each time it opens, so the entry is added once.
class CssPopupMenu : public QComboBox, public platform::FinishingItem {
public:
    explicit CssPopupMenu(QWidget* parent) : QComboBox(parent) { }

    void finishItem(const QJsonObject& data) override;
};

} // namespace vellicor::views
