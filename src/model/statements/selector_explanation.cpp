/*
 * Puts selectors into words, building each phrase from catalogue messages and the explanations of
 * the selector's parts. A combined selector is split at its sign and its members' explanations are
 * joined, in written or reverse order. A pseudo selector is split at its last pseudo colon, and
 * the words for the pseudo name are set around the explanation of the element before it.
 */
#include "model/statements/selector_explanation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/selector_text.h"
#include "model/statements/statement_parser.h"

namespace vellicor::statements {

using foundation::getMessage;
using foundation::substitute;

namespace {

std::vector<std::string> explainMembers(std::string_view text, std::string_view sign)
{
    std::vector<std::string> explanations;
    for (const std::string& member : splitAtEverySign(text, sign))
        explanations.push_back(getStatementExplanation(member));
    return explanations;
}

// The key is looked up in the message catalogue at each use. Pseudo-class keys begin with a blank
// because their message is appended straight to the element's words.
struct PseudoWords {
    std::string_view word;
    std::string_view key;
};

// What each pseudo-class adds to the elements it narrows.
constexpr std::array<PseudoWords, 5> kPseudoClasses{{
    {"link", " not yet visited"},
    {"visited", " which have been visited"},
    {"active", " while they are being clicked"},
    {"hover", " while the cursor is over them"},
    {"focus", " while they have the focus"},
}};

// The part of the elements each pseudo-element stands for.
constexpr std::array<PseudoWords, 4> kPseudoElements{{
    {"first-line", "the first line"},
    {"first-letter", "the first letter"},
    {"before", "before"},
    {"after", "after"},
}};

// The comparison is exact, so the word must already be in lower case. The pointer refers to a
// constant table and stays valid.
template <std::size_t N>
const PseudoWords* find(const std::array<PseudoWords, N>& table, std::string_view word)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const PseudoWords& w) { return w.word == word; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

// Puts the last member first: for 'A > B' the phrase starts with B, the element that the selector
// matches.
std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner)
{
    std::vector<std::string> explanations = explainMembers(text, sign);
    std::reverse(explanations.begin(), explanations.end());
    return foundation::listToString(explanations, joiner);
}

std::string explainMembersInOrder(std::string_view text, std::string_view sign, std::string_view joiner)
{
    return foundation::listToString(explainMembers(text, sign), joiner);
}

// A text such as ':link' names no element before its colon and applies to any.
std::string explainElementPart(std::string_view element)
{
    return element.empty() ? getMessage("any element") : getStatementExplanation(element);
}

// Nothing means that the text has no pseudo colon; an empty string means that its element could
// not be explained.
std::optional<std::string> explainPseudoSelector(std::string_view text, bool pseudoElement)
{
    const std::size_t colon = lastPseudoColon(text);
    if (colon == std::string_view::npos)
        return std::nullopt;
    // 'P::before' is the later spelling of 'P:before', and marks a pseudo-element.
    const bool doubled = colon > 0 && text[colon - 1] == ':';
    // In 'P::before' the colon found is at 2 and doubled, so the element is 'P' and the written
    // part '::before'. Both colons must stay out of the element.
    const std::string_view element = text.substr(0, doubled ? colon - 1 : colon);
    const std::string_view written = text.substr(doubled ? colon - 1 : colon);
    // Pseudo-class and pseudo-element names are the same in any letter case.
    const std::string word = foundation::asciiLower(text.substr(colon + 1));
    const std::string subject = explainElementPart(element);
    if (subject.empty())
        return "";
    // A doubled colon rules out a pseudo-class, so 'A::link' goes on to the unknown
    // pseudo-elements.
    if (const PseudoWords* state = find(kPseudoClasses, word); state && !doubled)
        return subject + getMessage(state->key);
    // Either spelling matches here, whatever the caller passed as pseudoElement.
    if (const PseudoWords* part = find(kPseudoElements, word))
        return substitute(getMessage("the1of0"), {subject, getMessage(part->key)});
    if (word == "first-child" && !doubled)
        return element.empty() || element == "*"
                   ? getMessage("any element that is the first child of its parent")
                   : substitute(getMessage("^0 that are the first child of their parent"), {subject});
    // For unknown names the flag decides only the wording, and the name is quoted as written, with
    // its colons and letter case.
    if (doubled || pseudoElement)
        return substitute(getMessage("the pseudo-element \"^1\" (unknown to Vellicor) of ^0"), {subject, written});
    return substitute(getMessage("^0 with the pseudo-class \"^1\" (unknown to Vellicor)"), {subject, written});
}

} // namespace vellicor::statements
