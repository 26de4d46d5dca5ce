#include "model/statements/selector_explanation.h"

#include <algorithm>
#include <vector>

#include "foundation/list_routines.h"
#include "model/statements/selector_text.h"
#include "model/statements/statement_parser.h"

namespace vellicor::statements {

std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner)
{
    std::vector<std::string> explanations;
    for (const std::string& member : splitAtEverySign(text, sign))
        explanations.push_back(getStatementExplanation(member));
    std::reverse(explanations.begin(), explanations.end());
    return foundation::listToString(explanations, joiner);
}

} // namespace vellicor::statements
