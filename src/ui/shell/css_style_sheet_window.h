#pragma once

#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/style_sheet_window_port.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"

namespace vellicor::document {
class CssStyleSheet;
}

namespace vellicor::shell {

// The window of one style-sheet document, an MDI child of the main window: the statement list
// "The Selectors" (line 1 selected on opening), the combo box "Targetted Browsers" that holds the
// document's target codes, the selector and value fields and the tab control of property pages.
// It keeps no model data: its File commands go to its document. Closing it asks "Save?" for a
// dirty document and then closes the document.
//
// Every command given in the window goes to its document, and the window then reads again what it
// shows: the selected statement's selector and text in the fields, the current page loaded with
// the current rule. A pending edit of a field reaches the document before any command. Commands
// whose document side the document lacks (a new or edited statement, the text palette, the
// previews) leave their items disabled and change nothing.
class CssStyleSheetWindow : public widgets::KelWindowsContextualMenuWindow,
                            public document::StyleSheetWindowPort,
                            public std::enable_shared_from_this<CssStyleSheetWindow> {
public:
    // `closed` hears of the document once the window has closed and let go of it.
    explicit CssStyleSheetWindow(std::function<void(document::CssStyleSheet*)> closed = {});
    ~CssStyleSheetWindow() override;

    // --- What the document asks of its window.
    void setStyleSheet(document::CssStyleSheet* document) override;
    document::CssStyleSheet* getStyleSheet() const { return document_; }
    void setTargettedBrowser(const std::vector<std::string>& codes) override;
    std::vector<std::string> getTargettedBrowser() const override;
    using Window::setLocation;
    using Window::setSize;
    void setLocation(std::int32_t top, std::int32_t left) override;
    void setSize(std::int32_t height, std::int32_t width) override;
    document::Rectangle getLocationAndSize() const override;
    std::string getTitle() const override;
    void setTitle(std::string_view title) override;
    void setStatementLines(document::StatementLines lines) override;
    std::vector<int> getSelectedStatements() const override;
    void setSelectedStatements(const std::vector<int>& rows) override;
    document::PropertyPageView* getCurrentEditingView() override;
    void updateWindow() override;
    // Opens the window where its place, fitted to the main window's document area, puts it, and
    // selects line 1 of the statement list.
    bool open() override;
    void bringToFront() override;
    bool close() override;

    // --- The window's own.
    foundation::OperationTarget* getDocument() override;
    void updateMenus(platform::MenuBar& menubar, bool modal) override;
    void hilite(bool active) override;
    // The first selected line of the statement list, counted from 1; 0 when none is selected.
    int getSelectedStatement() const;
    // The statement list's selection changed: the document hears of it, the fields follow.
    void selectionChanged();
    // The lines `from` of the statement list were dragged to stand from line `to` on.
    void reorderStatements(int to, const std::vector<int>& from);
    // Names the window for as long as it lives (the Windows menu's entries find it by it).
    const std::string& getIdentifier() const { return identifier_; }

protected:
    void setUpContextualMenu(widgets::KelContextualMenu& menu) override;

private:
    // Brings the open window wholly into the main window's document area, shrinking it to fit.
    void fitIntoDocumentArea();
    // Whether the document has a file to link to or embed: one with a path.
    bool documentHasFile() const;
    // Whether the document has the operation (the later ones: new and edited statements, the text
    // palette, the previews).
    bool documentHandles(std::string_view operation) const;
    void addCommands();
    void addPageCommands();
    // Fills the fields from the selected statement, and makes them active when one is selected.
    void setStatementNameAndValue();
    void setUpWindow();
    // Rewrites the selected statement's line from the document.
    void updateSelectedSelector();
    // A field that the user is editing hands its text to the document now.
    void commitPendingEdit();
    // The current page was entered: the Value page shows the current statement; a page without a
    // view that shows properties stays disabled.
    void pageEntered();
    // The page command for a declaration line of the Value page; empty when the line has none.
    static std::string pageCommandForLine(std::string_view line);
    void selectLine(int line);
    // Runs a document operation, then the window's refresh.
    bool forward(std::string_view operation, const foundation::OperationInputs& inputs);

    document::CssStyleSheet* document_ = nullptr;
    std::function<void(document::CssStyleSheet*)> closed_;
    std::string identifier_;
    std::optional<QRect> place_; // where to open: set before the window is open
};

// Fits a window's place into the area that shows it: a window larger than the area shrinks to it
// and one that reaches outside moves back in, so that every window can be seen and grabbed.
QRect fitIntoArea(const QRect& place, const QRect& area);

} // namespace vellicor::shell
