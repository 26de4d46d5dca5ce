#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_encodings.h"
#include "foundation/kel_clipboard.h"
#include "model/statements/css_statement.h"

namespace vellicor::document {

struct MultibyteForm;

// The sheet that statements were cut or copied from, and the form of its file, in which their
// bytes held as they came stand for what browsers read (withUndefinedBytesReplaced()): pasted
// into another sheet, or after the sheet's file changed its form, they are those characters.
struct StatementSource {
    const void* sheet = nullptr;
    TextEncoding encoding = TextEncoding::utf8;
    std::shared_ptr<const MultibyteForm> multibyte;
};

// The application's clipboard as the statement list sees it: the statements last cut or copied,
// held as they are (the very objects, not copies), beside the text of the system's clipboard.
// Cut and copy never write to the system's clipboard; paste reads its text only while no
// statements are held.
class CssClipboard {
public:
    using Source = StatementSource;

    // Resumes the text clipboard, then holds the statements in place of those held before.
    void putStatements(std::vector<statements::StatementPtr> statements, Source source = {});
    const std::vector<statements::StatementPtr>& getStatements() const { return statements_; }
    const Source& getSource() const { return source_; }

    // The installed text clipboard's: its text, and whether it holds text, asked without a copy.
    std::optional<std::string> getText() const;
    bool hasText() const;
    void putText(std::string_view text);

private:
    std::vector<statements::StatementPtr> statements_;
    Source source_;
};

// The application's statement clipboard, the same object for the whole run.
CssClipboard& getCssClipboard();

} // namespace vellicor::document
