#include "ui/widgets/kel_3d_line.h"

#include <QJsonArray>
#include <QLayout>
#include <QPainter>

#include "platform/window_builder.h"
#include "ui/widgets/greyscale_drawing.h"

namespace vellicor::widgets {

namespace {

QPoint pointOf(const QJsonValue& value)
{
    const QJsonArray point = value.toArray();
    return QPoint(point.at(1).toInt(), point.at(0).toInt()); // data points are (v, h)
}

} // namespace

Kel3DLine::Kel3DLine(const QJsonObject& data, QWidget* parent) : QWidget(parent), designFrame_(platform::frameOf(data))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QJsonArray points = data.value("endPoints").toArray();
    if (points.size() == 2) {
        hasEndPoints_ = true;
        start_ = pointOf(points.at(0));
        end_ = pointOf(points.at(1));
    }
}

QSize Kel3DLine::sizeHint() const { return designFrame_.isValid() ? designFrame_.size() : QWidget::sizeHint(); }

QPoint Kel3DLine::start(const QRect& frame) const
{
    if (!hasEndPoints_)
        return frame.topLeft();
    return start_ + (frame.topLeft() - designFrame_.topLeft());
}

QPoint Kel3DLine::end(const QRect& frame) const
{
    if (!hasEndPoints_) {
        const Rectangle r = toRectangle(frame);
        return frame.width() >= frame.height() ? QPoint(r.right, r.top) : QPoint(r.left, r.bottom);
    }
    const Rectangle now = toRectangle(frame), design = toRectangle(designFrame_);
    return end_ + QPoint(now.right - design.right, now.bottom - design.bottom);
}

QRect Kel3DLine::shownFrame() const
{
    // A layout places the line where it likes: its frame in the data gives only its size then.
    const QLayout* layout = parentWidget() ? parentWidget()->layout() : nullptr;
    return layout && layout->indexOf(const_cast<Kel3DLine*>(this)) >= 0 ? geometry() : getFrame();
}

QPoint Kel3DLine::getStart() const { return start(shownFrame()); }

QPoint Kel3DLine::getEnd() const { return end(shownFrame()); }

QRect Kel3DLine::drawnArea(const QRect& frame) const
{
    const QPoint p = start(frame), q = end(frame);
    // Both strokes: the shadow on the points' rows and the highlight one row lower.
    return QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                 QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y()) + 1));
}

void Kel3DLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos());
    const QPoint p = getStart(), q = getEnd();
    setupLineColor(painter);
    strokeLine(painter, p, q);
    setupLineShadowColor(painter);
    strokeLine(painter, p + QPoint(0, 1), q + QPoint(0, 1));
}

} // namespace vellicor::widgets
