/*
 * Keeps the clipboard in memory as either a text or a claim: putText() ends a claim and claim()
 * drops the text, so the two never hold together.
 */
#include "foundation/kel_clipboard.h"

#include "foundation/installed_service.h"

namespace vellicor::foundation {

std::optional<std::string> KelClipboard::getText() const { return text_; }

// An empty text counts as none here, although getText() still returns it.
bool KelClipboard::hasText() const { return text_ && !text_->empty(); }

void KelClipboard::putText(std::string_view text)
{
    text_ = std::string(text);
    claimed_ = false;
}

void KelClipboard::claim()
{
    text_.reset();
    claimed_ = true;
}

bool KelClipboard::isClaimed() const { return claimed_; }

namespace {
InstalledService<KelClipboard> clipboardService;
}

KelClipboard& getClipboard() { return clipboardService.get(); }

void setClipboard(KelClipboard* clipboard) { clipboardService.install(clipboard); }

} // namespace vellicor::foundation
