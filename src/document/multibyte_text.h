#pragma once

#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/text_encodings.h"

// The text of the encodings of several bytes a character (Shift_JIS, EUC-JP, ISO-2022-JP, GBK,
// gb18030, Big5, EUC-KR), read and written as browsers read them: through the C library's
// converters, but for the few units of bytes that browsers read otherwise (see
// multibyte_differences.h).
//
// A browser decodes a file's bytes before it reads any CSS in them, so a byte that belongs to a
// character (the second byte of 表 in Shift_JIS is a backslash's, and in ISO-2022-JP every byte of a
// kanji is a printable ASCII byte) is never a backslash, a quote or a brace, and ISO-2022-JP's escape
// sequences, which only switch what the bytes after them stand for, are no part of the text at all.
// The bytes are cut into characters as the Encoding Standard's decoders cut them, and each
// character is held as itself, in whichever of its ways the file writes it. What a browser reads as
// no character (and shows as U+FFFD) is held as the bytes it stands for, which no CSS reads as
// syntax:
//  - a byte from 0x80 up as U+F700 plus the byte, as in the encodings the program does not read, and
//    so the digits of gb18030's four bytes that are no character, which a browser reads as one, and
//    of the first two or three of four where the file ends, which it reads as one too;
//  - a first byte with an ASCII byte after it as U+100000 plus the two bytes (U+10815C);
//  - in ISO-2022-JP, an escape sequence straight after another, which a browser reads as U+FFFD, as
//    U+10FF00 plus its last byte (plus 0x80 after "$"), and any other ASCII byte that a browser
//    reads as no character as U+F700 plus the byte.
// gb18030 and GBK, which have every character, have those of plane 16 as themselves (they hold no
// pair so), and those of U+F700 to U+F7FF too, but for one that stands for a byte of the same file.
// So is U+FEFF at the very start held as its bytes, where it would be taken for a byte order mark.
// Saving writes each character as the bytes a browser reads as it, those its file wrote it as where
// it wrote another than the program would, in the order the file wrote them, and each held byte as
// it came, so that every byte of an unchanged file comes back (the first bytes of four, cut short
// where the file ended, only where it ends with them again: elsewhere a browser would read the
// digit after the first again, and the first alone is the U+FFFD it read).
namespace vellicor::document {

// Whether the encoding is one of those.
bool isMultibyte(TextEncoding encoding);

// What reading a file found beside its text that writing the text back needs, to give every byte
// of the file back.
struct MultibyteForm {
    // The bytes that the file writes some characters as where the program writes others (NEC's
    // second code of ≒ in Shift_JIS, Big5's Hong Kong pair of 纇): written so again.
    std::unordered_map<char32_t, std::string> characterBytes;
    // The characters that the file writes in several ways (瀞 as Big5's 96ED and 96EE, ≒ as NEC's
    // and as JIS's): each way, and the runs of the times the character comes in one way, in the
    // order of the file (how many times, which way). Written back so in turn, a character that
    // comes after the last turn in the file's first way. Each also has its first way above.
    struct Turns {
        std::vector<std::string> ways;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
    };
    std::unordered_map<char32_t, Turns> turns;
    // In gb18030 and GBK, the characters of U+F700 to U+F7FF that the file holds as themselves.
    std::bitset<0x100> privateCharacters;
    // ISO-2022-JP whose escape sequences switch otherwise than the program writes them: the file's
    // bytes, which a text that reads as they read is saved as.
    std::string bytes;

    bool empty() const { return characterBytes.empty() && bytes.empty() && privateCharacters.none(); }
};

// The bytes as UTF-8 text, held as above; `form` takes what writing it back needs.
std::string decodeMultibyte(std::string_view bytes, TextEncoding encoding, MultibyteForm& form);

// Where a text and the text a browser reads differ: the bytes [heldBegin, heldEnd) of the one
// read as those [readBegin, readEnd) of the other. Between two, both hold the same.
struct ReadSpan {
    std::size_t heldBegin, heldEnd, readBegin, readEnd;
};

// The text with each byte held as it came (above) given as a browser reads it: its character, or
// U+FFFD for what a browser reads as no character. `form` is what reading the text's file found;
// `spans`, when given, takes where the texts differ, in order.
std::string multibyteAsRead(std::string_view text, TextEncoding encoding, const MultibyteForm* form = nullptr,
                            std::vector<ReadSpan>* spans = nullptr);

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
// in the characters they switch to. `form`, when given, is what reading the file found. `endsFile`
// says whether the file ends with the text, where bytes that a browser reads together only there
// are written back as they came.
std::unique_ptr<TextWriter> multibyteWriter(TextEncoding encoding, std::string_view before = {},
                                            const MultibyteForm* form = nullptr, bool endsFile = true);

} // namespace vellicor::document
