#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/syntax/character_classes.h"

// The little of CSS's lexical rules that cutting and folding a style sheet's text needs: which
// pieces of the text are opaque (a quoted string, a comment, the inside of an unquoted url(...),
// an escaped character), so that a brace, a semicolon, an "@", a "/*" or a quote inside them
// starts or ends nothing. Offsets count bytes from 0.
namespace vellicor::syntax {

// The text without the white space (isWhitespace()) at its ends; white space that a backslash
// escapes stays (endsWithEscapedWhitespace()).
std::string_view trimCssWhitespace(std::string_view text);

// Whether an opaque piece may start with this byte (a quote, "/", "\\", "u" or "U"): a scan
// asks opaqueEnd() only there.
constexpr bool mayStartOpaque(char c) { return c == '"' || c == '\'' || c == '/' || c == '\\' || c == 'u' || c == 'U'; }

// Where the opaque piece that starts at `at` ends (one past its last byte); `at` itself when no
// opaque piece starts there. A string ends after its closing quote, or just before an unescaped
// line end (as a browser ends it); a comment after its "*/"; an unquoted url(...) after its ")";
// an escape where escapeEnd() ends it. A piece left open runs to the end of the text.
std::size_t opaqueEnd(std::string_view text, std::size_t at);

// Where a piece of text ends (one past its last byte), and whether what closes it closed it
// rather than a line end or the end of the text.
struct Extent {
    std::size_t end;
    bool closed;
};

// A quoted string starting at `at` (which must hold a quote): its closing quote closes it; an
// unescaped line end, left out of it, or the end of the text ends it open. A backslash escapes a
// line end ("\r\n" counting as one) and so continues the string on the next line.
Extent stringExtent(std::string_view text, std::size_t at);
std::size_t stringEnd(std::string_view text, std::size_t at);

// Appends the character of that code in UTF-8; U+FFFD for 0, a surrogate or a code past U+10FFFF,
// which CSS reads an escape of them as.
void appendUtf8(std::string& out, unsigned long code);

// The CSS escape of a character: its code in hex and the one white-space character an escape may
// end with, so that whatever follows, a hex digit or white space of its own, stays apart from it.
std::string escapeOf(char32_t code);

// What the inside of a CSS string says, each escape read as CSS reads it: a code of up to six hex
// digits (with the white space that may end it) as its character in UTF-8, U+FFFD for 0, a
// surrogate or a code past U+10FFFF; a backslash before a line end as nothing, the string going on
// on the next line; any other escaped character as itself. A quote inside is a character like any
// other, so the inside of a single-quoted string reads as well.
std::string stringContentValue(std::string_view inside);

// The name that starts at `at` as CSS reads it ("consume a name": name code points and valid
// escapes, each escape undone), `at` moved past it; nothing when no name starts there. So
// 'page\:first' is the one name "page:first", no "page".
std::optional<std::string> readName(std::string_view text, std::size_t& at);

// The inside of a quoted CSS string, between its quotes (an unfinished string has only its opening
// one), escapes as written; a text that opens no string, whole.
std::string_view stringInside(std::string_view text);

// What a quoted CSS string says: stringContentValue() of its stringInside().
std::string stringValue(std::string_view text);

// A comment whose "/*" stands at `at`, through the first "*/" after it; left open, it runs to the
// end of the text.
Extent commentExtent(std::string_view text, std::size_t at);

// Whether the text ends with a backslash that escapes nothing yet (an odd run of them), which would
// escape whatever is printed after the text.
bool endsWithLoneBackslash(std::string_view text);

// Whether the text ends with a hexadecimal escape without the white-space character that may end
// it ('.a\31'): a blank printed after the text would be read as part of the escape.
bool endsWithOpenHexEscape(std::string_view text);

// Whether the text ends with a white-space character that a backslash escapes: a character of a
// name or string ('.a\<tab>'), or a line end inside a string, which goes on after it. Outside a
// string a backslash before a line end escapes nothing.
bool endsWithEscapedWhitespace(std::string_view text);

// Whether what is printed after the text must follow a line end: it ends inside a string that a
// line end cut off (endsInsideString()) or with a backslash that escapes nothing
// (endsWithLoneBackslash()), either of which would take in the next byte.
bool needsLineEndAfter(std::string_view text);

// An unquoted url(...) starting at `at`, through its ")": {at, false} when none starts there (a
// url whose argument is quoted is an ordinary function around a string; 'xurl(' is another
// function).
Extent unquotedUrlExtent(std::string_view text, std::size_t at);

// The bracketed group whose "(", "[" or "{" stands at `open`, through the bracket that matches
// it; nested groups and opaque pieces are skipped, and a closing bracket that matches no open
// group closes nothing. A group left open runs to the end of the text.
Extent groupExtent(std::string_view text, std::size_t open);

// Whether the text, read as it was typed, leaves open where it ends a quoted string, a comment, an
// unquoted url(...) or a group of "(", "[" or "{": its end, not its own closer, ends it (an escaped
// closer such as "\}" closes nothing). Printed, what it leaves open is closed at its end, which is
// not what was typed; in a file, it takes in what follows. A string that a line end cuts off ends
// there and leaves nothing open.
bool leavesOpen(std::string_view text);

// Whether the text ends inside a quoted string that nothing closed ('content: "abc'). In a file a
// line end closed it; what is printed after such a text has to follow a line end, or the string
// would take it in.
bool endsInsideString(std::string_view text);

// endsInsideString() of a text that grows at its end a piece at a time, looking only at what the
// growth may have changed. `settled` is where the look starts: 0 for a text not looked at before,
// or what the look at an earlier text that this one begins with left there. The look leaves there
// a place before which every byte reads the same whatever is added after the text (a string,
// comment or escape that ends near the end could still take in more), so that a text built of
// many pieces is looked at about once in all rather than once for every piece.
bool endsInsideStringFrom(std::string_view text, std::size_t& settled);

// The end of the brace block whose "{" stands at `open`: one past its matching "}", nested blocks
// and opaque pieces skipped; std::string_view::npos when the block is never closed.
std::size_t blockEnd(std::string_view text, std::size_t open);

// The first byte of `stops` at or after `from` that stands outside every opaque piece; npos when
// there is none.
std::size_t findOutsideOpaque(std::string_view text, std::size_t from, std::string_view stops);

// The first byte of `stops` at or after `from` that stands outside every opaque piece and outside
// every bracketed group ("(...)", "[...]", "{...}"); npos when there is none. An opening bracket
// that is itself one of the stops is found before it opens a group. A group left open runs to the
// end of the text; a closing bracket without its opening one closes nothing.
std::size_t findOutsideGroups(std::string_view text, std::size_t from, std::string_view stops);

// The pieces of `text` between the occurrences of `separator` that findOutsideGroups() finds, in
// order, empty pieces included; a text without such a separator is one piece. So
// 'a: url(x;y); b: "c;d"' cut at ";" gives two pieces.
std::vector<std::string_view> splitOutsideGroups(std::string_view text, char separator);

// Reading's white-space folding: every white-space character becomes a blank and every run of
// blanks one blank, as the program's reading has always done, except inside quoted strings, which
// stay as they are ('content: "a  b"' keeps its two blanks). The blank ending a hexadecimal escape
// is kept apart from the white space after it, and the line end that cuts off an unterminated
// string or follows a backslash is kept, so that the folded text means what the file meant. A
// string, comment, url or brace block that the end of the text leaves open is closed there, where
// a browser ends it, so that nothing printed after the text can fall inside it.
std::string collapseStyleSheetWhitespace(std::string_view text);
// The same, giving in `blocks` how many blocks the text opens (its "{" outside strings, comments,
// urls and escapes), which folding finds anyway: what reading a style sheet asks memory for.
std::string collapseStyleSheetWhitespace(std::string_view text, std::size_t& blocks);

} // namespace vellicor::syntax
