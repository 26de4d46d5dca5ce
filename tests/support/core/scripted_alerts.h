#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/alerts.h"

namespace vellicor::test {

// The core's alerts and questions, answered by the test instead of a person. While it lives it is
// the installed port. It notes what it was shown, in order: "KIND: message" for an alert ("KIND
// [title]: message" when it has a title) and "verify: prompt" for the question "Save?".
class ScriptedAlerts : public foundation::AlertsPort {
public:
    ScriptedAlerts();
    ~ScriptedAlerts() override;
    ScriptedAlerts(const ScriptedAlerts&) = delete;
    ScriptedAlerts& operator=(const ScriptedAlerts&) = delete;

    // Every alert and question gets `answer`.
    std::string showAnAlert(std::string_view message, std::string_view title, int kind) override;
    std::string verify(std::string_view prompt) override;

    std::vector<std::string> shown;
    std::string answer = "Yes";
};

} // namespace vellicor::test
