/*
 * Resolves a font name and size to a QFont in pixels.
 */
#include "platform/fonts.h"

#include <cstdlib>

#include "platform/text_conversion.h"

namespace vellicor::platform {

QFont itemFont(std::string_view name, int size)
{
    QString family = toQString(name);
    if (family == "Application Font")
        family = "Sans Serif";
    else if (family == "System Font")
        family = "Sans";
    QFont font(family);
    // Steers Qt's substitute when the family is not installed.
    font.setStyleHint(QFont::SansSerif);
    // Qt rejects pixel sizes of zero or less, so -13 becomes 13.
    font.setPixelSize(size == 0 ? 11 : std::abs(size));
    return font;
}

} // namespace vellicor::platform
