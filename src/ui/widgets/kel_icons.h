#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <string_view>

class QPainter;

// The small icons of the bevel and select buttons, drawn for this program: "Question" (a blue
// disc with a white question mark: explain this property), "small_alert" (a yellow warning
// triangle), and the border-side glyphs "border_all", "border_top", "border_left",
// "border_bottom" and "border_right" (a dotted square and its cross, the chosen sides solid).
namespace vellicor::widgets {

constexpr int smallIconSize = 16;

// The icon of that name, 16 by 16 pixels; a null image for a name that is not one of them.
QImage ownIcon(std::string_view name);

// Draws the icon of that name centred in the rectangle (the program's own, else the platform's),
// its colours inverted when `inverted`, as a button shows it while pressed.
void drawIcon(QPainter& painter, std::string_view name, const QRect& rect, bool inverted);

// The picture item "Small Icon": one of these icons at their own size, the item's graphic
// ("icon" in its data), as the palettes show the question or the alert beside a property's name.
class SmallIcon : public QWidget {
public:
    explicit SmallIcon(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vellicor::widgets
