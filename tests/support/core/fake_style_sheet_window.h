#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/style_sheet_window_port.h"

namespace vellicor::document {
class CssStyleSheet;
}

namespace vellicor::test {

// The window of a style-sheet document without a display: it remembers what it was told, as the
// shell's window would show it, and closes as the user lets it (`closes`).
class FakeStyleSheetWindow : public document::StyleSheetWindowPort {
public:
    void setStyleSheet(document::CssStyleSheet* document) override { styleSheet = document; }
    void setTargettedBrowser(const std::vector<std::string>& codes) override { targets = codes; }
    std::vector<std::string> getTargettedBrowser() const override { return targets; }
    void setLocation(std::int32_t top, std::int32_t left) override;
    void setSize(std::int32_t height, std::int32_t width) override;
    document::Rectangle getLocationAndSize() const override { return place; }
    std::string getTitle() const override { return title; }
    void setTitle(std::string_view text) override { title = text; }
    void setModified(bool changed) override { modified = changed; }
    // Keeps every line as text, and the selected rows that still have a line, as the list control
    // does; throws std::bad_alloc instead while `fillingsOutOfMemory` counts down, as filling the
    // list of a huge sheet may.
    void setStatementLines(document::StatementLines statementLines) override;
    std::vector<int> getSelectedStatements() const override { return selection; }
    void setSelectedStatements(const std::vector<int>& rows) override { selection = rows; }
    document::PropertyPageView* getCurrentEditingView() override { return currentView; }
    void updateWindow() override { ++updates; }
    bool open() override
    {
        ++opened;
        return true;
    }
    void bringToFront() override { ++broughtToFront; }
    // Closes and sends its document close(), unless `closes` says the user cancelled.
    bool close() override;

    document::CssStyleSheet* styleSheet = nullptr;
    std::vector<std::string> targets;
    document::Rectangle place;
    std::string title = "untitled";
    bool modified = false;
    std::vector<std::string> lines;
    std::vector<int> selection;
    document::PropertyPageView* currentView = nullptr;
    int updates = 0;
    int opened = 0;
    int broughtToFront = 0;
    bool closes = true;
    int fillingsOutOfMemory = 0;
};

// Makes fake windows and keeps them, in order, for the checks. Installed by install(); it takes
// itself away when it goes.
class FakeStyleSheetWindows : public document::StyleSheetWindowFactory {
public:
    FakeStyleSheetWindows() = default;
    ~FakeStyleSheetWindows() override;
    FakeStyleSheetWindows(const FakeStyleSheetWindows&) = delete;
    FakeStyleSheetWindows& operator=(const FakeStyleSheetWindows&) = delete;

    void install() { document::setStyleSheetWindowFactory(this); }
    std::shared_ptr<document::StyleSheetWindowPort> makeStyleSheetWindow() override;

    std::vector<std::shared_ptr<FakeStyleSheetWindow>> made;
};

// A new style sheet of the statements of `text`, clean, in a window that `windows` makes, with the
// rows selected.
std::unique_ptr<document::CssStyleSheet> sheetInFakeWindow(FakeStyleSheetWindows& windows, std::string_view text,
                                                           std::vector<int> rows);
// What the user sees of the sheet: its text, whether it is changed and the lines of its list.
std::string shownState(const document::CssStyleSheet& sheet);

} // namespace vellicor::test
