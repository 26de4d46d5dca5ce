#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The general text routines. Texts are byte strings compared byte by byte; where a routine takes
// a position or a count it counts bytes.
namespace vellicor::foundation {

// The character codes that count as white space, in their fixed order: tab, line feed, carriage
// return, the control character 20 and the blank. Form feed (12) is deliberately not among them.
const std::array<unsigned char, 5>& whitespaceCharacters();

// Each white-space code as a one-character text, in the order above.
std::vector<std::string> getWhitespaceCharacters();
bool characterIsWhitespace(std::string_view character);
bool isWhitespaceByte(unsigned char code);

std::string stripLeadingWhitespace(std::string_view text);
std::string stripTrailingWhitespace(std::string_view text);
// Both of the above.
std::string stripWhitespace(std::string_view text);
// Kept as the identity: statements call it on their text, and it must not change that text.
std::string stripRedundantWhitespace(std::string_view text);
// Every white-space character becomes a blank and every run of blanks one blank; the ends are
// kept (as one blank each).
std::string collapseWhitespace(std::string_view text);

// Replaces every occurrence of `target` by `replacement`, looking again from the start after each
// replacement, so that occurrences formed by a replacement are replaced too ("abb", "ab" -> "a"
// gives "a"). Where that rule would not end (a replacement that contains the target, or one that
// keeps forming new occurrences), each occurrence of the original text is replaced once, left to
// right.
std::string replaceString(std::string_view text, std::string_view replacement, std::string_view target);
// As replaceString, with the count of occurrences left over, which is always 0.
std::pair<std::string, int> cssReplaceString(std::string_view text, std::string_view replacement,
                                             std::string_view target);

// The part of a declaration text after its first ":", without leading white space; a text without
// ":" is returned whole.
std::string propertyToValue(std::string_view text);
// The first `count` bytes and the rest.
std::pair<std::string, std::string> prefix(std::string_view text, std::size_t count);
// A text as a window or an alert quotes it: a text of at most `longest` bytes whole, a longer one
// by its beginning, cut before the UTF-8 character that would pass `longest`, and an ellipsis.
std::string beginningOf(std::string_view text, std::size_t longest);

// Lower-cases ASCII letters only: other bytes (including every byte of a UTF-8 sequence) pass
// unchanged. Fails only when the memory manager reports a shortage.
std::optional<std::string> makeLowerCase(std::string_view text);
std::optional<std::string> lowercaseText(std::string_view text);
// The ASCII lower-casing itself, for callers that need no memory check; in place, for a text that
// may be large and is the caller's own.
std::string asciiLower(std::string_view text);
void lowerAsciiInPlace(std::string& text);
std::string asciiUpper(std::string_view text);
// Asked of nearly every keyword a value is measured against, so defined here, where each caller
// compares its few bytes in place.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Equal bytes, or a letter in its two cases: the same byte but for the 0x20 bit.
        const auto lower = static_cast<unsigned char>(a[i] | 0x20);
        if (a[i] != b[i] && (lower != static_cast<unsigned char>(b[i] | 0x20) || lower < 'a' || lower > 'z'))
            return false;
    }
    return true;
}
std::string reverseText(std::string_view text);

// Removes one leading and one trailing double quote, each on its own; apostrophes stay.
std::string dequote(std::string_view text);
// Makes a well-formed CSS string of a text: a text already written as a CSS string comes back as
// it is; plain text is put between double quotes with its double quotes and backslashes escaped.
std::string enquoteString(std::string_view text);
// The text itself as a CSS string, whatever it holds: between double quotes, its double quotes and
// backslashes escaped, each line break (CR LF, LF or CR) written as the escape "\A " with the blank
// that ends it, and a form feed as "\C ".
std::string cssStringOf(std::string_view text);
// What a CSS string says: a text between quotes without them, its escapes read (an unfinished
// string loses its opening quote); any other text as it is.
std::string readCssString(std::string_view text);

bool asciiIs0To9(int code);
bool asciiIsAToZ(int code); // letters of either case and the hyphen
bool asciiIsAToZOrHyphen(int code); // the same test
bool asciiIsHex(int code);

// An untyped block of bytes, shared by reference: it goes when its last holder drops it.
using MemoryBlock = std::shared_ptr<const std::string>;
MemoryBlock morrowleafStringToHandle(const std::optional<std::string>& text);
// The whole block as a text; nothing for no block.
std::optional<std::string> handleToString(const MemoryBlock& block);
void disposeHandle(const MemoryBlock& block);

} // namespace vellicor::foundation
