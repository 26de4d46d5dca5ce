#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

class QFontMetrics;
class QString;

namespace vellicor::platform {

// The message broken into lines of at most `width` pixels at its blanks; a word longer than a line
// (a long path) goes on lines of its own, broken after the last "/" that fits.
QString wrapMessage(const QString& text, const QFontMetrics& metrics, int width);

// A question window: pressing one of its buttons ("Make Choice") closes it and makes that
// button's name the answer; closing it otherwise, by its close box or the Escape key, answers
// "Cancel".
class VerifyWindow : public Window {
public:
    explicit VerifyWindow(std::string_view className);

    const std::string& getChoice() const { return choice_; }
    // Centres the window on the main window (on the screen without one), shows the prompt in the
    // item "Verify Text", runs the window modally until it closes and answers the choice. A
    // prompt longer than the text item holds makes the window taller, and buttons wider than
    // their row ("Buttons") make it wider, so that both show whole.
    virtual std::string verify(std::string_view prompt);

protected:
    bool keyDown(QKeyEvent& event) override;

private:
    void fitContent();
    void centreOnMainWindow();

    std::string choice_ = "Cancel";
};

} // namespace vellicor::platform
