#pragma once

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include "platform/window_builder.h"

// A push button and a label whose captions in the window data are message-catalogue keys: each
// shows the catalogue's text for its caption when it is made ("Other Selector..." shows the text
// named OtherSelector; "OK", which names no text, shows as it is).
namespace vellicor::widgets {

class KelSelfLoadingPushButton : public QPushButton, public platform::FinishingItem {
public:
    explicit KelSelfLoadingPushButton(QWidget* parent);
    void finishItem(const QJsonObject& data) override;
};

class KelSelfLoadingText : public QLabel, public platform::FinishingItem {
public:
    explicit KelSelfLoadingText(QWidget* parent);
    void finishItem(const QJsonObject& data) override;
};

} // namespace vellicor::widgets
