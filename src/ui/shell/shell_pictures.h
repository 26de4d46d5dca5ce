#pragma once

#include <QIcon>
#include <QPixmap>

// The shell's pictures, drawn rather than stored, so that they stay sharp at any scale: the
// toolbar's glyphs and the about box's product picture.
namespace vellicor::shell {

// The toolbar glyph at that index of the strip ("Zotoolbar"): 0 New, 1 Open, 2 Save, 3 Print,
// 4 Cut, 5 Copy, 6 Paste, 7 Clear, 8 Text Style, 9 Text Layout, 10 Background, 11 Border,
// 12 Margin, 13 Padding, 14 Undo, 16 Size, 17 Classification, 18 Preview Now, 19 New Statement,
// 20 Font. Other indices draw nothing.
QIcon toolbarGlyph(int index);

// The product picture "splash", 350 by 162 pixels, at the device pixel ratio given.
QPixmap productPicture(qreal devicePixelRatio);

} // namespace vellicor::shell
