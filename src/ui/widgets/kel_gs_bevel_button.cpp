#include "ui/widgets/kel_gs_bevel_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/text_conversion.h"
#include "ui/widgets/greyscale_drawing.h"
#include "ui/widgets/kel_icons.h"

namespace vellicor::widgets {

namespace {

std::unique_ptr<KelGsPrimaryBorder> borderOf(const QJsonObject& data, const char* byDefault)
{
    const QJsonValue named = data.value("border");
    if (named.isNull())
        return nullptr;
    if (named.isUndefined())
        return byDefault ? makeBorder(byDefault) : nullptr;
    return makeBorder(platform::fromQString(named.toString()));
}

} // namespace

KelGsBevelButton::KelGsBevelButton(const QJsonObject& data, QWidget* parent)
    : QAbstractButton(parent),
      border_(
          borderOf(data, data.value("class").toString() == "Kel GS Select Button" ? "Kel GS Bevel Border" : nullptr)),
      actsOnRelease_(data.value("button").toBool(true)), transparent_(data.value("transparent").toBool(true))
{
    if (border_)
        border_->setOwner(this);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

KelGsBevelButton::~KelGsBevelButton() = default;

QRect KelGsBevelButton::getFrame() const
{
    const QRect frame = DrawnFrame::getFrame();
    return frame.isValid() ? frame : geometry();
}

QSize KelGsBevelButton::sizeHint() const { return {16, 16}; }

std::string KelGsBevelButton::getGraphic() const { return platform::fromQString(property("vellicorIcon").toString()); }

QRect KelGsBevelButton::drawnArea(const QRect& frame) const
{
    // Only a bevel border draws: its edge reaches one pixel above and left of the frame and two
    // below and right of it.
    if (dynamic_cast<const KelGsBevelBorder*>(border_.get()))
        return frame.adjusted(-1, -1, 2, 2);
    return frame;
}

bool KelGsBevelButton::hitButton(const QPoint& pos) const { return getFrame().contains(mapToParent(pos)); }

void KelGsBevelButton::mousePressEvent(QMouseEvent* event)
{
    if (actsOnRelease_ || event->button() != Qt::LeftButton || !hitButton(event->position().toPoint()))
        return QAbstractButton::mousePressEvent(event);
    event->accept();
    emit clicked(isChecked());
}

void KelGsBevelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos()); // drawing is in the view's coordinates
    drawButton(painter);
}

void KelGsBevelButton::drawBorder(QPainter& painter) const
{
    if (border_ && isInverted())
        border_->drawOn(painter);
}

void KelGsBevelButton::drawButton(QPainter& painter) const
{
    if (!transparent_)
        painter.fillRect(getFrame(), palette().color(QPalette::Window));
    drawBorder(painter);
    const std::string graphic = getGraphic();
    if (!graphic.empty())
        drawIcon(painter, graphic, getFrame(), isInverted());
}

KelGsSelectButton::KelGsSelectButton(const QJsonObject& data, QWidget* parent) : KelGsBevelButton(data, parent)
{
    setCheckable(true);
}

void KelGsSelectButton::nextCheckState() { }

QRect KelGsSelectButton::getGraphicRect() const
{
    return isInverted() || isSelected() ? getFrame().translated(1, 1) : getFrame();
}

void KelGsSelectButton::drawBorder(QPainter& painter) const
{
    const KelGsPrimaryBorder* border = getBorder();
    if (!border)
        return;
    if (isSelected() || isInverted())
        border->drawOn(painter);
    else
        border->drawOff(painter);
}

void KelGsSelectButton::drawButton(QPainter& painter) const
{
    setupLineBackgroundColor(painter);
    setupRectangleBackgroundColor(painter);
    fillRectangle(painter, insetRect(toRectangle(getFrame()), 1, 1));
    const std::string graphic = getGraphic();
    if (graphic.empty())
        return;
    drawBorder(painter);
    // The icon keeps clear of the edge: it is drawn inside the graphic's rectangle less two pixels.
    drawIcon(painter, graphic, getGraphicRect().adjusted(2, 2, -2, -2), isInverted());
}

} // namespace vellicor::widgets
