#include "model/statements/selector_explanation.h"

#include <algorithm>
#include <vector>

#include "foundation/list_routines.h"
#include "model/statements/css_selector.h"
#include "model/statements/selector_text.h"

namespace vellicor::statements {

namespace {

StatementExplainer installedExplainer = nullptr;

} // namespace

void setStatementExplainer(StatementExplainer explainer) { installedExplainer = explainer; }

std::string explainRuleSetText(std::string_view text)
{
    if (text.empty())
        return "";
    const auto selector = selectorFromText(text.substr(0, text.find('{')));
    if (selector->getValue().empty())
        return "";
    return selector->makeExplanation();
}

std::string explainText(std::string_view text)
{
    return installedExplainer ? installedExplainer(text) : explainRuleSetText(text);
}

std::string explainMembersLastFirst(std::string_view text, std::string_view sign, std::string_view joiner)
{
    std::vector<std::string> explanations;
    for (const std::string& member : splitAtEverySign(text, sign))
        explanations.push_back(explainText(member));
    std::reverse(explanations.begin(), explanations.end());
    return foundation::listToString(explanations, joiner);
}

} // namespace vellicor::statements
