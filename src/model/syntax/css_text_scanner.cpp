#include "model/syntax/css_text_scanner.h"

#include <array>
#include <cstring>
#include <string>

namespace vellicor::syntax {

namespace {

constexpr auto npos = std::string_view::npos;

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
// A group's: the opaque starts and every bracket, whether it opens a group or closes one.
constexpr auto groupStops = opaqueStartsAnd("()[]{}");
// Folding's: the opaque starts, white space and the braces, whose blocks it counts.
constexpr auto foldStops = opaqueStartsAnd("\t\n\r\f\x14 {}");

// The first byte at or after `i` that `stops` holds, or the text's size. The scans pass over most
// of a style sheet's bytes here, so four bytes are looked up at a time.
std::size_t nextStop(std::string_view text, std::size_t i, const std::array<bool, 256>& stops)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    while (i + 4 <= size && !(stops[bytes[i]] | stops[bytes[i + 1]] | stops[bytes[i + 2]] | stops[bytes[i + 3]]))
        i += 4;
    while (i < size && !stops[bytes[i]])
        ++i;
    return i;
}

// Where a scan goes on from the opaque start at `i`: past the piece, or to the next byte where
// none starts. Most "u"s of a style sheet start no url, which the byte three on tells without a
// call.
bool startsNoUrl(std::string_view text, std::size_t i)
{
    return (text[i] | 0x20) == 'u' && (text.size() - i < 4 || text[i + 3] != '(');
}

std::size_t pastOpaque(std::string_view text, std::size_t i)
{
    if (startsNoUrl(text, i))
        return i + 1;
    const auto end = opaqueEnd(text, i);
    return end > i ? end : i + 1;
}

// Whether `c` is one of the few bytes of `stops`: called for every byte a search passes, so it
// compares in place rather than call a search of its own.
bool isOneOf(char c, std::string_view stops)
{
    for (char stop : stops)
        if (c == stop)
            return true;
    return false;
}

// The writing end of folding: a buffer sized for the whole text before folding starts, written
// through a pointer, since folding appends nearly every byte of a style sheet one piece at a time.
// Folding never writes more than it has read, but for the closing quote, ")" or "*/" of what the
// end of the text leaves open: kSlack bytes beyond the text's size hold them.
class FoldedText {
public:
    static constexpr std::size_t kSlack = 4;

    // `out` has room for the text's size and kSlack bytes more; none of it need be set.
    FoldedText(char* out, std::size_t room) : out_(out), room_(room) { }

    std::size_t size() const { return size_; }
    void put(char c) { out_[size_++] = c; }
    void append(std::string_view piece)
    {
        // An empty view may have no bytes at all to copy from.
        if (piece.empty())
            return;
        std::memcpy(out_ + size_, piece.data(), piece.size());
        size_ += piece.size();
    }
    std::string_view written() const { return {out_, size_}; }

    // Appends text[from, to): the runs between blanks are mostly short, and where sixteen bytes
    // can be read and written they are copied at once rather than counted out by a call.
    void appendRun(std::string_view text, std::size_t from, std::size_t to)
    {
        constexpr std::size_t kShortRun = 16;
        if (to - from <= kShortRun && from + kShortRun <= text.size() && size_ + kShortRun <= room_) {
            std::memcpy(out_ + size_, text.data() + from, kShortRun);
            size_ += to - from;
            return;
        }
        append(text.substr(from, to - from));
    }

    // Appends `piece` with its white space folded; `blank` tells whether the text ends with a
    // blank that folding made, across calls.
    void appendFolded(std::string_view piece, bool& blank)
    {
        for (char c : piece) {
            if (isWhitespace(c)) {
                if (!blank)
                    put(' ');
                blank = true;
            } else {
                put(c);
                blank = false;
            }
        }
    }

    // Appends the line end that stands at `at`, if one does ("\r\n" as one), as it is; where it
    // ends.
    std::size_t appendLineEnd(std::string_view text, std::size_t at)
    {
        if (at >= text.size() || !isLineEnd(text[at]))
            return at;
        const std::size_t length = text.substr(at, 2) == "\r\n" ? 2 : 1;
        append(text.substr(at, length));
        return at + length;
    }

    // Closes the string or url that the text ends inside with `closer`, as a browser closes what
    // the end of the file leaves open. A backslash before the end escapes nothing there and is
    // dropped, or it would escape the closer.
    void closeAtEnd(char closer)
    {
        if (endsWithLoneBackslash(written()))
            --size_;
        put(closer);
    }

private:
    char* out_;
    std::size_t room_;
    std::size_t size_ = 0;
};

// The first byte at or after `from` that stands outside every opaque piece and `isStop` takes.
template <typename IsStop>
std::size_t findOutsideOpaqueWhere(std::string_view text, std::size_t from, IsStop isStop)
{
    std::size_t i = from;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isStop(static_cast<char>(c)))
            return i;
        if (opaqueStarts[c]) {
            i = pastOpaque(text, i);
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

// The tables of the stops that searches ask for most, across whole statements; other stops are
// looked for a byte at a time.
constexpr auto braceStops = opaqueStartsAnd("{");
constexpr auto semicolonStops = opaqueStartsAnd(";");
constexpr auto colonStops = opaqueStartsAnd(":");
constexpr auto braceOrSemicolonStops = opaqueStartsAnd("{;");
constexpr auto braceSemicolonOrCloseStops = opaqueStartsAnd("{;}");

const std::array<bool, 256>* stopTableFor(std::string_view stops)
{
    if (stops == "{")
        return &braceStops;
    if (stops == ";")
        return &semicolonStops;
    if (stops == ":")
        return &colonStops;
    if (stops == "{;")
        return &braceOrSemicolonStops;
    if (stops == "{}")
        return &blockStops;
    if (stops == "{;}")
        return &braceSemicolonOrCloseStops;
    return nullptr;
}

} // namespace

namespace {

// The white space at the end of a text that starts with no white space, where a backslash stands
// before it or a line end in it: kept apart from trimCssWhitespace(), which is asked of nearly
// every piece read and would otherwise pay for this one's registers on every call.
[[gnu::noinline]] std::string_view trimEndCarefully(std::string_view text)
{
    const std::size_t untrimmed = text.size();
    while (!text.empty() && isWhitespace(text.back()) && !endsWithEscapedWhitespace(text))
        text.remove_suffix(1);
    // Blanks before the line end that cuts off a string are in the string: trimmed, the string would
    // lose them. Asked only where blanks stand before a line end, as it takes a look from the start.
    if (text.size() < untrimmed) {
        const std::string_view full(text.data(), untrimmed);
        std::size_t end = text.size();
        while (end < full.size() && !isLineEnd(full[end]))
            ++end;
        if (end > text.size() && end < full.size() && endsInsideString(text))
            text = full.substr(0, end);
    }
    return text;
}

} // namespace

std::string_view trimCssWhitespace(std::string_view text)
{
    while (!text.empty() && isWhitespace(text.front()))
        text.remove_prefix(1);
    // Most ends are a blank or none: white space after no backslash and without a line end simply
    // goes.
    std::size_t kept = text.size();
    while (kept > 0 && isWhitespace(text[kept - 1]))
        --kept;
    if (kept == text.size())
        return text;
    if (text[kept - 1] != '\\') {
        bool lineEnd = false;
        for (std::size_t i = kept; i < text.size() && !lineEnd; ++i)
            lineEnd = isLineEnd(text[i]);
        if (!lineEnd)
            return text.substr(0, kept);
    }
    return trimEndCarefully(text);
}

Extent stringExtent(std::string_view text, std::size_t at)
{
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == quote)
            return {i + 1, true};
        if (c == '\\')
            i += text.substr(i + 1, 2) == "\r\n" ? 2 : 1; // an escaped quote or line end stays in the string
        else if (isLineEnd(c))
            return {i, false};
    }
    return {text.size(), false};
}

std::size_t stringEnd(std::string_view text, std::size_t at) { return stringExtent(text, at).end; }

namespace {

unsigned long hexValue(char c) { return static_cast<unsigned long>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); }

} // namespace

std::string escapeOf(char32_t code)
{
    static constexpr char hex[] = "0123456789abcdef";
    char digits[8];
    std::size_t count = 0;
    do {
        digits[count++] = hex[code & 0x0F];
        code >>= 4;
    } while (code);
    std::string escape = "\\";
    while (count)
        escape += digits[--count];
    escape += ' ';
    return escape;
}

void appendUtf8(std::string& out, unsigned long code)
{
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    const auto byte = [&out](unsigned long bits) { out.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

std::string stringContentValue(std::string_view inside)
{
    std::string value;
    value.reserve(inside.size());
    for (std::size_t i = 0; i < inside.size();) {
        if (inside[i] != '\\') {
            value.push_back(inside[i++]);
            continue;
        }
        const std::size_t next = i + 1;
        if (next == inside.size())
            break; // a backslash at the end escapes nothing
        if (isLineEnd(inside[next])) {
            i = next + (inside.substr(next, 2) == "\r\n" ? 2 : 1);
            continue;
        }
        const std::size_t end = escapeEnd(inside, i);
        if (!isHexDigit(inside[next])) {
            value.append(inside.substr(next, end - next));
        } else {
            unsigned long code = 0;
            for (std::size_t d = next; d < end && isHexDigit(inside[d]); ++d)
                code = code * 16 + hexValue(inside[d]);
            appendUtf8(value, code);
        }
        i = end;
    }
    return value;
}

std::optional<std::string> readName(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (continuesName(text, at))
        at = text[at] == '\\' ? escapeEnd(text, at) : at + 1;
    if (at == start)
        return std::nullopt;
    return stringContentValue(text.substr(start, at - start));
}

std::string_view stringInside(std::string_view text)
{
    if (text.empty() || !opensString(text.front()))
        return text;
    const Extent string = stringExtent(text, 0);
    return text.substr(1, (string.closed ? string.end - 1 : string.end) - 1);
}

std::string stringValue(std::string_view text) { return stringContentValue(stringInside(text)); }

Extent commentExtent(std::string_view text, std::size_t at)
{
    const auto close = text.find("*/", at + 2);
    return close == npos ? Extent{text.size(), false} : Extent{close + 2, true};
}

bool endsWithLoneBackslash(std::string_view text)
{
    std::size_t backslashes = 0;
    while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

bool endsWithOpenHexEscape(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < 6 && digits < text.size() && isHexDigit(text[text.size() - 1 - digits]))
        ++digits;
    return digits > 0 && endsWithLoneBackslash(text.substr(0, text.size() - digits));
}

Extent unquotedUrlExtent(std::string_view text, std::size_t at)
{
    // Asked at every "u" of a style sheet: most are no url, which the letters after it tell.
    const auto lower = [&](std::size_t i) { return static_cast<char>(text[i] | 0x20); };
    if (text.size() - at < 4 || text[at + 3] != '(' || lower(at) != 'u' || lower(at + 1) != 'r' || lower(at + 2) != 'l')
        return {at, false};
    // Another function whose name ends in "url", unless what ends in "-" is the HTML comment opener
    // '<!--', a token of its own that a url may follow straight away.
    const bool afterCommentOpener = at >= 4 && text.substr(at - 4, 4) == "<!--" &&
                                    !endsWithLoneBackslash(text.substr(0, at - 4));
    if (at > 0 && isNameByte(text[at - 1]) && !afterCommentOpener)
        return {at, false};
    std::size_t i = at + 4;
    while (i < text.size() && isWhitespace(text[i]))
        ++i;
    if (i < text.size() && opensString(text[i]))
        return {at, false};
    for (; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ')')
            return {i + 1, true};
    }
    return {text.size(), false};
}

Extent groupExtent(std::string_view text, std::size_t open)
{
    std::string closers(1, closerOf(text[open])); // the closing bracket of each open group, innermost last
    std::size_t i = open + 1;
    while ((i = nextStop(text, i, groupStops)) < text.size()) {
        const char c = text[i];
        if (const char closer = closerOf(c)) {
            closers.push_back(closer);
            ++i;
        } else if (c == closers.back()) {
            closers.pop_back();
            ++i;
            if (closers.empty())
                return {i, true};
        } else if (opaqueStarts[static_cast<unsigned char>(c)]) {
            i = pastOpaque(text, i);
        } else {
            ++i;
        }
    }
    return {text.size(), false};
}

bool leavesOpen(std::string_view text)
{
    for (std::size_t i = nextStop(text, 0, groupStops); i < text.size(); i = nextStop(text, i, groupStops)) {
        const char c = text[i];
        Extent piece{i + 1, true};
        if (closerOf(c))
            piece = groupExtent(text, i);
        else if (opensString(c))
            piece = stringExtent(text, i);
        else if (opensComment(text, i))
            piece = commentExtent(text, i);
        else if (const Extent url = unquotedUrlExtent(text, i); url.end > i)
            piece = url;
        else if (opaqueStarts[static_cast<unsigned char>(c)])
            piece.end = pastOpaque(text, i);
        if (!piece.closed && piece.end == text.size())
            return true;
        i = piece.end;
    }
    return false;
}

bool endsInsideString(std::string_view text)
{
    // Asked of every declaration printed, nearly all without a quote: looking for one is cheap.
    if (text.find('"') == npos && text.find('\'') == npos)
        return false;
    // Saving asks it of a whole last statement, which may be most of a style sheet: the bytes
    // between opaque starts are passed over a few at a time.
    for (std::size_t i = nextStop(text, 0, opaqueStarts); i < text.size(); i = nextStop(text, i, opaqueStarts)) {
        if (opensString(text[i])) {
            const Extent string = stringExtent(text, i);
            if (!string.closed && string.end == text.size())
                return true;
            i = string.end;
        } else {
            i = pastOpaque(text, i);
        }
    }
    return false;
}

bool endsInsideStringFrom(std::string_view text, std::size_t& settled)
{
    // A piece of the text reads no byte more than two past where it ends (a "u" starts no url when
    // the byte three on from it is no "("), and what it reads decides where it ends: a piece that
    // ends more than two bytes before the end of the text ends there in any longer text too. A
    // piece that reads further on must raise this.
    constexpr std::size_t kReadPast = 2;
    const std::size_t size = text.size();
    bool settling = true;
    for (std::size_t i = nextStop(text, settled, opaqueStarts); i < size; i = nextStop(text, i, opaqueStarts)) {
        bool insideString = false;
        if (opensString(text[i])) {
            const Extent string = stringExtent(text, i);
            insideString = !string.closed && string.end == size;
            i = string.end;
        } else {
            i = pastOpaque(text, i);
        }
        settling = settling && i + kReadPast < size;
        if (settling)
            settled = i;
        if (insideString)
            return true;
    }
    // The bytes after the last piece start none, whatever follows them.
    if (settling)
        settled = size;
    return false;
}

bool endsWithEscapedWhitespace(std::string_view text)
{
    if (text.empty() || !isWhitespace(text.back()))
        return false;
    const std::string_view before = text.substr(0, text.size() - 1);
    return endsWithLoneBackslash(before) && (!isLineEnd(text.back()) || endsInsideString(before));
}

bool needsLineEndAfter(std::string_view text) { return endsInsideString(text) || endsWithLoneBackslash(text); }

std::size_t opaqueEnd(std::string_view text, std::size_t at)
{
    const char c = text[at];
    switch (c) {
    case '"':
    case '\'':
        return stringEnd(text, at);
    case '/':
        return opensComment(text, at) ? commentExtent(text, at).end : at;
    case '\\':
        return escapeEnd(text, at);
    case 'u':
    case 'U':
        return unquotedUrlExtent(text, at).end;
    default:
        return at;
    }
}

std::size_t blockEnd(std::string_view text, std::size_t open)
{
    std::size_t depth = 0;
    std::size_t i = open;
    while ((i = nextStop(text, i, blockStops)) < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '{') {
            ++depth;
            ++i;
        } else if (c == '}') {
            ++i;
            if (--depth == 0)
                return i;
        } else {
            i = pastOpaque(text, i);
        }
    }
    return npos;
}

std::size_t findOutsideOpaque(std::string_view text, std::size_t from, std::string_view stops)
{
    // The bytes that are neither a stop nor the start of an opaque piece are passed over four at a
    // time where a table of the stops is at hand.
    if (const auto* table = stopTableFor(stops)) {
        std::size_t i = from;
        while ((i = nextStop(text, i, *table)) < text.size()) {
            if (isOneOf(text[i], stops))
                return i;
            i = pastOpaque(text, i);
        }
        return npos;
    }
    return findOutsideOpaqueWhere(text, from, [stops](char c) { return isOneOf(c, stops); });
}

std::size_t findOutsideGroups(std::string_view text, std::size_t from, std::string_view stops)
{
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (isOneOf(c, stops))
            return i;
        if (closerOf(c)) {
            const Extent group = groupExtent(text, i);
            if (!group.closed)
                return npos;
            i = group.end;
        } else if (opaqueStarts[static_cast<unsigned char>(c)]) {
            i = pastOpaque(text, i);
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

namespace {

// Folds `text` into `out`, counting the blocks that it opens and those it leaves open for the
// caller to close.
void foldInto(FoldedText& out, std::string_view text, std::size_t& blocks, std::size_t& openBlocks)
{
    bool blank = false;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        const char c = text[i];
        // Folding stops at every blank: only at a "u" is startsNoUrl() asked, here rather than in
        // a call at each stop.
        if (!foldStops[static_cast<unsigned char>(c)] || ((c | 0x20) == 'u' && startsNoUrl(text, i))) {
            // A "u" that starts no url is copied with the run it stands in.
            // So is a lone blank between two such bytes, which folding leaves as it is: the words
            // of a declaration ('color: red', 'margin: 0 auto') are copied as one run.
            std::size_t end = nextStop(text, i + 1, foldStops);
            for (; end < size; end = nextStop(text, end + 1, foldStops)) {
                const bool passed = (text[end] | 0x20) == 'u'
                                        ? startsNoUrl(text, end)
                                        : text[end] == ' ' && end + 1 < size &&
                                              !foldStops[static_cast<unsigned char>(text[end + 1])];
                if (!passed)
                    break;
            }
            out.appendRun(text, i, end);
            blank = false;
            i = end;
            continue;
        }
        if (isWhitespace(c)) {
            if (!blank)
                out.put(' ');
            blank = true;
            for (++i; i < size && isWhitespace(text[i]);)
                ++i;
            continue;
        }
        blank = false;
        if (c == '{' || c == '}') {
            blocks += c == '{' ? 1 : 0;
            openBlocks = c == '{' ? openBlocks + 1 : openBlocks > 0 ? openBlocks - 1 : 0;
            out.put(c);
            ++i;
        } else if (opensString(c)) {
            const Extent string = stringExtent(text, i);
            out.append(text.substr(i, string.end - i));
            // A line end cuts an unterminated string off; it must survive folding, or the string
            // would run on into the statements after it. The end of the text closes it with its
            // quote instead, as a browser does.
            if (!string.closed && string.end == size)
                out.closeAtEnd(c);
            i = string.closed ? string.end : out.appendLineEnd(text, string.end);
        } else if (c == '\\') {
            const std::size_t end = escapeEnd(text, i);
            std::string_view escape = text.substr(i, end - i);
            // The white space that ends a hexadecimal escape belongs to the escape: it stays a
            // blank of its own, apart from any white space that follows.
            const bool endsInWhitespace = escape.size() > 2 && isHexDigit(escape[1]) && isWhitespace(escape.back());
            if (endsInWhitespace)
                escape.remove_suffix(escape.ends_with("\r\n") ? 2 : 1);
            out.append(escape);
            if (endsInWhitespace)
                out.put(' ');
            // A backslash before a line end escapes nothing: folded into a blank, the line end
            // would become an escaped blank, part of a name.
            i = escape.size() == 1 ? out.appendLineEnd(text, end) : end;
        } else if (opensComment(text, i)) {
            const Extent comment = commentExtent(text, i);
            out.appendFolded(text.substr(i, comment.end - i), blank);
            i = comment.end;
            // A comment that the end leaves open ends there, as in a browser; closed, it cannot
            // take in what saving prints after it.
            if (!comment.closed)
                out.append("*/");
        } else if (const Extent url = unquotedUrlExtent(text, i); url.end > i) {
            out.appendFolded(text.substr(i, url.end - i), blank);
            i = url.end;
            if (!url.closed)
                out.closeAtEnd(')');
        } else {
            out.put(c);
            ++i;
        }
    }
}

} // namespace

std::string collapseStyleSheetWhitespace(std::string_view text)
{
    std::size_t blocks = 0;
    return collapseStyleSheetWhitespace(text, blocks);
}

std::string collapseStyleSheetWhitespace(std::string_view text, std::size_t& blocks)
{
    blocks = 0;
    std::string folded;
    // Every byte of the room is written before it is read: it is not cleared first, which would
    // cost a pass over a large file's worth of fresh memory.
    bool lineEndFirst = false;
    std::size_t openBlocks = 0;
    folded.resize_and_overwrite(text.size() + FoldedText::kSlack, [&](char* room, std::size_t roomSize) {
        FoldedText out(room, roomSize);
        foldInto(out, text, blocks, openBlocks);
        lineEndFirst = openBlocks > 0 && endsWithLoneBackslash(out.written());
        return out.size();
    });
    // Every block left open is closed, as a browser closes them all at the end of the file. A
    // backslash before the end would escape the first "}"; the line end after it keeps it apart.
    if (lineEndFirst)
        folded.push_back('\n');
    folded.append(openBlocks, '}');
    // A document keeps the folded text as long as it is open: room that folding freed, more than
    // an eighth of it, is given back.
    if (folded.capacity() - folded.size() > folded.capacity() / 8)
        folded.shrink_to_fit();
    return folded;
}

} // namespace vellicor::syntax
