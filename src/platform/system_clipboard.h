#pragma once

#include "foundation/kel_clipboard.h"

namespace vellicor::platform {

// The core's clipboard on the system's clipboard: text goes out as UTF-8 (Latin-1 when it is not
// valid UTF-8) and comes back as UTF-8.
class SystemClipboard : public foundation::KelClipboard {
public:
    std::optional<std::string> getText() const override;
    void putText(std::string_view text) override;
};

} // namespace vellicor::platform
