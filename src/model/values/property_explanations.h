#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What each CSS property does, for the explanation palette: the buttons beside a property pass a
// key ("color", "whitespace", "print margin-top") and the palette shows the key with its text.
// The texts are data (resources/core/property_explanations.txt); each comes back with CR LF line
// ends, in titled sections "What it does", "Possible Values", "Default Values".
namespace vellicor::values {

using PropertyExplanation = std::pair<std::string, std::string>;

// The first explanation whose key is `key`, byte for byte; {"", ""} when none is. A key may stand
// twice in the list, and only its first explanation is ever found.
PropertyExplanation getPropertyExplanation(std::string_view key);

// Every explanation in the order of the data, repeated keys included.
const std::vector<PropertyExplanation>& getPropertyExplanations();

// Reads explanations in the form of resources/core/property_explanations.txt: lines "# ..." before
// the first entry are comments; a line "== key" starts an entry, and the lines up to the next entry
// are its text, less the blank lines around it. Line ends are LF in the data and CR LF in the
// texts. A fault in the data (text outside an entry, a key that is empty or padded, an entry
// without text, a carriage return in the data) is refused with std::invalid_argument naming it
// and its line.
std::vector<PropertyExplanation> readPropertyExplanations(std::string_view data);

} // namespace vellicor::values
