#include "document/multibyte_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <utility>
#include <vector>

#include "document/multibyte_differences.h"
#include "document/style_sheet_header.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

// Where the bytes held as they came stand (see multibyte_text.h).
constexpr char32_t kKeptByte = 0xF700;
constexpr char32_t kKeptPair = 0x100000;
constexpr char32_t kKeptEscape = 0x10FF00;

constexpr unsigned char kEsc = 0x1B;
constexpr char32_t kReplacement = 0xFFFD;

bool isKept(char32_t code) { return (code >= kKeptByte && code <= kKeptByte + 0xFF) || code >= kKeptPair; }
bool isKeptByte(char32_t code) { return code >= kKeptByte && code <= kKeptByte + 0xFF; }

bool hasEveryCharacter(TextEncoding encoding)
{
    return encoding == TextEncoding::gbk || encoding == TextEncoding::gb18030;
}

// Whether the character stands for bytes held as they came in a text of the encoding: gb18030 and
// GBK hold no pair so, and of U+F700 to U+F7FF the characters that the form says they hold.
bool isKeptIn(char32_t code, TextEncoding encoding, const MultibyteForm* form)
{
    if (!isKept(code) || !hasEveryCharacter(encoding))
        return isKept(code);
    return code < kKeptPair && !(form && form->privateCharacters.test(code - kKeptByte));
}

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

bool within(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// A unit's bytes as one number, the first the highest, as multibyte_differences.h lists them.
std::uint32_t unitKey(std::string_view unit)
{
    std::uint32_t key = 0;
    for (const char byte : unit)
        key = key << 8 | static_cast<unsigned char>(byte);
    return key;
}

std::string unitBytes(std::uint32_t key)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (const auto byte = static_cast<unsigned char>(key >> shift); byte != 0 || !bytes.empty())
            bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The one character of a text; std::nullopt for a text of none or several.
std::optional<char32_t> onlyCharacter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const Utf8Character character = utf8CharacterAt(text, 0);
    if (character.length != text.size())
        return std::nullopt;
    return character.code;
}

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
// browser; Big5 with the Hong Kong characters that browsers read; gb18030 for GBK too, whose bytes
// browsers read as gb18030's; EUC-KR as Windows has it.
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

// Where an encoding's converter reads units of bytes otherwise than browsers (see
// multibyte_differences.h), by unit and by character.
class Differences {
public:
    explicit Differences(TextEncoding encoding)
    {
        switch (encoding) {
        case TextEncoding::big5:
            take(big5Readings(), 0);
            break;
        case TextEncoding::eucJp:
            take(jis0208Readings(), 0x8080);
            // Bytes that begin no character, which the converter reads as C1 controls.
            for (std::uint32_t byte = 0x80; byte <= 0x9F; ++byte) {
                if (byte != 0x8E && byte != 0x8F)
                    units_.push_back({byte, 0});
            }
            break;
        case TextEncoding::iso2022Jp:
            take(jis0208Readings(), 0);
            break;
        case TextEncoding::shiftJis:
            // A character of its own, which the converter lacks.
            units_.push_back({0x80, 0x80});
            break;
        case TextEncoding::gbk:
        case TextEncoding::gb18030:
            take(gb18030Readings(), 0);
            break;
        default:
            break;
        }
        std::sort(units_.begin(), units_.end(), [](const auto& a, const auto& b) { return a.unit < b.unit; });
        for (const UnitReading& reading : units_) {
            if (reading.code != 0)
                characters_.push_back(reading);
        }
        // The first unit of a character where several read as it, as the Encoding Standard writes it.
        std::stable_sort(characters_.begin(), characters_.end(),
                         [](const auto& a, const auto& b) { return a.code < b.code; });
        // What the converter reads those units as. ISO-2022-JP's pairs are read after a switch to
        // JIS X 0208.
        Converter reading("UTF-8", converterName(encoding));
        for (const UnitReading& difference : units_) {
            std::string unit = unitBytes(difference.unit);
            if (encoding == TextEncoding::iso2022Jp)
                unit = "\x1B$B" + unit + "\x1B(B";
            std::string read;
            if (!reading.convert(unit, read))
                continue;
            for (std::size_t i = 0; i < read.size();) {
                const Utf8Character character = utf8CharacterAt(read, i);
                misread_.push_back(character.code);
                i += std::max<std::size_t>(character.length, 1);
            }
        }
        // €, which GBK writes as 0x80: a file that writes it as gb18030's pair is read a unit at a
        // time, so that the pair is kept.
        if (encoding == TextEncoding::gbk)
            misread_.push_back(0x20AC);
        std::sort(misread_.begin(), misread_.end());
    }

    // What browsers read the unit as, where the converter reads it otherwise: its character, or 0
    // for none; std::nullopt where the two agree.
    std::optional<char32_t> reading(std::uint32_t unit) const
    {
        const auto found = std::lower_bound(units_.begin(), units_.end(), unit,
                                            [](const UnitReading& a, std::uint32_t key) { return a.unit < key; });
        if (found == units_.end() || found->unit != unit)
            return std::nullopt;
        return found->code;
    }

    // The unit among those that browsers read as the character; 0 for none.
    std::uint32_t unitOf(char32_t code) const
    {
        const auto found = std::lower_bound(characters_.begin(), characters_.end(), code,
                                            [](const UnitReading& a, char32_t key) { return a.code < key; });
        return found != characters_.end() && found->code == code ? found->unit : 0;
    }

    // Whether the converter reads one of those units as a text holding the character: where a text
    // that it read whole holds one, its units are read one by one.
    bool isMisread(char32_t code) const { return std::binary_search(misread_.begin(), misread_.end(), code); }

    bool holdsMisread(std::string_view text) const
    {
        if (misread_.empty())
            return false;
        for (std::size_t i = nextNonAscii(text, 0); i < text.size(); i = nextNonAscii(text, i)) {
            const Utf8Character character = utf8CharacterAt(text, i);
            if (isMisread(character.code))
                return true;
            i += std::max<std::size_t>(character.length, 1);
        }
        return false;
    }

private:
    void take(std::span<const UnitReading> readings, std::uint32_t added)
    {
        for (const UnitReading& reading : readings)
            units_.push_back({reading.unit + added, reading.code});
    }

    std::vector<UnitReading> units_;
    std::vector<UnitReading> characters_;
    std::vector<char32_t> misread_;
};

// The encodings whose converters read some units otherwise than browsers.
constexpr TextEncoding differingEncodings[] = {TextEncoding::big5,     TextEncoding::eucJp, TextEncoding::iso2022Jp,
                                               TextEncoding::shiftJis, TextEncoding::gbk,   TextEncoding::gb18030};

const Differences& differencesOf(TextEncoding encoding)
{
    // Built once, from the tables and what the converters read their units as; the last for the
    // encodings without any.
    static const std::vector<Differences> all = [] {
        std::vector<Differences> built;
        for (const TextEncoding each : differingEncodings)
            built.emplace_back(each);
        built.emplace_back(TextEncoding::eucKr);
        return built;
    }();
    const auto* found = std::find(std::begin(differingEncodings), std::end(differingEncodings), encoding);
    return all[static_cast<std::size_t>(found - std::begin(differingEncodings))];
}

// gb18030's four bytes for a character past U+FFFF, which follow from its code.
std::string gb18030FourBytes(char32_t code)
{
    std::uint32_t pointer = code - 0x10000 + 189000;
    std::string bytes(4, '\0');
    bytes[3] = static_cast<char>(0x30 + pointer % 10);
    pointer /= 10;
    bytes[2] = static_cast<char>(0x81 + pointer % 126);
    pointer /= 126;
    bytes[1] = static_cast<char>(0x30 + pointer % 10);
    bytes[0] = static_cast<char>(0x81 + pointer / 10);
    return bytes;
}

// The ways that a file writes its characters that it writes in several, in turn (see
// MultibyteForm::turns), as a writer goes from the start of the file.
class TurnTaker {
public:
    explicit TurnTaker(const MultibyteForm* form) : form_(form) { }

    // The bytes of the character's next turn, taken; nothing for a character without turns.
    std::optional<std::string_view> take(char32_t code) { return next(code, true); }
    // The same, left for the next take.
    std::optional<std::string_view> peek(char32_t code) { return next(code, false); }

    // Passes over the turns of the characters of a text that the file holds ahead of what is
    // written (a page's up to its STYLE element's content).
    void passOver(std::string_view text)
    {
        if (!form_ || form_->turns.empty())
            return;
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Character character = utf8CharacterAt(text, i);
            if (character.code >= 0x80 && character.length != 0)
                (void)take(character.code);
            i += std::max<std::size_t>(character.length, 1);
        }
    }

private:
    struct Place {
        std::size_t run = 0, time = 0;
    };

    std::optional<std::string_view> next(char32_t code, bool taking)
    {
        if (!form_ || form_->turns.empty())
            return std::nullopt;
        const auto found = form_->turns.find(code);
        if (found == form_->turns.end())
            return std::nullopt;
        const MultibyteForm::Turns& turns = found->second;
        Place& place = places_[code];
        if (place.run == turns.runs.size())
            return turns.ways.front();
        const auto [times, way] = turns.runs[place.run];
        if (taking && ++place.time == times)
            place = {place.run + 1, 0};
        return turns.ways[way];
    }

    const MultibyteForm* form_;
    std::unordered_map<char32_t, Place> places_;
};

// An encoding's characters both ways as browsers read and write them: the converters, but for the
// units that browsers read otherwise; and how a browser cuts its bytes into characters.
class Codec {
public:
    explicit Codec(TextEncoding encoding, const MultibyteForm* form = nullptr)
        : encoding_(encoding), differences_(differencesOf(encoding)), form_(form), turns_(form),
          reading_("UTF-8", converterName(encoding)), writing_(converterName(encoding), "UTF-8")
    { }

    // Passes over the turns of the characters ahead of what is written (TurnTaker::passOver()).
    void passOver(std::string_view text) { turns_.passOver(text); }

    // Appends the text that a browser reads the bytes as, where the converter reads them whole and
    // as a browser does; false, appending nothing, where it might not.
    bool readWhole(std::string_view bytes, std::string& out)
    {
        const std::size_t start = out.size();
        if (!reading_.convert(bytes, out))
            return false;
        if (differences_.holdsMisread(std::string_view(out).substr(start))) {
            out.resize(start);
            return false;
        }
        return true;
    }

    // What a browser reads one unit (unitLength()) as; std::nullopt for none.
    std::optional<std::string> readUnit(std::string_view unit)
    {
        std::string read;
        if (const auto browsers = differences_.reading(unitKey(unit))) {
            if (*browsers == 0)
                return std::nullopt;
            syntax::appendUtf8(read, *browsers);
            return read;
        }
        if (!reading_.convert(unit, read) || read.empty())
            return std::nullopt;
        return read;
    }

    // The converters alone, each way.
    bool convertBytes(std::string_view bytes, std::string& out) { return reading_.convert(bytes, out); }
    bool convertText(std::string_view text, std::string& out) { return writing_.convert(text, out); }

    // Appends bytes that a browser reads as the characters (none ASCII, none held as bytes) up to
    // the first that the encoding cannot write; returns how many bytes of them it wrote.
    std::size_t write(std::string_view characters, std::string& out)
    {
        const std::size_t start = out.size();
        // Mostly the converter writes them all at once as they read.
        if (!holdsCharacterOfItsOwn(characters) && writing_.convert(characters, out)) {
            const std::string_view bytes = std::string_view(out).substr(start);
            check_.clear();
            if (!holdsAvoidedLead(bytes) && readWhole(bytes, check_) && check_ == characters)
                return characters.size();
            out.resize(start);
        }
        std::size_t done = 0;
        while (done < characters.size()) {
            const Utf8Character character = utf8CharacterAt(characters, done);
            // A letter with a combining mark may be one character of the encoding (Big5's Ê̄).
            if (const std::size_t mark = done + character.length; mark < characters.size()) {
                const Utf8Character next = utf8CharacterAt(characters, mark);
                if (next.code >= 0x300 && next.code <= 0x36F &&
                    writesAsRead(characters.substr(done, character.length + next.length), out)) {
                    done = mark + next.length;
                    continue;
                }
            }
            const std::optional<std::string>& bytes = bytesOf(character.code);
            if (!bytes)
                break;
            out += *bytes;
            done += character.length;
        }
        return done;
    }

    // The bytes that the program writes the character as; std::nullopt where none read as it.
    const std::optional<std::string>& bytesOf(char32_t code)
    {
        if (const auto turn = turns_.take(code)) {
            chosen_ = std::string(*turn);
            return chosen_;
        }
        if (form_) {
            if (const auto chosen = form_->characterBytes.find(code); chosen != form_->characterBytes.end()) {
                chosen_ = chosen->second;
                return chosen_;
            }
        }
        return ownBytesOf(code);
    }

    // Those bytes, but for the ones that the file chose.
    const std::optional<std::string>& ownBytesOf(char32_t code)
    {
        const auto known = written_.find(code);
        if (known != written_.end())
            return known->second;
        return written_.emplace(code, findBytesOf(code)).first->second;
    }

    // Whether the bytes hold what browsers write a character with only where it has no other:
    // EUC-JP's JIS X 0212 (the converter's for ～, and for NEC's and IBM's kanji), Big5's Hong Kong
    // characters, and GBK's four bytes, which are gb18030's (see holdsFourBytes()). Neither of the
    // first bytes of the first two is any other byte of a character.
    bool holdsAvoidedLead(std::string_view bytes) const
    {
        switch (encoding_) {
        case TextEncoding::eucJp:
            return bytes.find('\x8F') != std::string_view::npos;
        case TextEncoding::gbk:
            return holdsFourBytes(bytes);
        case TextEncoding::big5:
            return std::any_of(bytes.begin(), bytes.end(),
                               [](char byte) { return within(static_cast<unsigned char>(byte), 0x81, 0xA0); });
        default:
            return false;
        }
    }

    // Whether the bytes, gb18030's or GBK's, hold a character of four bytes: one whose second is a
    // digit.
    static bool holdsFourBytes(std::string_view bytes)
    {
        for (std::size_t i = 0; i < bytes.size();) {
            if (byteAt(bytes, i) < 0x80 || i + 1 == bytes.size())
                ++i;
            else if (within(byteAt(bytes, i + 1), 0x30, 0x39))
                return true;
            else
                i += 2;
        }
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
            known = readUnit(std::string_view(pair, 2)) ? 1 : 0;
        }
        return known == 1;
    }

    // How many bytes from `at` (a byte from 0x80 up) a browser reads as one character, or as one
    // that it reads as none; `endsFile` whether the file ends where the bytes do.
    std::size_t unitLength(std::string_view bytes, std::size_t at, bool endsFile = true)
    {
        const unsigned char first = byteAt(bytes, at);
        if (!isLead(first) || at + 1 == bytes.size())
            return 1;
        const unsigned char second = byteAt(bytes, at + 1);
        if (hasEveryCharacter(encoding_) && within(second, 0x30, 0x39)) {
            // Four bytes that are no character are read as one that is none, and so are the first
            // two or three of them where the file ends; elsewhere the first byte alone is none, and
            // the bytes after it are read again.
            if (at + 2 == bytes.size())
                return endsFile ? 2 : 1;
            if (!within(byteAt(bytes, at + 2), 0x81, 0xFE))
                return 1;
            if (at + 3 == bytes.size())
                return endsFile ? 3 : 1;
            return within(byteAt(bytes, at + 3), 0x30, 0x39) ? 4 : 1;
        }
        if (encoding_ == TextEncoding::eucJp && first == 0x8F && within(second, 0xA1, 0xFE))
            return at + 2 < bytes.size() && byteAt(bytes, at + 2) >= 0x80 ? 3 : 2;
        if (second >= 0x80)
            return 2;
        return takesAsciiTrail(first, second) ? 2 : 1;
    }

private:
    // The bytes that browsers read as the character, as they write it: the converter's, but for
    // the characters that it writes otherwise or not at all.
    std::optional<std::string> findBytesOf(char32_t code)
    {
        if (encoding_ == TextEncoding::gbk && code == 0x20AC)
            return std::string("\x80");
        const std::uint32_t unit = differences_.unitOf(code);
        std::string character;
        syntax::appendUtf8(character, code);
        std::string bytes;
        if (writesAsRead(character, bytes) && !(encoding_ == TextEncoding::gbk && holdsFourBytes(bytes)) &&
            !(unit != 0 && holdsAvoidedLead(bytes) && !holdsAvoidedLead(unitBytes(unit))))
            return bytes;
        if (unit != 0)
            return unitBytes(unit);
        if (encoding_ == TextEncoding::gb18030 && code >= 0x10000 && code <= 0x10FFFF)
            return gb18030FourBytes(code);
        return std::nullopt;
    }

    // Whether the characters hold one that is not written the converter's way: one whose bytes
    // the file chose, or GBK's €.
    bool holdsCharacterOfItsOwn(std::string_view characters) const
    {
        const bool chosen = form_ && !form_->characterBytes.empty();
        if (!chosen && encoding_ != TextEncoding::gbk)
            return false;
        for (std::size_t i = 0; i < characters.size();) {
            const Utf8Character character = utf8CharacterAt(characters, i);
            if ((chosen && form_->characterBytes.contains(character.code)) ||
                (encoding_ == TextEncoding::gbk && character.code == 0x20AC))
                return true;
            i += std::max<std::size_t>(character.length, 1);
        }
        return false;
    }

    // Appends the converter's bytes of the text where a browser reads them back as it.
    bool writesAsRead(std::string_view text, std::string& out)
    {
        const std::size_t start = out.size();
        if (!writing_.convert(text, out))
            return false;
        const std::string_view bytes = std::string_view(out).substr(start);
        check_.clear();
        if (readWhole(bytes, check_) ? check_ == text : readsUnitByUnit(bytes, text))
            return true;
        out.resize(start);
        return false;
    }

    // Whether a browser reads the bytes, unit by unit, as the text.
    bool readsUnitByUnit(std::string_view bytes, std::string_view text)
    {
        std::string read;
        for (std::size_t i = 0; i < bytes.size();) {
            if (byteAt(bytes, i) < 0x80) {
                read += bytes[i++];
                continue;
            }
            const std::size_t length = unitLength(bytes, i);
            const auto unit = readUnit(bytes.substr(i, length));
            if (!unit)
                return false;
            read += *unit;
            i += length;
        }
        return read == text;
    }

    TextEncoding encoding_;
    const Differences& differences_;
    const MultibyteForm* form_;
    TurnTaker turns_;
    Converter reading_;
    Converter writing_;
    std::string check_;
    std::optional<std::string> chosen_;
    std::unordered_map<char32_t, std::optional<std::string>> written_;
    // Whether each first byte from 0x80 up takes each ASCII byte: 1 or 0, -1 while not asked.
    std::vector<std::int8_t> pairs_ = std::vector<std::int8_t>(0x80 * 0x80, -1);
};

// The ways that a file writes each character, noted as the file is read: the first other way than
// the program's, which the program then writes it as, and, for a character that the file writes in
// several, each way in turn (MultibyteForm::turns). So each character of the file is itself, and is
// written back as it came.
class WaysOfWriting {
public:
    struct Way {
        std::string first;
        std::size_t times = 0;
        MultibyteForm::Turns* turns = nullptr;
    };

    explicit WaysOfWriting(MultibyteForm& form) : form_(form) { }

    // The character's ways, which it is first written in as the unit, `own` being the bytes that the
    // program writes it as.
    Way& wayOf(char32_t code, std::string_view unit, const std::optional<std::string>& own)
    {
        const auto [found, added] = ways_.try_emplace(code);
        if (added) {
            found->second.first = unit;
            if (own != unit)
                form_.characterBytes.emplace(code, unit);
        }
        return found->second;
    }

    // Notes that the file writes the character as the unit here.
    void note(char32_t code, Way& way, std::string_view unit)
    {
        if (!way.turns) {
            if (unit == way.first) {
                ++way.times;
                return;
            }
            MultibyteForm::Turns& turns = form_.turns[code];
            turns.ways = {way.first, std::string(unit)};
            turns.runs = {{way.times, 0}, {1, 1}};
            way.turns = &turns;
            // A character with a way of its own is written a character at a time.
            form_.characterBytes.emplace(code, way.first);
            return;
        }
        MultibyteForm::Turns& turns = *way.turns;
        const auto known = std::find(turns.ways.begin(), turns.ways.end(), unit);
        const auto index = static_cast<std::size_t>(known - turns.ways.begin());
        if (known == turns.ways.end())
            turns.ways.emplace_back(unit);
        if (turns.runs.back().second == index)
            ++turns.runs.back().first;
        else
            turns.runs.emplace_back(1, index);
    }

private:
    MultibyteForm& form_;
    std::unordered_map<char32_t, Way> ways_;
};

// Holds a character's bytes as they came.
void holdBytes(std::string& text, std::string_view unit)
{
    if (unit.size() == 2 && byteAt(unit, 1) < 0x80 && !within(byteAt(unit, 1), '0', '9')) {
        syntax::appendUtf8(text, kKeptPair + byteAt(unit, 0) * 0x100u + byteAt(unit, 1));
        return;
    }
    // gb18030's digits too, which a browser reads with the bytes around them as one U+FFFD.
    for (const char byte : unit)
        syntax::appendUtf8(text, kKeptByte + static_cast<unsigned char>(byte));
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

// Whether the text holds an ASCII character or one the writers of the encoding take for a byte
// held as it came (but for a private character of gb18030's, which the reading sees to).
bool holdsAsciiOrKept(std::string_view text, TextEncoding encoding)
{
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, i);
        if (character.length == 0 || character.code < 0x80 || (isKept(character.code) && !hasEveryCharacter(encoding)))
            return true;
        i += character.length;
    }
    return false;
}

// The bytes held as they came from `at` that begin gb18030's four (or GBK's): a first byte and a
// digit (a digit is held so only among bytes that a browser read together), and a third after them
// where there is one. Where they end, 0 where the text holds no such bytes from `at`; and whether
// they are cut short, with no digit after them making the four: a browser read them as one U+FFFD
// where their file ended.
struct HeldFour {
    std::size_t end = 0;
    bool cutShort = false;
};

HeldFour heldFourAt(std::string_view text, std::size_t at, TextEncoding encoding, const MultibyteForm* form)
{
    if (!hasEveryCharacter(encoding))
        return {};
    std::size_t next = at;
    // Passes over the character at `next` where it holds a byte from `low` to `high` as it came.
    const auto pass = [&](unsigned char low, unsigned char high) {
        if (next >= text.size())
            return false;
        const Utf8Character character = utf8CharacterAt(text, next);
        if (character.length == 0 || !isKeptByte(character.code) || !isKeptIn(character.code, encoding, form) ||
            !within(static_cast<unsigned char>(character.code - kKeptByte), low, high))
            return false;
        next += character.length;
        return true;
    };
    if (!pass(0x81, 0xFE) || !pass('0', '9'))
        return {};
    const std::size_t second = next;
    if (!pass(0x81, 0xFE))
        return {second, true};
    const std::size_t third = next;
    const bool four = pass('0', '9') || (next < text.size() && within(byteAt(text, next), '0', '9'));
    return {third, !four};
}

std::string readStateless(std::string_view bytes, TextEncoding encoding, MultibyteForm& form);

// Shift_JIS, EUC-JP, GBK, gb18030, Big5 and EUC-KR, whose bytes mean the same wherever they stand.
class StatelessWriter final : public TextWriter {
public:
    StatelessWriter(TextEncoding encoding, std::string_view before, const MultibyteForm* form, bool endsFile)
        : encoding_(encoding), form_(form), codec_(encoding, form), endsFile_(endsFile)
    {
        if (form && !form->turns.empty() && !before.empty()) {
            MultibyteForm read;
            codec_.passOver(readStateless(before, encoding, read));
        }
    }

    std::size_t append(std::string& out, std::string_view text, std::size_t at) override
    {
        std::size_t i = at;
        // Where the held bytes that begin gb18030's four end, which are written as they came.
        std::size_t fourEnd = at;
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
            const bool kept = isKeptIn(code, encoding_, form_);
            if (kept && i >= fourEnd) {
                const HeldFour four = heldFourAt(text, i, encoding_, form_);
                if (four.cutShort) {
                    appendCutShort(out, text.substr(i, four.end - i));
                    i = four.end;
                    continue;
                }
                fourEnd = four.end;
            }
            if (kept && code >= kKeptByte + 0x80 && code <= kKeptByte + 0xFF) {
                appendStray(out, static_cast<char>(code - kKeptByte));
            } else if (kept && hasEveryCharacter(encoding_) && code >= kKeptByte + '0' && code <= kKeptByte + '9') {
                // A digit of four bytes that are no character, after the bytes held before it.
                if (cut_)
                    apart(out, static_cast<unsigned char>(code - kKeptByte));
                out += static_cast<char>(code - kKeptByte);
                lone_ = 0;
                third_ = false;
            } else if (kept && code >= kKeptPair) {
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
            } else if (kept) {
                return i;
            } else {
                // The characters up to the next ASCII one or held byte, written at once.
                std::size_t end = i;
                while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
                    const Utf8Character next = utf8CharacterAt(text, end);
                    if (next.length == 0 || isKeptIn(next.code, encoding_, form_))
                        break;
                    end += next.length;
                }
                bytes_.clear();
                const std::size_t written = codec_.write(text.substr(i, end - i), bytes_);
                if (!bytes_.empty()) {
                    apart(out, static_cast<unsigned char>(bytes_.front()));
                    out += bytes_;
                }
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
        if (cut_)
            apart(out, value);
        out += byte;
        // After a first byte written alone it is that one's second, as the file held them, and
        // after EUC-JP's 0x8F and a second, the third.
        if (third_) {
            third_ = false;
        } else if (lone_ != 0) {
            third_ = lone_ == 0x8F && encoding_ == TextEncoding::eucJp && within(value, 0xA1, 0xFE);
            lone_ = 0;
        } else {
            lone_ = codec_.isLead(value) ? value : 0;
        }
    }

    void finish(std::string& out) override
    {
        if (endsFile_ && !cutRest_.empty() && out.size() == cutRestAt_)
            out += cutRest_;
    }

private:
    // Before the bytes that begin with `next`: a first byte held alone, which a browser would read
    // with them as one character (after the blanks that went between them are folded away), or as
    // the first of four with a digit, is kept apart from them by a blank.
    void apart(std::string& out, unsigned char next)
    {
        if ((lone_ != 0 && (next >= 0x80 || codec_.takesAsciiTrail(lone_, next) || (cut_ && within(next, '0', '9')))) ||
            (third_ && next >= 0x80))
            out += ' ';
        lone_ = 0;
        third_ = false;
        cut_ = false;
    }

    // The first bytes of four that a browser read as one U+FFFD where their file ended
    // (heldFourAt()): as they came where the file ends with them again; anywhere else, where a
    // browser would read the bytes after the first again, the first alone, which it reads as that
    // U+FFFD.
    void appendCutShort(std::string& out, std::string_view held)
    {
        std::string bytes;
        for (std::size_t i = 0; i < held.size();) {
            const Utf8Character character = utf8CharacterAt(held, i);
            bytes += static_cast<char>(character.code - kKeptByte);
            i += character.length;
        }
        appendStray(out, bytes.front());
        cut_ = true;
        cutRest_ = bytes.substr(1);
        cutRestAt_ = out.size();
    }

    TextEncoding encoding_;
    const MultibyteForm* form_;
    Codec codec_;
    std::string bytes_;
    // The first byte of a character written last, alone, from a byte held as it came; 0 for none.
    unsigned char lone_ = 0;
    // Whether the bytes held as they came that were written last are EUC-JP's 0x8F and a second,
    // which a browser reads with a third.
    bool third_ = false;
    // Whether the text is written up to the end of its file.
    bool endsFile_;
    // Whether the first byte written alone is that of bytes cut short (appendCutShort()), and the
    // bytes after it, which the file gets back where it ends straight after them (where it holds
    // `cutRestAt_` bytes).
    bool cut_ = false;
    std::string cutRest_;
    std::size_t cutRestAt_ = 0;
};

// The characters of U+F700 to U+F7FF: which of them.
using PrivateCharacters = std::bitset<0x100>;

// The bytes read unit by unit, a private character of gb18030's among `held` held as its bytes;
// `standing` takes the private characters that bytes held as they came stand as, `itself` those
// held as themselves.
std::string readUnits(std::string_view bytes, Codec& codec, TextEncoding encoding, MultibyteForm& form,
                      const PrivateCharacters& held, PrivateCharacters& standing, PrivateCharacters& itself)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    WaysOfWriting ways(form);
    // Each unit read, by its bytes: what it reads as, empty for one that is held as its bytes, and
    // the ways of its character. A text repeats its characters.
    struct Unit {
        std::string read;
        WaysOfWriting::Way* way = nullptr;
        char32_t code = 0;
    };
    std::unordered_map<std::uint32_t, Unit> units;
    std::string back;
    const auto hold = [&](std::string_view unit) {
        holdBytes(text, unit);
        if (hasEveryCharacter(encoding)) {
            for (const char byte : unit)
                standing.set(static_cast<unsigned char>(byte));
        }
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t ascii = nextNonAscii(bytes, i);
        text.append(bytes.substr(i, ascii - i));
        if (ascii == bytes.size())
            break;
        const std::size_t length = codec.unitLength(bytes, ascii);
        const std::string_view unit = bytes.substr(ascii, length);
        i = ascii + length;
        // gb18030's U+FEFF, which the text would begin with as if with a byte order mark of UTF-8.
        if (ascii == 0 && codec.readUnit(unit) == byteOrderMark()) {
            hold(unit);
            continue;
        }
        auto [known, added] = units.try_emplace(unitKey(unit));
        Unit& read = known->second;
        if (added) {
            if (auto unitRead = codec.readUnit(unit); unitRead && !holdsAsciiOrKept(*unitRead, encoding))
                read.read = std::move(*unitRead);
            if (const auto code = onlyCharacter(read.read)) {
                const bool privateCharacter = isKeptByte(*code) && hasEveryCharacter(encoding);
                if (privateCharacter && held.test(*code - kKeptByte)) {
                    read.read.clear();
                } else {
                    if (privateCharacter)
                        itself.set(*code - kKeptByte);
                    read.code = *code;
                    read.way = &ways.wayOf(*code, unit, codec.ownBytesOf(*code));
                }
            } else if (!read.read.empty()) {
                back.clear();
                if (codec.write(read.read, back) != read.read.size() || back != unit)
                    read.read.clear();
            }
        }
        if (read.read.empty()) {
            hold(unit);
            continue;
        }
        text += read.read;
        if (read.way)
            ways.note(read.code, *read.way, unit);
    }
    return text;
}

std::string readStateless(std::string_view bytes, TextEncoding encoding, MultibyteForm& form)
{
    Codec codec(encoding);
    std::string text;
    // Mostly the whole file is read and written back as it was. Its bytes mean the same wherever
    // they stand, so that each character is then written back as it came.
    if (!codec.holdsAvoidedLead(bytes) && codec.readWhole(bytes, text) && !holdsKept(text) &&
        !text.starts_with(byteOrderMark())) {
        std::string back;
        back.reserve(bytes.size());
        if (codec.convertText(text, back) && back == bytes)
            return text;
    }
    // A private character of gb18030's whose code a byte held as it came stands as is held as its
    // bytes too, which may stand as another.
    PrivateCharacters held;
    for (;;) {
        PrivateCharacters standing;
        PrivateCharacters itself;
        text = readUnits(bytes, codec, encoding, form, held, standing, itself);
        if ((standing & itself).none()) {
            form.privateCharacters = itself;
            return text;
        }
        held |= standing & itself;
        form = MultibyteForm();
    }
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
// they have, as browsers write them. (The C library goes back to ASCII for white space as well.)
// Going back only where the letters lack a character, a text never switches where its file did
// not: a line end printed after a statement that ended in the letters adds no escape sequence.
bool staysInRoman(char32_t code) { return code < 0x80 && code != '\\' && code != '~'; }

// The pairs of bytes of JIS X 0208, each 0x21 to 0x7E, and the characters they are.
class Jis0208 {
public:
    explicit Jis0208(const MultibyteForm* form = nullptr) : codec_(TextEncoding::iso2022Jp), form_(form), turns_(form)
    { }

    // Passes over the turns of the characters ahead of what is written (TurnTaker::passOver()).
    void passOver(std::string_view text) { turns_.passOver(text); }

    // The character that a browser reads the pair as; std::nullopt for none.
    std::optional<char32_t> characterOf(std::uint16_t pair)
    {
        if (const auto known = characters_.find(pair); known != characters_.end())
            return known->second;
        std::optional<char32_t> character;
        if (const auto browsers = differencesOf(TextEncoding::iso2022Jp).reading(pair)) {
            if (*browsers != 0)
                character = *browsers;
        } else {
            const char bytes[5] = {static_cast<char>(kEsc), '$', 'B', static_cast<char>(pair >> 8),
                                   static_cast<char>(pair & 0xFF)};
            std::string read;
            if (codec_.convertBytes(std::string_view(bytes, 5), read))
                character = onlyCharacter(read);
        }
        characters_.emplace(pair, character);
        return character;
    }

    // The pair that the character is written as: the one its file chose, or the program's own;
    // `taking` the file's turn for it, or only looking at it.
    std::optional<std::uint16_t> pairOf(char32_t code, bool taking = true)
    {
        if (const auto turn = taking ? turns_.take(code) : turns_.peek(code))
            return static_cast<std::uint16_t>(byteAt(*turn, 0) << 8 | byteAt(*turn, 1));
        if (form_) {
            if (const auto chosen = form_->characterBytes.find(code); chosen != form_->characterBytes.end())
                return static_cast<std::uint16_t>(byteAt(chosen->second, 0) << 8 | byteAt(chosen->second, 1));
        }
        return ownPairOf(code);
    }

    // The pair that the program writes the character as: the converter's where a browser reads it
    // back as the character.
    std::optional<std::uint16_t> ownPairOf(char32_t code)
    {
        if (const auto known = pairs_.find(code); known != pairs_.end())
            return known->second;
        std::optional<std::uint16_t> pair;
        std::string character;
        syntax::appendUtf8(character, code);
        std::string bytes;
        // The converter switches to JIS X 0208 and back.
        if (code >= 0x80 && !isKept(code) && codec_.convertText(character, bytes) && bytes.size() == 8 &&
            bytes.starts_with("\x1B$B") && bytes.ends_with("\x1B(B") && within(byteAt(bytes, 3), 0x21, 0x7E) &&
            within(byteAt(bytes, 4), 0x21, 0x7E)) {
            const auto converted = static_cast<std::uint16_t>(byteAt(bytes, 3) << 8 | byteAt(bytes, 4));
            if (characterOf(converted) == code)
                pair = converted;
        }
        if (!pair) {
            if (const std::uint32_t unit = differencesOf(TextEncoding::iso2022Jp).unitOf(code))
                pair = static_cast<std::uint16_t>(unit);
        }
        pairs_.emplace(code, pair);
        return pair;
    }

private:
    Codec codec_;
    const MultibyteForm* form_;
    TurnTaker turns_;
    std::unordered_map<char32_t, std::optional<std::uint16_t>> pairs_;
    std::unordered_map<std::uint16_t, std::optional<char32_t>> characters_;
};

std::string readIso2022Jp(std::string_view bytes, MultibyteForm& form);

// ISO-2022-JP, whose escape sequences switch what the bytes after them stand for: in JIS X 0208
// every printable ASCII byte is half of a character. Written as browsers write it: switched to
// JIS X 0208 for a character of its own, to JIS X 0201's letters for ¥ and ‾ and back to ASCII for
// ASCII (see staysInRoman()). What a browser read as no character is written where it reads as
// none again.
class Iso2022JpWriter final : public TextWriter {
public:
    Iso2022JpWriter(std::string_view before, const MultibyteForm* form) : pairs_(form), jis_(jisAfter(before))
    {
        if (form && !form->turns.empty() && !before.empty()) {
            MultibyteForm read;
            pairs_.passOver(readIso2022Jp(before, read));
        }
    }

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
                put(out, code == 0xA5 ? '\\' : '~');
            } else if (code >= 0xFF61 && code <= 0xFF9F) {
                switchTo(out, Jis::katakana);
                put(out, static_cast<char>(code - 0xFF61 + 0x21));
            } else if (code >= kKeptEscape) {
                if (!appendKeptEscape(out, code))
                    return i;
            } else if (code >= kKeptPair) {
                const char32_t pair = code - kKeptPair;
                // A first byte and the byte that went with it, whether a browser read them as a
                // character or as none.
                if (pair > 0xFFFF || !within(static_cast<unsigned char>(pair >> 8), 0x21, 0x7E) ||
                    (pair & 0xFF) == kEsc)
                    return i;
                switchTo(out, Jis::jis0208);
                put(out, static_cast<char>(pair >> 8));
                out += static_cast<char>(pair & 0xFF);
            } else if (isKeptByte(code)) {
                if (!appendUnread(out, static_cast<unsigned char>(code - kKeptByte), text, i + character.length))
                    return i;
            } else {
                const auto pair = pairs_.pairOf(code);
                if (!pair)
                    return i;
                switchTo(out, Jis::jis0208);
                put(out, static_cast<char>(*pair >> 8));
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
            put(out, c);
        }
    }

    // From 0x80 up, no character wherever it stands.
    void appendStray(std::string& out, char byte) override { put(out, byte); }

    void finish(std::string& out) override
    {
        if (jis_ != Jis::ascii && switchedByWriter_)
            switchTo(out, Jis::ascii);
    }

private:
    void switchTo(std::string& out, Jis jis)
    {
        if (jis_ == jis)
            return;
        out += escapeFor(jis);
        jis_ = jis;
        switchedByWriter_ = true;
        loneLead_ = false;
        escapeApart_ = false;
        justSwitched_ = true;
    }

    // Appends a byte that begins what the writer writes in the characters it is in: after a first
    // byte of JIS X 0208 written alone, which would take it for its second, or an ESC written alone
    // that it would begin an escape sequence with, a switch to the characters the writer is in
    // comes first.
    void put(std::string& out, char byte)
    {
        if (loneLead_ || escapeApart_)
            out += escapeFor(jis_);
        loneLead_ = false;
        escapeApart_ = false;
        justSwitched_ = false;
        out += byte;
    }

    // An escape sequence that a browser read as no character: one straight after another. The
    // writer switches to the characters it is in first, unless it has just switched.
    bool appendKeptEscape(std::string& out, char32_t code)
    {
        const char kind = code - kKeptEscape >= 0x80 ? '$' : '(';
        const auto last = static_cast<char>((code - kKeptEscape) & 0x7F);
        const char escape[3] = {static_cast<char>(kEsc), kind, last};
        const auto switched = escapeAt(std::string_view(escape, 3), 0);
        if (!switched)
            return false;
        if (!justSwitched_)
            out += escapeFor(jis_);
        out.append(escape, 3);
        jis_ = *switched;
        switchedByWriter_ = false;
        loneLead_ = false;
        escapeApart_ = false;
        justSwitched_ = true;
        return true;
    }

    // An ASCII byte that a browser read as no character, written where it reads as none again: a
    // byte from 0x80 up, or a shift byte, anywhere; an ESC where the bytes after it begin no escape
    // sequence, or else with a switch to the characters the writer is in after it, which the
    // escape sequence that it stood before in its file was; one that JIS X 0201's katakana lack
    // among them; any other as a first byte of JIS X 0208 alone, or where JIS X 0208 has none.
    bool appendUnread(std::string& out, unsigned char byte, std::string_view text, std::size_t next)
    {
        if (byte == kEsc && !escapesNothing(text, next)) {
            put(out, static_cast<char>(byte));
            escapeApart_ = true;
            return true;
        }
        const bool printable = within(byte, 0x21, 0x7E);
        const bool unreadHere = byte >= 0x80 || byte == 0x0E || byte == 0x0F || byte == kEsc ||
                                (jis_ == Jis::katakana && !within(byte, 0x21, 0x5F)) ||
                                (jis_ == Jis::jis0208 && !printable);
        if (!unreadHere)
            switchTo(out, Jis::jis0208);
        put(out, static_cast<char>(byte));
        loneLead_ = jis_ == Jis::jis0208 && printable;
        return true;
    }

    // Whether an ESC written before the character at `next` begins no escape sequence with the
    // bytes that character is written as.
    bool escapesNothing(std::string_view text, std::size_t next)
    {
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

    // The bytes that the character at `at` begins with where it is written without a switch first:
    // how many of `bytes` it fills, 0 when it switches or the text ends.
    std::size_t bytesAt(std::string_view text, std::size_t at, std::array<unsigned char, 2>& bytes)
    {
        if (at >= text.size())
            return 0;
        const Utf8Character character = utf8CharacterAt(text, at);
        const char32_t code = character.code;
        if (character.length == 0 || isKeptByte(code)) {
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
        const auto pair = code >= kKeptPair ? std::optional<std::uint16_t>(code - kKeptPair)
                                            : pairs_.pairOf(code, false);
        if (!pair)
            return 0;
        bytes = {static_cast<unsigned char>(*pair >> 8), static_cast<unsigned char>(*pair & 0xFF)};
        return 2;
    }

    Jis0208 pairs_;
    Jis jis_;
    // Whether the writer itself made the last switch, which it then ends back in ASCII.
    bool switchedByWriter_ = false;
    // Whether the last byte written is a first byte of JIS X 0208 written alone.
    bool loneLead_ = false;
    // Whether the last byte written is an ESC written alone that the bytes after it must not make
    // an escape sequence of.
    bool escapeApart_ = false;
    // Whether the last bytes written are an escape sequence.
    bool justSwitched_ = false;
};

// ISO-2022-JP's bytes as a browser reads them: the escape sequences go, but where one follows
// another straight away (a browser reads U+FFFD there); each byte that a browser reads as no
// character is held as itself, with the byte that goes with it where it takes one.
std::string readIso2022Jp(std::string_view bytes, MultibyteForm& form)
{
    std::string text;
    text.reserve(bytes.size());
    Jis0208 pairs;
    WaysOfWriting ways(form);
    Jis jis = Jis::ascii;
    bool justSwitched = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char byte = byteAt(bytes, i);
        if (byte == kEsc) {
            if (const auto switched = escapeAt(bytes, i)) {
                if (justSwitched)
                    syntax::appendUtf8(text, escapeCode(bytes[i + 1], bytes[i + 2]));
                jis = *switched;
                justSwitched = true;
                i += 3;
                continue;
            }
        }
        justSwitched = false;
        // A byte that a browser reads as no character.
        bool unread = false;
        if (byte == kEsc || byte >= 0x80) {
            unread = true;
        } else if (jis == Jis::ascii || jis == Jis::roman) {
            if (byte == 0x0E || byte == 0x0F)
                unread = true;
            else if (jis == Jis::roman && (byte == '\\' || byte == '~'))
                syntax::appendUtf8(text, byte == '\\' ? 0xA5 : 0x203E);
            else
                text += static_cast<char>(byte);
        } else if (jis == Jis::katakana) {
            if (within(byte, 0x21, 0x5F))
                syntax::appendUtf8(text, 0xFF61 + byte - 0x21);
            else
                unread = true;
        } else if (!within(byte, 0x21, 0x7E)) {
            unread = true;
        } else if (i + 1 < bytes.size() && byteAt(bytes, i + 1) != kEsc) {
            // A pair, or a first byte that a browser reads as no character with the byte after it.
            const unsigned char trail = byteAt(bytes, i + 1);
            const auto pair = static_cast<std::uint16_t>(byte << 8 | trail);
            const auto character = within(trail, 0x21, 0x7E) ? pairs.characterOf(pair) : std::nullopt;
            std::string own;
            if (const auto ownPair = character ? pairs.ownPairOf(*character) : std::nullopt) {
                own += static_cast<char>(*ownPair >> 8);
                own += static_cast<char>(*ownPair & 0xFF);
            }
            if (character) {
                const std::string_view unit = bytes.substr(i, 2);
                ways.note(*character, ways.wayOf(*character, unit, own.empty() ? std::nullopt : std::optional(own)),
                          unit);
                syntax::appendUtf8(text, *character);
            } else {
                syntax::appendUtf8(text, kKeptPair + pair);
            }
            i += 2;
            continue;
        } else {
            // A first byte without its second.
            unread = true;
        }
        if (unread)
            syntax::appendUtf8(text, kKeptByte + byte);
        ++i;
    }
    // Mostly the file is written as browsers write it; else its bytes are what an unchanged text is
    // saved as.
    Iso2022JpWriter writer({}, &form);
    std::string back;
    back.reserve(bytes.size());
    if (writer.append(back, text, 0) == text.size())
        writer.finish(back);
    if (back != bytes)
        form.bytes = bytes;
    return text;
}

// The text with each character that holds bytes as they came (isKept()) given as `asRead` appends
// it, which answers where the text goes on after it; `spans`, when given, takes where each was.
template <typename AsRead>
std::string withHeldAsRead(std::string_view text, TextEncoding encoding, const MultibyteForm* form,
                           std::vector<ReadSpan>* spans, AsRead asRead)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t ascii = nextNonAscii(text, i);
        out.append(text.substr(i, ascii - i));
        if (ascii == text.size())
            break;
        const Utf8Character character = utf8CharacterAt(text, ascii);
        if (character.length != 0 && isKeptIn(character.code, encoding, form)) {
            const std::size_t readFrom = out.size();
            i = asRead(out, ascii, character);
            if (spans)
                spans->push_back({ascii, i, readFrom, out.size()});
            continue;
        }
        const std::size_t length = std::max<std::size_t>(character.length, 1);
        out.append(text.substr(ascii, length));
        i = ascii + length;
    }
    return out;
}

// ISO-2022-JP's held bytes as a browser reads them: a pair of JIS X 0208 as its character, anything
// else as none.
std::string iso2022JpAsRead(std::string_view text, std::vector<ReadSpan>* spans)
{
    Jis0208 pairs;
    return withHeldAsRead(text, TextEncoding::iso2022Jp, nullptr, spans,
                          [&](std::string& out, std::size_t at, Utf8Character held) {
                              std::optional<char32_t> read;
                              if (held.code >= kKeptPair && held.code < kKeptEscape &&
                                  within(static_cast<unsigned char>(held.code & 0xFF), 0x21, 0x7E))
                                  read = pairs.characterOf(static_cast<std::uint16_t>(held.code - kKeptPair));
                              syntax::appendUtf8(out, read.value_or(kReplacement));
                              return at + held.length;
                          });
}

// The held bytes of an encoding whose bytes mean the same wherever they stand as a browser reads
// them: the bytes of each unit that the held ones begin, with gb18030's digits among them. Where
// another ASCII byte would be taken as the second of a first byte held alone, writing puts a blank
// between them.
std::string statelessAsRead(std::string_view text, TextEncoding encoding, const MultibyteForm* form,
                            std::vector<ReadSpan>* spans)
{
    Codec codec(encoding);
    const bool digits = hasEveryCharacter(encoding);
    return withHeldAsRead(text, encoding, form, spans, [&](std::string& out, std::size_t at, Utf8Character held) {
        if (const HeldFour four = heldFourAt(text, at, encoding, form); four.cutShort) {
            syntax::appendUtf8(out, kReplacement);
            return four.end;
        }
        // The bytes from here, as far as a unit reaches, and where each ends in the text.
        std::string unit;
        std::array<std::size_t, 5> ends{};
        if (held.code >= kKeptPair) {
            const char32_t pair = held.code - kKeptPair;
            unit = {static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
            ends[2] = at + held.length;
        } else {
            for (std::size_t next = at; unit.size() < 4 && next < text.size();) {
                const Utf8Character byte = utf8CharacterAt(text, next);
                const bool kept = isKeptByte(byte.code) && isKeptIn(byte.code, encoding, form);
                if (byte.length == 0 || !(kept || (digits && byte.code >= '0' && byte.code <= '9')))
                    break;
                unit += static_cast<char>(byte.code < 0x80 ? byte.code : byte.code - kKeptByte);
                next += byte.length;
                ends[unit.size()] = next;
            }
        }
        const std::size_t length = held.code >= kKeptPair ? 2 : codec.unitLength(unit, 0, false);
        const auto read = codec.readUnit(std::string_view(unit).substr(0, length));
        if (read)
            out += *read;
        else
            syntax::appendUtf8(out, kReplacement);
        return ends[length];
    });
}

} // namespace

bool isMultibyte(TextEncoding encoding) { return *converterName(encoding) != '\0'; }

std::string decodeMultibyte(std::string_view bytes, TextEncoding encoding, MultibyteForm& form)
{
    if (encoding == TextEncoding::iso2022Jp)
        return readIso2022Jp(bytes, form);
    return readStateless(bytes, encoding, form);
}

std::string multibyteAsRead(std::string_view text, TextEncoding encoding, const MultibyteForm* form,
                            std::vector<ReadSpan>* spans)
{
    if (encoding == TextEncoding::iso2022Jp)
        return iso2022JpAsRead(text, spans);
    return statelessAsRead(text, encoding, form, spans);
}

std::unique_ptr<TextWriter> multibyteWriter(TextEncoding encoding, std::string_view before, const MultibyteForm* form,
                                            bool endsFile)
{
    if (encoding == TextEncoding::iso2022Jp)
        return std::make_unique<Iso2022JpWriter>(before, form);
    return std::make_unique<StatelessWriter>(encoding, before, form, endsFile);
}

} // namespace vellicor::document
