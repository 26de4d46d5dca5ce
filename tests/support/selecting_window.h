#pragma once

#include <string>
#include <vector>

#include "document/style_sheet_window_port.h"

// A style-sheet window that remembers its statement lines and its selected rows, for the tests of
// the document's commands without the shell's window.
namespace vellicor::test {

class SelectingWindow : public document::StyleSheetWindowPort {
public:
    void setStyleSheet(document::CssStyleSheet*) override { }
    void setTargettedBrowser(const std::vector<std::string>& codes) override { targets = codes; }
    std::vector<std::string> getTargettedBrowser() const override { return targets; }
    void setLocation(std::int32_t, std::int32_t) override { }
    void setSize(std::int32_t, std::int32_t) override { }
    document::Rectangle getLocationAndSize() const override { return {}; }
    std::string getTitle() const override { return "untitled"; }
    void setTitle(std::string_view) override { }
    void setStatementLines(const std::vector<std::string>& statementLines) override { lines = statementLines; }
    std::vector<int> getSelectedStatements() const override { return selected; }
    void setSelectedStatements(const std::vector<int>& rows) override { selected = rows; }
    document::PropertyPageView* getCurrentEditingView() override { return nullptr; }
    void updateWindow() override { }
    bool open() override { return true; }
    void bringToFront() override { }
    bool close() override { return true; }

    std::vector<std::string> targets{"CSS1"};
    std::vector<std::string> lines;
    std::vector<int> selected;
};

} // namespace vellicor::test
