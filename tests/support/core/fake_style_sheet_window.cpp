#include "support/core/fake_style_sheet_window.h"

#include <new>

#include "document/css_style_sheet.h"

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

} // namespace vellicor::test
