#include "foundation/kel_clipboard.h"

#include "foundation/installed_service.h"

namespace vellicor::foundation {

std::optional<std::string> KelClipboard::getText() const { return text_; }

bool KelClipboard::hasText() const { return text_ && !text_->empty(); }

void KelClipboard::putText(std::string_view text) { text_ = std::string(text); }

namespace {
InstalledService<KelClipboard> clipboardService;
}

KelClipboard& getClipboard() { return clipboardService.get(); }

void setClipboard(KelClipboard* clipboard) { clipboardService.install(clipboard); }

} // namespace vellicor::foundation
