#pragma once

#include <string>
#include <string_view>

#include "ui/palettes/css_palette.h"

namespace vellicor::palettes {

// The palette "Text Palette": the whole text of a style sheet, read-only, beside its window.
class CssTextPalette : public CssPalette {
public:
    CssTextPalette();

    // The Windows menu's "Style Sheet Text" is checked exactly while a text palette is open.
    static void checkMenuItem(bool checked);
    // Closing it by its close box or by the menu unchecks the Windows menu's "Style Sheet Text".
    bool close() override;
    // Replaces the text, keeping the reader's place: the selection and the vertical scroll
    // position stay; the horizontal one goes back to the start.
    void setText(std::string_view text);

private:
    std::string text_;
    bool shown_ = false;
};

} // namespace vellicor::palettes
