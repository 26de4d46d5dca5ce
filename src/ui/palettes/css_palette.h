#pragma once

#include <memory>
#include <string_view>

#include "ui/widgets/kel_windows_contextual_menu_window.h"

namespace vellicor::foundation {
class CssPreferences;
}

namespace vellicor::palettes {

// The program's preferences, which keep the palettes' places; none before the program has them.
std::shared_ptr<foundation::CssPreferences> getPreferences();

// A small floating window that stays above the style-sheet windows. It reopens where the user last
// put it: its place is kept under its window name in the preferences (and with them in the
// settings file) after every drag and every close, and applied when it opens for the first time.
// A kept place that lies on no screen now (the screens changed since) is forgotten, and one that
// would leave part of the palette off its screen is brought in.
class CssPalette : public widgets::KelWindowsContextualMenuWindow {
public:
    explicit CssPalette(std::string_view className);

    bool open() override;
    bool close() override;

protected:
    void moved() override;

private:
    void storeLocation() const;

    bool placed_ = false;
};

} // namespace vellicor::palettes
