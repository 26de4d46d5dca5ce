#include "ui/shell/css_style_sheet_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "document/file_form.h"
#include "document/selector_change_task.h"
#include "document/statement_lines.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/css_registry.h"
#include "foundation/kel_error_handler.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css_comment.h"
#include "model/values/css_property.h"
#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "platform/field_left.h"
#include "platform/menus.h"
#include "platform/posted_alerts.h"
#include "platform/text_conversion.h"
#include "platform/text_room.h"
#include "ui/palettes/css_assistant_window.h"
#include "ui/shell/css_drag_scroll_list.h"
#include "ui/shell/shell_accessibility.h"
#include "ui/views/base/css_edit_texts.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/views/base/declaration_change_task.h"

namespace vellicor::shell {

namespace {

// The text of a field as the document takes it, read only when it fits in the memory left: the
// field's copy of its text (two bytes a character) and the UTF-8 made of that, twice on the way,
// take at least four bytes a character. Nothing when it would not fit, or runs out of memory as it
// is read.
std::optional<std::string> handedOverText(const platform::Item& item)
{
    std::size_t characters = 0;
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(item.widget()))
        characters = static_cast<std::size_t>(edit->document()->characterCount());
    else if (const auto* line = qobject_cast<const QLineEdit*>(item.widget()))
        characters = static_cast<std::size_t>(line->text().size());
    constexpr std::size_t kBytesPerCharacter = 4;
    if (!foundation::fitsInMemoryLeft(characters * kBytesPerCharacter))
        return std::nullopt;
    try {
        return item.getValue();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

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

// The setting that keeps the statement list's width: the style sheet's header keeps only the
// window's place, in a form other programs read too.
constexpr std::string_view listWidthSetting = "Statement List Width";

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

// What Edit > Undo calls a text committed in the Value field.
constexpr std::string_view kTypingStep = "Typing";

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

class CssStyleSheetWindow::Watch : public QObject {
public:
    Watch(CssStyleSheetWindow& window, QAbstractItemView* list) : window_(window), list_(list)
    {
        if (!list)
            return;
        list->installEventFilter(this);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (window_.settingList_ == 0)
                window_.selectionChanged();
            // However the selection came about, by the user or by a command.
            window_.announceChange();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool sub = watched == window_.widget()->parentWidget();
        if (sub && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && !window_.placing_)
            window_.place_.reset();
        else if (!sub && watched != list_ && event->type() == QEvent::Resize)
            window_.fitPlaceIntoArea();
        return false;
    }

private:
    CssStyleSheetWindow& window_;
    QAbstractItemView* list_;
};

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
        announceChange();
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
        // The list keeps the keyboard the click gave it, so that the Edit menu's commands act on
        // the statements the user clicked; a text the document refused when the click left its
        // field takes the keyboard back to be mended there, once the alert that said why is gone.
        selectionChanged();
        if (refused_)
            setTarget(findWindowItem(refused_->field));
        return true;
    });
    addOperation("Edit One Statement", [this](const foundation::OperationInputs&) {
        const int n = getSelectedStatement();
        if (!document_ || n == 0)
            return true;
        const bool comment = dynamic_cast<const statements::CssComment*>(statementAt(n).get());
        return comment || perform("Edit Statement");
    });
    addOperation("Change Selected Selector", [this](const foundation::OperationInputs&) {
        (void)commitField("Statement Name", true);
        return true;
    });
    // Sent after every change of the field and when it is left ("left"), which alone commits the
    // text: while typing, a comment or a string is open until its end is typed.
    addOperation("Change Selected Properties", [this](const foundation::OperationInputs& inputs) {
        (void)commitField("Statement Value", !inputs.texts.empty());
        return true;
    });
    addOperation("Cancel Selected Properties", [this](const foundation::OperationInputs&) {
        cancelStatementText();
        return true;
    });
    addOperation("Cancel Selected Selector", [this](const foundation::OperationInputs&) {
        cancelSelector();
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
        if (command.empty())
            return true;
        // The click is still on its way through the field, which the page change takes away: the
        // page changes once the click is over.
        QTimer::singleShot(0, widget(), [window = weak_from_this(), command] {
            if (const auto self = window.lock(); self && self->document_)
                (void)self->perform(command);
        });
        return true;
    });
    addOperation("On Notify", [this](const foundation::OperationInputs&) {
        pageEntered();
        if (document_)
            document_->statementSelected();
        return true;
    });
    setAcceptsDroppedFiles(true);
    nameItemsForAccessibility(*this);
    watch_ = std::make_unique<Watch>(*this, qobject_cast<QAbstractItemView*>(findWindowItem("The Selectors").widget()));
    if (auto* splitter = qobject_cast<QSplitter*>(findWindowItem("Statements and Properties").widget()))
        QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [this] { listWidthMoved_ = true; });
    addPageKeys();
}

void CssStyleSheetWindow::addPageKeys()
{
    // The keys of a tab widget, wherever the focus is in the window.
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), widget());
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The page the key leaves may hold the item it came through: the page turns once the
        // key is over.
        QObject::connect(shortcut, &QShortcut::activated, watch_.get(), [this, step = step] {
            QTimer::singleShot(0, watch_.get(), [this, step] { turnPage(step); });
        });
    }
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
    // The document has selected the new statement's row, wherever it put the statement.
    const Refresh afterNew = afterChange;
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
            // Saved only for what a field held, which the rule did not take, the sheet is the file.
            const bool onlyTyping = std::string_view(command.window) == "Save" && !document_->isDirty() &&
                                    holdsTyping();
            commitPendingEdit();
            if (onlyTyping && document_ && !document_->isDirty())
                return true;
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

void CssStyleSheetWindow::selectLine(int line)
{
    // The commands that select a line set up the fields themselves next.
    const SettingList setting(*this);
    findWindowItem("The Selectors").setSelectList({line});
}

void CssStyleSheetWindow::selectionChanged()
{
    if (!document_ || showsSelection())
        return;
    commitTypingForShownRule();
    const int shown = shownStatementRow();
    // A refused text stays with its statement for the change that refused it; once the user is
    // past the alert, the list moves on as always and the text, which the statement never took,
    // goes.
    const bool letGo = refused_ && refused_->answered && holdsRefusedEdit();
    const auto commit = [&](std::string_view field) {
        return (letGo && refused_->field == field) || commitField(field, true);
    };
    // The declaration first: taking a selector fills the list again.
    if (!commit("Statement Value") || !commit("Statement Name")) {
        // What the user typed stays with the statement it was typed for, to be mended there.
        {
            const SettingList setting(*this);
            findWindowItem("The Selectors").setSelectList({shown});
        }
        setTarget(findWindowItem(refused_ ? refused_->field : "Statement Name"));
        return;
    }
    document_->statementSelected();
    setUpWindow();
}

void CssStyleSheetWindow::commitTypingForShownRule()
{
    const auto* page = dynamic_cast<const views::CssPropertyEditingView*>(
        findWindowItem("Statement Values").getCurrentPage().widget());
    if (!platform::fieldLeftWaits(widget()) && !(page && page->holdsTyping()))
        return;
    // What a page's field holds belongs to the rule it was typed for, which the list no longer
    // selects: that rule is the current one again while the typing is committed into it.
    platform::Item list = findWindowItem("The Selectors");
    const std::vector<int> wanted = list.getSelectList();
    const int shown = shownStatementRow();
    const bool back = shown != 0 && wanted != std::vector<int>{shown};
    if (back) {
        const SettingList setting(*this);
        list.setSelectList({shown});
    }
    (void)platform::checkFieldLeft(widget());
    commitPageTyping();
    if (back) {
        const SettingList setting(*this);
        list.setSelectList(wanted);
    }
}

void CssStyleSheetWindow::followList()
{
    if (!document_ || showsSelection())
        return;
    setUpWindow();
    document_->statementSelected();
}

statements::StatementPtr CssStyleSheetWindow::statementAt(int row) const
{
    return document_ ? document_->getStatementAt(row) : nullptr;
}

int CssStyleSheetWindow::shownStatementRow() const
{
    const statements::StatementPtr shown = shown_.lock();
    if (!shown || !document_)
        return 0;
    // Mostly the statement still stands where it was shown; a sheet's whole list is made only when
    // statements moved.
    if (statementAt(shownRow_) == shown)
        return shownRow_;
    const std::vector<statements::StatementPtr> listed = document_->getStatements();
    const auto found = std::ranges::find(listed, shown);
    return found == listed.end() ? 0 : static_cast<int>(found - listed.begin()) + 1;
}

bool CssStyleSheetWindow::showsSelection() const
{
    const int n = getSelectedStatement();
    return n == shownRow_ && statementAt(n) == shown_.lock();
}

std::string CssStyleSheetWindow::shownText(std::string text, std::optional<std::string>& held) const
{
    held.reset();
    if (!document_ || !document::mayHoldBytesAsTheyCame(text))
        return text;
    const document::FileForm& form = document_->getFileForm();
    std::string shown = document::withUndefinedBytesReplaced(text, form.encoding, form.multibyte.get());
    if (shown != text)
        held = std::move(text);
    return shown;
}

std::optional<std::string> CssStyleSheetWindow::fieldText(const platform::Item& item) const
{
    std::optional<std::string> text = handedOverText(item);
    const std::optional<std::string>& held = item.getName() == "Statement Name" ? nameHeld_ : valueHeld_;
    if (!text || !held || !document_)
        return text;
    const document::FileForm& form = document_->getFileForm();
    return document::editOfTextAsRead(*held, *text, form.encoding, form.multibyte.get());
}

bool CssStyleSheetWindow::commitField(std::string_view field, bool left)
{
    platform::Item item = findWindowItem(field);
    if (!document_ || !item.isModified())
        return true;
    const int row = shownStatementRow();
    if (row == 0)
        return true;
    const std::optional<std::string> text = fieldText(item);
    if (!text)
        foundation::setLastError("Not Enough Memory for Text");
    // The field's next edit goes on from this one.
    if (std::optional<std::string>& held = field == "Statement Name" ? nameHeld_ : valueHeld_; held && text)
        held = *text;
    if (field == "Statement Value")
        return commitStatementText(row, text, left);
    // Typed back to what it held, the name changes nothing: the sheet stays as clean as it was.
    if (text && *text == document_->getStatementName(row)) {
        showStatementName(item, row);
        return true;
    }
    if (text && changeSelector(row, *text)) {
        shownRow_ = row;
        showStatementName(item, row);
        return true;
    }
    if (left)
        tellRefusal(field, text);
    return false;
}

bool CssStyleSheetWindow::changeSelector(int row, std::string_view text)
{
    // The change and the list's lines take the room kept back to change the sheet, and give it
    // back before a refusal is told. The lines are made first: they hold the statements, whose
    // names they make as they are drawn, so that the new selector shows in lines made before it,
    // and lines that do not fit in the memory left refuse it with the sheet as it was.
    const foundation::RoomKeptBack::Taken changing(foundation::RoomKeptBack::For::Changing);
    std::optional<document::StatementLines> lines;
    try {
        lines.emplace(document_->getMainStatements(), document_->getFileForm());
    } catch (const std::bad_alloc&) {
        foundation::setLastError("Not Enough Memory for Text");
        return false;
    }
    if (!document_->changeStatementSelector(row, text))
        return false;
    // The lines are filled again, so that a nested statement's line keeps its indentation.
    const SettingList setting(*this);
    setStatementLines(std::move(*lines));
    if (row == getSelectedStatement())
        findWindowItem("The Selectors").setSelectList({row});
    return true;
}

void CssStyleSheetWindow::tellRefusal(std::string_view field, const std::optional<std::string>& text)
{
    if (refused_ && refused_->field == field && refused_->text == text)
        return;
    refused_ = Refusal{std::string(field), text};
    const platform::AlertsAbout about(this);
    foundation::showError(foundation::getLastError());
    // A click that left the field goes on to the list once the alert is answered: that click
    // stays with the statement, and only input that comes after it moves on. The text is then
    // mended where it was typed, wherever the click or a menu took the keyboard.
    platform::afterAlerts([window = weak_from_this(), refusal = ++refusals_] {
        const auto self = window.lock();
        if (!self || !self->refused_ || refusal != self->refusals_)
            return;
        self->refused_->answered = true;
        if (self->holdsRefusedEdit())
            self->setTarget(self->findWindowItem(self->refused_->field));
    });
}

bool CssStyleSheetWindow::commitStatementText(int row, const std::optional<std::string>& text, bool left)
{
    // The statement takes what is typed only once it is committed: on the way, a text may pass
    // through a whole declaration ("color: red" on the way to "color: redd") that nobody meant.
    if (!left)
        return true;
    const statements::StatementPtr statement = statementAt(row);
    const bool wasDirty = document_->isDirty();
    const views::StatementContent before(*statement);
    bool taken = false;
    if (text)
        views::changeStatementInOneStep(document_, statement, std::string(kTypingStep),
                                        [&] { taken = document_->changeStatementProperties(row, *text); });
    if (taken) {
        // Typed back to what the statement held, the text changes nothing: the sheet stays as clean
        // as it was.
        if (!wasDirty && before == views::StatementContent(*statement))
            document_->makeClean();
        // What the field shows is what the statement holds now: no typing waits in it.
        if (auto* field = qobject_cast<QPlainTextEdit*>(findWindowItem("Statement Value").widget()))
            field->document()->setModified(false);
        return true;
    }
    tellRefusal("Statement Value", text);
    return false;
}

void CssStyleSheetWindow::cancelStatementText()
{
    platform::Item value = findWindowItem("Statement Value");
    if (!document_ || !value.isModified())
        return;
    if (refused_ && refused_->field == "Statement Value")
        refused_.reset();
    showStatementValue(value, shownStatementRow());
}

void CssStyleSheetWindow::cancelSelector()
{
    // The selector is taken only when the field is left: the rule still holds what the field held
    // when the keyboard came into it, or what the last command took.
    platform::Item name = findWindowItem("Statement Name");
    if (!document_ || !name.isModified())
        return;
    if (refused_ && refused_->field == "Statement Name")
        refused_.reset();
    // A cut or paste in the field, undone now, would bring back what Escape put away.
    foundation::getCommander().dropTasksAbout(name.widget());
    showStatementName(name, shownStatementRow());
}

bool CssStyleSheetWindow::holdsRefusedEdit() const
{
    if (!refused_)
        return false;
    const platform::Item item = findWindowItem(refused_->field);
    if (!item.isModified())
        return false;
    // A text too large to read now is no text the document took.
    const std::optional<std::string> text = fieldText(item);
    return !text || text == refused_->text;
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
    showStatementValue(value, n);
    showStatementName(name, n);
    shownRow_ = n;
    shown_ = statementAt(n);
    refused_.reset();
}

void CssStyleSheetWindow::showStatementValue(platform::Item& value, int n)
{
    valueTooLarge_ = false;
    // The field is there only while its page is: the statement is printed for it alone.
    auto* field = qobject_cast<QPlainTextEdit*>(value.widget());
    valueHeld_.reset();
    if (!field)
        return;
    std::optional<std::string> text;
    try {
        text = shownText(document_ && n != 0 ? document_->getStatementFieldValue(n) : std::string(), valueHeld_);
    } catch (const std::bad_alloc&) {
        // The statement is too large to print now; the field says so below.
    }
    // Nothing is shown, and nothing can be typed, where the text would not fit or holds a line
    // longer than the field ever shows: the statement stays as it is. A line too long is told as
    // such whatever the memory left, since no memory would show it; a statement too large to print
    // is told so by the lines of the text it was given.
    const bool shortEnough = text ? platform::linesShortEnoughToShow(*text)
                                  : platform::linesShortEnoughToShow(document_->getStatementText(n));
    const bool fits = shortEnough && text && platform::roomToShowText(*text, text->size());
    valueTooLarge_ = !fits;
    if (valueTooLarge_)
        valueHeld_.reset();
    // A statement of an ordinary size that does not fit is not too large: memory is short.
    constexpr std::size_t kLargeStatement = 64 * 1024;
    const bool large = (text ? text->size() : document_->getStatementText(n).size()) >= kLargeStatement;
    field->setPlaceholderText(platform::toQString(!shortEnough ? foundation::getMessage("Statement Too Long to Show")
                                                  : fits       ? std::string()
                                                  : large
                                                      ? foundation::getMessage("Statement Too Large to Show")
                                                      : foundation::getMessage("Statement Not Shown (Memory Short)")));
    value.setValue(valueTooLarge_ ? std::string() : *text);
    // Typing where the statement takes no text would only look like a change.
    field->setReadOnly(n != 0 && document_ && !document_->takesStatementText(n));
}

void CssStyleSheetWindow::showStatementName(platform::Item& name, int n)
{
    const std::string text = shownText(document_ && n != 0 ? document_->getStatementName(n) : std::string(), nameHeld_);
    nameTooLong_ = !platform::linesShortEnoughToShow(text);
    if (nameTooLong_)
        nameHeld_.reset();
    auto* field = qobject_cast<QPlainTextEdit*>(name.widget());
    if (field)
        field->setPlaceholderText(
            nameTooLong_ ? platform::toQString(foundation::getMessage("Selector Too Long to Show")) : QString());
    name.setValue(nameTooLong_ ? std::string() : text);
    // The name of a statement that is no rule is its kind: typed over, it would only look changed.
    if (field)
        field->setReadOnly(n != 0 && document_ && !document_->takesStatementName(n));
}

void CssStyleSheetWindow::setUpWindow()
{
    setStatementNameAndValue();
    const bool selected = getSelectedStatement() != 0;
    findWindowItem("Statement Name").setActive(selected && !nameTooLong_);
    findWindowItem("Statement Value").setActive(selected && !valueTooLarge_);
}

void CssStyleSheetWindow::commitPendingEdit()
{
    // A field the keyboard left for a menu or an alert, and did not come back to, is left now.
    const bool left = platform::checkFieldLeft(widget());
    platform::Item target = getTarget();
    const std::string name = target.getName();
    if (name == "Statement Name" || name == "Statement Value")
        (void)target.runBehaviour("exit");
    // A text refused when a click or a menu took the keyboard from its field is still what the
    // field shows: the command takes it, or says again why it can't.
    else if (!left && refused_ && holdsRefusedEdit())
        (void)findWindowItem(refused_->field).runBehaviour("exit");
    commitHeldTyping(name);
    // The text is mended where it was typed, wherever a click or a menu took the keyboard.
    if (refused_ && refused_->answered && holdsRefusedEdit())
        setTarget(findWindowItem(refused_->field));
    // A page's field is taken as leaving it takes it: what is saved is what the fields show.
    else if (QWidget* field = QApplication::focusWidget(); field && platform::windowOf(field) == this)
        views::commitTypingIn(field);
}

void CssStyleSheetWindow::commitHeldTyping(std::string_view target)
{
    // Typing the keyboard left without the field seeing it go (a click on the window's title bar
    // takes it nowhere) is committed as leaving the field commits it; a refused text waits to be
    // mended.
    for (const char* field : {"Statement Value", "Statement Name"}) {
        if (field == target || (refused_ && refused_->field == field))
            continue;
        if (platform::Item typed = findWindowItem(field); typed.isModified())
            (void)typed.runBehaviour("exit");
    }
    commitPageTyping();
}

std::optional<std::string> CssStyleSheetWindow::heldTypingName() const
{
    if (!document_)
        return std::nullopt;
    // A refused text waits to be mended, and Escape, not Undo, puts the statement's back; a cut or
    // a paste in the field is undone as the field's own step.
    const foundation::Task* last = foundation::getCommander().getHeldTask(document_);
    const auto typed = [&](const char* field) {
        const platform::Item item = findWindowItem(field);
        return item.isModified() && !(refused_ && refused_->field == field) && !(last && last->isAbout(item.widget()));
    };
    if (typed("Statement Value"))
        return std::string(kTypingStep);
    if (typed("Statement Name"))
        return std::string(document::SelectorChangeTask::kName);
    const auto* page = dynamic_cast<const views::CssPropertyEditingView*>(
        findWindowItem("Statement Values").getCurrentPage().widget());
    return page ? page->heldTypingName() : std::nullopt;
}

void CssStyleSheetWindow::commitPageTyping()
{
    if (auto* page = dynamic_cast<views::CssPropertyEditingView*>(
            findWindowItem("Statement Values").getCurrentPage().widget()))
        page->commitHeldTyping();
}

bool CssStyleSheetWindow::holdsTyping() const
{
    // A selector and a Value text are taken as their field is left: neither may be compared with
    // the statement here, which may be megabytes long.
    const platform::Item target = getTarget();
    const std::string name = target.getName();
    // A text refused waits to be mended: saving would only refuse it again.
    if (name == "Statement Name" || name == "Statement Value")
        return target.isModified() && !(refused_ && refused_->field == name && holdsRefusedEdit());
    const QWidget* field = QApplication::focusWidget();
    if (field && platform::windowOf(field) == this && views::holdsTypingIn(field))
        return true;
    // Typing the keyboard has left, and no command or click has committed yet.
    return heldTypingName().has_value();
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
    page.setActive(getCurrentEditingView() != nullptr);
}

void CssStyleSheetWindow::turnPage(int step)
{
    auto* tabs = qobject_cast<QTabWidget*>(findWindowItem("Statement Values").widget());
    if (!document_ || !tabs || tabs->count() == 0)
        return;
    commitPendingEdit();
    // As a click on its tab: the page is entered and reported.
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
}

void CssStyleSheetWindow::hilite(bool active)
{
    // Coming to the front changes nothing a browser shows: no live preview follows, or the
    // browser it started would take the front again at every return to the editor.
    if (active && document_)
        document_->showSelectedStatement();
    KelWindowsContextualMenuWindow::hilite(active);
    if (active)
        palettes::showAssistantMessage(this);
    // Another sheet's window brought forward leaves this one's fields: their typing is committed
    // once the other is up, and what they could not take is told when this one is back in front.
    // A dialog, an alert or another program taking the front leaves them as they are.
    if (!active)
        QTimer::singleShot(0, watch_.get(), [this] {
            platform::Window* front = platform::getDesktop().getFrontWindow();
            if (front && front != this && front->getDocument())
                commitTypingSentBack();
        });
}

void CssStyleSheetWindow::commitTypingSentBack()
{
    if (!document_)
        return;
    const platform::AlertsAbout about(this);
    commitHeldTyping({});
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
        // The place asked for is kept while the area may still be settling to its size.
        place_ = sub->geometry();
        fitPlaceIntoArea();
    } else if (!sub && isOpen()) {
        // A window on its own is fitted to its screen.
        QWidget* shown = widget();
        const QScreen* screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
        if (screen)
            shown->setGeometry(fitIntoArea(shown->geometry(), screen->availableGeometry()));
    }
}

void CssStyleSheetWindow::fitPlaceIntoArea()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(widget()->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !place_)
        return;
    placing_ = true;
    sub->setGeometry(fitIntoArea(*place_, area->viewport()->rect()));
    placing_ = false;
}

document::Rectangle CssStyleSheetWindow::getLocationAndSize() const
{
    const QPoint location = getLocation();
    const QSize size = getSize();
    return {location.y(), location.x(), size.height(), size.width()};
}

std::string CssStyleSheetWindow::getTitle() const { return Window::getTitle(); }

void CssStyleSheetWindow::setTitle(std::string_view title) { Window::setTitle(title); }

void CssStyleSheetWindow::setModified(bool modified) { Window::setModified(modified); }

void CssStyleSheetWindow::setStatementLines(document::StatementLines lines)
{
    platform::Item list = findWindowItem("The Selectors");
    std::vector<int> selection = list.getSelectList();
    std::erase_if(selection, [&](int line) { return line > lines.count(); });
    {
        const SettingList setting(*this);
        if (auto* statements = dynamic_cast<CssDragScrollList*>(list.widget()))
            statements->setStatementLines(std::move(lines));
        list.setSelectList(selection);
    }
    if (settingList_ == 0)
        followList();
}

void CssStyleSheetWindow::updateWindow() { setUpWindow(); }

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
    placeInDocumentArea();
    selectLine(1);
    setUpWindow();
    pageEntered();
    restoreListWidth();
    // The keyboard starts in the list, where no key changes the document.
    setTarget(findWindowItem("The Selectors"));
    return true;
}

void CssStyleSheetWindow::restoreListWidth()
{
    auto* splitter = qobject_cast<QSplitter*>(findWindowItem("Statements and Properties").widget());
    if (!splitter || splitter->count() != 2)
        return;
    const std::optional<foundation::StoredValue> stored = foundation::CssRegistry().loadNamedKey(listWidthSetting);
    const std::int32_t* width = stored ? stored->as<std::int32_t>() : nullptr;
    if (!width || *width <= 0)
        return;
    const int whole = splitter->sizes().at(0) + splitter->sizes().at(1);
    splitter->setSizes({*width, std::max(0, whole - *width)});
}

void CssStyleSheetWindow::keepListWidth()
{
    auto* splitter = qobject_cast<QSplitter*>(findWindowItem("Statements and Properties").widget());
    if (!splitter || !listWidthMoved_)
        return;
    (void)foundation::CssRegistry().saveNamedKey(listWidthSetting, std::int32_t{splitter->sizes().at(0)});
}

void CssStyleSheetWindow::placeInDocumentArea()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(widget()->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) {
        fitIntoDocumentArea();
        return;
    }
    // A window that would open right over another steps down and right, by a title bar, as
    // cascaded windows do.
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    const QList<QMdiSubWindow*> others = area->subWindowList();
    auto covered = [&](QPoint corner) {
        return std::ranges::any_of(others, [&](const QMdiSubWindow* other) {
            return other != sub && other->isVisible() && other->pos() == corner;
        });
    };
    QRect place = sub->geometry();
    for (qsizetype tries = 0; tries < others.size(); ++tries) {
        const QPoint corner = fitIntoArea(place, area->viewport()->rect()).topLeft();
        if (!covered(corner) || fitIntoArea(place.translated(step, step), area->viewport()->rect()).topLeft() == corner)
            break;
        place.translate(step, step);
    }
    place_ = place;
    fitPlaceIntoArea();
    // When the main window takes its size only after the window opened (maximised at start-up),
    // the window takes its place again in the area as it is then, until the user moves or sizes it.
    sub->installEventFilter(watch_.get());
    area->viewport()->installEventFilter(watch_.get());
}

void CssStyleSheetWindow::bringToFront() { Window::bringToFront(); }

bool CssStyleSheetWindow::close()
{
    if (!isOpen())
        return true;
    // The document lets go of its window while it closes; the window lives to the end of this.
    const std::shared_ptr<CssStyleSheetWindow> self = weak_from_this().lock();
    // The field the user is typing in is left first, as a click elsewhere leaves it, while the
    // window still shows it: what it cannot take is said before the question, not over it or once
    // the window is gone, and what it takes is asked about.
    QPointer<QWidget> typing = QApplication::focusWidget();
    if (typing && platform::windowOf(typing) == this)
        typing->clearFocus();
    else
        typing = nullptr;
    const auto stayOpen = [&] {
        if (typing)
            typing->setFocus(Qt::OtherFocusReason);
        return false;
    };
    commitPendingEdit();
    // What a field could not take is told now, over the window it speaks of, before any question
    // and before the window goes.
    if (platform::alertsPosted()) {
        bringToFront();
        platform::showPostedAlerts();
    }
    // A text the document refused changed nothing, and the user has just been told so: only a
    // sheet with changes asks. Cancel leaves the text in its field to be mended.
    if (document_ && document_->isDirty()) {
        // The question names no sheet: asked of several in turn (quitting, closing them all), it is
        // about the one the user sees.
        bringToFront();
        const std::string answer = foundation::verify(foundation::getMessage("Save Changes"));
        if (answer == "Cancel")
            return stayOpen();
        if (answer != "No" && !document_->save())
            return stayOpen();
    }
    keepListWidth();
    if (!KelWindowsContextualMenuWindow::close())
        return false;
    foundation::getCommander().dropTasksAbout(findWindowItem("Statement Name").widget());
    foundation::getCommander().dropTasksAbout(findWindowItem("Statement Value").widget());
    document::CssStyleSheet* document = document_;
    document_ = nullptr;
    if (document) {
        // What the document holds for undo goes with its window: no other window offers it.
        foundation::getCommander().dropScope(document);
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
    {
        const SettingList setting(*this);
        findWindowItem("The Selectors").setSelectList(rows);
    }
    if (settingList_ == 0)
        followList();
}

int CssStyleSheetWindow::getSelectedStatement() const
{
    const std::vector<int> selection = getSelectedStatements();
    return selection.empty() ? 0 : selection.front();
}

document::PropertyPageView* CssStyleSheetWindow::getCurrentEditingView()
{
    QWidget* page = findWindowItem("Statement Values").getCurrentPage().widget();
    // A page whose items are not made yet shows no properties.
    if (const auto* view = dynamic_cast<views::CssPropertyEditingView*>(page); view && !view->hasLayout())
        return nullptr;
    return dynamic_cast<document::PropertyPageView*>(page);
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
    // What a field holds is saved as leaving the field takes it, or refused with a word.
    menubar.setItemEnabled("Save", document_ && (document_->isDirty() || holdsTyping()));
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
        menubar.setItemEnabled("Paste", clipboard.pastesStatements() || clipboard.hasText());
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
