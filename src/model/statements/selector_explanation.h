#pragma once

#include <string>
#include <string_view>

// Selectors explain themselves in words built from the message catalogue. A compound selector
// explains each member by reading the member's text anew, as a statement of its own.
namespace vellicor::statements {

// The explanation of a text that stands for a statement: for a selector text, the explanation of
// the selector it classifies as; "" for the empty text.
std::string explainText(std::string_view text);

// How a text is read as a statement for its explanation. The statement parser installs its own
// (a comment or an @rule explains differently); without one, a text is read as a rule set: its
// selector is the part before any "{", and a selector that prints as "" explains as "".
using StatementExplainer = std::string (*)(std::string_view text);
void setStatementExplainer(StatementExplainer explainer);
std::string explainRuleSetText(std::string_view text);

// The members of `text` between its `sign`s explained one by one, last member first, joined by
// `joiner`: "UL LI" split at " " and joined by " inside " gives the LI explanation, then the UL.
std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner);

} // namespace vellicor::statements
