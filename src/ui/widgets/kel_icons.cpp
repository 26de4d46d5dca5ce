#include "ui/widgets/kel_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>
#include <string>

#include "platform/item.h"
#include "platform/window_builder.h"

namespace vellicor::widgets {

namespace {

// Lays pixels of one colour where the pattern has an 'x'.
template <std::size_t Rows>
void stamp(QImage& image, const std::array<const char*, Rows>& pattern, int top, QRgb colour)
{
    for (std::size_t row = 0; row < Rows; ++row)
        for (int column = 0; pattern[row][column] != '\0'; ++column)
            if (pattern[row][column] == 'x')
                image.setPixel(column, top + static_cast<int>(row), colour);
}

QImage blank()
{
    QImage image(smallIconSize, smallIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage question()
{
    QImage image = blank();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x1a, 0x3d, 0x8a), 1));
        painter.setBrush(QColor(0x2f, 0x64, 0xcc));
        painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    }
    static constexpr std::array<const char*, 10> mark{
        "......xxxx......", ".....xx..xx.....", ".........xx.....", "........xx......", ".......xx.......",
        ".......xx.......", "................", ".......xx.......", ".......xx.......", "................",
    };
    stamp(image, mark, 3, qRgb(0xff, 0xff, 0xff));
    return image;
}

QImage smallAlert()
{
    QImage image = blank();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        triangle.moveTo(8, 0.5);
        triangle.lineTo(15.5, 14.5);
        triangle.lineTo(0.5, 14.5);
        triangle.closeSubpath();
        painter.setPen(QPen(QColor(0x7a, 0x5a, 0x00), 1));
        painter.setBrush(QColor(0xf6, 0xc6, 0x1c));
        painter.drawPath(triangle);
    }
    static constexpr std::array<const char*, 9> bang{
        ".......xx.......", ".......xx.......", ".......xx.......", ".......xx.......", ".......xx.......",
        "................", ".......xx.......", ".......xx.......", "................",
    };
    stamp(image, bang, 4, qRgb(0x10, 0x10, 0x10));
    return image;
}

// A square of dotted lines with its centre cross, the sides named solid.
QImage borderSides(bool top, bool left, bool bottom, bool right)
{
    QImage image = blank();
    const QRgb dotted = qRgb(0x8c, 0x8c, 0x8c);
    const QRgb solid = qRgb(0x18, 0x18, 0x18);
    const int first = 2, last = 14, middle = 8;
    for (int i = first; i <= last; i += 2) {
        for (int line : {first, middle, last}) {
            image.setPixel(i, line, dotted);
            image.setPixel(line, i, dotted);
        }
    }
    for (int i = first; i <= last; ++i) {
        for (int depth = 0; depth < 2; ++depth) {
            if (top)
                image.setPixel(i, first + depth, solid);
            if (bottom)
                image.setPixel(i, last - depth, solid);
            if (left)
                image.setPixel(first + depth, i, solid);
            if (right)
                image.setPixel(last - depth, i, solid);
        }
    }
    return image;
}

const std::map<std::string, QImage, std::less<>>& icons()
{
    static const std::map<std::string, QImage, std::less<>> made{
        {"Question", question()},
        {"small_alert", smallAlert()},
        {"border_all", borderSides(true, true, true, true)},
        {"border_top", borderSides(true, false, false, false)},
        {"border_left", borderSides(false, true, false, false)},
        {"border_bottom", borderSides(false, false, true, false)},
        {"border_right", borderSides(false, false, false, true)},
    };
    return made;
}

} // namespace

QImage ownIcon(std::string_view name)
{
    const auto& all = icons();
    const auto found = all.find(name);
    return found == all.end() ? QImage() : found->second;
}

void drawIcon(QPainter& painter, std::string_view name, const QRect& rect, bool inverted)
{
    QImage image = ownIcon(name);
    if (image.isNull())
        image = platform::iconNamed(name).pixmap(QSize(smallIconSize, smallIconSize)).toImage();
    if (image.isNull())
        return;
    if (image.width() > rect.width() || image.height() > rect.height())
        image = image.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (inverted) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        image.invertPixels(QImage::InvertRgb);
    }
    const QPoint at(rect.left() + (rect.width() - image.width()) / 2,
                    rect.top() + (rect.height() - image.height()) / 2);
    painter.drawImage(at, image);
}

SmallIcon::SmallIcon(QWidget* parent) : QWidget(parent) { setFixedSize(smallIconSize, smallIconSize); }

void SmallIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawIcon(painter, platform::Item(this).getGraphic(), rect(), false);
}

} // namespace vellicor::widgets
