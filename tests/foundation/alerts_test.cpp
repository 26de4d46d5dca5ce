#include <gtest/gtest.h>

#include "foundation/alerts.h"

using namespace vellicor::foundation;

namespace {

class RecordingAlerts : public AlertsPort {
public:
    std::string showAnAlert(std::string_view message, std::string_view title, int kind) override
    {
        shown.push_back(std::string(message) + "|" + std::string(title) + "|" + std::to_string(kind));
        return answer;
    }
    std::string verify(std::string_view prompt) override
    {
        shown.push_back("verify|" + std::string(prompt));
        return answer;
    }
    std::vector<std::string> shown;
    std::string answer = "No";
};

TEST(Alerts, TheShortFormsReachThePort)
{
    RecordingAlerts alerts;
    setAlertsPort(&alerts);
    EXPECT_EQ(showAnAlert("Replace it?", "Replace", 2), "No");
    EXPECT_EQ(showGenericAlert("Go on?", 3), "No");
    showError("Vellicor can't save the style sheet.");
    EXPECT_EQ(verify("Save changes?"), "No");
    setAlertsPort(nullptr);
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"Replace it?|Replace|2", "Go on?||3",
                                                       "Vellicor can't save the style sheet.||1",
                                                       "verify|Save changes?"}));
}

TEST(Alerts, WithoutAWindowLayerEveryQuestionIsCancelled)
{
    setAlertsPort(nullptr);
    EXPECT_EQ(showGenericAlert("Open HTML Document?", 2), "Cancel");
    EXPECT_EQ(verify("Save changes?"), "Cancel");
}

} // namespace
