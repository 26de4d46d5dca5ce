/*
 * Parses an embedded catalogue of named texts on first use and answers lookups by name, by prefix
 * or by a key reduced to letters and digits. A name without a text is answered with the name
 * itself, so a lookup still gives something to show. The substitute functions fill the
 * placeholders ^0 to ^9 of a pattern, and findUnfilledPlaceholder() looks in a finished text for
 * catalogue wording that still has its placeholder. File error numbers are turned into phrases,
 * mostly fixed here, and ReturnCharacterScope sets a shared line end state for its lifetime.
 */
#include "foundation/message_catalogue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/text_routines.h"

// The size comes with the bytes and bounds the view made of them, so the data needs no closing
// zero.
extern const unsigned char vellicor_resource_messages_txt[];
extern const std::size_t vellicor_resource_messages_txt_size;

namespace vellicor::foundation {

namespace {

// A backslash before r or n gives the control character; before any other character it vanishes,
// so a doubled backslash gives one. A lone backslash at the very end stays.
std::string unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out.push_back(next == 'r' ? '\r' : next == 'n' ? '\n' : next);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

const MessageTable& catalogue()
{
    // Built at the first call and kept until the program ends. If parsing throws, the table stays
    // unbuilt, the exception reaches the caller and the next call parses again.
    static const MessageTable table = readMessageCatalogue(std::string_view(
        reinterpret_cast<const char*>(vellicor_resource_messages_txt), vellicor_resource_messages_txt_size));
    return table;
}

// `i` must lie inside the text; only the digit after it is checked against the end.
bool isPlaceholderAt(std::string_view text, std::size_t i)
{
    return text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
}

// Each placeholder of the catalogue's texts with the words around it, up to the next placeholder or
// some words away (enough to tell "can't open ... because ^0" from "can't save ... because ^0"): what an
// unfilled placeholder leaves in a shown text.
std::vector<std::pair<std::string, std::string>> placeholdersInContext()
{
    constexpr std::size_t reach = 40;
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [name, text] : catalogue()) {
        if (!text)
            continue;
        const std::string_view words = *text;
        std::size_t previousEnd = 0;
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if (!isPlaceholderAt(words, i))
                continue;
            std::size_t nextStart = i + 2;
            while (nextStart < words.size() && !isPlaceholderAt(words, nextStart))
                ++nextStart;
            // The context stops at the neighbouring placeholders, since those may have been filled
            // in the shown text. "can't open ^0 because ^1" gives "can't open ^0 because " for ^0
            // (0 to 22) and " because ^1" for ^1 (13 to 24).
            const std::size_t left = std::max(previousEnd, i > reach ? i - reach : 0);
            const std::size_t right = std::min(nextStart, i + 2 + reach);
            // A placeholder with no words around it ("^1 ^0") cannot be told from an argument's text.
            if (right - left > 3)
                found.emplace_back(name, std::string(words.substr(left, right - left)));
            previousEnd = i + 2;
            // Together with the loop's own step this passes the caret and its digit.
            ++i;
        }
    }
    return found;
}

} // namespace

MessageTable readMessageCatalogue(std::string_view text)
{
    MessageTable table;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is still read: substr() took all of it, and the emptied
        // text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        auto tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, tab);
        const std::string_view rest = line.substr(tab + 1);
        // An "@icon" line carries the entry's name after the tab; the entry is made without a
        // text, which the lookups treat as having none.
        const bool icon = name == "@icon";
        // try_emplace() leaves an existing entry alone and reports it, so a repeated name is an
        // error, also when one line is an icon and the other a text.
        const auto [entry, added] = table.try_emplace(std::string(icon ? rest : name));
        if (!added)
            throw std::invalid_argument("the message catalogue names " + entry->first + " again on line " +
                                        std::to_string(lineNumber));
        if (!icon)
            entry->second = unescape(rest);
    }
    return table;
}

std::optional<std::string> findUnfilledPlaceholder(std::string_view shown)
{
    // Most texts have no caret and leave here, before the contexts are built or searched.
    if (shown.find('^') == std::string_view::npos)
        return std::nullopt;
    static const auto placeholders = placeholdersInContext();
    // Gives the name of the first entry whose context occurs unchanged. A caret and digit that
    // came in with an argument match only if the words around them agree too.
    for (const auto& [name, context] : placeholders)
        if (shown.find(context) != std::string_view::npos)
            return name;
    return std::nullopt;
}

// Drops all before the first letter, then keeps letters and digits with their case: "2 A-4" gives
// "A4". A key without a letter gives the empty name.
std::string reduceMessageKey(std::string_view key)
{
    std::size_t first = 0;
    while (first < key.size() && !asciiIsAToZ(static_cast<unsigned char>(key[first])))
        ++first;
    std::string name;
    for (std::size_t i = first; i < key.size(); ++i) {
        const int code = static_cast<unsigned char>(key[i]);
        if (asciiIs0To9(code) || asciiIsAToZ(code))
            name.push_back(key[i]);
    }
    return name;
}

std::string getNamedString(std::string_view name)
{
    const auto& table = catalogue();
    auto found = table.find(std::string(name));
    if (found == table.end() || !found->second)
        return std::string(name);
    return *found->second;
}

// The names come back without the prefix, so an entry named exactly as the prefix has an empty
// name here. An empty prefix gives every entry that has a text.
std::vector<std::pair<std::string, std::string>> getNamedStringsFrom(std::string_view prefix)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [name, text] : catalogue())
        if (text && name.starts_with(prefix))
            found.emplace_back(name.substr(prefix.size()), *text);
    return found;
}

// When the catalogue lacks the message, the reduced key is what comes back, not the key as
// written.
std::string getMessage(std::string_view key) { return getNamedString(reduceMessageKey(key)); }

std::string getMessage(int key)
{
    // Phrases that read as the reason for a failed file operation. The negative numbers are the
    // file errors that the program knows by their own numbers.
    switch (key) {
    case ENOENT:
        return getMessage("File Not Found");
    case EACCES:
    case EPERM:
        return "you do not have permission to use the file";
    case ENOSPC:
    case EDQUOT:
    case -34:
        return "the disk is full";
    case EROFS:
    case -44:
        return "the disk is write-protected";
    case -46:
        return "the disk is locked";
    case -45:
        return "the file is locked";
    case -61:
        return "the file cannot be written";
    case -5000:
        return "access to the file was denied";
    case -39:
        return "the file ended unexpectedly";
    case EISDIR:
        return "it is a folder, not a file";
    case ENOTDIR:
        return "a part of its path is not a folder";
    case ENAMETOOLONG:
        return "its name is too long";
    case EIO:
        return "the disk could not be read or written";
    case EMFILE:
    case ENFILE:
        return "too many files are open";
    case ENOMEM:
        return "there is not enough memory";
    case EEXIST:
        return "a file of that name already exists";
    case EFBIG:
        return "the file is too large";
    case ELOOP:
        return "its path has too many symbolic links";
    case EBUSY:
    case ETXTBSY:
        return "the file is in use";
    case EILSEQ:
        return "it is not a text file";
    default:
        break;
    }
    // Zero, unlisted negative numbers and those from 254 up skip strerror(). The 13 characters
    // compared are the length of "Unknown error", with which the C library answers a number it has
    // no text for.
    if (key > 0 && key < 254) {
        const char* description = std::strerror(key);
        if (description && std::strncmp(description, "Unknown error", 13) != 0)
            return std::string("of a system error (") + description + ")";
    }
    return "an unknown error occurred";
}

// Keeps the former state for the destructor, so scopes may nest, provided they end in the reverse
// order of their making. A line end other than a lone line feed or return sets 0.
ReturnCharacterScope::ReturnCharacterScope(std::string_view lineEnd) : before_(detail::lineEndNow)
{
    detail::lineEndNow = lineEnd == "\n" ? 1 : lineEnd == "\r" ? 2 : 0;
}

ReturnCharacterScope::~ReturnCharacterScope() { detail::lineEndNow = before_; }

namespace {

constexpr std::string_view kOpeningQuote = "\xE2\x80\x9C"; // “
constexpr std::string_view kClosingQuote = "\xE2\x80\x9D"; // ”

// One pass over the pattern: arguments are appended and not scanned again, so "^1" inside an
// argument stays as it is. A placeholder with no argument for its number also stays, where
// findUnfilledPlaceholder() can find it.
template <typename Arguments>
std::string substituteWith(std::string_view pattern, const Arguments& arguments, bool requote)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '^' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < arguments.size()) {
                // An initializer_list has no operator[], so the element is reached through
                // begin(), which a span offers too.
                const std::string_view argument = *(arguments.begin() + static_cast<std::ptrdiff_t>(index));
                const bool quoted = i > 0 && pattern[i - 1] == '"' && i + 2 < pattern.size() && pattern[i + 2] == '"';
                if (requote && quoted && argument.find('"') != std::string_view::npos) {
                    // The pattern's opening quote went out already.
                    out.pop_back();
                    ((out += kOpeningQuote) += argument) += kClosingQuote;
                    // Passes the digit and the closing quote, with the loop's step to follow. For
                    // the pattern "^0" in straight quotes the caret is at 1, `i` becomes 3, and
                    // the loop goes on at 4.
                    i += 2;
                    continue;
                }
                out.append(argument);
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

} // namespace

std::string substitute(std::string_view pattern, std::span<const std::string> arguments)
{
    return substituteWith(pattern, arguments, false);
}

std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return substituteWith(pattern, arguments, false);
}

// Differs from substitute() only where an argument containing a straight quote stands directly
// between straight quotes: that pair becomes curly, so the inner quote does not seem to end the
// quotation.
std::string substituteQuoted(std::string_view pattern, std::span<const std::string> arguments)
{
    return substituteWith(pattern, arguments, true);
}

std::string substituteQuoted(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return substituteWith(pattern, arguments, true);
}

} // namespace vellicor::foundation
