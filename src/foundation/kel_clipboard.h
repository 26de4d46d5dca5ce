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
    // Sent when the program becomes the active one again: there is nothing to bring up to date.
    virtual void resume() { }

private:
    std::optional<std::string> text_;
};

KelClipboard& getClipboard();
// Installs the clipboard; nullptr brings back the core's own.
void setClipboard(KelClipboard* clipboard);

} // namespace vellicor::foundation
