#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string_view>

#include "ui/widgets/greyscale_drawing.h"

class QPainter;

// The etched borders of window items, drawn in the greyscale look around their owner. A border
// draws in its owner view's coordinates; an item of a built-in class gets its border drawn by an
// ItemBorder beside it, the library's buttons draw theirs themselves.
namespace vellicor::widgets {

class KelGsPrimaryBorder {
public:
    explicit KelGsPrimaryBorder(QWidget* owner = nullptr) : owner_(owner) { }
    virtual ~KelGsPrimaryBorder() = default;

    QWidget* getOwner() const { return owner_; }
    void setOwner(QWidget* owner) { owner_ = owner; }

    // The owner's frame outset by one pixel on every side; the empty rectangle without an owner.
    virtual Rectangle borderFrame() const;
    // The engraved frame on the border frame.
    virtual void draw(QPainter& painter) const;
    // The pressed (on) and released (off) looks of a button's border: nothing here.
    virtual void drawOn(QPainter& painter) const;
    virtual void drawOff(QPainter& painter) const;

private:
    QPointer<QWidget> owner_;
};

// Keeps its place, draws nothing: its item shows no frame.
class KelGsSecondaryBorder : public KelGsPrimaryBorder {
public:
    using KelGsPrimaryBorder::KelGsPrimaryBorder;
    void draw(QPainter& painter) const override;
};

// The border of the information and warning buttons, which never ask it to draw; its pressed and
// released looks are nothing.
class KelGsSmallBevelBorder : public KelGsPrimaryBorder {
public:
    using KelGsPrimaryBorder::KelGsPrimaryBorder;
};

class KelGsBoxBorder : public KelGsPrimaryBorder {
public:
    using KelGsPrimaryBorder::KelGsPrimaryBorder;
};

// The edge of a select button: raised (off, and its plain drawing) or sunken (on).
class KelGsBevelBorder : public KelGsPrimaryBorder {
public:
    using KelGsPrimaryBorder::KelGsPrimaryBorder;
    void draw(QPainter& painter) const override;
    void drawOn(QPainter& painter) const override;
    void drawOff(QPainter& painter) const override;
};

// The border of the class that window data names; none for the list boxes' and edit texts'
// selection frame ("Kel GS Select Border"), which is the item's own. Throws std::runtime_error for
// a name that is no border class of the program.
std::unique_ptr<KelGsPrimaryBorder> makeBorder(std::string_view className);

// Draws the border of an item of a built-in class, over the item and around it, and follows the
// item as it moves, changes size, hides and shows. The mouse passes through it.
class ItemBorder : public QWidget {
public:
    ItemBorder(QWidget* owner, std::unique_ptr<KelGsPrimaryBorder> border);
    const KelGsPrimaryBorder& getBorder() const { return *border_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> owner_;
    std::unique_ptr<KelGsPrimaryBorder> border_;
};

// Gives an item of a built-in class the border its data names ("border": "Kel GS Box Border").
void attachBorder(QWidget* item, std::string_view className);

} // namespace vellicor::widgets
