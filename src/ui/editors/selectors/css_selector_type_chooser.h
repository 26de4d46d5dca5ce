#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/kel_windows_contextual_menu_window.h"

namespace vellicor::editors {

// The small modal window in which the user picks the kind of statement to make from a pop-up of
// kind names. OK answers the shown kind; Cancel, Esc and the close box answer "".
class CssSelectorTypeChooser : public widgets::KelWindowsContextualMenuWindow {
public:
    CssSelectorTypeChooser();

    void setPrompt(std::string_view prompt);
    void setSelectorTypes(const std::vector<std::string>& kinds);
    // Runs the chooser with the kinds set before; the chosen kind, or "".
    std::string chooseAnotherSelector();
    // Runs it with every statement kind; the chosen kind, or "".
    std::string chooseSelector();

    // Opening and coming to the front, it tells the assistant.
    bool open() override;
    void hilite(bool active) override;
    bool keyDown(QKeyEvent& event) override;

private:
    std::string selectorType_;
};

} // namespace vellicor::editors
