#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellicor::foundation {

// The application's clipboard as the core uses it: text put and taken. The window layer installs
// the one on the system's clipboard; the core on its own keeps the text itself.
class KelClipboard {
public:
    virtual ~KelClipboard() = default;
    // The clipboard's text; nothing when it holds none.
    virtual std::optional<std::string> getText() const;
    // Whether the clipboard holds text, asked without taking a copy of it: a clipboard that cannot
    // tell holds none.
    virtual bool hasText() const;
    // Replaces the clipboard's contents with the text.
    virtual void putText(std::string_view text);
    // Takes the clipboard for what the program just cut or copied and keeps to itself, as a cut or
    // copy in any program takes it: what was there before is no longer offered.
    virtual void claim();
    // Whether the clipboard still holds what claim() put there: nobody else (another program, a
    // text put since) has put anything on it since.
    virtual bool isClaimed() const;
    // Sent when the program becomes the active one again: there is nothing to bring up to date.
    virtual void resume() { }

private:
    std::optional<std::string> text_;
    bool claimed_ = false;
};

KelClipboard& getClipboard();
// Installs the clipboard; nullptr brings back the core's own.
void setClipboard(KelClipboard* clipboard);

} // namespace vellicor::foundation
