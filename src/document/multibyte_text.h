#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "document/text_encodings.h"

// The text of the encodings of several bytes a character (Shift_JIS, EUC-JP, ISO-2022-JP, GBK,
// gb18030, Big5, EUC-KR), read and written through the C library's converters.
//
// A browser decodes a file's bytes before it reads any CSS in them, so a byte that belongs to a
// character (the second byte of 表 in Shift_JIS is a backslash's, and in ISO-2022-JP every byte of a
// kanji is a printable ASCII byte) is never a backslash, a quote or a brace. The bytes are cut
// into characters as the Encoding Standard's decoders cut them. Each character whose bytes the
// converter gives back exactly, from the character it reads, is held as that character; any other
// is held as the bytes it stands for, which no CSS reads as syntax:
//  - a byte from 0x80 up as U+F700 plus the byte, as in the encodings the program does not read;
//  - a first byte with an ASCII byte after it as U+100000 plus the two bytes (U+10815C);
//  - in ISO-2022-JP, an escape sequence that switches the characters the bytes stand for as
//    U+10FF00 plus its last byte (plus 0x80 after "$"), and any other ASCII byte that a browser
//    reads as no character as U+F700 plus the byte.
// Saving writes each character in the encoding where the converter has it and reads it back as the
// same character, each held byte as it came, so that every byte of an unchanged file comes back.
namespace vellicor::document {

// Whether the encoding is one of those.
bool isMultibyte(TextEncoding encoding);

// The bytes as UTF-8 text, held as above. `bytesKept` tells whether some of them are held as
// bytes: then the text says less than a browser shows, and cannot be written in another encoding.
std::string decodeMultibyte(std::string_view bytes, TextEncoding encoding, bool& bytesKept);

// Writes UTF-8 text in an encoding: what it cannot write as it stands, its caller writes otherwise
// (an escape) or refuses.
class TextWriter {
public:
    virtual ~TextWriter() = default;
    // Appends the text from `at` on up to the first character that the encoding cannot write, or
    // the first byte that is no part of a UTF-8 character; returns where it stopped, the text's
    // size when it wrote it all.
    virtual std::size_t append(std::string& out, std::string_view text, std::size_t at) = 0;
    // ASCII that must read as ASCII where it goes: an escape.
    virtual void appendAscii(std::string& out, std::string_view ascii) = 0;
    // A byte that is no part of a UTF-8 character, which stays as it is.
    virtual void appendStray(std::string& out, char byte) = 0;
    // After the text's last character.
    virtual void finish(std::string& out) = 0;
};

// A writer in an encoding of several bytes a character, for a text that follows `before`, the
// bytes ahead of it in its file (a page's up to its STYLE element's content): ISO-2022-JP goes on
// in the characters they switch to.
std::unique_ptr<TextWriter> multibyteWriter(TextEncoding encoding, std::string_view before = {});

} // namespace vellicor::document
