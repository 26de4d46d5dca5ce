#pragma once

#include <chrono>

#include "platform/window.h"

namespace vellicor::shell {

// The about box: the product picture, the version line, the maker's addresses and a panel that
// switches between the credits and the thanks. Captionless with a thin border, it stands over the
// main window. Shown cut below the address line, it is also the splash at start-up.
class CssAboutWindow : public platform::Window {
public:
    CssAboutWindow();

    // Runs the box modally, the visible palettes hidden meanwhile and shown again afterwards.
    void showModal();
    // Shows the box cut below "address", without its panel and buttons, for `duration`, then closes
    // it. Events are handled meanwhile: the program goes on while the splash stands.
    void splash(std::chrono::milliseconds duration);
    // Shows the thanks when the credits show, else the credits; the button "Toggle" always names
    // what its next click shows.
    void toggleCredits();

protected:
    // Enter presses the default button "OK"; Escape closes the box as "OK" does.
    bool keyDown(QKeyEvent& event) override;

private:
    void centreOverMainWindow();
};

} // namespace vellicor::shell
