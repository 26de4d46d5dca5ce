#include "document/css_text_scanner.h"

#include <array>

#include "foundation/text_routines.h"

namespace vellicor::document {

namespace {

constexpr auto npos = std::string_view::npos;

bool isLineEnd(char c) { return c == '\n' || c == '\r' || c == '\f'; }

bool isNameByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c >= 0x80;
}

bool isHexDigit(char c) { return foundation::asciiIsHex(static_cast<unsigned char>(c)); }

// A table of the bytes at which a scan has to look closer: those that may start an opaque piece,
// and `more`. Every other byte is passed over at once.
constexpr std::array<bool, 256> opaqueStartsAnd(std::string_view more)
{
    std::array<bool, 256> stops{};
    for (std::size_t c = 0; c < stops.size(); ++c)
        stops[c] = mayStartOpaque(static_cast<char>(c));
    for (char c : more)
        stops[static_cast<unsigned char>(c)] = true;
    return stops;
}

constexpr auto opaqueStarts = opaqueStartsAnd("");
constexpr auto blockStops = opaqueStartsAnd("{}");
// Folding's: the opaque starts and the program's white space (foundation::whitespaceCharacters()).
constexpr auto foldStops = opaqueStartsAnd("\t\n\r\x14 {}");

// Whether `c` is one of the few bytes of `stops`: called for every byte a search passes, so it
// compares in place rather than call a search of its own.
bool isOneOf(char c, std::string_view stops)
{
    for (char stop : stops)
        if (c == stop)
            return true;
    return false;
}

// A quoted string starting at `at`: where it ends, and whether its closing quote ends it rather
// than a line end or the end of the text.
struct QuotedString {
    std::size_t end;
    bool closed;
};

QuotedString scanString(std::string_view text, std::size_t at)
{
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == quote)
            return {i + 1, true};
        if (c == '\\')
            ++i;  // an escaped quote or an escaped line end stays in the string
        else if (isLineEnd(c))
            return {i, false};
    }
    return {text.size(), false};
}

// An unquoted url(...) starting at `at`: one past its ")", or `at` when no such url starts there.
// A url whose argument is quoted is an ordinary function around a string, which the caller's scan
// meets next.
std::size_t unquotedUrlEnd(std::string_view text, std::size_t at)
{
    if (text.size() - at < 4 || !foundation::equalsIgnoringAsciiCase(text.substr(at, 4), "url("))
        return at;
    if (at > 0 && isNameByte(static_cast<unsigned char>(text[at - 1])))
        return at;  // another function whose name ends in "url"
    std::size_t i = at + 4;
    while (i < text.size() && isCssWhitespace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '"' || text[i] == '\''))
        return at;
    for (; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ')')
            return i + 1;
    }
    return text.size();
}

// Appends the line end at `at` ("\r\n" counting as one) to `out` as it stands; where it ends.
std::size_t appendLineEnd(std::string& out, std::string_view text, std::size_t at)
{
    if (at >= text.size() || !isLineEnd(text[at]))
        return at;
    const std::size_t length = text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    out.append(text.substr(at, length));
    return at + length;
}

// Whether the text ends with a backslash that escapes nothing yet: an odd run of them.
bool endsWithLoneBackslash(std::string_view text)
{
    std::size_t backslashes = 0;
    while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// Whether the last byte of the text is escaped by the backslashes before it.
bool closesWithEscapedByte(std::string_view text)
{
    return !text.empty() && endsWithLoneBackslash(text.substr(0, text.size() - 1));
}

// Closes the string that `out` ends inside with its quote, as a browser closes a string that the
// end of the file leaves open. A backslash before the end escapes nothing there and is dropped, or
// it would escape the quote.
void closeStringAtEnd(std::string& out, char quote)
{
    if (endsWithLoneBackslash(out))
        out.pop_back();
    out.push_back(quote);
}

// Appends `piece` to `out` with its white space folded; `blank` tells whether `out` ends with a
// blank that folding made, across calls.
void appendFolded(std::string& out, std::string_view piece, bool& blank)
{
    for (char c : piece) {
        if (foundation::isWhitespaceByte(static_cast<unsigned char>(c))) {
            if (!blank)
                out.push_back(' ');
            blank = true;
        } else {
            out.push_back(c);
            blank = false;
        }
    }
}

} // namespace

std::string_view trimCssWhitespace(std::string_view text)
{
    while (!text.empty() && isCssWhitespace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isCssWhitespace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::size_t stringEnd(std::string_view text, std::size_t at) { return scanString(text, at).end; }

bool endsInsideString(std::string_view text)
{
    // Asked of every declaration printed, nearly all without a quote: looking for one is cheap.
    if (text.find('"') == npos && text.find('\'') == npos)
        return false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\'') {
            const QuotedString string = scanString(text, i);
            if (!string.closed && string.end == text.size())
                return true;
            i = string.end;
        } else if (opaqueStarts[c]) {
            const auto end = opaqueEnd(text, i);
            i = end > i ? end : i + 1;
        } else {
            ++i;
        }
    }
    return false;
}

std::size_t escapeEnd(std::string_view text, std::size_t at)
{
    const std::size_t next = at + 1;
    if (next >= text.size() || isLineEnd(text[next]))
        return next;
    if (!isHexDigit(text[next]))
        return next + 1;
    std::size_t end = next;
    while (end < text.size() && end < next + 6 && isHexDigit(text[end]))
        ++end;
    if (end < text.size() && isCssWhitespace(static_cast<unsigned char>(text[end])))
        end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    return end;
}

std::size_t opaqueEnd(std::string_view text, std::size_t at)
{
    const char c = text[at];
    switch (c) {
    case '"':
    case '\'':
        return stringEnd(text, at);
    case '/': {
        if (at + 1 >= text.size() || text[at + 1] != '*')
            return at;
        const auto close = text.find("*/", at + 2);
        return close == npos ? text.size() : close + 2;
    }
    case '\\':
        if (at + 1 >= text.size())
            return text.size();
        return isLineEnd(text[at + 1]) ? at + 1 : at + 2;
    case 'u':
    case 'U':
        return unquotedUrlEnd(text, at);
    default:
        return at;
    }
}

std::size_t blockEnd(std::string_view text, std::size_t open)
{
    std::size_t depth = 0;
    std::size_t i = open;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!blockStops[c]) {
            ++i;
        } else if (c == '{') {
            ++depth;
            ++i;
        } else if (c == '}') {
            ++i;
            if (--depth == 0)
                return i;
        } else {
            const auto end = opaqueEnd(text, i);
            i = end > i ? end : i + 1;
        }
    }
    return npos;
}

std::size_t findOutsideOpaque(std::string_view text, std::size_t from, std::string_view stops)
{
    std::size_t i = from;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isOneOf(static_cast<char>(c), stops))
            return i;
        if (opaqueStarts[c]) {
            const auto end = opaqueEnd(text, i);
            i = end > i ? end : i + 1;
        } else {
            ++i;
        }
    }
    return npos;
}

std::size_t findOutsideGroups(std::string_view text, std::size_t from, std::string_view stops)
{
    std::string closers;  // the closing bracket of each open group, innermost last
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (closers.empty() && isOneOf(c, stops))
            return i;
        if (c == '(' || c == '[' || c == '{') {
            closers.push_back(c == '(' ? ')' : c == '[' ? ']' : '}');
            ++i;
        } else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
            ++i;
        } else if (opaqueStarts[static_cast<unsigned char>(c)]) {
            const auto end = opaqueEnd(text, i);
            i = end > i ? end : i + 1;
        } else {
            ++i;
        }
    }
    return npos;
}

std::vector<std::string_view> splitOutsideGroups(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    const std::string_view stops(&separator, 1);
    std::size_t start = 0;
    for (auto at = findOutsideGroups(text, 0, stops); at != npos; at = findOutsideGroups(text, start, stops)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string collapseStyleSheetWhitespace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    std::size_t openBlocks = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!foldStops[static_cast<unsigned char>(c)]) {
            std::size_t end = i + 1;
            while (end < text.size() && !foldStops[static_cast<unsigned char>(text[end])])
                ++end;
            out.append(text.substr(i, end - i));
            blank = false;
            i = end;
            continue;
        }
        if (foundation::isWhitespaceByte(static_cast<unsigned char>(c))) {
            if (!blank)
                out.push_back(' ');
            blank = true;
            ++i;
            continue;
        }
        blank = false;
        if (c == '{' || c == '}') {
            openBlocks = c == '{' ? openBlocks + 1 : openBlocks > 0 ? openBlocks - 1 : 0;
            out.push_back(c);
            ++i;
        } else if (c == '"' || c == '\'') {
            const QuotedString string = scanString(text, i);
            out.append(text.substr(i, string.end - i));
            i = string.end;
            // A line end cuts an unterminated string off; it must survive folding, or the string
            // would run on into the statements after it.
            if (!string.closed && i == text.size())
                closeStringAtEnd(out, c);
            else if (!string.closed)
                i = appendLineEnd(out, text, i);
        } else if (c == '\\') {
            const std::size_t end = escapeEnd(text, i);
            // A backslash before a line end escapes nothing; folded to a blank, the line end would
            // make it an escaped blank, a character of the name before it.
            if (end == i + 1) {
                out.push_back(c);
                i = appendLineEnd(out, text, end);
                continue;
            }
            std::string_view escape = text.substr(i, end - i);
            // The white space that ends a hexadecimal escape belongs to the escape: it stays a
            // blank of its own, apart from any white space that follows.
            const bool endsInWhitespace = escape.size() > 2 && isHexDigit(escape[1]) &&
                                          isCssWhitespace(static_cast<unsigned char>(escape.back()));
            if (endsInWhitespace)
                escape.remove_suffix(escape.ends_with("\r\n") ? 2 : 1);
            out.append(escape);
            if (endsInWhitespace)
                out.push_back(' ');
            i = end;
        } else {
            const auto end = opaqueEnd(text, i);
            if (end > i) {
                const std::string_view piece = text.substr(i, end - i);
                appendFolded(out, piece, blank);  // a comment or a url
                i = end;
                // A comment that the end leaves open ends there, as in a browser; closed, it
                // cannot take in what saving prints after it.
                if (i == text.size() && piece.starts_with("/*") && (piece.size() < 4 || !piece.ends_with("*/")))
                    out += "*/";
                // So does a url: its ")" counts unless a backslash escapes it.
                else if (i == text.size() && !piece.starts_with("/*") &&
                         (piece.back() != ')' || closesWithEscapedByte(piece)))
                    closeStringAtEnd(out, ')');
            } else {
                out.push_back(c);
                ++i;
            }
        }
    }
    // So does every block: a browser closes them all at the end of the file. A backslash before
    // the end would escape the first "}"; the line end that follows such a backslash keeps it apart.
    if (openBlocks > 0 && endsWithLoneBackslash(out))
        out.push_back('\n');
    out.append(openBlocks, '}');
    return out;
}

} // namespace vellicor::document
