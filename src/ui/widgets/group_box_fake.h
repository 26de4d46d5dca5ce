#pragma once

#include <QGroupBox>
#include <QJsonObject>

#include "ui/widgets/drawn_item.h"
#include "ui/widgets/greyscale_drawing.h"

namespace vellicor::widgets {

// A titled group frame drawn by hand in the greyscale look: an engraved frame whose top edge runs
// through the middle of the title's line, and the title over it, left-aligned. It only frames the
// items laid over it; the mouse passes through it.
class GroupBoxFake : public QGroupBox, public DrawnFrame {
public:
    GroupBoxFake(const QJsonObject& data, QWidget* parent);

    // The title's box and the frame's rectangle, in the view's coordinates.
    Rectangle getTextBox() const;
    Rectangle borderFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QRect drawnArea(const QRect& frame) const override;
};

} // namespace vellicor::widgets
