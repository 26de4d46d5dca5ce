#include "support/core/scripted_alerts.h"

namespace vellicor::test {

ScriptedAlerts::ScriptedAlerts() { foundation::setAlertsPort(this); }

ScriptedAlerts::~ScriptedAlerts() { foundation::setAlertsPort(nullptr); }

std::string ScriptedAlerts::showAnAlert(std::string_view message, std::string_view title, int kind)
{
    std::string note = std::to_string(kind);
    if (!title.empty())
        note += " [" + std::string(title) + "]";
    shown.push_back(note + ": " + std::string(message));
    return answer;
}

std::string ScriptedAlerts::verify(std::string_view prompt)
{
    shown.push_back("verify: " + std::string(prompt));
    return answer;
}

} // namespace vellicor::test
