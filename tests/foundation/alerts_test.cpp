/*
 * Checks that the short alert calls pass their message, button label and number to the installed
 * port and return its answer, and that questions come back as "Cancel" once no port is installed.
 */
#include <gtest/gtest.h>

#include "foundation/alerts.h"
#include "support/core/scripted_alerts.h"

using namespace vellicor::foundation;

namespace {

TEST(Alerts, TheShortFormsReachThePort)
{
    {
        vellicor::test::ScriptedAlerts alerts;
        alerts.answer = "No";
        EXPECT_EQ(showAnAlert("Replace it?", "Replace", 2), "No");
        EXPECT_EQ(showGenericAlert("Go on?", 3), "No");
        showError("Vellicor can't save the style sheet.");
        EXPECT_EQ(verify("Save changes?"), "No");
        // showError takes no number, yet its entry carries a 1; a call without a button label
        // shows no bracketed part.
        EXPECT_EQ(alerts.shown,
                  (std::vector<std::string>{"2 [Replace]: Replace it?", "3: Go on?",
                                            "1: Vellicor can't save the style sheet.", "verify: Save changes?"}));
    }
    EXPECT_EQ(verify("Save changes?"), "Cancel"); // the port went with the scripted alerts
}

TEST(Alerts, WithoutAWindowLayerEveryQuestionIsCancelled)
{
    setAlertsPort(nullptr);
    EXPECT_EQ(showGenericAlert("Open HTML Document?", 2), "Cancel");
    EXPECT_EQ(verify("Save changes?"), "Cancel");
}

} // namespace
