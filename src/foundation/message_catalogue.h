#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Every text the program shows is found by name here. A key is an English phrase ("Can't Open
// Style Sheet"); it is reduced to a name (CantOpenStyleSheet) and looked up in the program's
// table of texts. Texts carry placeholders "^0" to "^9" that substitute() fills.
namespace vellicor::foundation {

// The text for a key. A key whose name is not in the table gives the reduced name itself; a name
// that stands for an icon gives its name; a name with no text behind it gives the empty text.
std::string getMessage(std::string_view key);
// The text for an error number: a phrase that reads as the reason for a failure, to follow
// "because" in the catalogue's sentences.
std::string getMessage(int key);

// The key's letters, digits and hyphens, from its first letter or hyphen on.
std::string reduceMessageKey(std::string_view key);
// The text the table names so, or the name itself when the table holds no text of that name.
std::string getNamedString(std::string_view name);
// The texts whose names begin with `prefix`, each with the rest of its name, in no order.
std::vector<std::pair<std::string, std::string>> getNamedStringsFrom(std::string_view prefix);

// A catalogue's names with their texts; an icon's name has none.
using MessageTable = std::unordered_map<std::string, std::optional<std::string>>;
// Reads a catalogue in the form of resources/core/messages.txt. A name given twice is refused with
// std::invalid_argument naming it: only one of its texts could ever be shown.
MessageTable readMessageCatalogue(std::string_view text);

// The name of a catalogue text whose placeholder stands unfilled in `shown`, found by the
// catalogue's own words on either side of it; none when every placeholder was filled. A caret and
// a digit that an argument brought in (a user's selector, a file name) are no fault.
std::optional<std::string> findUnfilledPlaceholder(std::string_view shown);

namespace detail {

// The texts that generated CSS puts between its lines, for one line end.
struct LineEndTexts {
    std::string lineEnd;
    std::string propertySeparator;
    std::string statementSeparator;
};

// Which line end generated text takes on this thread: 0 for CR LF, 1 for LF, 2 for CR.
inline thread_local constinit unsigned char lineEndNow = 0;

// Saving asks for these at every line, so they are found where they are asked for rather than by a
// call.
inline const LineEndTexts& lineEndTexts()
{
    static const LineEndTexts texts[] = {{"\r\n", ";\r\n", "\r\n\r\n"}, {"\n", ";\n", "\n\n"}, {"\r", ";\r", "\r\r"}};
    return texts[lineEndNow];
}

} // namespace detail

// The line end of every generated text: carriage return, line feed, but while a
// ReturnCharacterScope says otherwise.
inline const std::string& getReturnCharacter() { return detail::lineEndTexts().lineEnd; }
// ";" and the line end: what ends each declaration of a rule set in generated CSS.
inline const std::string& getPropertySeperator() { return detail::lineEndTexts().propertySeparator; }
// Two line ends: what stands between two statements of generated CSS.
inline const std::string& getStatementSeparator() { return detail::lineEndTexts().statementSeparator; }

// While one lives, text generated on its thread takes `lineEnd` ("\r\n", "\n" or "\r") for its line
// ends: a style sheet is printed in its file's line ends, where turning every line end of the
// printed text into them would cost a pass of its own.
class ReturnCharacterScope {
public:
    explicit ReturnCharacterScope(std::string_view lineEnd);
    ~ReturnCharacterScope();
    ReturnCharacterScope(const ReturnCharacterScope&) = delete;
    ReturnCharacterScope& operator=(const ReturnCharacterScope&) = delete;

private:
    unsigned char before_;
};

// One left-to-right pass over `pattern`: "^d" becomes argument d when there is one; anything else,
// including inserted text, stays as it is.
std::string substitute(std::string_view pattern, std::span<const std::string> arguments);
std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// The same for a text the user reads, which quotes what the user typed: an argument that the
// pattern puts between double quotes ("^0") and that holds a double quote itself goes between
// curly ones, so that where it begins and ends shows and none of its quotes reads as doubled:
// 'no "^0" in "^1"' with "x" and a "x" gives 'no “"x"” in “a "x"”', where it gave 'no ""x"" in
// "a "x""'. Text made to be read as CSS or HTML keeps substitute().
std::string substituteQuoted(std::string_view pattern, std::span<const std::string> arguments);
std::string substituteQuoted(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace vellicor::foundation
