#pragma once

#include <string>
#include <string_view>

#include "ui/palettes/css_palette.h"

namespace vellicor::platform {
class Window;
}

namespace vellicor::palettes {

// The name by which the program finds the assistant among the floating windows.
inline constexpr std::string_view assistantName = "Assistant";

// The palette "Assistant": a few sentences on what the user can do in the window in front. The
// windows tell it when they come to the front (showAssistantMessage), and it shows the text that
// belongs to the window's class. Its check box switches its opening at start off and on.
class CssAssistantWindow : public CssPalette {
public:
    CssAssistantWindow();

    // Opens the palette and ticks the check box when the assistant does not open at start.
    bool open() override;
    // Shows the text for the window, or for no window.
    void setAssistantMessage(const platform::Window* window);

private:
    // Shows the text of that name.
    void setAssistant(std::string_view persistentName);

    std::string shown_;
};

// The name of the text for the window: the first class in the assistant's order that the
// window's class is or descends from decides; a window of any other class, and no window, get
// "No Window Assistant Message".
std::string_view assistantMessageName(const platform::Window* window);

// Brings up the assistant, the open one when there is one, and shows the text for the front window.
void openAssistant();
// When the assistant is open, shows the text for the window (or for no window); otherwise nothing.
void showAssistantMessage(const platform::Window* window);

} // namespace vellicor::palettes
