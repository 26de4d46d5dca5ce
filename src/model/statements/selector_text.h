#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/syntax/character_classes.h"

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

// What stands in the masked text for a byte that is not syntax.
inline constexpr char kHiddenByte = '\x01';

// Calls `take(from, to)` for each stretch of the text whose bytes are syntax, in order: the text
// less the insides of its quoted strings and its escapes, as maskQuotedText() hides them. Stops
// when `take` answers false. Finding signs this way builds no masked copy of the text.
template <typename Take>
void forEachSyntaxStretch(std::string_view text, Take&& take);

// The first position at or after `from` where `sign` stands as syntax, or npos.
std::size_t findSign(std::string_view text, std::string_view sign, std::size_t from = 0);
bool containsSign(std::string_view text, std::string_view sign);

// Split at the first `sign`: the text before it and the text after it; without the sign, the whole
// text and "". Nothing is trimmed.
std::pair<std::string, std::string> splitAtFirstSign(std::string_view text, std::string_view sign);

// The same split as views into `text`.
std::pair<std::string_view, std::string_view> splitViewAtFirstSign(std::string_view text, std::string_view sign);

// The pieces between the occurrences of `sign`, in order, empty pieces included; a text without
// the sign is one piece.
std::vector<std::string> splitAtEverySign(std::string_view text, std::string_view sign);

// The last ":" that stands as syntax outside brackets and parentheses: the one that begins the
// selector's last pseudo part ('li:not(:first-child)' has it before "not"); npos for none.
std::size_t lastPseudoColon(std::string_view text);

namespace detail {
// Where the string whose quote stands at `at` ends, and where its hidden inside ends (before its
// closing quote, if it has one).
std::pair<std::size_t, std::size_t> stringInsideEnd(std::string_view text, std::size_t at);
} // namespace detail

template <typename Take>
void forEachSyntaxStretch(std::string_view text, Take&& take)
{
    std::size_t stretch = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t hiddenFrom = i;
        std::size_t hiddenTo = i;
        if (c == '\\') {
            hiddenTo = i = syntax::escapeEnd(text, i);
        } else if (syntax::opensString(c)) {
            hiddenFrom = i + 1;
            std::tie(i, hiddenTo) = detail::stringInsideEnd(text, i);
        } else {
            ++i;
            continue;
        }
        // An empty string hides nothing, so the text around it is one stretch.
        if (hiddenTo == hiddenFrom)
            continue;
        if (!take(stretch, hiddenFrom))
            return;
        stretch = hiddenTo;
    }
    take(stretch, text.size());
}

} // namespace vellicor::statements
