#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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

// A catalogue's names with their texts; an icon's name has none.
using MessageTable = std::unordered_map<std::string, std::optional<std::string>>;
// Reads a catalogue in the form of resources/core/messages.txt. A name given twice is refused with
// std::invalid_argument naming it: only one of its texts could ever be shown.
MessageTable readMessageCatalogue(std::string_view text);

// The name of a catalogue text whose placeholder stands unfilled in `shown`, found by the
// catalogue's own words on either side of it; none when every placeholder was filled. A caret and
// a digit that an argument brought in (a user's selector, a file name) are no fault.
std::optional<std::string> findUnfilledPlaceholder(std::string_view shown);

// The line end of every generated text: carriage return, line feed. Saving asks for it at every
// line, so it is found where it is asked for rather than by a call.
inline const std::string& getReturnCharacter()
{
    static const std::string returnCharacter = "\r\n";
    return returnCharacter;
}
// ";" and the line end: what ends each declaration of a rule set in generated CSS.
std::string getPropertySeperator();

// One left-to-right pass over `pattern`: "^d" becomes argument d when there is one; anything else,
// including inserted text, stays as it is.
std::string substitute(std::string_view pattern, std::span<const std::string> arguments);
std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace vellicor::foundation
