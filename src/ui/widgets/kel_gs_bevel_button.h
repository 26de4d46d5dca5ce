#pragma once

#include <QAbstractButton>
#include <QJsonObject>
#include <memory>
#include <string>

#include "ui/widgets/drawn_item.h"
#include "ui/widgets/kel_gs_borders.h"

namespace vellicor::widgets {

// A small square picture button in the greyscale look: the information ("Question") and warning
// ("small_alert") buttons beside each property. At rest it shows only its icon; while pressed its
// icon is inverted and, when its border has a pressed look, its edge is sunken. Its click
// behaviour runs when the mouse is released over it, or at once on the press for a button whose
// data says "button": false. Data: "icon", "border" (a border class, none by default),
// "transparent" (false: the frame is first painted in the view's background).
class KelGsBevelButton : public QAbstractButton, public DrawnFrame {
public:
    KelGsBevelButton(const QJsonObject& data, QWidget* parent);
    ~KelGsBevelButton() override;

    const KelGsPrimaryBorder* getBorder() const { return border_.get(); }
    // Its frame in the view; where the view's layout put it when its data gives it no frame.
    QRect getFrame() const;
    // A layout gives it the size of its small icons.
    QSize sizeHint() const override;
    // The icon's name; empty for a button without a graphic.
    std::string getGraphic() const;
    // Shown pressed: from a press on the button until the mouse is released or leaves it.
    bool isInverted() const { return isDown(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    QRect drawnArea(const QRect& frame) const override;

    // The edge as the button's state shows it; for a bevel button only the pressed look.
    virtual void drawBorder(QPainter& painter) const;
    virtual void drawButton(QPainter& painter) const;

private:
    std::unique_ptr<KelGsPrimaryBorder> border_;
    bool actsOnRelease_ = true;
    bool transparent_ = true;
};

// A two-state bevel button, down (selected) or up: sunken while selected or pressed, raised
// otherwise, its icon one pixel down and right while sunken, on a face of the button colour. A
// click does not change its state: its click behaviour decides, usually by telling its group
// (KelBevelButtonGroup). Its value is its state (Item::isChecked, Item::setChecked). Its border
// is a Kel GS Bevel Border unless its data names another or null.
class KelGsSelectButton : public KelGsBevelButton {
public:
    KelGsSelectButton(const QJsonObject& data, QWidget* parent);

    bool isSelected() const { return isChecked(); }
    void setValue(bool selected) { setChecked(selected); }
    // Where the icon is drawn: the frame, or the frame one pixel down and right while sunken.
    QRect getGraphicRect() const;

protected:
    void nextCheckState() override;
    void drawBorder(QPainter& painter) const override;
    void drawButton(QPainter& painter) const override;
};

} // namespace vellicor::widgets
