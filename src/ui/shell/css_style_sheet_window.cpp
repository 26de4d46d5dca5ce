#include "ui/shell/css_style_sheet_window.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <algorithm>
#include <array>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css_comment.h"
#include "model/values/css_property.h"
#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "platform/menus.h"
#include "ui/shell/css_drag_scroll_list.h"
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

// The page commands of the Properties and Preview menus and the page view each shows.
struct PageCommand {
    const char* command;
    const char* page;
};
constexpr PageCommand pageCommands[] = {
    {"Preview Style", "Preview View"},
    {"Edit Font Properties", "Font Property"},
    {"Edit Text Style Properties", "Text Style Property"},
    {"Edit Text Properties", "Text Property"},
    {"Edit Background Properties", "Background Property"},
    {"Edit Border Properties", "Border Property"},
    {"Edit Margin Properties", "Margin Properties"},
    {"Edit Padding Properties", "Padding Properties"},
    {"Edit Classification Properties", "Classification Properties"},
    {"Edit Size Properties", "Layout Properties"},
    {"Edit Text Shadow Property", "Text Shadow Property"},
    {"Edit Printing Properties", "Print Properties"},
    {"Edit Page Break Properties", "Page Properties"},
    {"Edit UI Properties", "UI Properties"},
    {"Edit Content Property", "Content Properties"},
    {"Edit Quotes Property", "Quotes Properties"},
    {"Edit Counter Properties", "Counter Properties"},
};

// The property classes whose declarations a Ctrl-click on the Value page leads to a page, in the
// order they are looked up; a class of the "" row leads nowhere (the Layout page has no clip).
struct PropertyGroup {
    std::vector<std::string_view> classes;
    const char* command;
};
const std::vector<PropertyGroup>& propertyGroups()
{
    static const std::vector<PropertyGroup> groups{
        {{"CSS Font Family Property"}, "Edit Font Properties"},
        {{"CSS Font Weight Property", "CSS Font Style Property", "CSS Font Variant Property", "CSS Font Property",
          "CSS Font Size Property", "CSS Text Decoration Property", "CSS Color Property", "CSS Text Transform Property",
          "CSS Font Size Adjust Property", "CSS Font Stretch Property"},
         "Edit Text Style Properties"},
        {{"CSS Word Spacing Property", "CSS Letter Spacing Property", "CSS Text Indent Property",
          "CSS Vertical Align Property", "CSS Text Align Property", "CSS Line Height Property",
          "CSS Direction Property", "CSS Bidi Property"},
         "Edit Text Properties"},
        {{"CSS Background Color Property", "CSS Background Attachment Property", "CSS Background Position Property",
          "CSS Background Image Property", "CSS Background Repeat Property", "CSS Background Property"},
         "Edit Background Properties"},
        {{"CSS Border Top Width Property", "CSS Border Right Width Property", "CSS Border Bottom Width Property",
          "CSS Border Left Width Property", "CSS Border Width Property", "CSS Border Color Property",
          "CSS Border Style Property", "CSS Border Top Property", "CSS Border Right Property",
          "CSS Border Bottom Property", "CSS Border Left Property", "CSS Border Property"},
         "Edit Border Properties"},
        {{"CSS Margin Top Property", "CSS Margin Left Property", "CSS Margin Bottom Property",
          "CSS Margin Right Property", "CSS Margin Property"},
         "Edit Margin Properties"},
        {{"CSS Padding Top Property", "CSS Padding Left Property", "CSS Padding Bottom Property",
          "CSS Padding Right Property", "CSS Padding Property"},
         "Edit Padding Properties"},
        {{"CSS Display Property", "CSS Whitespace Property", "CSS List Style Property",
          "CSS List Style Position Property", "CSS List Style Image Property", "CSS List Style Type Property",
          "CSS Border Collapse Property", "CSS Table Layout Property", "CSS Row Span Property",
          "CSS Column Span Property", "CSS Marker Offset Property"},
         "Edit Classification Properties"},
        {{"CSS Width Property", "CSS Height Property", "CSS Float Property", "CSS Clear Property", "CSS Left Property",
          "CSS Top Property", "CSS Overflow Property", "CSS Z-Index Property", "CSS Visibility Property",
          "CSS Position Property", "CSS Bottom Property", "CSS Right Property", "CSS Min Width Property",
          "CSS Max Width Property"},
         "Edit Size Properties"},
        {{"CSS Clip Property"}, ""},
        {{"CSS Text Shadow Property"}, "Edit Text Shadow Property"},
        {{"CSS Size Property", "CSS Crop Property"}, "Edit Printing Properties"},
        // The page property is edited on the Page Break page too.
        {{"CSS Page Break Before Property", "CSS Page Break After Property", "CSS Page Break Inside Property",
          "CSS Widows Property", "CSS Orphans Property", "CSS Page Property"},
         "Edit Page Break Properties"},
        {{"CSS Cursor Property", "CSS Outline Style Property", "CSS Outline Width Property",
          "CSS Outline Color Property", "CSS Outline Property"},
         "Edit UI Properties"},
        {{"CSS Content Property"}, "Edit Content Property"},
        {{"CSS Quotes Property"}, "Edit Quotes Property"},
        {{"CSS Counter Increment Property", "CSS Counter Reset Property"}, "Edit Counter Properties"},
    };
    return groups;
}

// The menu items that the window always enables, by their names in the menus.
constexpr const char* alwaysEnabled[] = {"Close",
                                         "Save As",
                                         "Preview Style",
                                         "Edit Font Properties",
                                         "Edit Text Properties",
                                         "Edit Background Properties",
                                         "Edit Margin Properties",
                                         "Edit Padding Properties",
                                         "Edit Classification Properties",
                                         "Edit Border Properties",
                                         "Edit Size Properties",
                                         "Edit Text Shadow Property",
                                         "Edit Printing Properties",
                                         "Edit Page Break Properties",
                                         "Edit User Interface Properties",
                                         "Edit Content Property",
                                         "Edit Quotes Property",
                                         "Edit Counter Properties",
                                         "Edit Text Style Properties"};

// The new-selector items of the right-click menu.
constexpr const char* newSelectorItems[] = {"New HTML Element Selector",
                                            "New Class Selector",
                                            "New ID Selector",
                                            "New Selector Group",
                                            "New Contextual Selector",
                                            "New Pseudo Element Selector",
                                            "New Pseudo Class Selector",
                                            "New Dynamic Pseudo Class Selector",
                                            "New Language Pseudo Class Selector",
                                            "New Adjacent Selector",
                                            "New Child Selector",
                                            "New First Child Selector",
                                            "New Attribute Selector",
                                            "New Row and Column Selector",
                                            "New Any Selector"};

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
    : KelWindowsContextualMenuWindow((registerStyleSheetWindowItems(), "CSS Style Sheet Window")),
      closed_(std::move(closed)), identifier_(nextIdentifier())
{
    addCommands();
    addPageCommands();
    addOperation("Close Window", [this](const foundation::OperationInputs&) { return close(); });
    addOperation("Change Targetted Browsers", [this](const foundation::OperationInputs&) {
        if (document_) {
            document_->makeDirty();
            document_->statementSelected();
        }
        return true;
    });
    addOperation("Click in Statement List", [this](const foundation::OperationInputs& inputs) {
        if (!document_)
            return true;
        const platform::Sender* sender = platform::senderOf(inputs);
        if (sender && sender->event && sender->event->doubleClick) {
            const bool alt = sender->event->modifiers & Qt::AltModifier;
            return perform(alt ? "Edit Generic Statement" : "Edit Statement");
        }
        selectionChanged();
        return true;
    });
    addOperation("Edit One Statement", [this](const foundation::OperationInputs&) {
        const int n = getSelectedStatement();
        if (!document_ || n == 0)
            return true;
        const auto listed = document_->getStatements();
        const bool comment = n <= static_cast<int>(listed.size()) &&
                             dynamic_cast<const statements::CssComment*>(listed[static_cast<std::size_t>(n - 1)].get());
        return comment || perform("Edit Statement");
    });
    addOperation("Change Selected Selector", [this](const foundation::OperationInputs&) {
        const platform::Item field = findWindowItem("Statement Name");
        if (!document_ || !field.isModified())
            return true;
        if (!document_->changeSelectedSelector(field.getValue())) {
            foundation::showError(foundation::getLastError());
            return true;
        }
        updateSelectedSelector();
        return true;
    });
    // Sent after every change of the field and when it is left ("left"). A text the document
    // refuses is only reported when the user leaves the field: while typing, a comment or a
    // string is open until its end is typed.
    addOperation("Change Selected Properties", [this](const foundation::OperationInputs& inputs) {
        const platform::Item field = findWindowItem("Statement Value");
        if (!document_ || !field.isModified())
            return true;
        const bool left = !inputs.texts.empty();
        if (!document_->changeSelectedProperties(field.getValue()) && left)
            foundation::showError(foundation::getLastError());
        return true;
    });
    addOperation("Click in Properties", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        if (!sender || !sender->event || !(sender->event->modifiers & Qt::ControlModifier))
            return true;
        const auto* field = qobject_cast<QPlainTextEdit*>(findWindowItem("Statement Value").widget());
        if (!field)
            return true;
        const std::string command = pageCommandForLine(field->textCursor().block().text().toStdString());
        return command.empty() || perform(command);
    });
    addOperation("On Notify", [this](const foundation::OperationInputs&) {
        pageEntered();
        if (document_)
            document_->statementSelected();
        return true;
    });
    setAcceptsDroppedFiles(true);
    nameItemsForAccessibility(*this);
}

void CssStyleSheetWindow::addCommands()
{
    // What each forwarded command refreshes afterwards; n is the line selected before it.
    using Refresh = std::function<void(int n)>;
    const Refresh nothing = [](int) {};
    const Refresh afterListChange = [this](int) {
        document_->perform("Preview in Browser");
        if (getSelectedStatement() != 0)
            document_->statementSelected();
        setUpWindow();
    };
    const Refresh afterRemove = [this](int n) {
        selectLine(n);
        setUpWindow();
        document_->perform("Preview in Browser");
        if (getSelectedStatement() != 0)
            document_->statementSelected();
    };
    const Refresh afterChange = [this](int) {
        setUpWindow();
        document_->perform("Preview in Browser");
        if (getSelectedStatement() != 0)
            document_->statementSelected();
    };
    const Refresh afterNew = [this, afterChange](int n) {
        selectLine(n != 0 ? n + 1 : static_cast<int>(findWindowItem("The Selectors").getItemList().size()));
        afterChange(n);
    };
    const Refresh afterEdit = [this](int n) {
        selectLine(n);
        setUpWindow();
    };
    struct Command {
        const char* window;
        const char* document;
        Refresh refresh;
        bool needsSelection = false;
    };
    const Command commands[] = {
        {"New Statement", "New Statement", afterNew},
        {"New Selector", "New Named Statement", afterNew},
        {"Change Statement", "Change Statement", afterChange},
        {"Edit Statement", "Edit Statement", afterEdit, true},
        {"Edit Generic Statement", "Edit Generic Statement", afterEdit, true},
        {"Cut Statement", "Cut Statement", afterListChange},
        {"Paste Statement", "Paste Statement", afterListChange},
        {"Copy Statement", "Copy Statement", nothing},
        {"Duplicate Statement", "Duplicate Statement", nothing},
        {"Remove Statement", "Remove Statement", afterRemove},
        {"Save", "Save", nothing},
        {"Save As", "Save As", nothing},
        {"Revert", "Revert", nothing},
        {"Link to Style Sheet", "Link to Style Sheet", nothing},
        {"Embed Style Sheet", "Embed Style Sheet", nothing},
        {"Show Text Palette", "Show Text Palette", nothing},
        {"Preview Now", "Preview Now", nothing},
        {"Preview in Browser", "Preview in Browser", nothing},
    };
    for (const Command& command : commands) {
        addOperation(command.window, [this, command](const foundation::OperationInputs& inputs) {
            if (!document_)
                return true;
            commitPendingEdit();
            const int n = getSelectedStatement();
            if (!documentHandles(command.document) || (command.needsSelection && n == 0))
                return true;
            if (!document_->perform(command.document, inputs))
                return false;
            if (document_)
                command.refresh(n);
            return true;
        });
    }
}

void CssStyleSheetWindow::addPageCommands()
{
    for (const PageCommand& page : pageCommands)
        addOperation(page.command, [this, page](const foundation::OperationInputs&) {
            commitPendingEdit();
            findWindowItem("Statement Values").tabToNamedPage(page.page);
            pageEntered();
            if (document_)
                document_->statementSelected();
            return true;
        });
}

std::string CssStyleSheetWindow::pageCommandForLine(std::string_view line)
{
    std::string text = foundation::stripTrailingWhitespace(foundation::stripLeadingWhitespace(line));
    if (!text.empty() && text.front() == '{')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '}')
        text.pop_back();
    if (!text.empty() && text.back() == ';')
        text.pop_back();
    const std::unique_ptr<values::CssProperty> property = values::CssProperty::parse(text);
    if (!property)
        return "";
    for (const PropertyGroup& group : propertyGroups())
        if (std::ranges::find(group.classes, property->className()) != group.classes.end())
            return group.command;
    return "";
}

void CssStyleSheetWindow::selectLine(int line) { findWindowItem("The Selectors").setSelectList({line}); }

void CssStyleSheetWindow::selectionChanged()
{
    if (!document_)
        return;
    document_->statementSelected();
    setUpWindow();
}

void CssStyleSheetWindow::reorderStatements(int to, const std::vector<int>& from)
{
    if (!document_)
        return;
    document_->reorderStatements(to, from);
    setStatementNameAndValue();
}

bool CssStyleSheetWindow::documentHandles(std::string_view operation) const
{
    return document_ && document_->handles(operation);
}

void CssStyleSheetWindow::setStatementNameAndValue()
{
    const int n = getSelectedStatement();
    platform::Item name = findWindowItem("Statement Name");
    platform::Item value = findWindowItem("Statement Value");
    // A text edit of the fields undone now would put another statement's text back.
    foundation::getCommander().dropTasksAbout(name.widget());
    foundation::getCommander().dropTasksAbout(value.widget());
    value.setValue(document_ ? document_->getStatementFieldValue(n) : "");
    name.setValue(document_ ? document_->getStatementName(n) : "");
}

void CssStyleSheetWindow::setUpWindow()
{
    setStatementNameAndValue();
    const bool selected = getSelectedStatement() != 0;
    findWindowItem("Statement Name").setActive(selected);
    findWindowItem("Statement Value").setActive(selected);
}

void CssStyleSheetWindow::updateSelectedSelector()
{
    const int n = getSelectedStatement();
    if (n == 0 || !document_)
        return;
    // The lines are filled again, so that a nested statement's line keeps its indentation.
    document_->initialiseWindow();
    selectLine(n);
    findWindowItem("Statement Name").setValue(document_->getStatementName(n));
}

void CssStyleSheetWindow::commitPendingEdit()
{
    platform::Item target = getTarget();
    const std::string name = target.getName();
    if (name == "Statement Name" || name == "Statement Value")
        (void)target.runBehaviour("exit");
}

void CssStyleSheetWindow::pageEntered()
{
    // The page's items are made afresh on entry: they are named for assistive technology now.
    nameItemsForAccessibility(*this);
    platform::Item page = findWindowItem("Statement Values").getCurrentPage();
    if (page.findWindowItem("Statement Value")) {
        setUpWindow();
        return;
    }
    // A page without the view that shows a rule's properties has nothing to edit.
    page.setActive(dynamic_cast<document::PropertyPageView*>(page.widget()) != nullptr);
}

void CssStyleSheetWindow::hilite(bool active)
{
    if (active && document_)
        document_->statementSelected();
    KelWindowsContextualMenuWindow::hilite(active);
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
    if (sub && area) {
        sub->setGeometry(fitIntoArea(sub->geometry(), area->viewport()->rect()));
    } else if (!sub && isOpen()) {
        // A window on its own is fitted to its screen.
        QWidget* shown = widget();
        const QScreen* screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
        if (screen)
            shown->setGeometry(fitIntoArea(shown->geometry(), screen->availableGeometry()));
    }
}

document::Rectangle CssStyleSheetWindow::getLocationAndSize() const
{
    const QPoint location = getLocation();
    const QSize size = getSize();
    return {location.y(), location.x(), size.height(), size.width()};
}

std::string CssStyleSheetWindow::getTitle() const { return Window::getTitle(); }

void CssStyleSheetWindow::setTitle(std::string_view title) { Window::setTitle(title); }

void CssStyleSheetWindow::setStatementLines(document::StatementLines lines)
{
    platform::Item list = findWindowItem("The Selectors");
    std::vector<int> selection = list.getSelectList();
    std::erase_if(selection, [&](int line) { return line > lines.count(); });
    if (auto* statements = dynamic_cast<CssDragScrollList*>(list.widget()))
        statements->setStatementLines(std::move(lines));
    list.setSelectList(selection);
}

void CssStyleSheetWindow::updateWindow() { setStatementNameAndValue(); }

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
    findWindowItem("The Selectors").setSelectList({1});
    setUpWindow();
    pageEntered();
    return true;
}

void CssStyleSheetWindow::bringToFront() { Window::bringToFront(); }

bool CssStyleSheetWindow::close()
{
    if (!isOpen())
        return true;
    // The document lets go of its window while it closes; the window lives to the end of this.
    const std::shared_ptr<CssStyleSheetWindow> self = weak_from_this().lock();
    commitPendingEdit();
    if (document_ && document_->isDirty()) {
        const std::string answer = foundation::verify(foundation::getMessage("Save Changes"));
        if (answer == "Cancel")
            return false;
        if (answer != "No" && !document_->save())
            return false;
    }
    if (!KelWindowsContextualMenuWindow::close())
        return false;
    foundation::getCommander().dropTasksAbout(findWindowItem("Statement Name").widget());
    foundation::getCommander().dropTasksAbout(findWindowItem("Statement Value").widget());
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

std::vector<int> CssStyleSheetWindow::getSelectedStatements() const
{
    return findWindowItem("The Selectors").getSelectList();
}

void CssStyleSheetWindow::setSelectedStatements(const std::vector<int>& rows)
{
    findWindowItem("The Selectors").setSelectList(rows);
}

int CssStyleSheetWindow::getSelectedStatement() const
{
    const std::vector<int> selection = getSelectedStatements();
    return selection.empty() ? 0 : selection.front();
}

document::PropertyPageView* CssStyleSheetWindow::getCurrentEditingView()
{
    return dynamic_cast<document::PropertyPageView*>(findWindowItem("Statement Values").getCurrentPage().widget());
}

bool CssStyleSheetWindow::documentHasFile() const
{
    return document_ && !document_->getFile().getFileSpecification().empty();
}

void CssStyleSheetWindow::updateMenus(platform::MenuBar& menubar, bool modal)
{
    if (modal)
        return;
    const bool selected = getSelectedStatement() != 0;
    for (const char* always : alwaysEnabled)
        menubar.setItemEnabled(always, true);
    menubar.setItemEnabled("Save", document_ && document_->isDirty());
    menubar.setItemEnabled("Link to", documentHasFile());
    menubar.setItemEnabled("Embed in", documentHasFile());
    for (const char* item : {"Remove Statement", "Duplicate", "Copy", "Cut", "Clear"})
        menubar.setItemEnabled(item, selected);
    menubar.setItemEnabled("New Statement…", documentHandles("New Statement"));
    menubar.setItemEnabled("Edit Statement…", selected && documentHandles("Edit Statement"));
    menubar.setItemEnabled("Change Statement…", selected && documentHandles("Change Statement"));
    for (const char* later : {"Show Text Palette", "Preview Now", "Preview in Browser"})
        menubar.setItemEnabled(later, documentHandles(later));

    const platform::Item target = getTarget();
    if (!target) {
        menubar.setItemEnabled("Paste", false);
    } else if (target.getName() == "The Selectors" && target == platform::getTarget()) {
        const document::CssClipboard& clipboard = document::getCssClipboard();
        menubar.setItemEnabled("Paste",
                               !clipboard.getStatements().empty() || !clipboard.getText().value_or("").empty());
    }
}

void CssStyleSheetWindow::setUpContextualMenu(widgets::KelContextualMenu& menu)
{
    const bool selected = getSelectedStatement() != 0;
    menu.setItemEnabled("Close", true);
    menu.setItemEnabled("Save As", true);
    menu.setItemEnabled("Save", document_ && document_->isDirty());
    menu.setItemEnabled("Link to", documentHasFile());
    menu.setItemEnabled("Embed in", documentHasFile());
    for (const char* item : newSelectorItems)
        menu.setItemEnabled(item, documentHandles("New Named Statement"));
    menu.setItemEnabled("Edit Statement", selected && documentHandles("Edit Statement"));
    menu.setItemEnabled("Change Statement…", selected && documentHandles("Change Statement"));
    menu.setItemEnabled("Remove Statement", selected);
}

} // namespace vellicor::shell
