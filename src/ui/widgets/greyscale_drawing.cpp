#include "ui/widgets/greyscale_drawing.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace vellicor::widgets {

namespace {

void setPen(QPainter& painter, QPalette::ColorRole role)
{
    painter.setPen(QPen(paletteOf(painter).color(role), 1, Qt::SolidLine));
}

void setBrush(QPainter& painter, QPalette::ColorRole role)
{
    painter.setBrush(QBrush(paletteOf(painter).color(role), Qt::SolidPattern));
}

void fillPixels(QPainter& painter, const Rectangle& area, const QColor& colour)
{
    if (area.bottom > area.top && area.right > area.left)
        painter.fillRect(toQRect(area), colour);
}

} // namespace

Rectangle toRectangle(const QRect& rect)
{
    return {rect.top(), rect.left(), rect.top() + rect.height(), rect.left() + rect.width()};
}

QRect toQRect(const Rectangle& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

Rectangle insetRect(const Rectangle& r, int dh, int dv)
{
    return {r.top + dv, r.left + dh, r.bottom - dv, r.right - dh};
}

const QPalette& paletteOf(const QPainter& painter)
{
    if (const auto* widget = dynamic_cast<const QWidget*>(painter.device()))
        return widget->palette();
    static QPalette application;
    application = QApplication::palette();
    return application;
}

// The scheme's 3D colours: the face is the buttons' colour, the shadow the darker edge, the
// highlight the light edge and the dark shadow the darkest, outermost edge.
void setupLineBackgroundColor(QPainter& painter) { setPen(painter, QPalette::Button); }
void setupLineColor(QPainter& painter) { setPen(painter, QPalette::Dark); }
void setupLineShadowColor(QPainter& painter) { setPen(painter, QPalette::Light); }
void setupLineDarkShadowColor(QPainter& painter) { setPen(painter, QPalette::Shadow); }
void setupRectangleBackgroundColor(QPainter& painter) { setBrush(painter, QPalette::Button); }
void setupRectangleColor(QPainter& painter) { setBrush(painter, QPalette::Dark); }
void setupRectangleDarkShadowColor(QPainter& painter) { setBrush(painter, QPalette::Shadow); }

void strokeLine(QPainter& painter, QPoint from, QPoint to)
{
    const QColor colour = painter.pen().color();
    if (from.y() == to.y()) {
        const int first = from.x() < to.x() ? from.x() : to.x() + 1;
        const int last = from.x() < to.x() ? to.x() - 1 : from.x();
        fillPixels(painter, {from.y(), first, from.y() + 1, last + 1}, colour);
        return;
    }
    if (from.x() == to.x()) {
        const int first = from.y() < to.y() ? from.y() : to.y() + 1;
        const int last = from.y() < to.y() ? to.y() - 1 : from.y();
        fillPixels(painter, {first, from.x(), last + 1, from.x() + 1}, colour);
        return;
    }
    // Any other slope: one pixel per step of the longer axis, the end point left out.
    const int dh = to.x() - from.x(), dv = to.y() - from.y();
    const int steps = std::max(std::abs(dh), std::abs(dv));
    for (int step = 0; step < steps; ++step) {
        const int h = from.x() + (dh * step + (dh >= 0 ? steps / 2 : -steps / 2)) / steps;
        const int v = from.y() + (dv * step + (dv >= 0 ? steps / 2 : -steps / 2)) / steps;
        fillPixels(painter, {v, h, v + 1, h + 1}, colour);
    }
}

void frameRect(QPainter& painter, const Rectangle& r)
{
    const QColor colour = painter.brush().color();
    fillPixels(painter, {r.top, r.left, r.top + 1, r.right}, colour);
    fillPixels(painter, {r.bottom - 1, r.left, r.bottom, r.right}, colour);
    fillPixels(painter, {r.top, r.left, r.bottom, r.left + 1}, colour);
    fillPixels(painter, {r.top, r.right - 1, r.bottom, r.right}, colour);
}

void fillRectangle(QPainter& painter, const Rectangle& r)
{
    fillPixels(painter, insetRect(r, 1, 1), painter.brush().color());
    const QBrush brush = painter.brush();
    painter.setBrush(painter.pen().color());
    frameRect(painter, r);
    painter.setBrush(brush);
}

void drawEngravedFrame(QPainter& painter, const Rectangle& frame)
{
    const auto [t, l, b, r] = frame;
    setupRectangleColor(painter);
    frameRect(painter, frame);
    setupLineShadowColor(painter);
    strokeLine(painter, {l + 1, t + 1}, {l + 1, b - 1});
    strokeLine(painter, {l, b}, {r + 1, b});
    strokeLine(painter, {l + 1, t + 1}, {r - 1, t + 1});
    strokeLine(painter, {r, t}, {r, b});
}

} // namespace vellicor::widgets
