#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/statement_lines.h"
#include "document/style_sheet_header.h"
#include "model/statements/css_declaration.h"

// What a style-sheet document needs of its window. The window itself is the shell's (a Qt window
// with the statement list "The Selectors", the selector and value fields, the combo box "Targetted
// Browsers" and the property pages); the document reaches it only through this interface, so that
// the document runs, and is tested, without a display.
namespace vellicor::document {

class CssStyleSheet;

// The view of a property page (a property editing view, the internal preview): the document loads
// it with the current rule's properties when its page is the current one.
class PropertyPageView {
public:
    virtual ~PropertyPageView() = default;
    // The very property objects of the current rule, which the view changes in place; nullptr
    // when no rule is current: the view is then cleared and disabled.
    virtual void editProperties(statements::CssDeclaration::PropertyList* properties) = 0;
};

class StyleSheetWindowPort {
public:
    virtual ~StyleSheetWindowPort() = default;

    // Ties the window to its document (nullptr unties it); the window sends its commands there.
    virtual void setStyleSheet(CssStyleSheet* document) = 0;

    // The target codes ("CSS1", "CSS2", "NS4.0", "IE4.0", or "NS4.0" and "IE4.0" together): the
    // combo box selects the entry they stand for; codes that match no entry leave its first entry.
    virtual void setTargettedBrowser(const std::vector<std::string>& codes) = 0;
    // The codes of the combo box's current entry: while the window lives, the document's targets.
    virtual std::vector<std::string> getTargettedBrowser() const = 0;

    // The window's place, as read from a file's header: vertical and horizontal position, height
    // and width. The numbers come from a file anyone may have edited: the window fits them to
    // the screen (a window wholly off screen, or larger than the screen, is brought back).
    virtual void setLocation(std::int32_t top, std::int32_t left) = 0;
    virtual void setSize(std::int32_t height, std::int32_t width) = 0;
    // Where the window stands now and how large it is, in the same form: top and left its
    // position, bottom and right its height and width. Saving writes it into the header.
    virtual Rectangle getLocationAndSize() const = 0;

    virtual std::string getTitle() const = 0;
    virtual void setTitle(std::string_view title) = 0;
    // Whether the document has changes that are not saved, which the window's title shows.
    virtual void setModified(bool modified) = 0;

    // The lines of the statement list "The Selectors", one per listed statement, which the list
    // asks for as it shows them. The selected row numbers stay selected, even when their rows now
    // show other statements.
    virtual void setStatementLines(StatementLines lines) = 0;

    // The selected rows of "The Selectors" in ascending order (1 is the first row), and selecting
    // exactly those rows.
    virtual std::vector<int> getSelectedStatements() const = 0;
    virtual void setSelectedStatements(const std::vector<int>& rows) = 0;
    // The view of the current property page; nullptr for a page that shows no properties (the
    // Value page, or a page whose view is not there).
    virtual PropertyPageView* getCurrentEditingView() = 0;

    // Rewrites the fields "Statement Name" and "Statement Value" from the current statement.
    virtual void updateWindow() = 0;

    // Shows the window for the first time (answering whether it shows, as every window does).
    virtual bool open() = 0;
    virtual void bringToFront() = 0;
    // Closes the window as its close box does: for a dirty document, first the question "Save?"
    // with the message "Save Changes" ("Yes" saves through the document's save(), "No" goes on,
    // "Cancel" stops); then the window closes and sends its document close(). False when the
    // user cancelled or the save failed: the window and the document then stay open.
    virtual bool close() = 0;
};

// Makes the windows of style-sheet documents. The shell installs one; without it (the core on
// its own, as in its tests and benchmarks) a document opens without a window.
class StyleSheetWindowFactory {
public:
    virtual ~StyleSheetWindowFactory() = default;
    // A new window, not yet shown.
    virtual std::shared_ptr<StyleSheetWindowPort> makeStyleSheetWindow() = 0;
};

// Installs the factory; nullptr takes it away again.
void setStyleSheetWindowFactory(StyleSheetWindowFactory* factory);
StyleSheetWindowFactory* getStyleSheetWindowFactory();

// While the type chooser and an editor are up, the floating palettes are out of the way: the hider
// hides the visible ones (all, or all but the assistant) and answers how to show those again. The
// shell installs it; without one there are no palettes to hide.
using FloatingWindowsHider = std::function<std::function<void()>(bool keepAssistant)>;
void setFloatingWindowsHider(FloatingWindowsHider hider);
// Hides the palettes for as long as it lives.
class HiddenFloatingWindows {
public:
    explicit HiddenFloatingWindows(bool keepAssistant);
    ~HiddenFloatingWindows();
    HiddenFloatingWindows(const HiddenFloatingWindows&) = delete;
    HiddenFloatingWindows& operator=(const HiddenFloatingWindows&) = delete;

private:
    std::function<void()> showAgain_;
};

} // namespace vellicor::document
