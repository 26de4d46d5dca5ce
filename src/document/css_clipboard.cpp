/*
 * Keeps cut or copied statements in memory and forwards text to the foundation clipboard, whose
 * claim decides whether a paste still takes those statements.
 */
#include "document/css_clipboard.h"

namespace vellicor::document {

void CssClipboard::putStatements(std::vector<statements::StatementPtr> statements, Source source)
{
    foundation::getClipboard().resume();
    // An empty list makes no claim, and pastesStatements() then answers false even if an earlier
    // claim still stands.
    if (!statements.empty())
        foundation::getClipboard().claim();
    statements_ = std::move(statements);
    source_ = std::move(source);
}

bool CssClipboard::pastesStatements() const { return !statements_.empty() && foundation::getClipboard().isClaimed(); }

std::optional<std::string> CssClipboard::getText() const { return foundation::getClipboard().getText(); }

bool CssClipboard::hasText() const { return foundation::getClipboard().hasText(); }

// Leaves statements_ untouched, so getStatements() still returns them afterwards.
void CssClipboard::putText(std::string_view text) { foundation::getClipboard().putText(text); }

CssClipboard& getCssClipboard()
{
    // Constructed on the first call.
    static CssClipboard clipboard;
    return clipboard;
}

} // namespace vellicor::document
