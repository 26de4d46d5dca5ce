#include "document/file_form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "document/html_routines.h"
#include "document/html_tags.h"
#include "document/style_sheet_header.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

constexpr auto npos = std::string_view::npos;

// The UTF-8 character at `at`: its code and its length, which is 0 when the bytes there are no
// well-formed character (an overlong form, a surrogate, a code past U+10FFFF, a sequence cut short).
struct Utf8Character {
    char32_t code;
    std::size_t length;
};

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return {first, 1};
    std::size_t length = 0;
    char32_t code = 0;
    // The second byte's range, narrower than 0x80 to 0xBF where it rules out the forms that are not
    // allowed.
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 0};
    }
    if (at + length > text.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

// Where the next byte from 0x80 up stands at or after `at`, or the text's size: most of a style
// sheet is ASCII, passed over thirty-two bytes at a time, then eight.
std::size_t nextNonAscii(std::string_view text, std::size_t at)
{
    constexpr std::uint64_t highBits = 0x8080808080808080;
    while (at + 32 <= text.size()) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, 32);
        if ((words[0] | words[1] | words[2] | words[3]) & highBits)
            break;
        at += 32;
    }
    while (at + 8 <= text.size()) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, 8);
        if (eight & highBits)
            break;
        at += 8;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

// The encoding that an HTML document's meta charset names, as a browser reads the page in it: a
// page said to be x-user-defined is read as windows-1252.
std::optional<TextEncoding> pageEncodingDeclared(std::string_view html)
{
    const auto declared = encodingForLabel(metaCharset(html));
    return declared == TextEncoding::xUserDefined ? TextEncoding::windows1252 : declared;
}

TextEncoding encodingOf(std::string_view bytes, bool html)
{
    // A byte order mark says UTF-8 to a browser, whatever the text declares or holds; so does a
    // declaration of UTF-8, which a byte that is no UTF-8 does not overrule.
    if (bytes.starts_with(byteOrderMark()))
        return TextEncoding::utf8;
    if (const auto declared = html ? pageEncodingDeclared(bytes) : charsetRuleEncoding(bytes))
        return *declared;
    return isUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows1252;
}

std::string_view firstLineEnd(std::string_view bytes)
{
    // Each byte looked for alone, which the library does many bytes at a time: a minified style
    // sheet may hold its first line end only at its end.
    const auto lf = bytes.find('\n');
    const auto cr = bytes.substr(0, lf).find('\r');
    if (cr == npos)
        return "\n";
    return cr + 1 == lf ? "\r\n" : "\r";
}

// Writes each line end of the text (CR LF, LF or a lone CR) as `lineEnd`, a CR or an LF, in the
// text's own room: saving passes every byte of a style sheet here. Only the other byte changes:
// beside its partner in CR LF it goes, and alone it becomes the line end; it is looked for alone,
// which the library does far faster than for either of two.
void toLineEnd(std::string& text, char lineEnd)
{
    const char other = lineEnd == '\n' ? '\r' : '\n';
    char* data = text.data();
    const std::size_t size = text.size();
    // What goes before `to` is written; from `from` on the text is as it was.
    std::size_t to = 0;
    std::size_t from = 0;
    for (const void* found; (found = std::memchr(data + from, other, size - from)) != nullptr;) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        const bool paired = other == '\r' ? at + 1 < size && data[at + 1] == '\n' : at > from && data[at - 1] == '\r';
        std::memmove(data + to, data + from, at - from);
        to += at - from;
        if (!paired)
            data[to++] = lineEnd;
        from = at + 1;
    }
    std::memmove(data + to, data + from, size - from);
    text.resize(to + size - from);
}

void appendEscape(std::string& out, char32_t code)
{
    static constexpr char hex[] = "0123456789abcdef";
    char digits[8];
    std::size_t count = 0;
    do {
        digits[count++] = hex[code & 0x0F];
        code >>= 4;
    } while (code);
    out += '\\';
    while (count)
        out += digits[--count];
    // The one white-space character an escape may end with: whatever follows, a hex digit or
    // white space of its own, stays apart from it.
    out += ' ';
}

// Appends the text of a comment, or what surrounds comments, in an encoding other than UTF-8.
// Outside comments a character the encoding lacks becomes an escape, and so does one that a
// backslash escapes already ('\→'); in a comment it makes the text unwritable.
bool appendEncoded(std::string& out, std::string_view text, TextEncoding encoding, bool comment, char32_t& unwritable)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t ascii = nextNonAscii(text, i);
        // A backslash just before the character escapes it.
        const bool escaped = !comment && ascii > i && ascii < text.size() && text[ascii - 1] == '\\' &&
                             syntax::endsWithLoneBackslash(text.substr(0, ascii));
        out.append(text.substr(i, ascii - i - (escaped ? 1 : 0)));
        if (ascii == text.size())
            break;
        const Utf8Character character = utf8CharacterAt(text, ascii);
        if (character.length == 0) {
            if (escaped)
                out += '\\';
            out += text[ascii];
            i = ascii + 1;
            continue;
        }
        if (const auto byte = byteOfCharacter(encoding, character.code)) {
            if (escaped)
                out += '\\';
            out += *byte;
        } else if (comment) {
            unwritable = character.code;
            return false;
        } else {
            appendEscape(out, character.code);
        }
        i = ascii + character.length;
    }
    return true;
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = nextNonAscii(bytes, 0); i < bytes.size(); i = nextNonAscii(bytes, i)) {
        const std::size_t length = utf8CharacterAt(bytes, i).length;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string_view metaCharset(std::string_view html)
{
    for (HtmlTokens tokens(html); tokens.next();) {
        const HtmlToken& tag = tokens.token();
        if (tag.kind != HtmlToken::Kind::StartTag || !tag.isNamed("meta"))
            continue;
        // A name that browsers do not know leaves them looking for another.
        if (const std::string_view charset = tag.attribute("charset"); !charset.empty()) {
            if (encodingForLabel(charset))
                return charset;
            continue;
        }
        if (!foundation::equalsIgnoringAsciiCase(tag.attribute("http-equiv"), "content-type"))
            continue;
        // "charset", "=" and the name, quoted or up to a blank or ";", as a browser takes it from
        // the content type.
        const std::string_view content = tag.attribute("content");
        const auto name = foundation::asciiLower(content).find("charset");
        std::size_t at = name == npos ? content.size() : syntax::skipWhitespace(content, name + 7);
        if (at >= content.size() || content[at] != '=')
            continue;
        at = syntax::skipWhitespace(content, at + 1);
        const bool quoted = at < content.size() && (content[at] == '"' || content[at] == '\'');
        const std::size_t end = quoted ? content.find(content[at], at + 1) : content.find_first_of(" \t\n\r\f;", at);
        const std::size_t start = quoted ? at + 1 : at;
        const std::string_view charset = content.substr(start, end == npos ? npos : end - start);
        if (encodingForLabel(charset))
            return charset;
    }
    return {};
}

FileForm readFileForm(std::string_view bytes)
{
    return {encodingOf(bytes, stringIsHtmlFile(bytes)), firstLineEnd(bytes)};
}

TextEncoding pageEncoding(std::string_view html) { return encodingOf(html, true); }

std::string decodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::utf8)
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    if (bytes.starts_with(byteOrderMark())) {
        text += byteOrderMark();
        bytes.remove_prefix(byteOrderMark().size());
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t ascii = nextNonAscii(bytes, i);
        text.append(bytes.substr(i, ascii - i));
        if (ascii == bytes.size())
            break;
        syntax::appendUtf8(text, characterOfByte(encoding, static_cast<unsigned char>(bytes[ascii])));
        i = ascii + 1;
    }
    return text;
}

std::optional<std::string> encodeStyleSheetText(std::string_view text, TextEncoding encoding, char32_t& unwritable)
{
    if (encoding == TextEncoding::utf8 || nextNonAscii(text, 0) == text.size())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    if (text.starts_with(byteOrderMark())) {
        out += byteOrderMark();
        text.remove_prefix(byteOrderMark().size());
    }
    // Mostly every character has its byte, and where they stand does not matter.
    const std::size_t marked = out.size();
    char32_t first = 0;
    if (appendEncoded(out, text, encoding, true, first))
        return out;
    out.resize(marked);
    // Only the comments need finding: strings, urls and escapes are passed over whole, so that a
    // "/*" inside them opens none.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (syntax::opensComment(text, i)) {
            const std::size_t end = syntax::commentExtent(text, i).end;
            if (!appendEncoded(out, text.substr(plain, i - plain), encoding, false, unwritable) ||
                !appendEncoded(out, text.substr(i, end - i), encoding, true, unwritable))
                return std::nullopt;
            i = plain = end;
        } else if (syntax::mayStartOpaque(text[i])) {
            i = std::max(syntax::opaqueEnd(text, i), i + 1);
        } else {
            ++i;
        }
    }
    if (!appendEncoded(out, text.substr(plain), encoding, false, unwritable))
        return std::nullopt;
    return out;
}

std::optional<std::string> fileText(const std::function<std::string()>& print, const FileForm& form,
                                    char32_t& unwritable)
{
    std::string text;
    if (form.lineEnd.size() == 1) {
        {
            const foundation::ReturnCharacterScope printedIn(form.lineEnd);
            text = print();
        }
        // A line end of the other byte, kept as it was read, is turned too, and beside a printed line
        // end it would make one line end with it where the print in CR LF holds two: the text is
        // then printed in CR LF and turned as a whole.
        if (text.find(form.lineEnd == "\n" ? '\r' : '\n') != npos) {
            text = std::string();
            text = print();
            toLineEnd(text, form.lineEnd.front());
        }
    } else {
        text = print();
    }
    if (form.encoding == TextEncoding::utf8)
        return text;
    return encodeStyleSheetText(text, form.encoding, unwritable);
}

std::string characterName(char32_t character)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string code;
    for (char32_t rest = character; rest != 0 || code.size() < 4; rest >>= 4)
        code.insert(code.begin(), hex[rest & 0x0F]);
    std::string name;
    syntax::appendUtf8(name, character);
    return name + " (U+" + code + ")";
}

std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    if (lineEnd.size() == 1) {
        out = text;
        toLineEnd(out, lineEnd.front());
        return out;
    }
    out.reserve(text.size() + text.size() / 32);
    std::size_t from = 0;
    for (auto at = text.find_first_of("\r\n"); at != npos; at = text.find_first_of("\r\n", from)) {
        out.append(text.substr(from, at - from));
        out += lineEnd;
        from = at + (text.substr(at, 2) == "\r\n" ? 2 : 1);
    }
    out.append(text.substr(from));
    return out;
}

} // namespace vellicor::document
