#include "support/core/sheet_running_out.h"

#include <memory>

#include "support/core/running_out.h"

namespace vellicor::test {

void SheetRunningOut::SetUp()
{
    windows.install();
    foundation::setCommander(&commander);
}

void SheetRunningOut::TearDown() { foundation::setCommander(nullptr); }

void SheetRunningOut::expectBeforeOrAfter(std::string_view text, const Case& c)
{
    SCOPED_TRACE(c.name);
    std::unique_ptr<document::CssStyleSheet> sheet;
    const auto prepare = [&] {
        sheet.reset();
        sheet = sheetInFakeWindow(windows, text, c.rows);
        prepareMore();
        if (c.before)
            c.before(*sheet);
        sheet->makeClean();
    };
    // What the user sees of it and can undo.
    const auto state = [&] { return shownState(*sheet) + moreState() + "\n" + commander.undoItemTitle(); };
    expectBeforeOrAfterAtEachAllocation(
        prepare, [&] { c.command(*sheet); }, state);
}

} // namespace vellicor::test
