/*
 * Draws the toolbar icons and the product picture with QPainter from coordinates in code. An icon
 * is a GlyphEngine that holds only an index; whether Qt paints it directly or asks for a pixmap,
 * paint() maps the 16 by 16 glyph square onto the rectangle, picks the colours for the mode and
 * calls drawGlyph(). The product picture is painted in layers, back to front, into a new pixmap on
 * each call. Pixmaps get their device pixel ratio before a painter opens on them, so drawing stays
 * in logical units.
 */
#include "ui/shell/shell_pictures.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vellicor::shell {

namespace {

constexpr QSize productPictureSize(350, 162);

// Draws the glyph in a 16 by 16 square; `ink` is the line colour and `accent` the colour of what
// the command adds or changes.
void drawGlyph(QPainter& p, int index, const QColor& ink, const QColor& accent)
{
    const QPen pen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QColor paper = QColor(255, 255, 255);
    // A sheet with its top right corner folded by 3 units, outlined in the current pen. Its opaque
    // paper hides what lies beneath, and it leaves the brush empty, so a caller that fills a shape
    // next must set the brush again.
    auto page = [&](qreal x, qreal y, qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - 3, y);
        path.lineTo(x + w, y + 3);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        p.setBrush(paper);
        p.drawPath(path);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(x + w - 3, y), QPointF(x + w - 3, y + 3));
        p.drawLine(QPointF(x + w - 3, y + 3), QPointF(x + w, y + 3));
    };
    // The box gives both place and size: its height, cut to a whole number, is the font's pixel
    // size in glyph units, which paint() scales. The current pen gives the colour.
    auto letter = [&](const QString& text, const QRectF& box, bool bold, bool italic) {
        QFont font("Sans Serif");
        font.setPixelSize(static_cast<int>(box.height()));
        font.setBold(bold);
        font.setItalic(italic);
        p.setFont(font);
        p.drawText(box, Qt::AlignCenter, text);
    };
    auto lines = [&](qreal x, qreal y, qreal w, int count, qreal gap) {
        for (int i = 0; i < count; ++i)
            p.drawLine(QPointF(x, y + i * gap), QPointF(x + w, y + i * gap));
    };
    switch (index) {
    case 0: // New: a blank page with a star
        page(3.5, 1.5, 9, 13);
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(12, 9), QPointF(12, 15));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        break;
    case 1: // Open: a folder
        p.setBrush(QColor(240, 210, 120));
        p.drawPolygon(QPolygonF({{1.5, 4.5}, {6, 4.5}, {7.5, 6}, {13.5, 6}, {13.5, 13.5}, {1.5, 13.5}}));
        p.setBrush(QColor(250, 230, 160));
        p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 8.5}, {15.5, 8.5}, {13.5, 13.5}}));
        break;
    case 2: // Save: a disk
        p.setBrush(QColor(90, 120, 190));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 2.5, 7, 4));
        p.drawRect(QRectF(5.5, 9.5, 5, 4));
        break;
    case 3: // Print: a printer
        page(4.5, 1.5, 7, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 6.5, 13, 5));
        // Drawn last so that this sheet, from y = 10.5 to 14.5, covers the lower edge of the
        // printer's body, which ends at 11.5.
        page(4.5, 10.5, 7, 4);
        break;
    case 4: // Cut: scissors
        p.drawEllipse(QPointF(4.5, 12.5), 2, 2);
        p.drawEllipse(QPointF(11.5, 12.5), 2, 2);
        p.drawLine(QPointF(5.5, 10.5), QPointF(11, 1.5));
        p.drawLine(QPointF(10.5, 10.5), QPointF(5, 1.5));
        break;
    case 5: // Copy: two pages
        page(1.5, 1.5, 8, 10);
        page(6.5, 4.5, 8, 10);
        break;
    case 6: // Paste: a board with a page
        p.setBrush(QColor(200, 160, 110));
        p.drawRect(QRectF(2.5, 2.5, 9, 12));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(5, 1.5, 4, 2.5));
        page(7.5, 6.5, 7, 8);
        break;
    case 7: // Clear: a cross
        p.setPen(QPen(accent, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case 8: // Text Style: bold and italic letters
        letter("B", QRectF(0, 1, 9, 14), true, false);
        p.setPen(accent);
        letter("I", QRectF(8, 1, 8, 14), false, true);
        break;
    case 9: // Text Layout: aligned lines of text
        lines(2, 3.5, 12, 4, 3);
        p.setPen(accent);
        p.drawLine(QPointF(2, 1.5), QPointF(2, 14.5));
        break;
    case 10: // Background: a shaded square behind a letter
        p.setBrush(QColor(150, 190, 230));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        // Text is drawn with the pen, and under Qt::NoPen none would appear, so the ink returns
        // before the letter.
        p.setPen(ink);
        letter("a", QRectF(2, 1, 12, 13), true, false);
        break;
    case 11: // Border: a thick frame
        p.setPen(QPen(accent, 2.0));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        break;
    case 12: // Margin: a box inside a dashed outer edge
        p.setPen(QPen(ink, 1.0, Qt::DotLine));
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        p.setPen(ink);
        p.setBrush(QColor(150, 190, 230));
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
        break;
    case 13: // Padding: content inside a solid edge
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(ink, 1.0, Qt::DotLine));
        p.setBrush(QColor(150, 190, 230));
        p.drawRect(QRectF(5, 5, 6, 6));
        break;
    case 14: { // Undo: a curved arrow
        QPainterPath arc;
        arc.moveTo(13, 12);
        arc.cubicTo(13, 5, 6, 3, 3.5, 7.5);
        p.setPen(QPen(accent, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arc);
        // The brush is set only now: before drawPath() it would also have filled the area enclosed
        // by the open curve. The triangle covers the curve's end at (3.5, 7.5).
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({{1.5, 4}, {2.5, 9.5}, {7.5, 8}}));
        break;
    }
    case 16: // Size: a box with arrows across and down
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        p.setPen(accent);
        p.drawLine(QPointF(1, 1.5), QPointF(15, 1.5));
        p.drawLine(QPointF(14.5, 3), QPointF(14.5, 15));
        break;
    case 17: // Classification: a block and inline boxes
        p.setBrush(QColor(150, 190, 230));
        p.drawRect(QRectF(1.5, 1.5, 13, 5));
        p.setBrush(QColor(240, 210, 120));
        p.drawRect(QRectF(1.5, 9.5, 5, 5));
        p.drawRect(QRectF(8.5, 9.5, 6, 5));
        break;
    case 18: // Preview Now: an eye
        p.setBrush(paper);
        p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
        p.setBrush(accent);
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        break;
    case 19: // New Statement: braces with a plus
        letter("{}", QRectF(0, 0, 12, 14), true, false);
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(13, 9), QPointF(13, 15));
        p.drawLine(QPointF(10, 12), QPointF(16, 12));
        break;
    case 20: // Font: a large and a small letter
        letter("A", QRectF(0, 0, 11, 15), true, false);
        p.setPen(accent);
        letter("a", QRectF(9, 5, 7, 10), false, false);
        break;
    // Index 15 has no case and ends here like any number outside the list, which leaves the icon
    // transparent.
    default:
        break;
    }
}

// Paints a glyph at whatever size and scale Qt asks for: every pixmap is drawn afresh, never
// scaled from a smaller one.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(int index) : index_(index) { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The painter can belong to a caller that goes on using it, so the changes to transform,
        // opacity, pen and brush are undone at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moving comes before scaling because rect is in the painter's units: for a rect 32 wide
        // at x = 10 the scale is 2, and in the other order the glyph would land at x = 20. A rect
        // that is not square stretches the glyph.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        const bool disabled = mode == QIcon::Disabled;
        const QColor ink = disabled ? QColor(160, 160, 160) : QColor(40, 40, 40);
        const QColor accent = disabled ? QColor(175, 175, 175) : QColor(30, 110, 60);
        // Fills such as the folder's yellow do not come from ink or accent, so the greys alone
        // would leave them bright; the opacity fades them as well.
        if (disabled)
            painter->setOpacity(0.55);
        drawGlyph(*painter, index_, ink, accent);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // For size 16 by 16 and scale 2 the pixmap holds 32 by 32 pixels while the painter still
        // counts 16 by 16: paint() scales by 1 and the pixel ratio does the doubling.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's contents are undefined until filled, and the glyphs leave parts of the
        // square unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(index_); }

private:
    int index_;
};

} // namespace

QIcon toolbarGlyph(int index) { return QIcon(new GlyphEngine(index)); }

QPixmap productPicture(qreal devicePixelRatio)
{
    // QSize times a factor rounds to whole pixels: a ratio of 1.5 gives 525 by 243.
    QPixmap picture(productPictureSize * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(productPictureSize));

    QLinearGradient sky(whole.topLeft(), whole.bottomRight());
    sky.setColorAt(0, QColor(28, 72, 112));
    sky.setColorAt(1, QColor(36, 130, 110));
    p.fillRect(whole, sky);

    // Stacked boxes: a page laid out by a style sheet.
    const QColor boxes[] = {QColor(255, 255, 255, 60), QColor(255, 255, 255, 95), QColor(255, 255, 255, 140)};
    // Each box lies 12 right of and 14 below the one before, partly over it and less transparent.
    // The third spans x = 260 to 350, which is the picture's right edge.
    for (int i = 0; i < 3; ++i) {
        const QRectF box(236 + i * 12, 26 + i * 14, 90, 80);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.setBrush(boxes[i]);
        p.drawRoundedRect(box, 6, 6);
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(272, 72 + i * 10), QPointF(340 - i * 16, 72 + i * 10));

    QFont brace("Serif");
    brace.setPixelSize(120);
    p.setFont(brace);
    p.setPen(QColor(255, 255, 255, 45));
    // The box runs from y = -12 to 158, which centres the faint braces at y = 73. They come before
    // the name so that it lies on top.
    p.drawText(QRectF(0, -12, 200, 170), Qt::AlignCenter, "{ }");

    QFont name("Sans Serif");
    name.setPixelSize(44);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRectF(22, 40, 260, 56), Qt::AlignLeft | Qt::AlignVCenter, "Vellicor");
    QFont line("Sans Serif");
    line.setPixelSize(13);
    p.setFont(line);
    p.setPen(QColor(220, 240, 235));
    // The box ends at x = 229, short of the first stacked box at 236.
    p.drawText(QRectF(24, 98, 205, 22), Qt::AlignLeft | Qt::AlignVCenter, "Cascading Style Sheets editor");
    return picture;
}

} // namespace vellicor::shell
