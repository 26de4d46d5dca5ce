#pragma once

#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/style_sheet_window_port.h"
#include "model/statements/css_statement.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"

namespace vellicor::document {
class CssStyleSheet;
}
namespace vellicor::views {
class StatementContent;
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
    void setModified(bool modified) override;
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
    // Typing the window holds that no step holds yet: in a page's field, the Value text or the
    // Selector field. Its name is the change it would make; Edit > Undo commits it first.
    std::optional<std::string> heldTypingName() const;
    void commitTyping() { commitPendingEdit(); }
    // The first selected line of the statement list, counted from 1; 0 when none is selected.
    int getSelectedStatement() const;
    // The statement list's selection changed, however it came about: the document hears of it
    // and the fields follow, once an edit pending in them has reached the statement they showed.
    // An edit the document refused keeps the selection on its statement.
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
    // Fits the place kept for the window into the area as it is now.
    void fitPlaceIntoArea();
    // Whether the document has a file to link to or embed: one with a path.
    bool documentHasFile() const;
    // Whether the document has the operation (the later ones: new and edited statements, the text
    // palette, the previews).
    bool documentHandles(std::string_view operation) const;
    void addCommands();
    void addPageCommands();
    // Fills the fields from the selected statement, which they show from then on.
    void setStatementNameAndValue();
    // Fills the field of the statement's text, while its page is there, with the text of the
    // statement at row n; a text that would not fit in the memory left, or holds a line too long to
    // lay out, is not shown, and the field says why.
    void showStatementValue(platform::Item& value, int n);
    // Fills the field of the selector with the name of the statement at row n, unless it is too long
    // to lay out: the field then says why.
    void showStatementName(platform::Item& name, int n);
    // The same, and makes the fields active when a statement is selected.
    void setUpWindow();
    // A statement's text or name as its field shows it: each byte that its file holds as it came
    // as what browsers read, one U+FFFD for gb18030's four bytes that are no character. `held`
    // keeps the text where the two differ.
    std::string shownText(std::string text, std::optional<std::string>& held) const;
    // The text of the field that the document takes: where the user left the shown text as it
    // was, the bytes held as they came, so that a change elsewhere saves them back as they were.
    // Nothing when the field's text would not fit in the memory left.
    std::optional<std::string> fieldText(const platform::Item& item) const;
    // The listed statement at the row; none for 0 or a row past the end.
    statements::StatementPtr statementAt(int row) const;
    // The row of the statement the fields show; 0 when they show none or it is no longer listed.
    int shownStatementRow() const;
    // Whether the fields show the selected statement (or none, with none selected).
    bool showsSelection() const;
    // The list changed under the window's own hand: the fields and the page follow its selection.
    void followList();
    // Hands the field's edit to the statement the fields show; false when the document refused
    // it, or when the field's text would not fit in the memory left to hand it over. A refusal is
    // told the user when the field is `left`, once for the same text.
    bool commitField(std::string_view field, bool left);
    // The same for the field of the statement's text, which takes every key: the keys typed from
    // the first to leaving the field are one step of undo, and a text refused when the field is
    // left puts the statement back as it was before the first. No text: the field's would not fit.
    bool commitStatementText(int row, const std::optional<std::string>& text, bool left);
    // Gives the rule of the row the selector and fills the list again; false, the sheet and the
    // list as they were, when the document refused it or the memory left does not hold the list.
    bool changeSelector(int row, std::string_view text);
    // Escape in the field of the statement's text: the statement and the field go back to what
    // they held when the user came into the field, or last committed it, with no step to undo.
    void cancelStatementText();
    // Escape in the Selector field: it shows the rule's selector again, with nothing to undo.
    void cancelSelector();
    // Tells the user that the document refused the field's text, once for the same text.
    void tellRefusal(std::string_view field, const std::optional<std::string>& text);
    // A field that the user is editing hands its text to the document now.
    void commitPendingEdit();
    // The Selector field's and the Value text's typing that the keyboard left unseen, but for the
    // field that is the target, and what a page's fields hold.
    void commitHeldTyping(std::string_view target);
    // The window went behind another sheet's: what its fields hold is committed.
    void commitTypingSentBack();
    void commitPageTyping();
    // Before the list moves to another row: the same, into the rule the typing was for.
    void commitTypingForShownRule();
    // The field the user is in (the selector, the Value text or a field of a page) holds typing
    // that the statement has not taken whole yet: Save takes it first, or refuses it with a word.
    bool holdsTyping() const;
    // A field still holds a text the document refused.
    bool holdsRefusedEdit() const;
    // Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one before.
    void addPageKeys();
    // Shows the page `step` pages on, round the ends.
    void turnPage(int step);
    // Places a window that opens in the main window's area, fitted to it and clear of the
    // top-left corner of the windows open there.
    void placeInDocumentArea();
    // The current page was entered: the Value page shows the current statement; a page without a
    // view that shows properties stays disabled.
    void pageEntered();
    // The page command for a declaration line of the Value page; empty when the line has none.
    static std::string pageCommandForLine(std::string_view line);
    void selectLine(int line);
    // The statement list takes the width the user last gave it, as far as the window allows.
    void restoreListWidth();
    // Keeps the list's width for the windows opened after, once the user has moved the splitter.
    void keepListWidth();
    // Watches the focus for the click in the statement list, and the list's selection.
    class Watch;

    document::CssStyleSheet* document_ = nullptr;
    std::function<void(document::CssStyleSheet*)> closed_;
    std::string identifier_;
    // Where the window opens; once open, where it was asked to stand in the main window's area
    // until the user moves or sizes it.
    std::optional<QRect> place_;
    bool placing_ = false;
    // The statement the fields show and its row when they were filled.
    std::weak_ptr<statements::CssStatement> shown_;
    int shownRow_ = 0;
    // The statement's text, or its name, is too large to show in its field, which is then empty and
    // inactive.
    bool valueTooLarge_ = false;
    bool nameTooLong_ = false;
    // The texts of the statement that the fields show otherwise (see shownText()), as far as the
    // user's edits go: none where a field shows its text as it is.
    std::optional<std::string> valueHeld_;
    std::optional<std::string> nameHeld_;
    // The field's text that the document refused last, which the user has been told of (no text
    // when it was refused as too large to hand over), and whether the user is past the alert: the
    // input that led to it has been handled.
    struct Refusal {
        std::string field;
        std::optional<std::string> text;
        bool answered = false;
    };
    std::optional<Refusal> refused_;
    int refusals_ = 0;
    // While the window itself sets the list's lines or selection; however that ends, memory that
    // runs out in it included, the list is the user's again after it.
    int settingList_ = 0;
    struct SettingList {
        explicit SettingList(CssStyleSheetWindow& window) : window_(window) { ++window_.settingList_; }
        ~SettingList() { --window_.settingList_; }
        SettingList(const SettingList&) = delete;
        SettingList& operator=(const SettingList&) = delete;
        CssStyleSheetWindow& window_;
    };
    std::unique_ptr<Watch> watch_;
    bool listWidthMoved_ = false;
};

// Fits a window's place into the area that shows it: a window larger than the area shrinks to it
// and one that reaches outside moves back in, so that every window can be seen and grabbed.
QRect fitIntoArea(const QRect& place, const QRect& area);

} // namespace vellicor::shell
