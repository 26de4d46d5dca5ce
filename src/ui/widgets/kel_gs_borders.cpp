#include "ui/widgets/kel_gs_borders.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "ui/widgets/drawn_item.h"

namespace vellicor::widgets {

Rectangle KelGsPrimaryBorder::borderFrame() const
{
    if (!owner_)
        return {};
    return insetRect(toRectangle(itemFrame(owner_)), -1, -1);
}

void KelGsPrimaryBorder::draw(QPainter& painter) const { drawEngravedFrame(painter, borderFrame()); }

void KelGsPrimaryBorder::drawOn(QPainter&) const { }

void KelGsPrimaryBorder::drawOff(QPainter&) const { }

void KelGsSecondaryBorder::draw(QPainter&) const { }

void KelGsBevelBorder::draw(QPainter& painter) const { drawOff(painter); }

void KelGsBevelBorder::drawOff(QPainter& painter) const
{
    // Shadow just outside the bottom and right edges, dark shadow one pixel further out, highlight
    // on the top and left edges and face just inside them.
    const Rectangle f = borderFrame();
    setupLineColor(painter);
    strokeLine(painter, {f.left + 2, f.bottom - 1}, {f.right, f.bottom - 1});
    strokeLine(painter, {f.right - 1, f.top + 2}, {f.right - 1, f.bottom});
    setupLineDarkShadowColor(painter);
    strokeLine(painter, {f.left + 1, f.bottom}, {f.right, f.bottom});
    strokeLine(painter, {f.right, f.top + 1}, {f.right, f.bottom + 1});
    setupLineShadowColor(painter);
    strokeLine(painter, {f.left + 1, f.top + 1}, {f.left + 1, f.bottom - 1});
    strokeLine(painter, {f.left + 1, f.top + 1}, {f.right - 1, f.top + 1});
    setupLineBackgroundColor(painter);
    strokeLine(painter, {f.left + 2, f.top + 2}, {f.left + 2, f.bottom - 1});
    strokeLine(painter, {f.left + 2, f.top + 2}, {f.right - 1, f.top + 2});
}

void KelGsBevelBorder::drawOn(QPainter& painter) const
{
    const auto [t, l, b, r] = borderFrame();
    setupRectangleColor(painter);
    frameRect(painter, {t + 2, l + 2, b, r});
    setupRectangleDarkShadowColor(painter);
    frameRect(painter, {t + 1, l + 1, b + 1, r + 1});
}

std::unique_ptr<KelGsPrimaryBorder> makeBorder(std::string_view className)
{
    if (className == "Kel GS Primary Border")
        return std::make_unique<KelGsPrimaryBorder>();
    if (className == "Kel GS Secondary Border")
        return std::make_unique<KelGsSecondaryBorder>();
    if (className == "Kel GS Small Bevel Border")
        return std::make_unique<KelGsSmallBevelBorder>();
    if (className == "Kel GS Box Border")
        return std::make_unique<KelGsBoxBorder>();
    if (className == "Kel GS Bevel Border")
        return std::make_unique<KelGsBevelBorder>();
    if (className == "Kel GS Select Border")
        return nullptr;
    throw std::runtime_error("the window data names the border class \"" + std::string(className) +
                             "\", which the program does not have");
}

ItemBorder::ItemBorder(QWidget* owner, std::unique_ptr<KelGsPrimaryBorder> border)
    : QWidget(owner->parentWidget()), owner_(owner), border_(std::move(border))
{
    border_->setOwner(owner);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    owner->installEventFilter(this);
    // The border goes with its item.
    connect(owner, &QObject::destroyed, this, [this] { deleteLater(); });
    follow();
}

void ItemBorder::follow()
{
    if (!owner_)
        return;
    // The frame's pixels run from the border frame's top-left corner to its bottom-right one.
    const Rectangle frame = border_->borderFrame();
    setGeometry(QRect(frame.left, frame.top, frame.right - frame.left + 1, frame.bottom - frame.top + 1));
    setVisible(!owner_->isHidden());
}

bool ItemBorder::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ItemBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos()); // the border draws in its view's coordinates
    border_->draw(painter);
}

void attachBorder(QWidget* item, std::string_view className)
{
    std::unique_ptr<KelGsPrimaryBorder> border = makeBorder(className);
    if (!border || !item->parentWidget())
        return;
    // The greyscale border stands in for the item's own frame.
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->setFrame(false);
    else if (auto* frame = qobject_cast<QFrame*>(item))
        frame->setFrameShape(QFrame::NoFrame);
    new ItemBorder(item, std::move(border));
}

} // namespace vellicor::widgets
