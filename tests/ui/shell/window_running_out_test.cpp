#include <gtest/gtest.h>

#include <new>

#include "document/css_style_sheet.h"
#include "document/statement_lines.h"
#include "platform/item.h"
#include "support/core/limited_memory.h"
#include "support/core/running_out.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;

namespace {

using test::ShellTest;

// The style-sheet window whose statement list runs out of memory as it is filled again, at each
// allocation in turn: once filled, the fields follow the list's selection as before. Each try runs
// in a copy of the test program, since memory that runs out inside some of Qt's own functions ends
// the program wherever it is caught.
TEST_F(ShellTest, AListThatRanOutOfMemoryAsItWasFilledStillLeadsTheFields)
{
    start(writeFile("small.css", "a {color: red}\n\nb {color: red}\n"));
    auto* window = test::frontStyleSheetWindow();
    ASSERT_TRUE(window);
    const document::CssStyleSheet& sheet = *window->getStyleSheet();
    platform::Item list = window->findWindowItem("The Selectors");
    const auto fill = [&] { window->setStatementLines(document::StatementLines(sheet.getMainStatements())); };
    constexpr int kFilled = 10;
    constexpr int kStuck = 1;
    int ranOut = 0;
    for (std::size_t nth = 1; nth < 5000; ++nth) {
        const int status = test::exitStatusUnderMemoryLimit(std::size_t(1) << 40, [&] {
            {
                const test::RunningOutAt at(nth);
                try {
                    fill();
                } catch (const std::bad_alloc&) { }
                if (!at.ranOut())
                    return kFilled;
            }
            fill();
            for (const auto& [row, name] : {std::pair{2, "b"}, std::pair{1, "a"}}) {
                list.setSelectList({row});
                if (window->findWindowItem("Statement Name").getValue() != name)
                    return kStuck;
            }
            return 0;
        });
        if (status == kFilled)
            break;
        ++ranOut;
        ASSERT_NE(status, kStuck) << "the fields stopped following the list after running out at allocation " << nth;
    }
    EXPECT_GT(ranOut, 0);
}

} // namespace
