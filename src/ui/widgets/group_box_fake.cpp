#include "ui/widgets/group_box_fake.h"

#include <QPainter>

namespace vellicor::widgets {

GroupBoxFake::GroupBoxFake(const QJsonObject&, QWidget* parent) : QGroupBox(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Rectangle GroupBoxFake::getTextBox() const
{
    const Rectangle frame = toRectangle(getFrame());
    return {frame.top, frame.left + 6, frame.bottom, frame.right};
}

Rectangle GroupBoxFake::borderFrame() const
{
    const Rectangle frame = toRectangle(getFrame());
    return {frame.top + 9, frame.left, frame.bottom, frame.right - 1};
}

QRect GroupBoxFake::drawnArea(const QRect& frame) const
{
    return frame.adjusted(0, 0, 0, 1); // the highlight under the frame's bottom edge
}

void GroupBoxFake::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos());
    drawEngravedFrame(painter, borderFrame());
    const QString text = title();
    if (text.isEmpty())
        return;
    // One line inside the title's box less two pixels, on the view's background, so that the
    // frame's top edge stops at the title.
    const Rectangle box = insetRect(getTextBox(), 2, 2);
    const QFontMetrics metrics(font());
    const QRect area(box.left, box.top, std::min(metrics.horizontalAdvance(text), box.right - box.left),
                     std::min(metrics.height(), box.bottom - box.top));
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace vellicor::widgets
