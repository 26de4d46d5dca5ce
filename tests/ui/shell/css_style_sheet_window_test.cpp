#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/kel_clipboard.h"
#include "foundation/message_catalogue.h"
#include "model/statements/selector_editor_table.h"
#include "platform/dispatch.h"
#include "platform/kel_alert_window.h"
#include "platform/menus.h"
#include "platform/modal_answers.h"
#include "platform/posted_alerts.h"
#include "support/core/limited_memory.h"
#include "support/core/selector_alerts.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/widgets/kel_drag_scroll_list.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using shell::CssStyleSheetWindow;

namespace {

class Windows : public document::StyleSheetWindowFactory {
public:
    std::shared_ptr<document::StyleSheetWindowPort> makeStyleSheetWindow() override
    {
        return std::make_shared<CssStyleSheetWindow>();
    }
};

// A document opened from a file with its window made by the shell's window class, no main window:
// the window stands on its own, as it does when the program has none.
class StyleSheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widgets::registerWidgets();
        document::setStyleSheetWindowFactory(&windows);
        foundation::setCommander(&commander);
        foundation::setAlertsPort(&alerts);
        document::getCssClipboard().putStatements({});
        foundation::getClipboard().putText("");
    }
    void TearDown() override
    {
        if (document && document->getWindow())
            document->makeClean(), (void)document->dismiss();
        document.reset();
        foundation::setCommander(nullptr);
        foundation::setAlertsPort(nullptr);
        document::setStyleSheetWindowFactory(nullptr);
        platform::modal_answers::clear();
    }

    std::string path(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    CssStyleSheetWindow& open(const std::string& text, const std::string& name = "site.css")
    {
        std::ofstream(path(name), std::ios::binary) << text;
        document = std::make_unique<document::CssStyleSheet>();
        document->setFile(path(name));
        EXPECT_TRUE(document->open());
        auto* window = dynamic_cast<CssStyleSheetWindow*>(document->getWindow().get());
        QApplication::setActiveWindow(window->widget());
        return *window;
    }
    platform::Item item(std::string_view name) { return window().findWindowItem(name); }
    CssStyleSheetWindow& window() { return *dynamic_cast<CssStyleSheetWindow*>(document->getWindow().get()); }
    widgets::KelDragScrollList& list()
    {
        return *static_cast<widgets::KelDragScrollList*>(item("The Selectors").widget());
    }

    // A click on the line, as the mouse gives it; an alert it raised as the keyboard moved comes
    // once that is over.
    void clickLine(int line, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, list().getItemRect(line).center());
        platform::showPostedAlerts();
    }
    // A drag of the line pressed to the line of the drop.
    void drag(int pressed, int dropped)
    {
        QWidget* viewport = list().viewport();
        const QPoint from = list().getItemRect(pressed).center();
        const QPoint to = list().getItemRect(dropped).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
    // Types into a field as the user does, then leaves it.
    void type(std::string_view field, const QString& keys, bool replace = true)
    {
        auto* edit = qobject_cast<QPlainTextEdit*>(item(field).widget());
        ASSERT_TRUE(edit) << field;
        edit->setFocus();
        if (replace)
            edit->selectAll();
        else
            edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, keys);
    }
    void leaveField()
    {
        list().setFocus();
        platform::showPostedAlerts();
    }
    // The Edit menu's command, sent to the item with the focus as the menu sends it.
    void edit(std::string_view operation)
    {
        list().setFocus();
        platform::performOnTarget(operation);
    }
    std::vector<std::string> lines() { return item("The Selectors").getItemList(); }
    std::string savedStatements()
    {
        EXPECT_TRUE(window().perform("Save"));
        const std::string text = read(document->getFile().getFileSpecification());
        return text.substr(text.find("*/") + 6);
    }

    // Opens the statements, types the keys into the field of the row's statement on the Value page
    // and leaves the field by `leave` (by default the list takes the keyboard): the text of the
    // alert that refuses them, answered. The list keeps its lines, the document stays clean and a
    // save after keeps the file saved before.
    std::string refusalOf(const std::string& statements, int row, std::string_view field, const QString& keys,
                          const std::function<void()>& leave = {})
    {
        open(statements);
        item("Statement Values").tabToNamedPage("Value Page");
        window().perform("On Notify");
        clickLine(row);
        const std::vector<std::string> shown = lines();
        EXPECT_TRUE(window().perform("Save"));
        const std::string file = read(document->getFile().getFileSpecification());
        type(field, keys);
        std::string alert;
        test::answerAlert(alert);
        leave ? leave() : leaveField();
        platform::showPostedAlerts();
        EXPECT_FALSE(alert.empty()) << "leaving the field refuses the keys";
        EXPECT_EQ(lines(), shown);
        EXPECT_FALSE(document->isDirty());
        EXPECT_TRUE(window().perform("Save"));
        EXPECT_EQ(read(document->getFile().getFileSpecification()), file);
        (void)document->dismiss();
        return alert;
    }

    QTemporaryDir folder;
    Windows windows;
    foundation::Commander commander;
    platform::QtAlerts alerts;
    std::unique_ptr<document::CssStyleSheet> document;
};

const std::string sheet =
    "p {color: red; font-size: 12pt}\r\n\r\n@media print {\r\nh1 {margin: 0}\r\nh2 {margin: 0}\r\n}"
    "\r\n\r\n/* note */\r\n\r\n.intro {font-weight: bold}";

TEST_F(StyleSheetWindowTest, TheFieldsAndPagesFollowTheSelectedStatement)
{
    open(sheet);
    EXPECT_EQ(lines(), (std::vector<std::string>{"p", "@media print", "     h1", "     h2", "/*Comment*/", ".intro"}));
    EXPECT_EQ(window().getSelectedStatement(), 1);
    EXPECT_EQ(item("Statement Name").getValue(), "p");
    EXPECT_TRUE(item("Statement Name").isActive());
    EXPECT_EQ(item("Statement Values").getCurrentPage().getName(), "Text Style Property");
    EXPECT_TRUE(item("Statement Values").getCurrentPage().isActive()) << "the first page shows the rule";
    test::snapshot(window().widget(), "text style page");

    window().perform("Edit Text Properties");
    EXPECT_EQ(item("Statement Values").getCurrentPage().getName(), "Text Property");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    EXPECT_EQ(item("Statement Value").getValue(), "{color: red;\r\nfont-size: 12pt}");
    EXPECT_EQ(item("Statement Value").widget()->accessibleName(), "Statement Value");

    clickLine(4);
    EXPECT_EQ(window().getSelectedStatement(), 4);
    EXPECT_EQ(item("Statement Name").getValue(), "h2");
    EXPECT_EQ(item("Statement Value").getValue(), "{margin: 0}");
    test::snapshot(window().widget(), "value page on a nested row");
    clickLine(5);
    EXPECT_EQ(item("Statement Value").getValue(), "/* note */");
    item("The Selectors").setSelectList({});
    window().selectionChanged();
    EXPECT_FALSE(item("Statement Name").isActive());
    EXPECT_FALSE(item("Statement Value").isActive());
}

// A framework's style sheet: every statement has its line, a nested one indented, and saving from
// the window keeps every statement.
TEST_F(StyleSheetWindowTest, ARealStyleSheetShowsWholeAndSavesWhole)
{
    std::ifstream in(VELLICOR_FIXTURES "/document/framework_style.css", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    open(text.str(), "framework.css");
    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), document->getStatements().size());
    const auto nested = std::ranges::find_if(shown, [](const std::string& line) { return line.starts_with("     "); });
    ASSERT_NE(nested, shown.end());
    const int row = static_cast<int>(nested - shown.begin()) + 1;
    clickLine(row);
    test::snapshot(window().widget(), "nested row on the Text Style page");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    EXPECT_EQ(item("Statement Value").getValue(), document->getStatementFieldValue(row));
    test::snapshot(window().widget(), "nested row on the Value page");

    const std::string held = document->getValue();
    document->makeDirty();
    (void)savedStatements();
    document::CssStyleSheet reread;
    reread.setFile(document->getFile().getFileSpecification());
    ASSERT_TRUE(reread.readData() && reread.parse());
    EXPECT_EQ(reread.getValue(), held);
}

// The header's window numbers come from a file anyone may edit: a window on its own is brought
// onto the screen.
TEST_F(StyleSheetWindowTest, WindowNumbersFromTheHeaderAreFittedToTheScreen)
{
    open("/* Created using Vellicor from Tindermoor CSS1 { -4000 90000 30000 70000 } */\r\n\r\np {color: red}");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window().widget()->geometry())) << window().widget()->geometry().x();
}

TEST_F(StyleSheetWindowTest, TypedSelectorsAndDeclarationsReachTheFile)
{
    open(".intro {font-weight: bold}\r\n\r\np {color: red}");
    type("Statement Name", "UL LI");
    leaveField();
    EXPECT_EQ(lines().front(), "UL LI");
    EXPECT_EQ(window().getSelectedStatement(), 1);
    EXPECT_EQ(document->getStatementName(1), "UL LI");
    EXPECT_EQ(document->getMainStatements()[0]->className(), "CSS Rule Set");

    clickLine(2);
    window().perform("Edit Font Properties");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    type("Statement Value", "{color: blue; margin: 0}");
    EXPECT_TRUE(document->isDirty());
    // Save takes what the field holds first, once.
    EXPECT_EQ(savedStatements(), "UL LI\r\n{font-weight: bold}\r\n\r\np\r\n{color: blue;\r\nmargin: 0}");
    EXPECT_FALSE(document->isDirty());
}

// A text edit of the Value field from the Edit menu is the field's own step until the field is
// committed; committed by a click on another row, it is undone on the statement it was made in.
TEST_F(StyleSheetWindowTest, UndoingAFieldsEditStaysWithItsStatement)
{
    open("p {color: red}\r\n\r\nh1 {margin: 0}");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    ASSERT_TRUE(field);
    field->setFocus();
    field->selectAll();
    QGuiApplication::clipboard()->setText("{color: blue}");
    platform::performOnTarget("Paste");
    EXPECT_EQ(field->toPlainText(), "{color: blue}");
    EXPECT_EQ(document->getStatementValue(1), "p\r\n{color: red}") << "the statement takes it once it is committed";
    EXPECT_EQ(commander.undoItemTitle(), "Undo Paste");
    commander.undo();
    EXPECT_EQ(field->toPlainText(), "{color: red}");
    commander.undo();
    EXPECT_EQ(field->toPlainText(), "{color: blue}");

    clickLine(2);
    EXPECT_EQ(document->getStatementValue(1), "p\r\n{color: blue}");
    EXPECT_EQ(commander.undoItemTitle(), "Undo Typing");
    commander.undo();
    EXPECT_EQ(document->getStatementValue(1), "p\r\n{color: red}");
    EXPECT_EQ(document->getStatementValue(2), "h1\r\n{margin: 0}");
    EXPECT_EQ(field->toPlainText(), "{margin: 0}");
}

// Every change of the declaration's text, the keys that delete and the Edit menu's clear and its
// undo among them, reaches the rule as the field is left, and none before.
TEST_F(StyleSheetWindowTest, EveryEditOfTheDeclarationReachesTheRule)
{
    open("p {margin: 10px}");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    ASSERT_TRUE(field);
    EXPECT_EQ(item("Statement Value").getClassName(), "CSS Edit Text");
    field->setFocus();
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(10); // after "1"
    field->setTextCursor(cursor);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->toPlainText(), "{margin: 0px}");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->toPlainText(), "{margin: px}");
    cursor.setPosition(9);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    platform::performOnTarget("Clear");
    EXPECT_EQ(field->toPlainText(), "{margin: }");
    commander.undo();
    EXPECT_EQ(field->toPlainText(), "{margin: px}");
    EXPECT_EQ(document->getStatementValue(1), "p\r\n{margin: 10px}");
    leaveField();
    EXPECT_EQ(document->getStatementValue(1), "p\r\n{margin: px}");
}

TEST_F(StyleSheetWindowTest, EnterOnACommentLineDoesNothing)
{
    open("/* note */\r\n\r\np {color: red}");
    (void)platform::modal_answers::takeUnanswered();
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "no editor came up";
    // Letters are no keys of the list; the arrows move the selection and the fields follow it.
    QTest::keyClick(&list(), Qt::Key_P);
    EXPECT_EQ(window().getSelectedStatement(), 1);
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(window().getSelectedStatement(), 2);
    EXPECT_EQ(item("Statement Name").getValue(), "p");
}

TEST_F(StyleSheetWindowTest, APendingSelectorEditReachesTheDocumentBeforeACommand)
{
    open("p {color: red}\r\n\r\nh1 {color: red}");
    type("Statement Name", "em");
    EXPECT_EQ(document->getStatementName(1), "p");
    window().perform("Duplicate Statement");
    EXPECT_EQ(lines(), (std::vector<std::string>{"em", "em", "h1"}));
}

TEST_F(StyleSheetWindowTest, TheEditMenuActsOnStatementsThroughTheList)
{
    open("a {color: red}\r\n\r\nb {color: red}\r\n\r\nc {color: red}\r\n\r\nd {color: red}\r\n\r\ne {color: red}");
    item("The Selectors").setSelectList({2, 5});
    edit("Cut");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Cut Statement");
    clickLine(2);
    edit("Paste");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "c", "b", "e", "d"}));
    edit("Copy");
    EXPECT_EQ(commander.undoItemTitle(), "Undo Paste Statement");
    commander.undo();
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(commander.undoItemTitle(), "Redo Paste Statement");
    commander.undo();
    EXPECT_EQ(lines().size(), 5u);

    clickLine(1);
    edit("Duplicate");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "a", "c", "b", "e", "d"}));
    clickLine(3);
    edit("Clear");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "a", "b", "e", "d"}));
    EXPECT_EQ(window().getSelectedStatement(), 3);
    EXPECT_EQ(item("Statement Name").getValue(), "b");
    edit("Select All");
    EXPECT_EQ(item("The Selectors").getSelectList(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Select All, then Cut or Clear, empties the list; Undo gives back every statement where it stood,
// and saving writes the sheet as it was.
TEST_F(StyleSheetWindowTest, EveryStatementTakenOutComesBackWithUndo)
{
    open(sheet);
    const std::vector<std::string> shown = lines();
    const std::string saved = savedStatements();
    for (const char* command : {"Cut", "Clear"}) {
        SCOPED_TRACE(command);
        edit("Select All");
        edit(command);
        EXPECT_TRUE(lines().empty());
        EXPECT_EQ(window().getSelectedStatement(), 0);
        EXPECT_FALSE(item("Statement Name").isActive());
        commander.undo();
        EXPECT_EQ(lines(), shown);
        EXPECT_EQ(savedStatements(), saved);
    }
    // Copies of the cut statements stand on the clipboard in the sheet's order, the @media rule
    // holding its own: none of them is one that Undo put back into the sheet.
    const auto& cut = document::getCssClipboard().getStatements();
    const auto& main = document->getMainStatements();
    ASSERT_EQ(cut.size(), main.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        EXPECT_EQ(cut[i]->getValue(), main[i]->getValue());
        EXPECT_NE(cut[i], main[i]);
    }
}

// The rules of an @media rule selected with it stay in it: Select All, Cut and Paste give the sheet
// back as it was; Select All, Copy and Paste, or Duplicate, give it twice, each rule of the @media
// rule inside a copy of it and nowhere else.
TEST_F(StyleSheetWindowTest, SelectAllThenCutCopyOrDuplicateKeepsWhatAnAtMediaRuleHolds)
{
    open(sheet);
    const std::vector<std::string> shown = lines();
    const std::string saved = savedStatements();
    ASSERT_NE(saved.find("@media print{\r\nh1\r\n{margin: 0}\r\n\r\nh2\r\n{margin: 0}\r\n}"), std::string::npos);
    edit("Select All");
    edit("Cut");
    ASSERT_TRUE(lines().empty());
    edit("Paste");
    EXPECT_EQ(lines(), shown);
    EXPECT_EQ(savedStatements(), saved);

    std::vector<std::string> twice = shown;
    twice.insert(twice.end(), shown.begin(), shown.end());
    for (const char* command : {"Copy", "Duplicate"}) {
        SCOPED_TRACE(command);
        edit("Select All");
        edit(command);
        if (std::string_view(command) == "Copy") {
            clickLine(static_cast<int>(shown.size()));
            edit("Paste");
        }
        EXPECT_EQ(lines(), twice);
        EXPECT_EQ(savedStatements(), saved + "\r\n\r\n" + saved);
        commander.undo();
        EXPECT_EQ(lines(), shown);
    }
}

// What was cut is what Paste pastes, though Undo put the cut statements back and the user changed
// them since: the text of a rule, a rule taken out of the @media rule that was cut.
TEST_F(StyleSheetWindowTest, WhatWasCutIsPastedThoughTheSheetChangedSinceTheUndo)
{
    open(".a {margin: 0}\r\n.b {margin: 1px}");
    clickLine(1);
    edit("Cut");
    commander.undo();
    clickLine(1);
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    type("Statement Value", "{margin: 5px}");
    leaveField();
    clickLine(2);
    edit("Paste");
    EXPECT_EQ(lines(), (std::vector<std::string>{".a", ".b", ".a"}));
    EXPECT_EQ(savedStatements(), ".a\r\n{margin: 5px}\r\n\r\n.b\r\n{margin: 1px}\r\n\r\n.a\r\n{margin: 0}");
    (void)document->dismiss();

    open("@media screen {\r\n.m1 {color: red}\r\n.m2 {color: blue}\r\n}\r\n.a {margin: 0}");
    clickLine(1);
    edit("Cut");
    commander.undo();
    clickLine(3);
    edit("Clear");
    clickLine(3);
    edit("Paste");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"@media screen", "     .m1", ".a", "@media screen", "     .m1", "     .m2"}));
}

// The desktop's clipboard holds nothing after a login, or once another program emptied it: Ctrl+V
// and the mouse's middle button in the declaration's field then paste nothing.
TEST_F(StyleSheetWindowTest, APasteFromAnEmptyClipboardLeavesTheDeclarationAsItWas)
{
    open(".a {margin: 0}\r\n");
    clickLine(1);
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(field->viewport(), Qt::MiddleButton, {}, field->viewport()->rect().center());
    leaveField();
    EXPECT_EQ(item("Statement Value").getValue(), "{margin: 0}");
    EXPECT_EQ(savedStatements(), ".a\r\n{margin: 0}");
}

TEST_F(StyleSheetWindowTest, DraggedLinesMoveTheirStatements)
{
    open(sheet);
    drag(1, 3);
    // Dropped between h1 and h2, p goes into the rule after the line that follows its new place.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"@media print", "     h1", "     h2", "     p", "/*Comment*/", ".intro"}));
    EXPECT_TRUE(document->isDirty());
    document->makeClean();

    // A press and release on one line moves nothing and changes nothing.
    drag(3, 3);
    EXPECT_FALSE(document->isDirty());

    item("The Selectors").setSelectList({5, 6});
    drag(5, 1);
    // Two lines dropped on the @media rule's line become its first statements, together.
    EXPECT_EQ(lines(), (std::vector<std::string>{"@media print", "     /*Comment*/", "     .intro", "     h1",
                                                 "     h2", "     p"}));
    EXPECT_EQ(item("Statement Name").getValue(), document->getStatementName(window().getSelectedStatement()));
}

TEST_F(StyleSheetWindowTest, AChosenTargetIsTheDocumentsAndMakesItDirty)
{
    open("p {color: red}");
    auto* combo = qobject_cast<QComboBox*>(item("Targetted Browsers").widget());
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(4);
    emit combo->activated(4);
    EXPECT_TRUE(document->isDirty());
    EXPECT_EQ(document->getTargettedBrowsers(), (std::vector<std::string>{"NS4.0", "IE4.0"}));
    EXPECT_NE(savedStatements(), "");
    EXPECT_NE(read(path("site.css")).find("NS4.0"), std::string::npos);
}

TEST_F(StyleSheetWindowTest, ClosingADirtyDocumentAsks)
{
    struct Case {
        std::string answer;
        bool closes;
        bool saved;
    };
    for (const Case& c : {Case{"No", true, false}, Case{"Cancel", false, false}, Case{"Yes", true, true}}) {
        SCOPED_TRACE(c.answer);
        open("p {color: red}");
        window().perform("Remove Statement");
        platform::modal_answers::expect(test::snapshotThen("save question", [&](QWidget& shown) {
            platform::Window* question = platform::windowOf(&shown);
            ASSERT_TRUE(question);
            EXPECT_EQ(question->getTitle(), "Save?");
            question->findWindowItem(c.answer).click();
        }));
        const bool closed = document->getWindow()->close();
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(document->getWindow() == nullptr, c.closes);
        EXPECT_EQ(read(path("site.css")).starts_with("/* Created using Vellicor"), c.saved);
        EXPECT_EQ(commander.canUndo(), !c.closes) << "the closed document's task is gone";
    }
}

TEST_F(StyleSheetWindowTest, RevertRefreshesListFieldsAndPage)
{
    open(sheet);
    clickLine(6);
    window().perform("Remove Statement");
    type("Statement Name", "em");
    leaveField();
    window().perform("Revert");
    EXPECT_EQ(lines().size(), 6u);
    EXPECT_EQ(item("Statement Name").getValue(), document->getStatementName(window().getSelectedStatement()));
    EXPECT_FALSE(document->isDirty());
    EXPECT_FALSE(commander.canUndo());
}

TEST_F(StyleSheetWindowTest, MenuItemsFollowTheSelectionAndWhatTheDocumentHas)
{
    open(sheet);
    platform::MenuBar menubar("CSS Menubar");
    auto enabled = [&](std::string_view name) { return menubar.findMenuItem(name)->isEnabled(); };
    auto update = [&] {
        for (const char* name : {"Paste", "Cut", "Copy", "Clear", "Duplicate", "Remove Statement", "Save",
                                 "New Statement…", "Edit Statement…", "Change Statement…", "Preview Now",
                                 "Show Text Palette", "Edit Font Properties", "Preview Style", "Select All"})
            menubar.setItemEnabled(name, false);
        window().updateMenus(menubar, false);
        if (auto* updating = dynamic_cast<platform::MenuUpdating*>(platform::getTarget().widget()))
            updating->updateMenus(menubar, false);
    };
    list().setFocus();
    update();
    for (const char* name :
         {"Cut", "Copy", "Clear", "Duplicate", "Remove Statement", "Edit Font Properties", "Preview Style",
          "Select All", "New Statement…", "Edit Statement…", "Change Statement…", "Show Text Palette", "Preview Now"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(enabled("Save"));

    struct PasteCase {
        bool statements;
        std::string text;
        bool enabled;
    };
    for (const PasteCase& c :
         {PasteCase{false, "", false}, PasteCase{false, "p {color: red}", true}, PasteCase{true, "", true}}) {
        foundation::getClipboard().putText(c.text);
        document::getCssClipboard().putStatements(c.statements ? document->getStatements()
                                                               : std::vector<statements::StatementPtr>{});
        update();
        EXPECT_EQ(enabled("Paste"), c.enabled) << c.text;
    }

    item("The Selectors").setSelectList({});
    window().perform("Remove Statement");
    update();
    for (const char* name :
         {"Cut", "Copy", "Clear", "Duplicate", "Remove Statement", "Edit Statement…", "Change Statement…"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Save"));
    EXPECT_TRUE(enabled("New Statement…"));
}

TEST_F(StyleSheetWindowTest, TheRightClickMenuShowsWhatApplies)
{
    open(sheet);
    window().mouseDownRight(window().widget()->mapToGlobal(QPoint(100, 200)));
    QMenu* menu = window().getContextualMenu()->widget();
    ASSERT_TRUE(menu);
    std::vector<std::string> shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown.push_back(action->text().toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"Close",
                                               "Save As",
                                               "Link to...",
                                               "Embed in...",
                                               "New HTML Element Selector...",
                                               "New Class Selector...",
                                               "New ID Selector...",
                                               "New Selector Group...",
                                               "New Contextual Selector...",
                                               "New Pseudo Element Selector...",
                                               "New Link Pseudo Class Selector...",
                                               "New Dynamic Pseudo Class Selector...",
                                               "New Language Pseudo Class Selector...",
                                               "New Adjacent Selector...",
                                               "New Child Selector...",
                                               "New First Child Selector...",
                                               "New Attribute Selector...",
                                               "New Row and Column Selector...",
                                               "New Any Selector...",
                                               "Edit Statement...",
                                               "Change Statement...",
                                               "Remove Statement"}));
    test::snapshot(menu, "right-click menu");
    menu->close();
}

TEST_F(StyleSheetWindowTest, ACtrlClickOnAValueLineShowsItsPropertysPage)
{
    struct Case {
        const char* declaration;
        const char* page;
    };
    const Case cases[] = {
        {"color: red", "Text Style Property"},
        {"background-color: red", "Background Property"},
        {"font-family: serif", "Font Property"},
        {"page: wide", "Page Properties"},
        {"clip: auto", "Value Page"},
        {"unknown-thing: 1", "Value Page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        open(std::string("p {margin: 0; ") + c.declaration + "}");
        item("Statement Values").tabToNamedPage("Value Page");
        window().perform("On Notify");
        auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
        ASSERT_TRUE(field);
        field->setPlainText(QString("{margin: 0;\n") + c.declaration + "}");
        field->moveCursor(QTextCursor::End);
        // Without Ctrl the click stays a click in the text.
        platform::runItemBehaviour(item("Statement Value"), "click", platform::PointerEvent{{5, 5}, false, {}});
        EXPECT_EQ(item("Statement Values").getCurrentPage().getName(), "Value Page");
        platform::runItemBehaviour(item("Statement Value"), "click",
                                   platform::PointerEvent{{5, 5}, false, Qt::ControlModifier});
        QCoreApplication::processEvents();
        EXPECT_EQ(item("Statement Values").getCurrentPage().getName(), c.page);
        document->makeClean();
        (void)document->dismiss();
    }
}

// A Ctrl-click on a line of the Value page, with the mouse, shows that line's page: the Value page
// and its field go while the click that asked for it is still being delivered to the field.
TEST_F(StyleSheetWindowTest, ACtrlClickWithTheMouseOnTheValuePageLeavesItSafely)
{
    open("html {line-height: 1.15}\r\n\r\nbody {margin: 0}\r\n\r\nh1 {font-size: 2em; margin-top: 0.67em}");
    struct Case {
        int row;
        int line;
        const char* page;
    };
    for (const Case& c :
         {Case{2, 0, "Margin Properties"}, Case{3, 1, "Margin Properties"}, Case{3, 0, "Text Style Property"}}) {
        SCOPED_TRACE(c.row);
        clickLine(c.row);
        auto* tabs = qobject_cast<QTabWidget*>(item("Statement Values").widget());
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        ASSERT_EQ(item("Statement Values").getCurrentPage().getName(), "Value Page");
        auto* field = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
        ASSERT_TRUE(field);
        const QTextBlock line = field->document()->findBlockByNumber(c.line);
        QTextCursor cursor(line);
        const QPoint where = field->cursorRect(cursor).center() + QPoint(4, 0);
        QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::ControlModifier, where);
        EXPECT_TRUE(
            test::spinUntil([&] { return item("Statement Values").getCurrentPage().getName() == c.page; }, 2000))
            << item("Statement Values").getCurrentPage().getName();
        test::snapshot(window().widget(), "page of the ctrl-clicked line");
    }
    EXPECT_EQ(document->getStatementName(2), "body");
}

// However the list's selection changes, the fields show its first statement, and what is typed
// in them reaches the statement they show, also when it was typed before the change.
TEST_F(StyleSheetWindowTest, TheFieldsEditTheStatementTheyShowHoweverTheSelectionChanges)
{
    const std::string four = "a {color: red}\r\n\r\nb {color: red}\r\n\r\nc {color: red}\r\n\r\nd {color: red}";
    struct Case {
        const char* how;
        std::function<void()> change;
        int shown;
    };
    const std::vector<Case> cases{
        {"Select All in the list", [&] { edit("Select All"); }, 1},
        {"a Ctrl-click above", [&] { clickLine(1, Qt::ControlModifier); }, 1},
        {"a Shift-click above", [&] { clickLine(2, Qt::ShiftModifier); }, 2},
        {"the list set by its owner",
         [&] {
             item("The Selectors").setSelectList({2, 4});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open(four);
        clickLine(3);
        c.change();
        ASSERT_EQ(window().getSelectedStatement(), c.shown);
        EXPECT_EQ(item("Statement Name").getValue(), document->getStatementName(c.shown));
        type("Statement Name", "em");
        leaveField();
        EXPECT_EQ(document->getStatementName(c.shown), "em");
        EXPECT_EQ(document->getStatementName(3), c.shown == 3 ? "em" : "c");
        (void)document->dismiss();
    }

    // Typed, not yet left, when the selection moves: the text goes to the statement it was typed for.
    open(four);
    type("Statement Name", "em");
    item("The Selectors").setSelectList({3});
    EXPECT_EQ(lines(), (std::vector<std::string>{"em", "b", "c", "d"}));
    EXPECT_EQ(item("Statement Name").getValue(), "c");
    leaveField();
    EXPECT_EQ(document->getStatementName(3), "c");
}

TEST_F(StyleSheetWindowTest, WithNoStatementSelectedTheFieldsAreEmptyAndInactive)
{
    open("a {color: red}\r\n\r\nb {color: red}");
    clickLine(2);
    const QRect last = list().getItemRect(2);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_EQ(window().getSelectedStatement(), 0);
    EXPECT_EQ(item("Statement Name").getValue(), "");
    EXPECT_FALSE(item("Statement Name").isActive());
    EXPECT_FALSE(item("Statement Value").isActive());
    test::snapshot(window().widget(), "nothing selected");

    // Undoing a new statement leaves none selected.
    statements::setEditorOpener("CSS Any Selector Editor",
                                [](statements::EditedObject copy, const statements::EditingContext&) {
                                    copy.statement = statements::parseOneStatementText("c {color: blue}");
                                    return std::optional<statements::EditedObject>(std::move(copy));
                                });
    window().perform("New Selector", foundation::OperationInputs{{"Any Selector"}, {}});
    statements::setEditorOpener("CSS Any Selector Editor", nullptr);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(window().getSelectedStatement(), 3);
    EXPECT_EQ(item("Statement Name").getValue(), "c");
    commander.undo();
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(window().getSelectedStatement(), 0);
    EXPECT_EQ(item("Statement Name").getValue(), "");
    EXPECT_FALSE(item("Statement Name").isActive());
    EXPECT_FALSE(item("Statement Value").isActive());
}

// A selector the document refuses is told once; the text stays in its field, with its statement,
// until the user mends it or lets it go. Closing lets it go: a sheet with no change closes after
// the refusal with no question; a sheet with changes asks, Yes saving them and closing, No closing,
// Cancel keeping the window with the text in its field. Before, a sheet with no change was asked
// "Save?", and Yes neither saved nor closed.
TEST_F(StyleSheetWindowTest, ARefusedEditIsToldOnceAndKeptUntilTheUserLetsItGo)
{
    std::vector<std::string> alerts;
    auto answerAlert = [&] {
        platform::modal_answers::expect([&](QWidget& shown) {
            platform::Window* alert = platform::windowOf(&shown);
            ASSERT_TRUE(alert);
            alerts.push_back("alert: " + alert->findWindowItem("Verify Text").getValue());
            alert->findWindowItem("Yes").click();
        });
    };
    auto answerSave = [&](const std::string& button) {
        platform::modal_answers::expect([&alerts, button](QWidget& shown) {
            platform::Window* question = platform::windowOf(&shown);
            ASSERT_TRUE(question);
            alerts.push_back(question->getTitle());
            question->findWindowItem(button).click();
        });
    };
    struct Case {
        bool changed; // the sheet holds a change made before the refused text
        bool leftFirst;
        std::string answer; // to "Save?", when it is asked
        bool closes;
    };
    for (const Case& c :
         {Case{false, true, "", true}, Case{false, false, "", true}, Case{true, true, "Cancel", false},
          Case{true, false, "No", true}, Case{true, true, "Yes", true}, Case{true, false, "Cancel", false}}) {
        SCOPED_TRACE((c.changed ? "changed, " : "unchanged, ") + c.answer + (c.leftFirst ? ", field left first" : ""));
        alerts.clear();
        (void)platform::modal_answers::takeUnanswered();
        open("p {color: red}\r\n\r\nh1 {margin: 0}");
        const std::string file = read(path("site.css"));
        if (c.changed) {
            clickLine(2);
            window().perform("Remove Statement");
            clickLine(1);
        }
        answerAlert();
        type("Statement Name", "a { b");
        if (c.leftFirst)
            leaveField();
        if (!c.answer.empty())
            answerSave(c.answer);
        EXPECT_EQ(window().perform("Close Window"), c.closes);
        ASSERT_EQ(alerts.size(), c.answer.empty() ? 1U : 2U);
        EXPECT_NE(alerts[0].find("can't take this text for the statement"), std::string::npos) << alerts[0];
        if (!c.answer.empty()) {
            EXPECT_EQ(alerts[1], "Save?");
        }
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "nothing more was shown";
        EXPECT_EQ(document->getWindow() == nullptr, c.closes);
        const std::string saved = read(path("site.css"));
        if (c.answer == "Yes") {
            EXPECT_NE(saved.find("p\r\n{color: red}"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("h1"), std::string::npos) << saved;
        } else {
            EXPECT_EQ(saved, file);
        }
        if (!c.closes) {
            EXPECT_EQ(item("Statement Name").getValue(), "a { b");
            EXPECT_EQ(document->getStatementName(1), "p");
            answerSave("No");
            EXPECT_TRUE(document->dismiss());
        }
    }

    // The click that leaves the field stays on the statement the text was typed for, to be mended
    // there; past the alert, the next click moves on, and a text left unmended goes.
    for (const bool mended : {true, false}) {
        SCOPED_TRACE(mended ? "mended" : "left as it was");
        alerts.clear();
        (void)platform::modal_answers::takeUnanswered();
        open("p {color: red}\r\n\r\nh1 {margin: 0}");
        answerAlert();
        type("Statement Name", "a { b");
        clickLine(2);
        EXPECT_EQ(alerts.size(), 1u);
        EXPECT_EQ(window().getSelectedStatement(), 1);
        EXPECT_EQ(item("Statement Name").getValue(), "a { b");
        EXPECT_EQ(window().getTarget().getName(), "Statement Name");
        QApplication::processEvents();
        if (mended)
            type("Statement Name", "a b");
        clickLine(2);
        EXPECT_EQ(alerts.size(), 1u) << "told once";
        EXPECT_EQ(window().getSelectedStatement(), 2);
        EXPECT_EQ(item("Statement Name").getValue(), "h1");
        EXPECT_EQ(lines(), (std::vector<std::string>{mended ? "a b" : "p", "h1"}));
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        (void)document->dismiss();
    }
}

// A click on a row takes what the field the user typed in held and gives the list the keyboard:
// the keys that follow move in the list and the Edit menu acts on statements.
TEST_F(StyleSheetWindowTest, AClickInTheListTakesTheFieldsTextAndGivesTheListTheKeyboard)
{
    open("a {color: red}\r\n\r\nb {color: red}\r\n\r\nc {color: red}");
    type("Statement Name", "em");
    clickLine(2);
    EXPECT_EQ(item("Statement Name").getValue(), "b");
    EXPECT_EQ(QApplication::focusWidget(), &list());
    EXPECT_EQ(document->getStatementName(1), "em");
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(window().getSelectedStatement(), 3);
    EXPECT_EQ(item("Statement Name").getValue(), "c");
}

// Whatever the user types in either field, the file saved reads back as the document holds it; a
// text that would not is refused with a message when the field is left.
TEST_F(StyleSheetWindowTest, BadInputInTheFieldsLosesNothing)
{
    struct Case {
        const char* field;
        const char* keys;
        bool refused;
    };
    const Case cases[] = {
        {"Statement Name", "a { b", true},
        // At the top of the sheet too: dragged or pasted into an @media rule, the "}" would end it.
        {"Statement Name", "a } b", true},
        {"Statement Name", "a; b", true},
        {"Statement Name", "a /* b", true},
        // A comment or string the declaration leaves open would be closed where the edit ends,
        // which is not what was typed: the edit is refused.
        {"Statement Value", "{color: red /* open", true},
        {"Statement Value", "{content: \"open; color: red}", true},
        // A "}" that ends the block early would leave the rest of the text outside the rule.
        {"Statement Value", "{color: red}} q {x: y", true},
        {"Statement Value", "{color: red /* closed */}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.keys);
        open("p {color: red}\r\n\r\nh1 {margin: 0}");
        item("Statement Values").tabToNamedPage("Value Page");
        window().perform("On Notify");
        (void)platform::modal_answers::takeUnanswered();
        type(c.field, c.keys);
        leaveField();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), c.refused ? 1 : 0) << "the refusal's message";
        const std::string held = document->getValue();
        (void)savedStatements();
        document::CssStyleSheet reread;
        reread.setFile(document->getFile().getFileSpecification());
        ASSERT_TRUE(reread.readData() && reread.parse());
        EXPECT_EQ(reread.getValue(), held);
        EXPECT_EQ(reread.getStatements().size(), 2u);
        (void)document->dismiss();
    }
}

// A name or text typed in the fields that the saved file would read as another kind of statement
// is refused when the field is left, with words that name both kinds; the list keeps its line and
// the file saved is the file. A statement whose name is its kind takes no typing in the name field.
TEST_F(StyleSheetWindowTest, ATypedNameOrTextThatWouldChangeTheStatementsKindIsRefusedSayingSo)
{
    const std::string statements = "@charset \"UTF-8\";\r\n\r\n@page :first\r\n{margin: 1cm}\r\n\r\nh1\r\n{color: red}";
    const std::string kind = foundation::getMessage("Can't Change Statement Kind");
    struct Case {
        int row;
        const char* field;
        const char* keys;
        std::string alert;
    };
    const Case cases[] = {
        {2, "Statement Name", "a:hover", foundation::substitute(kind, {"@page rule", "a rule set"})},
        {2, "Statement Name", ":left", foundation::substitute(kind, {"@page rule", "a rule set"})},
        {3, "Statement Name", "@page :first", foundation::substitute(kind, {"rule set", "an @page rule"})},
        {1, "Statement Value", "@import \"x.css\";",
         foundation::substitute(kind, {"@charset rule", "an @import rule"})},
        {3, "Statement Value", "@page {margin: 1cm}", foundation::substitute(kind, {"rule set", "an @page rule"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.keys);
        EXPECT_EQ(refusalOf(statements, c.row, c.field, c.keys), c.alert);
    }

    // The name of the @charset rule is its kind: the field takes no key.
    open(statements);
    type("Statement Name", "x");
    leaveField();
    EXPECT_EQ(item("Statement Name").getValue(), "@charset");
    EXPECT_FALSE(document->isDirty());
}

// A selector or keyword typed in the fields that browsers would read otherwise than the program
// does is refused whichever way the field is left, with words that say what is wrong and where: a
// selector left half typed, a name not typed yet or beginning with a digit, a bracket closed by
// another kind or a string left open, which would run on over the @font-face rule after it, a
// pseudo-class or pseudo-element browsers do not know or in the other form, what follows a
// pseudo-element where browsers take nothing, a namespace prefix the sheet does not declare, an
// @page rule's name with a page browsers do not know, an escape in the keyword that makes another
// @rule. The list keeps its lines and the file saved is the file.
TEST_F(StyleSheetWindowTest, ASelectorOrKeywordBrowsersWouldReadOtherwiseIsRefusedSayingWhatIsWrong)
{
    const std::string statements = "@import url(x.css);\r\n\r\n.a\r\n{color: red}\r\n\r\n@font-face\r\n"
                                   "{font-family: f;\r\nsrc: url(f.woff)}\r\n\r\n.b\r\n{color: blue}\r\n\r\n"
                                   "@page :first\r\n{margin: 1cm}";
    const std::string kind = foundation::getMessage("Can't Change Statement Kind");
    const std::function<void()> tab = [this] { QTest::keyClick(item("Statement Name").widget(), Qt::Key_Tab); };
    const std::function<void()> clickRow = [this] { clickLine(4); };
    const std::function<void()> save = [this] { (void)window().perform("Save"); };
    struct Case {
        int row;
        const char* field;
        const char* keys;
        const std::function<void()>& leave;
        std::string alert;
    };
    const Case cases[] = {
        {2, "Statement Name", "h1,", tab, test::selectorAlert("Selector Missing After", {","})},
        {2, "Statement Name", "h1 >", clickRow, test::selectorAlert("Selector Missing After", {">"})},
        {2, "Statement Name", "h1,,h2", save, test::selectorAlert("Selector Missing Between", {",", ","})},
        {2, "Statement Name", ".\"x\\7B ", tab, foundation::getMessage("Can't Take Statement Text")},
        {2, "Statement Name", "a:lang(fr]", tab,
         test::selectorAlert("Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"})},
        {2, "Statement Name", ".2col", clickRow,
         test::selectorAlert("Selector Name Not Identifier", {".2col", ".\\32 col"})},
        {2, "Statement Name", "ul#", save, test::selectorAlert("Selector Name Missing", {"#", "ul#"})},
        {2, "Statement Name", "a[title=]", tab,
         test::selectorAlert("Selector Attribute Value Missing", {"=", "[title=]"})},
        {2, "Statement Name", "h1 !", tab, test::selectorAlert("Selector Part Unexpected", {"!", "h1 !"})},
        {2, "Statement Name", "a:hovr", tab,
         test::selectorAlert("Selector Pseudo Class Unknown", {":hovr", "a:hovr", ":hover"})},
        {2, "Statement Name", "p::befor", clickRow,
         test::selectorAlert("Selector Pseudo Element Unknown", {"::befor", "p::befor", "::before"})},
        {2, "Statement Name", "li:frist-child", save,
         test::selectorAlert("Selector Pseudo Class Unknown", {":frist-child", "li:frist-child", ":first-child"})},
        {2, "Statement Name", "a:hover(x)", tab,
         test::selectorAlert("Selector Pseudo Takes No Argument", {":hover(x)", ":hover"})},
        {2, "Statement Name", "a::before(x)", tab,
         test::selectorAlert("Selector Pseudo Takes No Argument", {"::before(x)", "::before"})},
        {2, "Statement Name", "li:nth-child", tab,
         test::selectorAlert("Selector Pseudo Argument Missing", {":nth-child", "li:nth-child"})},
        {2, "Statement Name", "p::before span", tab,
         test::selectorAlert("Selector After Pseudo Element", {"span", "::before"})},
        {2, "Statement Name", "p:first-line a", clickRow,
         test::selectorAlert("Selector After Pseudo Element", {"a", ":first-line"})},
        {2, "Statement Name", "a::before:hover", tab,
         test::selectorAlert("Selector Pseudo Class After Pseudo Element", {":hover", "::before"})},
        {2, "Statement Name", "p:first-line:hover", save,
         test::selectorAlert("Selector Pseudo Class After Pseudo Element", {":hover", ":first-line"})},
        {2, "Statement Name", "ns|a", tab, test::selectorAlert("Selector Namespace Not Declared", {"ns", "ns|a"})},
        {2, "Statement Name", "[ns|a]", tab, test::selectorAlert("Selector Namespace Not Declared", {"ns", "[ns|a]"})},
        {5, "Statement Name", "@page :frist", tab, test::selectorAlert("Page Selector Part Unexpected", {":frist"})},
        {5, "Statement Name", "@page\\:first", clickRow,
         foundation::substitute(kind, {"@page rule", "an @page:first rule"})},
        {5, "Statement Name", "@\\70 age :first", tab,
         foundation::substitute(kind, {"@page rule", "an @\\70 age rule"})},
        {1, "Statement Value", "@import\\: url(x.css);", save,
         foundation::substitute(kind, {"@import rule", "an @import: rule"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.keys);
        EXPECT_EQ(refusalOf(statements, c.row, c.field, c.keys, c.leave), c.alert);
    }
}

// A selector browsers keep, typed in the field key by key, is taken when the field is left, with
// no alert: the rule holds what a file holding the typed selector reads, and the sheet saved
// reads back so. The sheet declares the namespace prefix svg.
TEST_F(StyleSheetWindowTest, ASelectorBrowsersKeepIsTakenFromTheField)
{
    const std::string declaration = "@namespace svg url(http://www.w3.org/2000/svg);";
    const char* const kept[] = {
        "svg|circle, *|*, |a, [svg|href]",
        "a[href$=\".pdf\" i]",
        "li:nth-child(-n+3), :nth-of-type(odd), li:nth-child(2n+1)",
        ":not(.a, .b)",
        "::-webkit-scrollbar, :-moz-focusring, :-ms-input-placeholder",
        "a:hover::before, ::part(x):hover, ::-webkit-scrollbar-thumb:hover, a:before, p:first-line",
        "li:nth-child(2n/**/of .a)",
        ":focus-visible, :has(> img), :popover-open, :user-invalid, :host(.x)",
        "::backdrop, ::marker, ::file-selector-button, ::highlight(x), ::slotted(p), ::view-transition-old(*)",
        "html>/**/body",
        "*html",
        "*+html .x",
        ".\\31 0, #\\@x",
        "a[title~=\"x,\"]",
        ":lang(fr), :is(.a > b, c), :where(p), :has(> img, + p)",
    };
    for (const char* selector : kept) {
        SCOPED_TRACE(selector);
        open(declaration + "\r\n\r\n.a {color: red}\r\n\r\n.b {color: blue}");
        clickLine(2);
        (void)platform::modal_answers::takeUnanswered();
        type("Statement Name", QString::fromUtf8(selector));
        leaveField();
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "no alert";
        EXPECT_TRUE(document->isDirty());
        document::CssStyleSheet file;
        file.setTextualRepresentation(declaration + "\r\n" + selector + " {color: red}");
        ASSERT_TRUE(file.parse());
        ASSERT_EQ(file.getStatements().size(), 2u);
        EXPECT_EQ(document->getStatementName(2), file.getStatementName(2));
        const std::string read = declaration + "\r\n\r\n" + file.getStatements()[1]->getValue();
        EXPECT_EQ(savedStatements().substr(0, read.size()), read);
        (void)document->dismiss();
    }
}

// A name typed back to what it held, or typed over with the same text, changes nothing: the sheet
// stays clean, so closing it asks nothing.
TEST_F(StyleSheetWindowTest, ANameTypedBackToWhatItHeldLeavesTheSheetClean)
{
    const struct {
        const char* keys;
        bool replace;
    } cases[] = {{",\b", false}, {".a", true}, {"x\b\b.a", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        open(".a {color: red}\r\n\r\n.b {color: blue}");
        clickLine(1);
        type("Statement Name", QString::fromUtf8(c.keys), c.replace);
        leaveField();
        EXPECT_EQ(item("Statement Name").getValue(), ".a");
        EXPECT_FALSE(document->isDirty());
        (void)document->dismiss();
    }
}

// A text in either field that, read as a file is, would not fit in the memory left once it was
// pasted is refused with a message when the field is left, and the statement and the clean
// document stay.
TEST_F(StyleSheetWindowTest, AFieldsTextTooLargeForTheMemoryLeftIsRefused)
{
    QString rules;
    for (int i = 0; i < 10'000; ++i)
        rules += "{}";
    for (const char* field : {"Statement Value", "Statement Name"}) {
        SCOPED_TRACE(field);
        open("p {color: red}\r\n\r\nh1 {margin: 0}");
        item("Statement Values").tabToNamedPage("Value Page");
        window().perform("On Notify");
        QGuiApplication::clipboard()->setText(rules);
        auto* edit = qobject_cast<QPlainTextEdit*>(item(field).widget());
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The memory left shrinks once the text is in the field.
        const test::MemoryWithinReach oneMegabyte([] { return std::size_t(1) << 20; });
        std::string alert;
        test::answerAlert(alert);
        leaveField();
        EXPECT_EQ(alert, foundation::getMessage("Not Enough Memory for Text"));
        EXPECT_EQ(document->getStatementValue(1), "p\r\n{color: red}");
        EXPECT_FALSE(document->isDirty());
        QGuiApplication::clipboard()->clear();
        (void)document->dismiss();
    }
}

// A field lays out none of a statement's lines of more than 250,000 characters, which would hold the
// window for seconds each time it showed them: it is empty and inactive and says why, the other
// field and the other statements show as ever, and the statements stay as they were.
TEST_F(StyleSheetWindowTest, AFieldShowsNoLineTooLongToLayOut)
{
    std::string chain = "div";
    for (int i = 0; i < 40'000; ++i)
        chain += " .s" + std::to_string(i);
    std::string families = "a";
    while (families.size() < 300'000)
        families += ", a";
    const std::string text = chain + "\r\n{color: blue}\r\n\r\np\r\n{font-family: " + families +
                             "}\r\n\r\nem\r\n{color: red}";
    open(text);
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    const auto shown = [&](std::string_view field) {
        const auto* edit = qobject_cast<QPlainTextEdit*>(item(field).widget());
        std::string seen = item(field).getValue() + (item(field).isActive() ? " active" : " inactive");
        if (!edit->placeholderText().isEmpty())
            seen += ": " + edit->placeholderText().toStdString();
        return seen;
    };
    const std::string tooLong = ": This statement holds a line too long to show here.";
    struct Row {
        int line;
        std::string name;
        std::string value;
    };
    const std::vector<Row> rows{
        {1, " inactive: This selector is too long to show here.", "{color: blue} active"},
        {2, "p active", " inactive" + tooLong},
        {3, "em active", "{color: red} active"},
    };
    for (const Row& row : rows) {
        clickLine(row.line);
        EXPECT_EQ(shown("Statement Name"), row.name) << row.line;
        EXPECT_EQ(shown("Statement Value"), row.value) << row.line;
        if (row.line < 3)
            test::snapshot(window().widget(), "line " + std::to_string(row.line) + " too long to show");
    }
    clickLine(1);
    EXPECT_EQ(savedStatements(), text);
}

// With little memory left, the Value page says of a statement of an ordinary size that memory is
// short, and of a large one that it is too large to show in the memory left: before, a rule of some
// 150 bytes was said to be too large.
TEST_F(StyleSheetWindowTest, TheValuePageSaysMemoryIsShortWhenASmallStatementDoesNotFit)
{
    std::string declarations;
    for (int i = 0; i < 10'000; ++i)
        declarations += "x" + std::to_string(i) + ": a; ";
    open("p {color: red; margin: 1px 2px; font-family: a, b, c; background: red url(a.png); padding: 1em 2em; "
         "width: 50%}\r\n\r\nh1 {" +
         declarations + "}");
    item("Statement Values").tabToNamedPage("Value Page");
    window().perform("On Notify");
    const test::MemoryWithinReach little([] { return std::size_t(4096); });
    const auto said = [&](int line) {
        clickLine(line);
        const auto* edit = qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
        EXPECT_FALSE(item("Statement Value").isActive());
        return edit->placeholderText().toStdString();
    };
    EXPECT_EQ(said(2), "This statement is too large to show here in the memory left. Close other windows or "
                       "programs, then select it again.");
    EXPECT_EQ(said(1), "Memory is short, so this statement is not shown here. Close other windows or programs, then "
                       "select it again.");
}

} // namespace
