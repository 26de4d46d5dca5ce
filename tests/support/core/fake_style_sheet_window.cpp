#include "support/core/fake_style_sheet_window.h"

#include <new>

#include "document/css_style_sheet.h"
#include "model/statements/statement_parser.h"

namespace vellicor::test {

void FakeStyleSheetWindow::setLocation(std::int32_t top, std::int32_t left)
{
    place.top = top;
    place.left = left;
}

void FakeStyleSheetWindow::setSize(std::int32_t height, std::int32_t width)
{
    place.bottom = height;
    place.right = width;
}

void FakeStyleSheetWindow::setStatementLines(document::StatementLines statementLines)
{
    if (fillingsOutOfMemory > 0) {
        --fillingsOutOfMemory;
        throw std::bad_alloc();
    }
    lines = statementLines.getLines();
    std::erase_if(selection, [&](int row) { return row > static_cast<int>(lines.size()); });
}

bool FakeStyleSheetWindow::close()
{
    if (!closes)
        return false;
    styleSheet->close();
    return true;
}

FakeStyleSheetWindows::~FakeStyleSheetWindows()
{
    if (document::getStyleSheetWindowFactory() == this)
        document::setStyleSheetWindowFactory(nullptr);
}

std::shared_ptr<document::StyleSheetWindowPort> FakeStyleSheetWindows::makeStyleSheetWindow()
{
    made.push_back(std::make_shared<FakeStyleSheetWindow>());
    return made.back();
}

std::unique_ptr<document::CssStyleSheet> sheetInFakeWindow(FakeStyleSheetWindows& windows, std::string_view text,
                                                           std::vector<int> rows)
{
    auto sheet = std::make_unique<document::CssStyleSheet>();
    sheet->newStyleSheet();
    sheet->setMainStatements(statements::extractStatements(text));
    sheet->initialiseWindow();
    windows.made.back()->selection = std::move(rows);
    sheet->makeClean();
    return sheet;
}

std::string shownState(const document::CssStyleSheet& sheet)
{
    std::string seen = sheet.getValue() + (sheet.isDirty() ? "\n(changed)" : "\n(clean)");
    for (const std::string& line : static_cast<const FakeStyleSheetWindow&>(*sheet.getWindow()).lines)
        seen += "\n|" + line;
    return seen;
}

} // namespace vellicor::test
