#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
// Cut and copy take the system's clipboard for the statements, which stay the program's own, in a
// form no other program reads: paste takes them until another program puts something there, as on
// every desktop, and reads the system's text while no statements are held or once they gave way.
class CssClipboard {
public:
    using Source = StatementSource;

    // Resumes the text clipboard, then holds the statements in place of those held before, taking
    // the system's clipboard for them when there are any.
    void putStatements(std::vector<statements::StatementPtr> statements, Source source = {});
    const std::vector<statements::StatementPtr>& getStatements() const { return statements_; }
    const Source& getSource() const { return source_; }
    // Holds the statements again, as a cut or copy that failed leaves it, and the system's clipboard
    // as it stands.
    void setStatements(std::vector<statements::StatementPtr> statements, Source source)
    {
        statements_ = std::move(statements);
        source_ = std::move(source);
    }
    // Whether a paste takes the statements: some are held, and nothing was put on the system's
    // clipboard since they were, by another program.
    bool pastesStatements() const;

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
