#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The little of CSS's lexical rules that cutting and folding a style sheet's text needs: which
// pieces of the text are opaque (a quoted string, a comment, the inside of an unquoted url(...),
// an escaped character), so that a brace, a semicolon, an "@", a "/*" or a quote inside them
// starts or ends nothing. Offsets count bytes from 0.
namespace vellicor::document {

// The white space that separates statements: the program's white-space characters and form feed.
bool isCssWhitespace(unsigned char code);

// Where the opaque piece that starts at `at` ends (one past its last byte); `at` itself when no
// opaque piece starts there. A string ends after its closing quote, or just before an unescaped
// line end (as a browser ends it); a comment after its "*/"; an unquoted url(...) after its ")";
// an escape after the escaped character. A piece left open runs to the end of the text.
std::size_t opaqueEnd(std::string_view text, std::size_t at);

// The same for a quoted string starting at `at` (which must hold a quote).
std::size_t stringEnd(std::string_view text, std::size_t at);

// The end of the brace block whose "{" stands at `open`: one past its matching "}", nested blocks
// and opaque pieces skipped; std::string_view::npos when the block is never closed.
std::size_t blockEnd(std::string_view text, std::size_t open);

// Reading's white-space folding: every white-space character becomes a blank and every run of
// blanks one blank, as the program's reading has always done, except inside quoted strings, which
// stay as they are ('content: "a  b"' keeps its two blanks). The blank ending a hexadecimal escape
// is kept apart from the white space after it, and the line end that cuts off an unterminated
// string is kept, so that the folded text means what the file meant.
std::string collapseStyleSheetWhitespace(std::string_view text);

} // namespace vellicor::document
