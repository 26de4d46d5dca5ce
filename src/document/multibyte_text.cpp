#include "document/multibyte_text.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

// Where the bytes held as they came stand (see multibyte_text.h).
constexpr char32_t kKeptByte = 0xF700;
constexpr char32_t kKeptPair = 0x100000;
constexpr char32_t kKeptEscape = 0x10FF00;

constexpr unsigned char kEsc = 0x1B;

bool isKept(char32_t code) { return (code >= kKeptByte && code <= kKeptByte + 0xFF) || code >= kKeptPair; }

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

bool within(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// One of the C library's converters. It converts a text whole or not at all: a character that the
// other side lacks fails, rather than being dropped or guessed at.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) { }
    ~Converter()
    {
        if (usable())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the text converted from the converter's first state, back in that state at its end;
    // false, appending nothing, when some of it cannot be converted.
    bool convert(std::string_view in, std::string& out)
    {
        if (!usable())
            return false;
        const std::size_t start = out.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* from = const_cast<char*>(in.data());
        std::size_t fromLeft = in.size();
        // Converted a piece at a time into this room, which a character's few bytes fit.
        char room[4096];
        for (bool ending = false;;) {
            char* to = room;
            std::size_t toLeft = sizeof room;
            const std::size_t result = ending ? iconv(handle_, nullptr, nullptr, &to, &toLeft)
                                              : iconv(handle_, &from, &fromLeft, &to, &toLeft);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(room, static_cast<std::size_t>(to - room));
            if (error == E2BIG)
                continue;
            if (error != 0) {
                out.resize(start);
                return false;
            }
            if (ending)
                return true;
            ending = true;
        }
    }

private:
    bool usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    iconv_t handle_;
};

// The converter whose characters are the ones browsers read each encoding's bytes as, for all but a
// few: Windows' Shift_JIS, whose 0x5C and 0x7E are a backslash and a tilde, as they are to a
// browser; Big5 with the Hong Kong characters that browsers read; GBK and EUC-KR as Windows has
// them.
const char* converterName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::shiftJis:
        return "CP932";
    case TextEncoding::eucJp:
        return "EUC-JP";
    case TextEncoding::iso2022Jp:
        return "ISO-2022-JP";
    case TextEncoding::gbk:
        return "GBK";
    case TextEncoding::gb18030:
        return "GB18030";
    case TextEncoding::big5:
        return "BIG5-HKSCS";
    case TextEncoding::eucKr:
        return "CP949";
    default:
        return "";
    }
}

// The converters of one encoding both ways, and how a browser cuts its bytes into characters.
class Codec {
public:
    explicit Codec(TextEncoding encoding)
        : encoding_(encoding), reading_("UTF-8", converterName(encoding)), writing_(converterName(encoding), "UTF-8")
    { }

    bool read(std::string_view bytes, std::string& out) { return reading_.convert(bytes, out); }
    bool write(std::string_view text, std::string& out) { return writing_.convert(text, out); }

    // The text written and read back as itself: a character that the converter writes as another's
    // bytes (CP932 writes ¥ as a backslash) is not written.
    bool writeExactly(std::string_view text, std::string& out)
    {
        const std::size_t start = out.size();
        if (!write(text, out))
            return false;
        check_.clear();
        if (read(std::string_view(out).substr(start), check_) && check_ == text)
            return true;
        out.resize(start);
        return false;
    }

    // Whether a browser reads the byte as the first of a character of several bytes.
    bool isLead(unsigned char byte) const
    {
        switch (encoding_) {
        case TextEncoding::shiftJis:
            return within(byte, 0x81, 0x9F) || within(byte, 0xE0, 0xFC);
        case TextEncoding::eucJp:
            return byte == 0x8E || byte == 0x8F || within(byte, 0xA1, 0xFE);
        default:
            return within(byte, 0x81, 0xFE);
        }
    }

    // Whether a browser reads the ASCII byte after a first byte as that character's second: where it
    // may be one, when the two bytes are a character. gb18030's four-byte characters, whose second
    // and fourth bytes are digits, are read only with two bytes more, and a digit is no syntax.
    bool takesAsciiTrail(unsigned char lead, unsigned char trail)
    {
        switch (encoding_) {
        case TextEncoding::shiftJis:
        case TextEncoding::big5:
            if (!within(trail, 0x40, 0x7E))
                return false;
            break;
        case TextEncoding::eucKr:
            if (!within(trail, 0x41, 0x5A) && !within(trail, 0x61, 0x7A))
                return false;
            break;
        case TextEncoding::gbk:
        case TextEncoding::gb18030:
            // Every pair is a character.
            return within(trail, 0x40, 0x7E);
        default:
            return false;
        }
        std::int8_t& known = pairs_[static_cast<std::size_t>(lead - 0x80) * 0x80 + trail];
        if (known < 0) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            check_.clear();
            known = read(std::string_view(pair, 2), check_) ? 1 : 0;
        }
        return known == 1;
    }

    // How many bytes from `at` (a byte from 0x80 up) a browser reads as one character, or as one
    // that it reads as none.
    std::size_t unitLength(std::string_view bytes, std::size_t at)
    {
        const unsigned char first = byteAt(bytes, at);
        if (!isLead(first) || at + 1 == bytes.size())
            return 1;
        const unsigned char second = byteAt(bytes, at + 1);
        if ((encoding_ == TextEncoding::gbk || encoding_ == TextEncoding::gb18030) && within(second, 0x30, 0x39)) {
            const bool four = at + 3 < bytes.size() && within(byteAt(bytes, at + 2), 0x81, 0xFE) &&
                              within(byteAt(bytes, at + 3), 0x30, 0x39);
            return four ? 4 : 1;
        }
        if (encoding_ == TextEncoding::eucJp && first == 0x8F && within(second, 0xA1, 0xFE))
            return at + 2 < bytes.size() && byteAt(bytes, at + 2) >= 0x80 ? 3 : 2;
        if (second >= 0x80)
            return 2;
        return takesAsciiTrail(first, second) ? 2 : 1;
    }

private:
    TextEncoding encoding_;
    Converter reading_;
    Converter writing_;
    std::string check_;
    // Whether each first byte from 0x80 up takes each ASCII byte: 1 or 0, -1 while not asked.
    std::vector<std::int8_t> pairs_ = std::vector<std::int8_t>(0x80 * 0x80, -1);
};

// Holds a character's bytes as they came.
void holdBytes(std::string& text, std::string_view unit)
{
    if (unit.size() == 2 && byteAt(unit, 1) < 0x80) {
        syntax::appendUtf8(text, kKeptPair + byteAt(unit, 0) * 0x100u + byteAt(unit, 1));
        return;
    }
    for (const char byte : unit) {
        // gb18030's digits stay as they are.
        if (static_cast<unsigned char>(byte) < 0x80)
            text += byte;
        else
            syntax::appendUtf8(text, kKeptByte + static_cast<unsigned char>(byte));
    }
}

// Whether the text holds a character that the writers take for a byte held as it came.
bool holdsKept(std::string_view text)
{
    for (std::size_t i = nextNonAscii(text, 0); i < text.size(); i = nextNonAscii(text, i)) {
        const Utf8Character character = utf8CharacterAt(text, i);
        if (character.length == 0 || isKept(character.code))
            return true;
        i += character.length;
    }
    return false;
}

// Whether the text holds an ASCII character or one the writers take for a byte held as it came.
bool holdsAsciiOrKept(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, i);
        if (character.length == 0 || character.code < 0x80 || isKept(character.code))
            return true;
        i += character.length;
    }
    return false;
}

// Shift_JIS, EUC-JP, GBK, gb18030, Big5 and EUC-KR, whose bytes mean the same wherever they stand.
class StatelessWriter final : public TextWriter {
public:
    explicit StatelessWriter(TextEncoding encoding) : codec_(encoding) { }

    std::size_t append(std::string& out, std::string_view text, std::size_t at) override
    {
        std::size_t i = at;
        while (i < text.size()) {
            const std::size_t ascii = nextNonAscii(text, i);
            if (ascii > i) {
                appendAscii(out, text.substr(i, ascii - i));
                i = ascii;
                continue;
            }
            const Utf8Character character = utf8CharacterAt(text, i);
            if (character.length == 0)
                return i;
            const char32_t code = character.code;
            if (code >= kKeptByte + 0x80 && code <= kKeptByte + 0xFF) {
                appendStray(out, static_cast<char>(code - kKeptByte));
            } else if (code >= kKeptPair) {
                const char32_t pair = code - kKeptPair;
                const auto lead = static_cast<unsigned char>(pair >> 8);
                const auto trail = static_cast<unsigned char>(pair & 0xFF);
                // Only what a browser reads as one character again: anything else would let
                // the ASCII byte be read as itself.
                if (pair > 0xFFFF || !codec_.isLead(lead) || trail >= 0x80 || !codec_.takesAsciiTrail(lead, trail))
                    return i;
                apart(out, lead);
                out += static_cast<char>(lead);
                out += static_cast<char>(trail);
            } else if (isKept(code)) {
                return i;
            } else {
                // The characters up to the next ASCII one or held byte, converted at once.
                std::size_t end = i;
                while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
                    const Utf8Character next = utf8CharacterAt(text, end);
                    if (next.length == 0 || isKept(next.code))
                        break;
                    end += next.length;
                }
                const std::size_t written = appendCharacters(out, text.substr(i, end - i));
                if (written < end - i)
                    return i + written;
                i = end;
                continue;
            }
            i += character.length;
        }
        return i;
    }

    void appendAscii(std::string& out, std::string_view ascii) override
    {
        if (ascii.empty())
            return;
        apart(out, static_cast<unsigned char>(ascii.front()));
        out += ascii;
    }

    void appendStray(std::string& out, char byte) override
    {
        const auto value = static_cast<unsigned char>(byte);
        // After a first byte written alone it is that one's second, as the file held them.
        const bool second = lone_ != 0;
        out += byte;
        lone_ = !second && codec_.isLead(value) ? value : 0;
    }

    void finish(std::string& /*out*/) override { }

private:
    // Before the bytes that begin with `next`: a first byte held alone, which a browser would read
    // with them as one character (after the blanks that went between them are folded away), is
    // kept apart from them by a blank.
    void apart(std::string& out, unsigned char next)
    {
        if (lone_ != 0 && (next >= 0x80 || codec_.takesAsciiTrail(lone_, next)))
            out += ' ';
        lone_ = 0;
    }

    // Appends the characters (none ASCII, none held as bytes) up to the first the encoding cannot
    // write; returns how many bytes of them it wrote.
    std::size_t appendCharacters(std::string& out, std::string_view characters)
    {
        bytes_.clear();
        if (codec_.writeExactly(characters, bytes_)) {
            apart(out, static_cast<unsigned char>(bytes_.front()));
            out += bytes_;
            return characters.size();
        }
        std::size_t done = 0;
        while (done < characters.size()) {
            std::size_t length = utf8CharacterAt(characters, done).length;
            // A letter with a combining mark may be one character of the encoding (Big5's Ê̄).
            const std::size_t mark = done + length;
            if (mark < characters.size()) {
                const Utf8Character next = utf8CharacterAt(characters, mark);
                bytes_.clear();
                if (next.code >= 0x300 && next.code <= 0x36F &&
                    codec_.writeExactly(characters.substr(done, length + next.length), bytes_))
                    length += next.length;
            }
            bytes_.clear();
            if (!codec_.writeExactly(characters.substr(done, length), bytes_))
                break;
            apart(out, static_cast<unsigned char>(bytes_.front()));
            out += bytes_;
            done += length;
        }
        return done;
    }

    Codec codec_;
    std::string bytes_;
    // The first byte of a character written last, alone, from a byte held as it came; 0 for none.
    unsigned char lone_ = 0;
};

std::string readStateless(std::string_view bytes, TextEncoding encoding, bool& bytesKept)
{
    Codec codec(encoding);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    // Mostly the whole file is read and written back as it was. Its bytes mean the same wherever
    // they stand, so that each character is then written back as it came.
    if (codec.read(bytes, text) && !holdsKept(text)) {
        std::string back;
        back.reserve(bytes.size());
        if (codec.write(text, back) && back == bytes) {
            bytesKept = false;
            return text;
        }
    }
    text.clear();
    bytesKept = false;
    // Each character read, by its bytes; empty for one that is held as its bytes. A text repeats
    // its characters.
    std::unordered_map<std::uint32_t, std::string> characters;
    std::string back;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t ascii = nextNonAscii(bytes, i);
        text.append(bytes.substr(i, ascii - i));
        if (ascii == bytes.size())
            break;
        const std::size_t length = codec.unitLength(bytes, ascii);
        const std::string_view unit = bytes.substr(ascii, length);
        std::uint32_t key = 0;
        for (const char byte : unit)
            key = key << 8 | static_cast<unsigned char>(byte);
        auto [known, added] = characters.try_emplace(key);
        if (added) {
            std::string& read = known->second;
            back.clear();
            if (!codec.read(unit, read) || holdsAsciiOrKept(read) || !codec.write(read, back) || back != unit)
                read.clear();
        }
        if (known->second.empty()) {
            holdBytes(text, unit);
            bytesKept = true;
        } else {
            text += known->second;
        }
        i = ascii + length;
    }
    return text;
}

// What ISO-2022-JP's bytes stand for, as its escape sequences switch them.
enum class Jis : std::uint8_t { ascii, roman, katakana, jis0208 };

// The characters that the escape sequence at `at` switches to; std::nullopt for none.
std::optional<Jis> escapeAt(std::string_view bytes, std::size_t at)
{
    if (at + 2 >= bytes.size() || byteAt(bytes, at) != kEsc)
        return std::nullopt;
    const char kind = bytes[at + 1];
    const char last = bytes[at + 2];
    if (kind == '(' && last == 'B')
        return Jis::ascii;
    if (kind == '(' && last == 'J')
        return Jis::roman;
    if (kind == '(' && last == 'I')
        return Jis::katakana;
    if (kind == '$' && (last == '@' || last == 'B'))
        return Jis::jis0208;
    return std::nullopt;
}

char32_t escapeCode(char kind, char last)
{
    return kKeptEscape + static_cast<unsigned char>(last) + (kind == '$' ? 0x80 : 0);
}

const char* escapeFor(Jis jis)
{
    switch (jis) {
    case Jis::ascii:
        return "\x1B(B";
    case Jis::roman:
        return "\x1B(J";
    case Jis::katakana:
        return "\x1B(I";
    case Jis::jis0208:
        return "\x1B$B";
    }
    return "";
}

// The characters that the bytes leave their end in.
Jis jisAfter(std::string_view bytes)
{
    Jis jis = Jis::ascii;
    for (std::size_t at = bytes.find(static_cast<char>(kEsc)); at != std::string_view::npos;
         at = bytes.find(static_cast<char>(kEsc), at + 1)) {
        if (const auto switched = escapeAt(bytes, at))
            jis = *switched;
    }
    return jis;
}

// Whether JIS X 0201's letters, switched to for ¥ or ‾, stay on for the ASCII character: one that
// they have, as browsers write them. (The C library goes back to ASCII for white space as well; a
// file it wrote so is read with its escape sequences held.) Going back only where the letters lack
// a character, a held text never switches where its file did not: a line end printed after a
// statement that ended in the letters adds no escape sequence that a second reading would hold.
bool staysInRoman(char32_t code) { return code < 0x80 && code != '\\' && code != '~'; }

// ISO-2022-JP, whose escape sequences switch what the bytes after them stand for: in JIS X 0208
// every printable ASCII byte is half of a character. Written as browsers write it: switched to
// JIS X 0208 for a character of its own, to JIS X 0201's letters for ¥ and ‾ and back to ASCII for
// ASCII (see staysInRoman()). Each held escape sequence switches as it did.
class Iso2022JpWriter final : public TextWriter {
public:
    explicit Iso2022JpWriter(std::string_view before) : codec_(TextEncoding::iso2022Jp), jis_(jisAfter(before)) { }

    std::size_t append(std::string& out, std::string_view text, std::size_t at) override
    {
        for (std::size_t i = at; i < text.size();) {
            const Utf8Character character = utf8CharacterAt(text, i);
            if (character.length == 0)
                return i;
            const char32_t code = character.code;
            if (code < 0x80) {
                if (code == 0x0E || code == 0x0F || code == kEsc)
                    return i;
                appendAscii(out, text.substr(i, 1));
            } else if (code == 0xA5 || code == 0x203E) {
                switchTo(out, Jis::roman);
                out += code == 0xA5 ? '\\' : '~';
            } else if (code >= 0xFF61 && code <= 0xFF9F) {
                switchTo(out, Jis::katakana);
                out += static_cast<char>(code - 0xFF61 + 0x21);
            } else if (code >= kKeptEscape) {
                const char kind = code - kKeptEscape >= 0x80 ? '$' : '(';
                const auto last = static_cast<char>((code - kKeptEscape) & 0x7F);
                const char escape[3] = {static_cast<char>(kEsc), kind, last};
                const auto switched = escapeAt(std::string_view(escape, 3), 0);
                if (!switched)
                    return i;
                out.append(escape, 3);
                jis_ = *switched;
                switchedByWriter_ = false;
            } else if (code >= kKeptPair) {
                const char32_t pair = code - kKeptPair;
                if (pair > 0xFFFF || !within(static_cast<unsigned char>(pair >> 8), 0x21, 0x7E) ||
                    !within(static_cast<unsigned char>(pair & 0xFF), 0x21, 0x7E))
                    return i;
                switchTo(out, Jis::jis0208);
                out += static_cast<char>(pair >> 8);
                out += static_cast<char>(pair & 0xFF);
            } else if (code >= kKeptByte && code <= kKeptByte + 0xFF) {
                const auto byte = static_cast<unsigned char>(code - kKeptByte);
                if (!writesAsNoCharacter(byte, text, i + character.length))
                    return i;
                out += static_cast<char>(byte);
            } else {
                const auto pair = pairOf(code);
                if (!pair)
                    return i;
                switchTo(out, Jis::jis0208);
                out += static_cast<char>(*pair >> 8);
                out += static_cast<char>(*pair & 0xFF);
            }
            i += character.length;
        }
        return text.size();
    }

    void appendAscii(std::string& out, std::string_view ascii) override
    {
        for (const char c : ascii) {
            if (jis_ != Jis::ascii && !(jis_ == Jis::roman && staysInRoman(static_cast<unsigned char>(c))))
                switchTo(out, Jis::ascii);
            out += c;
        }
    }

    // From 0x80 up, no character wherever it stands.
    void appendStray(std::string& out, char byte) override { out += byte; }

    void finish(std::string& out) override
    {
        if (jis_ != Jis::ascii && switchedByWriter_)
            switchTo(out, Jis::ascii);
    }

    // The character that a pair of bytes of JIS X 0208 is read as and written back as; std::nullopt
    // for a pair that is not.
    std::optional<std::string> characterOfPair(unsigned char lead, unsigned char trail)
    {
        const auto key = static_cast<std::uint16_t>(lead << 8 | trail);
        if (const auto known = characters_.find(key); known != characters_.end())
            return known->second;
        std::optional<std::string> character;
        const char bytes[5] = {static_cast<char>(kEsc), '$', 'B', static_cast<char>(lead), static_cast<char>(trail)};
        std::string read;
        if (codec_.read(std::string_view(bytes, 5), read) && !read.empty()) {
            const Utf8Character one = utf8CharacterAt(read, 0);
            if (one.length == read.size() && pairOf(one.code) == key)
                character = read;
        }
        characters_.emplace(key, character);
        return character;
    }

private:
    void switchTo(std::string& out, Jis jis)
    {
        if (jis_ == jis)
            return;
        out += escapeFor(jis);
        jis_ = jis;
        switchedByWriter_ = true;
    }

    // The two bytes of the character in JIS X 0208, when the converter writes it so and reads them
    // back as it.
    std::optional<std::uint16_t> pairOf(char32_t code)
    {
        if (const auto known = pairs_.find(code); known != pairs_.end())
            return known->second;
        std::optional<std::uint16_t> pair;
        std::string character;
        syntax::appendUtf8(character, code);
        std::string bytes;
        // The converter switches to JIS X 0208 and back.
        if (code >= 0x80 && !isKept(code) && codec_.writeExactly(character, bytes) && bytes.size() == 8 &&
            bytes.starts_with("\x1B$B") && bytes.ends_with("\x1B(B") && within(byteAt(bytes, 3), 0x21, 0x7E) &&
            within(byteAt(bytes, 4), 0x21, 0x7E))
            pair = static_cast<std::uint16_t>(byteAt(bytes, 3) << 8 | byteAt(bytes, 4));
        pairs_.emplace(code, pair);
        return pair;
    }

    // Whether an ASCII byte held as it came, for a browser read it as no character, is so where it
    // goes: in JIS X 0208 or the katakana, where the writer goes back to ASCII before any ASCII, or
    // a shift byte; an ESC only where the bytes after it begin no escape sequence. A byte from 0x80
    // up is no character anywhere.
    bool writesAsNoCharacter(unsigned char byte, std::string_view text, std::size_t next)
    {
        if (byte >= 0x80 || byte == 0x0E || byte == 0x0F)
            return true;
        if (byte == kEsc) {
            std::array<unsigned char, 2> after{};
            const std::size_t count = bytesAt(text, next, after);
            if (count == 0 || (after[0] != '$' && after[0] != '('))
                return true;
            std::array<unsigned char, 2> later{};
            if (count == 1 && bytesAt(text, next + utf8CharacterAt(text, next).length, later) > 0)
                after[1] = later[0];
            const char escape[3] = {static_cast<char>(kEsc), static_cast<char>(after[0]), static_cast<char>(after[1])};
            return !escapeAt(std::string_view(escape, 3), 0);
        }
        return jis_ == Jis::jis0208 || jis_ == Jis::katakana;
    }

    // The bytes that the character at `at` begins with where it is written without a switch first
    // (whose ESC begins no sequence with the bytes before it): how many of `bytes` it fills, 0 when
    // it switches or the text ends.
    std::size_t bytesAt(std::string_view text, std::size_t at, std::array<unsigned char, 2>& bytes)
    {
        if (at >= text.size())
            return 0;
        const Utf8Character character = utf8CharacterAt(text, at);
        const char32_t code = character.code;
        if (character.length == 0 || (code >= kKeptByte && code <= kKeptByte + 0xFF)) {
            bytes[0] = character.length == 0 ? byteAt(text, at) : static_cast<unsigned char>(code - kKeptByte);
            return 1;
        }
        if (code < 0x80) {
            bytes[0] = static_cast<unsigned char>(code);
            return jis_ == Jis::ascii || (jis_ == Jis::roman && staysInRoman(code)) ? 1 : 0;
        }
        if (code == 0xA5 || code == 0x203E) {
            bytes[0] = code == 0xA5 ? '\\' : '~';
            return jis_ == Jis::roman ? 1 : 0;
        }
        if (code >= 0xFF61 && code <= 0xFF9F) {
            bytes[0] = static_cast<unsigned char>(code - 0xFF61 + 0x21);
            return jis_ == Jis::katakana ? 1 : 0;
        }
        if (code >= kKeptEscape || jis_ != Jis::jis0208)
            return 0;
        const auto pair = code >= kKeptPair ? std::optional<std::uint16_t>(code - kKeptPair) : pairOf(code);
        if (!pair)
            return 0;
        bytes = {static_cast<unsigned char>(*pair >> 8), static_cast<unsigned char>(*pair & 0xFF)};
        return 2;
    }

    Codec codec_;
    Jis jis_;
    // Whether the writer itself made the last switch, which it then ends back in ASCII.
    bool switchedByWriter_ = false;
    std::unordered_map<char32_t, std::optional<std::uint16_t>> pairs_;
    std::unordered_map<std::uint16_t, std::optional<std::string>> characters_;
};

// ISO-2022-JP's bytes as a browser reads them. With `holdingEscapes`, each escape sequence is held
// as a character and each byte a browser reads as no character as itself, and the text always
// comes; without, the escape sequences go, and std::nullopt comes for bytes that hold such a byte,
// two escape sequences with nothing between them (which a browser shows as U+FFFD) or a character
// that the converter does not give back.
std::optional<std::string> readIso2022Jp(std::string_view bytes, Iso2022JpWriter& writer, bool holdingEscapes)
{
    std::string text;
    text.reserve(bytes.size());
    Jis jis = Jis::ascii;
    bool justSwitched = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char byte = byteAt(bytes, i);
        if (byte == kEsc) {
            if (const auto switched = escapeAt(bytes, i)) {
                if (!holdingEscapes && justSwitched)
                    return std::nullopt;
                if (holdingEscapes)
                    syntax::appendUtf8(text, escapeCode(bytes[i + 1], bytes[i + 2]));
                jis = *switched;
                justSwitched = true;
                i += 3;
                continue;
            }
        }
        justSwitched = false;
        // A byte that a browser reads as no character, and the one it takes with it.
        std::size_t unread = 0;
        if (byte == kEsc || byte >= 0x80) {
            unread = 1;
        } else if (jis == Jis::ascii || jis == Jis::roman) {
            if (byte == 0x0E || byte == 0x0F)
                unread = 1;
            else if (jis == Jis::roman && (byte == '\\' || byte == '~'))
                syntax::appendUtf8(text, byte == '\\' ? 0xA5 : 0x203E);
            else
                text += static_cast<char>(byte);
        } else if (jis == Jis::katakana) {
            if (within(byte, 0x21, 0x5F))
                syntax::appendUtf8(text, 0xFF61 + byte - 0x21);
            else
                unread = 1;
        } else if (!within(byte, 0x21, 0x7E)) {
            unread = 1;
        } else if (i + 1 < bytes.size() && within(byteAt(bytes, i + 1), 0x21, 0x7E)) {
            const unsigned char trail = byteAt(bytes, i + 1);
            if (const auto character = writer.characterOfPair(byte, trail)) {
                text += *character;
            } else if (holdingEscapes) {
                syntax::appendUtf8(text, kKeptPair + byte * 0x100u + trail);
            } else {
                return std::nullopt;
            }
            i += 2;
            continue;
        } else {
            // A first byte without its second; a byte other than an ESC after it goes with it.
            unread = i + 1 < bytes.size() && byteAt(bytes, i + 1) != kEsc ? 2 : 1;
        }
        if (unread == 0) {
            ++i;
            continue;
        }
        if (!holdingEscapes)
            return std::nullopt;
        for (std::size_t k = 0; k < unread; ++k)
            syntax::appendUtf8(text, kKeptByte + byteAt(bytes, i + k));
        i += unread;
    }
    return text;
}

std::string readIso2022Jp(std::string_view bytes, bool& bytesKept)
{
    // Reading asks the writer for the characters of the pairs, which the switches it has made leave
    // alone.
    Iso2022JpWriter writer({});
    // Mostly the file is written as browsers write it, and its escape sequences need not be held.
    if (auto text = readIso2022Jp(bytes, writer, false)) {
        std::string back;
        back.reserve(bytes.size());
        if (writer.append(back, *text, 0) == text->size()) {
            writer.finish(back);
            if (back == bytes) {
                bytesKept = false;
                return std::move(*text);
            }
        }
    }
    bytesKept = true;
    return *readIso2022Jp(bytes, writer, true);
}

} // namespace

bool isMultibyte(TextEncoding encoding) { return *converterName(encoding) != '\0'; }

std::string decodeMultibyte(std::string_view bytes, TextEncoding encoding, bool& bytesKept)
{
    if (encoding == TextEncoding::iso2022Jp)
        return readIso2022Jp(bytes, bytesKept);
    return readStateless(bytes, encoding, bytesKept);
}

std::unique_ptr<TextWriter> multibyteWriter(TextEncoding encoding, std::string_view before)
{
    if (encoding == TextEncoding::iso2022Jp)
        return std::make_unique<Iso2022JpWriter>(before);
    return std::make_unique<StatelessWriter>(encoding);
}

} // namespace vellicor::document
