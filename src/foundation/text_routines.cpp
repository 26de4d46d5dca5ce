#include "foundation/text_routines.h"

#include <algorithm>

#include "foundation/kel_memory_manager.h"

namespace vellicor::foundation {

const std::array<unsigned char, 5>& whitespaceCharacters()
{
    static const std::array<unsigned char, 5> codes{9, 10, 13, 20, 32};
    return codes;
}

std::vector<std::string> getWhitespaceCharacters()
{
    std::vector<std::string> texts;
    for (unsigned char code : whitespaceCharacters())
        texts.emplace_back(1, static_cast<char>(code));
    return texts;
}

bool isWhitespaceByte(unsigned char code)
{
    const auto& codes = whitespaceCharacters();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool characterIsWhitespace(std::string_view character)
{
    return character.size() == 1 && isWhitespaceByte(static_cast<unsigned char>(character[0]));
}

std::string stripLeadingWhitespace(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && isWhitespaceByte(static_cast<unsigned char>(text[first])))
        ++first;
    return std::string(text.substr(first));
}

std::string stripTrailingWhitespace(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isWhitespaceByte(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(0, end));
}

std::string stripWhitespace(std::string_view text) { return stripTrailingWhitespace(stripLeadingWhitespace(text)); }

std::string stripRedundantWhitespace(std::string_view text) { return std::string(text); }

std::string collapseWhitespace(std::string_view text)
{
    // One pass gives what replacing each white-space character by a blank and then every pair of
    // blanks by one blank gives, without the quadratic cost on a whole style sheet.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isWhitespaceByte(static_cast<unsigned char>(c))) {
            if (out.empty() || out.back() != ' ')
                out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {

std::string replaceEachOnce(std::string_view text, std::string_view replacement, std::string_view target)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(target, from)) != std::string_view::npos; from = at + target.size()) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
    }
    out.append(text.substr(from));
    return out;
}

} // namespace

std::string replaceString(std::string_view text, std::string_view replacement, std::string_view target)
{
    if (target.empty() || text.find(target) == std::string_view::npos)
        return std::string(text);
    if (replacement.find(target) != std::string_view::npos)
        return replaceEachOnce(text, replacement, target);

    // Searching again from the start after each replacement finds, each time, the occurrence that
    // ends first, because all occurrences have the target's length. So the text is read once from
    // left to right into `done`, which never holds an occurrence; when `done` comes to end with the
    // target, the target is taken off and the replacement is read next, as the restart would.
    // A replacement that cannot contain the target may still keep forming new occurrences without
    // end ("aab", "ab" -> "bbaa"); past a generous bound the plain replacement is answered.
    std::string done;
    done.reserve(text.size());
    std::string pending; // replacement text still to be read, held back to front
    std::size_t next = 0;
    std::size_t replacements = 0;
    const std::size_t bound = 64 * (text.size() + 1) * (replacement.size() + 1);
    while (!pending.empty() || next < text.size()) {
        char c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else {
            c = text[next++];
        }
        done.push_back(c);
        if (done.size() >= target.size() && std::string_view(done).substr(done.size() - target.size()) == target) {
            done.resize(done.size() - target.size());
            pending.append(replacement.rbegin(), replacement.rend());
            if (++replacements > bound)
                return replaceEachOnce(text, replacement, target);
        }
    }
    return done;
}

std::pair<std::string, int> cssReplaceString(std::string_view text, std::string_view replacement,
                                             std::string_view target)
{
    return {replaceString(text, replacement, target), 0};
}

std::string propertyToValue(std::string_view text)
{
    auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::string(text);
    return stripLeadingWhitespace(text.substr(colon + 1));
}

std::pair<std::string, std::string> prefix(std::string_view text, std::size_t count)
{
    count = std::min(count, text.size());
    return {std::string(text.substr(0, count)), std::string(text.substr(count))};
}

std::string beginningOf(std::string_view text, std::size_t longest)
{
    if (text.size() <= longest)
        return std::string(text);
    std::size_t cut = longest;
    // Never inside a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6"; // an ellipsis
}

namespace {

char lowerAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    lowerAsciiInPlace(out);
    return out;
}

void lowerAsciiInPlace(std::string& text)
{
    for (char& c : text)
        c = lowerAsciiLetter(c);
}

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<std::string> makeLowerCase(std::string_view text)
{
    // Large texts are lowered in pieces, asking before each piece whether memory still suffices.
    constexpr std::size_t piece = 16000;
    if (!lowMemory(text.size()))
        return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); at += piece) {
        if (!lowMemory(text.size() - at))
            return std::nullopt;
        out += asciiLower(text.substr(at, piece));
    }
    return out;
}

std::optional<std::string> lowercaseText(std::string_view text) { return makeLowerCase(text); }

std::string reverseText(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

std::string dequote(std::string_view text)
{
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    return std::string(text);
}

std::string cssStringOf(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A line break cannot stand in a string. The blank ends the escape, so that a hex
            // digit after the break is not read as part of its code.
            quoted += "\\A ";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c == '\f') {
            quoted += "\\C "; // a form feed, too, would end the string
            continue;
        }
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

std::string readCssString(std::string_view text)
{
    if (text.empty() || (text.front() != '"' && text.front() != '\''))
        return std::string(text);
    const char quote = text.front();
    text.remove_prefix(1);
    std::string inner;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == quote && i + 1 == text.size())
            break;
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        inner.push_back(text[i]);
    }
    return inner;
}

std::string enquoteString(std::string_view text)
{
    if (text.empty())
        return {};
    if (text == "\"")
        return "'\"'";
    if (text == "'")
        return "\"'\"";

    const char first = text.front();
    if (first == '"' || first == '\'') {
        // Already CSS string source, perhaps unfinished: keep its escapes, escape a bare quote
        // inside it, and close it with the quote it opened with.
        std::string out(1, first);
        for (std::size_t i = 1; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\\') {
                if (i + 1 < text.size()) {
                    out.push_back(c);
                    out.push_back(text[++i]);
                } else {
                    out += "\\\\"; // a lone backslash would escape the closing quote
                }
            } else if (c == first) {
                if (i + 1 == text.size())
                    break; // the closing quote
                out.push_back('\\');
                out.push_back(c);
            } else {
                out.push_back(c);
            }
        }
        out.push_back(first);
        return out;
    }

    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool asciiIs0To9(int code) { return code >= 48 && code <= 57; }

bool asciiIsAToZ(int code) { return code == 45 || (code >= 65 && code <= 90) || (code >= 97 && code <= 122); }

bool asciiIsAToZOrHyphen(int code) { return asciiIsAToZ(code); }

bool asciiIsHex(int code)
{
    return (code >= 48 && code <= 57) || (code >= 65 && code <= 70) || (code >= 97 && code <= 102);
}

MemoryBlock morrowleafStringToHandle(const std::optional<std::string>& text)
{
    if (!text)
        return nullptr;
    return std::make_shared<const std::string>(*text);
}

std::optional<std::string> handleToString(const MemoryBlock& block)
{
    if (!block)
        return std::nullopt;
    return *block;
}

void disposeHandle(const MemoryBlock&) { }

} // namespace vellicor::foundation
