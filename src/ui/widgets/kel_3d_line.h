#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QWidget>

#include "ui/widgets/drawn_item.h"

namespace vellicor::widgets {

// An etched separator: a shadow line between its end points with a highlight line one pixel
// below it. The end points are in the view's coordinates ("endPoints": [[v, h], [v, h]]); they
// move with the item's frame as its edges follow the window. Without end points the line runs
// along the top of a frame wider than high, else down its left side. The mouse passes through it.
class Kel3DLine : public QWidget, public DrawnFrame {
public:
    Kel3DLine(const QJsonObject& data, QWidget* parent);

    // The end points for the item's present frame, as QPoint(h, v).
    QPoint getStart() const;
    QPoint getEnd() const;
    // In a laid-out view, the size of its frame in the data, so that the line has room.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    QRect drawnArea(const QRect& frame) const override;

private:
    QRect shownFrame() const;
    QPoint start(const QRect& frame) const;
    QPoint end(const QRect& frame) const;

    QRect designFrame_;
    bool hasEndPoints_ = false;
    QPoint start_;
    QPoint end_;
};

} // namespace vellicor::widgets
