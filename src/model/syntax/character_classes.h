#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The classes of bytes that CSS's lexical rules are written in, and the few rules built on them
// that every reader of style-sheet text needs: where an escape ends, what opens a string, a
// comment or a group. Whatever reads a selector, a value, a declaration block or a whole style
// sheet asks here, so that a blank, a name or an escape is the same thing to all of them. A byte
// of 0x80 or above is part of a non-ASCII character. Asked for nearly every byte of a style
// sheet, so the byte classes are answered from tables built at compile time.
namespace vellicor::syntax {

namespace detail {

constexpr std::array<bool, 256> byteTable(std::string_view bytes, bool nonAscii = false)
{
    std::array<bool, 256> table{};
    for (char c : bytes)
        table[static_cast<unsigned char>(c)] = true;
    for (std::size_t c = 0x80; c < table.size(); ++c)
        table[c] = nonAscii;
    return table;
}

inline constexpr auto whitespaceBytes = byteTable(" \t\n\r\f\x14");
inline constexpr auto lineEndBytes = byteTable("\n\r\f");
inline constexpr auto hexDigitBytes = byteTable("0123456789abcdefABCDEF");
inline constexpr auto nameBytes = byteTable("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_", true);

} // namespace detail

// CSS white space (blank, tab, line feed, carriage return, form feed), and the code 20 that the
// program's reading has always taken for a blank.
constexpr bool isWhitespace(unsigned char c) { return detail::whitespaceBytes[c]; }
constexpr bool isWhitespace(char c) { return isWhitespace(static_cast<unsigned char>(c)); }

// One past the white space that starts at `at`; `at` itself when none does.
constexpr std::size_t skipWhitespace(std::string_view text, std::size_t at)
{
    while (at < text.size() && isWhitespace(text[at]))
        ++at;
    return at;
}

// CSS newline (line feed, carriage return, form feed): it ends a string that no backslash
// escapes it in, and a backslash before it escapes nothing outside a string.
constexpr bool isLineEnd(char c) { return detail::lineEndBytes[static_cast<unsigned char>(c)]; }

// CSS hex digit: 0 to 9, a to f, A to F.
constexpr bool isHexDigit(char c) { return detail::hexDigitBytes[static_cast<unsigned char>(c)]; }

// CSS name code point: a letter, a digit, "-", "_" or any non-ASCII character.
constexpr bool isNameByte(unsigned char c) { return detail::nameBytes[c]; }
constexpr bool isNameByte(char c) { return isNameByte(static_cast<unsigned char>(c)); }

// One past the name code points that start at `at`, escapes not read (the keyword of
// '@font-face{'); `at` itself when none does.
constexpr std::size_t skipNameBytes(std::string_view text, std::size_t at)
{
    while (at < text.size() && isNameByte(text[at]))
        ++at;
    return at;
}

// CSS "starts a valid escape": a backslash that no line end follows.
constexpr bool startsEscape(std::string_view text, std::size_t at)
{
    return at < text.size() && text[at] == '\\' && !(at + 1 < text.size() && isLineEnd(text[at + 1]));
}

// CSS "consume a name": a name goes on at `at` with a name code point or a valid escape, so that
// '@media\,' is another @rule than @media.
constexpr bool continuesName(std::string_view text, std::size_t at)
{
    return at < text.size() && (isNameByte(text[at]) || startsEscape(text, at));
}

// CSS "consume an escaped code point": the escape that starts with the backslash at `at` ends after
// the escaped character, or after its code of up to six hex digits and the one white-space
// character that may end it ("\r\n" counting as one), so that '\31 0' is one name, "10". A
// backslash before a line end escapes nothing; one at the text's end ends it.
constexpr std::size_t escapeEnd(std::string_view text, std::size_t at)
{
    const std::size_t next = at + 1;
    if (next >= text.size() || isLineEnd(text[next]))
        return next;
    if (!isHexDigit(text[next]))
        return next + 1;
    std::size_t end = next;
    while (end < text.size() && end < next + 6 && isHexDigit(text[end]))
        ++end;
    if (end < text.size() && isWhitespace(text[end]))
        end += text.substr(end, 2) == "\r\n" ? 2 : 1;
    return end;
}

// CSS string token: a double or single quote opens a string that the same quote closes.
constexpr bool opensString(char c) { return c == '"' || c == '\''; }

// CSS comment: "/*" opens one, which the first "*/" after it closes.
constexpr bool opensComment(std::string_view text, std::size_t at)
{
    return at + 1 < text.size() && text[at] == '/' && text[at + 1] == '*';
}

// CSS simple block and function: "(", "[" and "{" open a group that its mirror closes. The
// closing bracket of a group, or 0 for a byte that opens none.
constexpr char closerOf(char c) { return c == '(' ? ')' : c == '[' ? ']' : c == '{' ? '}' : 0; }

} // namespace vellicor::syntax
