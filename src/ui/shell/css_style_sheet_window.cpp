#include "ui/shell/css_style_sheet_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <array>

#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "platform/menus.h"
#include "ui/shell/shell_accessibility.h"

namespace vellicor::shell {

namespace {

struct TargetEntry {
    int position;
    std::vector<std::string> codes;
};

// The combo box's entries, by position among those that are not "-", and the codes of each.
const std::array<TargetEntry, 5>& targetEntries()
{
    static const std::array<TargetEntry, 5> entries{
        {{1, {"CSS1"}}, {2, {"CSS2"}}, {3, {"NS4.0"}}, {4, {"IE4.0"}}, {5, {"NS4.0", "IE4.0"}}}};
    return entries;
}

std::string nextIdentifier()
{
    static int counter = 0;
    return "Style Sheet Window " + std::to_string(++counter);
}

QMdiArea* mainWindowArea()
{
    platform::Window* main = platform::getDesktop().getMainWindow();
    return main ? qobject_cast<QMdiArea*>(main->getView().widget()) : nullptr;
}

} // namespace

QRect fitIntoArea(const QRect& place, const QRect& area)
{
    if (area.isEmpty())
        return place;
    QRect fitted(place.topLeft(), place.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

CssStyleSheetWindow::CssStyleSheetWindow(std::function<void(document::CssStyleSheet*)> closed)
    : KelWindowsContextualMenuWindow("CSS Style Sheet Window"), closed_(std::move(closed)),
      identifier_(nextIdentifier())
{
    auto forward = [this](std::string operation) {
        addOperation(operation, [this, operation](const foundation::OperationInputs& inputs) {
            return !document_ || document_->perform(operation, inputs);
        });
    };
    for (const char* operation : {"Save", "Save As", "Link to Style Sheet", "Embed Style Sheet"})
        forward(operation);
    addOperation("Close Window", [this](const foundation::OperationInputs&) { return close(); });
    addOperation("Change Targetted Browsers", [this](const foundation::OperationInputs&) {
        if (document_) {
            document_->makeDirty();
            document_->statementSelected();
        }
        return true;
    });
    addOperation("Click in Statement List", [this](const foundation::OperationInputs&) {
        if (document_)
            document_->statementSelected();
        return true;
    });
    setAcceptsDroppedFiles(true);
    nameItemsForAccessibility(*this);
}

CssStyleSheetWindow::~CssStyleSheetWindow() = default;

void CssStyleSheetWindow::setStyleSheet(document::CssStyleSheet* document) { document_ = document; }

void CssStyleSheetWindow::setTargettedBrowser(const std::vector<std::string>& codes)
{
    int position = 1;
    for (const TargetEntry& entry : targetEntries())
        if (entry.codes == codes)
            position = entry.position;
    findWindowItem("Targetted Browsers").setSelectList({position});
}

std::vector<std::string> CssStyleSheetWindow::getTargettedBrowser() const
{
    const platform::Item combo = findWindowItem("Targetted Browsers");
    const std::string shown = combo.getValue();
    int position = 0;
    int counted = 0;
    for (const std::string& entry : combo.getItemList()) {
        if (entry == "-")
            continue;
        ++counted;
        if (entry == shown) {
            position = counted;
            break;
        }
    }
    for (const TargetEntry& entry : targetEntries())
        if (entry.position == position && position < 5)
            return entry.codes;
    return targetEntries().back().codes;
}

void CssStyleSheetWindow::setLocation(std::int32_t top, std::int32_t left)
{
    if (!isOpen()) {
        QRect place = place_.value_or(QRect(QPoint(), getSize()));
        place.moveTopLeft(QPoint(left, top));
        place_ = place;
        return;
    }
    Window::setLocation(QPoint(left, top));
    fitIntoDocumentArea();
}

void CssStyleSheetWindow::setSize(std::int32_t height, std::int32_t width)
{
    if (!isOpen()) {
        QRect place = place_.value_or(QRect(getLocation(), QSize()));
        place.setSize(QSize(width, height));
        place_ = place;
        return;
    }
    Window::setSize(QSize(width, height));
    fitIntoDocumentArea();
}

void CssStyleSheetWindow::fitIntoDocumentArea()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(widget()->parentWidget());
    QMdiArea* area = mainWindowArea();
    if (sub && area)
        sub->setGeometry(fitIntoArea(sub->geometry(), area->viewport()->rect()));
}

document::Rectangle CssStyleSheetWindow::getLocationAndSize() const
{
    const QPoint location = getLocation();
    const QSize size = getSize();
    return {location.y(), location.x(), size.height(), size.width()};
}

std::string CssStyleSheetWindow::getTitle() const { return Window::getTitle(); }

void CssStyleSheetWindow::setTitle(std::string_view title) { Window::setTitle(title); }

void CssStyleSheetWindow::setStatementLines(const std::vector<std::string>& lines)
{
    platform::Item list = findWindowItem("The Selectors");
    std::vector<int> selection = list.getSelectList();
    std::erase_if(selection, [&](int line) { return line > static_cast<int>(lines.size()); });
    list.setItemList(lines);
    list.setSelectList(selection);
}

std::vector<int> CssStyleSheetWindow::getSelectedStatements() const
{
    return findWindowItem("The Selectors").getSelectList();
}

void CssStyleSheetWindow::setSelectedStatements(const std::vector<int>& rows)
{
    findWindowItem("The Selectors").setSelectList(rows);
}

void CssStyleSheetWindow::updateWindow()
{
    // The fields show a statement once the statement list operations reach this window; until
    // then there is nothing of the document to rewrite here.
}

bool CssStyleSheetWindow::open()
{
    if (isOpen()) {
        bringToFront();
        return true;
    }
    const std::optional<QRect> place = place_;
    place_.reset();
    if (place) {
        Window::setLocation(place->topLeft());
        Window::setSize(place->size());
    }
    if (!KelWindowsContextualMenuWindow::open())
        return false;
    // The sub-window exists only now: the place is fitted to the area it shows in.
    fitIntoDocumentArea();
    setSelectedStatements({1});
    return true;
}

void CssStyleSheetWindow::bringToFront() { Window::bringToFront(); }

bool CssStyleSheetWindow::close()
{
    if (!isOpen())
        return true;
    // The document lets go of its window while it closes; the window lives to the end of this.
    const std::shared_ptr<CssStyleSheetWindow> self = weak_from_this().lock();
    if (document_ && document_->isDirty()) {
        const std::string answer = foundation::verify(foundation::getMessage("Save Changes"));
        if (answer == "Cancel")
            return false;
        if (answer != "No" && !document_->save())
            return false;
    }
    if (!KelWindowsContextualMenuWindow::close())
        return false;
    document::CssStyleSheet* document = document_;
    document_ = nullptr;
    if (document) {
        document->close();
        if (closed_)
            closed_(document);
    }
    return true;
}

foundation::OperationTarget* CssStyleSheetWindow::getDocument() { return document_; }

int CssStyleSheetWindow::getSelectedStatement() const
{
    const std::vector<int> selection = getSelectedStatements();
    return selection.empty() ? 0 : selection.front();
}

bool CssStyleSheetWindow::documentHasFile() const
{
    return document_ && !document_->getFile().getFileSpecification().empty();
}

void CssStyleSheetWindow::updateMenus(platform::MenuBar& menubar, bool modal)
{
    if (modal)
        return;
    for (const char* always : {"Close", "Save As"})
        menubar.setItemEnabled(always, true);
    menubar.setItemEnabled("Save", document_ && document_->isDirty());
    menubar.setItemEnabled("Link to", documentHasFile());
    menubar.setItemEnabled("Embed in", documentHasFile());
}

void CssStyleSheetWindow::setUpContextualMenu(widgets::KelContextualMenu& menu)
{
    menu.setItemEnabled("Close", true);
    menu.setItemEnabled("Save As", true);
    menu.setItemEnabled("Save", document_ && document_->isDirty());
    menu.setItemEnabled("Link to", documentHasFile());
    menu.setItemEnabled("Embed in", documentHasFile());
}

} // namespace vellicor::shell
