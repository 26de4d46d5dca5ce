#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kel_clipboard.h"
#include "model/statements/css_statement.h"

namespace vellicor::document {

// The application's clipboard as the statement list sees it: the statements last cut or copied,
// held as they are (the very objects, not copies), beside the text of the system's clipboard.
// Cut and copy never write to the system's clipboard; paste reads its text only while no
// statements are held.
class CssClipboard {
public:
    // Resumes the text clipboard, then holds the statements in place of those held before.
    void putStatements(std::vector<statements::StatementPtr> statements);
    const std::vector<statements::StatementPtr>& getStatements() const { return statements_; }

    // The installed text clipboard's: its text, and whether it holds text, asked without a copy.
    std::optional<std::string> getText() const;
    bool hasText() const;
    void putText(std::string_view text);

private:
    std::vector<statements::StatementPtr> statements_;
};

// The application's statement clipboard, the same object for the whole run.
CssClipboard& getCssClipboard();

} // namespace vellicor::document
