#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/read_only_lines.h"
#include "ui/palettes/css_palette.h"

class QWidget;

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
    // position stay; the horizontal one goes back to the start. A text that would not fit in the
    // memory left is not shown: the palette says so instead, and the answer is false.
    bool setText(std::string_view text);
    // The same for the text that `version` names: the text the palette shows stays, and `text` is
    // not asked, when it is that version already. `text` gives nothing for a text that would not
    // fit in the memory left.
    void showTextVersion(std::uint64_t version, const std::function<std::optional<std::string>()>& text);
    // Shows the style sheet of that window under its name. The text is read only when the palette
    // showed another window's sheet, or none: the sheet's own changes come through setText.
    void followWindow(const platform::Window& window, std::string_view title,
                      const std::function<std::optional<std::string>()>& text);
    // Shows no style sheet: the palette's own title and no text.
    void showNoSheet();
    // Whether a palette can show the text in the memory left.
    static bool roomFor(std::string_view text);

private:
    // Says, in place of the text, that the text is too large to show in the memory left.
    void showTooLarge();

    // The text shown, given to the field a changed line at a time.
    std::optional<platform::ReadOnlyLines> lines_;
    // Whether the field shows a style sheet's text, not why it shows none.
    bool shown_ = false;
    // The version of the text shown; 0 when it came without one.
    std::uint64_t version_ = 0;
    std::string ownTitle_;
    // The window whose sheet the palette shows; it goes null when the window does, so a window
    // made later in the same place is never taken for it.
    QPointer<QWidget> following_;
};

} // namespace vellicor::palettes
