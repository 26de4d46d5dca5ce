#pragma once

#include <string>
#include <string_view>

// Selectors explain themselves in words built from the message catalogue. A compound selector
// explains each member by reading the member's text anew, as a statement of its own
// (getStatementExplanation(), statement_parser.h).
namespace vellicor::statements {

// The members of `text` between its `sign`s explained one by one, last member first, joined by
// `joiner`: "UL LI" split at " " and joined by " inside " gives the LI explanation, then the UL.
std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner);

} // namespace vellicor::statements
