#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Finding the signs of a selector text. A sign inside a quoted string or escaped by a backslash is
// part of a name or value, not syntax: the "," of 'a[title="x, y"]' separates nothing, the ":"
// of '.md\:flex' starts no pseudo-class, and the blank that ends the code of '.\31 0' separates
// no words. Every selector routine looks for signs through these.
namespace vellicor::statements {

// The text with the bytes of its quoted strings (between the quotes) and its escapes (the
// backslash and what it escapes, a hexadecimal code with the blank that ends it:
// syntax::escapeEnd()) replaced by a byte that is no sign, letter or blank. Same length as the
// text, so a position found in it is a position of the text. A string left open ends where
// syntax::stringExtent() ends it, at a line end or the end of the text.
std::string maskQuotedText(std::string_view text);

// The first position at or after `from` where `sign` stands as syntax, or npos.
std::size_t findSign(std::string_view text, std::string_view sign, std::size_t from = 0);
bool containsSign(std::string_view text, std::string_view sign);

// Split at the first `sign`: the text before it and the text after it; without the sign, the whole
// text and "". Nothing is trimmed.
std::pair<std::string, std::string> splitAtFirstSign(std::string_view text, std::string_view sign);

// The pieces between the occurrences of `sign`, in order, empty pieces included; a text without
// the sign is one piece.
std::vector<std::string> splitAtEverySign(std::string_view text, std::string_view sign);

} // namespace vellicor::statements
