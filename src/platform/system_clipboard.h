#pragma once

#include <QByteArray>

#include "foundation/kel_clipboard.h"

namespace vellicor::platform {

// Whether the system's clipboard holds text, asked for the text's format only: the menus ask at
// every update, and the text may be larger than the memory left. A clipboard that cannot tell
// holds none.
bool systemClipboardHasText();

// The core's clipboard on the system's clipboard: text goes out as UTF-8 (Latin-1 when it is not
// valid UTF-8) and comes back as UTF-8.
class SystemClipboard : public foundation::KelClipboard {
public:
    std::optional<std::string> getText() const override;
    bool hasText() const override { return systemClipboardHasText(); }
    void putText(std::string_view text) override;
    // Puts a mark of the program's own on the clipboard, in a format that no other program reads,
    // which a copy of another program's replaces.
    void claim() override;
    // The mark stands, or the program owns what replaced it (a field's cut or copy).
    bool isClaimed() const override;

private:
    // Tells this claim from an earlier one, and from another copy of the program's.
    QByteArray mark_;
    unsigned long long claims_ = 0;
};

} // namespace vellicor::platform
