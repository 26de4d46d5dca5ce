#pragma once

#include <optional>
#include <string>
#include <string_view>

// Selectors explain themselves in words built from the message catalogue. A compound selector
// explains each member by reading the member's text anew, as a statement of its own
// (getStatementExplanation(), statement_parser.h). An explanation says only what the selector
// means in CSS: a part the program does not know is named as unknown, never guessed at.
namespace vellicor::statements {

// The members of `text` between its `sign`s explained one by one, last member first, joined by
// `joiner`: "UL LI" split at " " and joined by " inside " gives the LI explanation, then the UL.
std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner);

// The same in the members' own order: a group explains its members as it lists them.
std::string explainMembersInOrder(std::string_view text, std::string_view sign, std::string_view joiner);

// The element part of a selector in words; a selector without one applies to any element.
std::string explainElementPart(std::string_view element);

// A selector whose last part is a pseudo-class or pseudo-element ('A:hover', 'P::before',
// 'LI:first-child:before') in words: that part as CSS2 means it, applied to what comes before it.
// A part the program does not know is named as an unknown pseudo-element when written with "::"
// or when `pseudoElement` says the selector is one, else as an unknown pseudo-class. Nothing for a
// text without such a part.
std::optional<std::string> explainPseudoSelector(std::string_view text, bool pseudoElement);

} // namespace vellicor::statements
