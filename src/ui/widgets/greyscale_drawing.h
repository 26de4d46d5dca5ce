#pragma once

#include <QPoint>
#include <QRect>

class QPainter;
class QPalette;

// The greyscale look of the program's own widgets: pens and brushes in the four 3D colours of the
// user's colour scheme (face, shadow, highlight, dark shadow), and the few drawing steps that the
// borders and buttons are made of. Drawing counts pixels as the window data does: a rectangle
// (top, left, bottom, right) covers rows top to bottom - 1 and columns left to right - 1, and a
// line covers its start point and stops one pixel short of its end point. Points are QPoint(h, v).
namespace vellicor::widgets {

struct Rectangle {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Rectangle&) const = default;
};

Rectangle toRectangle(const QRect& rect);
QRect toQRect(const Rectangle& rectangle);
// Moves the sides in by dh and dv (out for negative amounts).
Rectangle insetRect(const Rectangle& rectangle, int dh, int dv);

// The colours of the scheme that the painter's widget shows (the application's when it paints
// elsewhere), read afresh at every drawing so that a change of scheme shows at the next one.
const QPalette& paletteOf(const QPainter& painter);

// Each sets the painter's pen (a solid line one pixel wide) or brush to one colour of the scheme.
void setupLineBackgroundColor(QPainter& painter); // face
void setupLineColor(QPainter& painter); // shadow
void setupLineShadowColor(QPainter& painter); // highlight
void setupLineDarkShadowColor(QPainter& painter); // dark shadow
void setupRectangleBackgroundColor(QPainter& painter);
void setupRectangleColor(QPainter& painter);
void setupRectangleDarkShadowColor(QPainter& painter);

// A line in the pen's colour from one point to the other, the end point left out.
void strokeLine(QPainter& painter, QPoint from, QPoint to);
// A one-pixel outline of the rectangle in the brush's colour.
void frameRect(QPainter& painter, const Rectangle& rectangle);
// The rectangle's outline in the pen's colour and its inside in the brush's.
void fillRectangle(QPainter& painter, const Rectangle& rectangle);

// The engraved frame of the etched borders drawn on a border frame: a shadow outline with a
// highlight line just inside its top and left sides and just outside its bottom and right sides.
void drawEngravedFrame(QPainter& painter, const Rectangle& frame);

} // namespace vellicor::widgets
