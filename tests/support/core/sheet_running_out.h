#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "document/css_style_sheet.h"
#include "foundation/commander.h"
#include "support/core/fake_style_sheet_window.h"
#include "support/core/scripted_alerts.h"

namespace vellicor::test {

// A sheet in a fake window, and the commander, for a command that changes the sheet run with memory
// running out at each allocation of its work in turn (runOutAtEachAllocation): the sheet, its
// window and the step that Undo takes must be either as they were before the command or as the
// command leaves them with room to spare, never in between.
class SheetRunningOut : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Case {
        const char* name;
        // The rows selected.
        std::vector<int> rows;
        std::function<void(document::CssStyleSheet&)> command;
        // The steps taken before the command.
        std::function<void(document::CssStyleSheet&)> before = nullptr;
    };
    // The case on the sheet of the statements of `text`, opened clean.
    void expectBeforeOrAfter(std::string_view text, const Case& c);

    // What else each run starts from, and what else is told of it after each: by default nothing.
    virtual void prepareMore() { }
    virtual std::string moreState() const { return {}; }

    FakeStyleSheetWindows windows;
    foundation::Commander commander;
    const ScriptedAlerts alerts;
};

} // namespace vellicor::test
