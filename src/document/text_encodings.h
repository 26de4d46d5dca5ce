#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The encodings that browsers read style sheets and pages in, by the names and labels they know
// them by, and the characters of each one's bytes.
namespace vellicor::document {

enum class TextEncoding : std::uint8_t {
    utf8,
    // One byte a character: read and written character for character.
    ibm866,
    iso8859_2,
    iso8859_3,
    iso8859_4,
    iso8859_5,
    iso8859_6,
    iso8859_7,
    iso8859_8,
    iso8859_10,
    iso8859_13,
    iso8859_14,
    iso8859_15,
    iso8859_16,
    koi8r,
    koi8u,
    macintosh,
    windows874,
    windows1250,
    windows1251,
    windows1252,
    windows1253,
    windows1254,
    windows1255,
    windows1256,
    windows1257,
    windows1258,
    xMacCyrillic,
    // ISO-8859-8 by the name that says its text is in logical order: the same characters.
    iso8859_8i,
    // Several bytes a character: read and written through the C library's converters (see
    // multibyte_text.h).
    gbk,
    gb18030,
    big5,
    eucJp,
    iso2022Jp,
    shiftJis,
    eucKr,
    // Read as no text at all: the program does not read their characters, and keeps their bytes
    // as they stand (see readsCharacters()).
    replacement,
    xUserDefined,
};

// The encoding that a label names, as browsers take it: in any letter case, white space around it
// ignored ("Latin1" and " iso-8859-1 " name windows-1252). A label of UTF-16 names UTF-8, as it
// does to a browser that reads a style sheet or a page of bytes. std::nullopt for a label that
// browsers do not know, and so pass over.
std::optional<TextEncoding> encodingForLabel(std::string_view label);

// The encoding that a style sheet's @charset rule makes a browser read it in: a rule written
// exactly '@charset "NAME";' at the file's very first byte, within its first 1024 bytes, and
// naming an encoding that browsers know. std::nullopt for any other text, which browsers read
// as if it had no such rule.
std::optional<TextEncoding> charsetRuleEncoding(std::string_view css);
// The NAME of a rule so written, whether browsers know it or not; std::nullopt for any other text.
std::optional<std::string_view> charsetRuleLabel(std::string_view css);
// Whether the label names UTF-16, which a file of bytes is never written in: browsers take it as
// UTF-8 (see encodingForLabel()).
bool isUtf16Label(std::string_view label);

// The encoding's name, as messages give it: "UTF-8", "windows-1252", "ISO-8859-2", "Shift_JIS".
std::string_view encodingName(TextEncoding encoding);

// Whether the program reads the encoding's characters: all but replacement and x-user-defined. In
// those each byte from 0x80 up is held as a character that stands for it alone (the one
// x-user-defined gives it, U+F700 plus the byte) and written back as that byte; every other
// character is one that the file did not hold, and needs an escape.
bool readsCharacters(TextEncoding encoding);

// The character of a byte from 0x80 up in an encoding of one byte a character, or one the program
// does not read. A byte that the encoding gives no character is held as the one that stands for it
// alone, as in an encoding whose characters the program does not read.
char32_t characterOfByte(TextEncoding encoding, unsigned char byte);
// The byte of a character in such an encoding; std::nullopt when it has none.
std::optional<char> byteOfCharacter(TextEncoding encoding, char32_t code);
// Whether the character is the one that stands for a byte that the encoding of one byte a
// character gives none: a browser shows U+FFFD for that byte.
bool isUndefinedByte(TextEncoding encoding, char32_t code);

// The UTF-8 character at `at`: its code and its length, which is 0 when the bytes there are no
// well-formed character (an overlong form, a surrogate, a code past U+10FFFF, a sequence cut short).
struct Utf8Character {
    char32_t code;
    std::size_t length;
};
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// Where the next byte from 0x80 up stands at or after `at`, or the text's size.
std::size_t nextNonAscii(std::string_view text, std::size_t at);

} // namespace vellicor::document
