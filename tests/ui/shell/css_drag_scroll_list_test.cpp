#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "document/css_style_sheet.h"
#include "foundation/commander.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

// The program with a style sheet in its front window, the focus in the window's statement list,
// where the user puts it by a click or by Tab.
class StatementListTest : public test::ShellTest {
protected:
    void openSheet(const std::optional<std::string>& text)
    {
        start(text ? std::optional(writeFile("site.css", *text)) : std::nullopt);
        ASSERT_TRUE(dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow()));
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        window().setTarget(window().findWindowItem("The Selectors"));
        ASSERT_TRUE(test::spinUntil([&] { return list().hasFocus(); }, 2000));
    }
    CssStyleSheetWindow& window()
    {
        return *dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    }
    widgets::KelDragScrollList& list()
    {
        return *static_cast<widgets::KelDragScrollList*>(window().findWindowItem("The Selectors").widget());
    }
    std::vector<std::string> lines() { return window().findWindowItem("The Selectors").getItemList(); }
    std::vector<int> selection() { return window().findWindowItem("The Selectors").getSelectList(); }
    void select(const std::vector<int>& rows)
    {
        window().findWindowItem("The Selectors").setSelectList(rows);
        window().selectionChanged();
    }

    QMenu* editMenu() { return application->getMenuBar()->findMenu("Edit")->widget(); }
    // The items of the Edit menu that are enabled while it is open.
    std::vector<std::string> enabledEditItems()
    {
        std::vector<std::string> enabled;
        for (platform::MenuItem* item : application->getMenuBar()->findMenu("Edit")->getBehaviors())
            if (item->isEnabled())
                enabled.push_back(item->getName());
        return enabled;
    }
    // Closes the open menus with Esc, as the user does, and waits for the focus to come back.
    void closeMenus()
    {
        while (QWidget* open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
        QTest::keyClick(application->getMenuBar()->widget(), Qt::Key_Escape);
        ASSERT_TRUE(test::spinUntil([&] { return list().hasFocus(); }, 2000));
    }
};

TEST_F(StatementListTest, AMenuOpenedFromTheKeyboardOffersWhatOneOpenedWithTheMouseDoes)
{
    openSheet("a {color: blue}\r\n\r\nb {color: red}");
    QApplication::clipboard()->setText("p {margin: 0}");

    QMenuBar* bar = application->getMenuBar()->widget();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(editMenu()->menuAction()).center());
    ASSERT_TRUE(test::spinUntil([&] { return editMenu()->isVisible(); }, 2000));
    const std::vector<std::string> byMouse = enabledEditItems();
    EXPECT_EQ(byMouse, (std::vector<std::string>{"Cut", "Copy", "Paste", "Clear", "Duplicate", "Select All"}));
    closeMenus();

    // The keys a user opens the Edit menu with: Alt and E together, Alt and then E, or going to
    // another menu and back, each menu opened while the menu bar has the focus.
    struct Way {
        const char* what;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    };
    const Way ways[] = {
        {"Alt+E", {{Qt::Key_E, Qt::AltModifier}}},
        {"Alt, then E", {{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_E, Qt::NoModifier}}},
        {"Alt+E, Left, Right",
         {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        for (const auto& [key, modifiers] : way.keys) {
            QWidget* open = QApplication::activePopupWidget();
            QTest::keyClick(open ? open : QApplication::focusWidget(), key, modifiers);
        }
        ASSERT_TRUE(test::spinUntil([&] { return editMenu()->isVisible(); }, 2000));
        EXPECT_EQ(enabledEditItems(), byMouse);
        test::snapshot(editMenu(), std::string("Edit menu opened with ") + way.what);
        closeMenus();
    }

    // An item chosen from a menu the keyboard opened acts on the list.
    QTest::keyClick(&list(), Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    ASSERT_TRUE(test::spinUntil([&] { return editMenu()->isVisible(); }, 2000));
    QTest::keyClick(editMenu(), Qt::Key_L);
    EXPECT_TRUE(test::spinUntil([&] { return selection() == std::vector<int>{1, 2}; }, 2000));
}

// Select All is the list's whenever it has the focus, in an empty document too; Ctrl+A is its key.
TEST_F(StatementListTest, CtrlASelectsEveryStatement)
{
    struct Case {
        std::optional<std::string> sheet;
        std::vector<int> all;
    };
    for (const Case& c :
         {Case{std::nullopt, {}}, Case{"a {color: blue}\r\n\r\nb {color: red}\r\n\r\n/* c */", {1, 2, 3}}}) {
        SCOPED_TRACE(c.sheet.value_or("a new document"));
        openSheet(c.sheet);
        EXPECT_TRUE(isEnabled("Select All"));
        EXPECT_EQ(item("Select All").getKey(), "Ctrl+A");
        QTest::keyClick(&list(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(selection(), c.all);
    }
}

TEST_F(StatementListTest, DeleteRemovesTheSelectedStatementsAsClearDoes)
{
    const std::string sheet = "a {color: blue}\r\n\r\nb {color: red}\r\n\r\nc {margin: 0}\r\n\r\nd {margin: 0}";
    struct Result {
        std::vector<std::string> lines;
        std::vector<int> selection;
        std::string statementName;
        std::string undo;
    };
    const auto removeSecondAndThird = [&](const std::function<void()>& remove) {
        openSheet(sheet);
        select({2, 3});
        remove();
        return Result{lines(), selection(), window().findWindowItem("Statement Name").getValue(),
                      foundation::getCommander().undoItemTitle()};
    };
    const Result cleared = removeSecondAndThird([&] { choose("Clear"); });
    EXPECT_EQ(cleared.lines, (std::vector<std::string>{"a", "d"}));
    const Result deleted = removeSecondAndThird([&] { QTest::keyClick(&list(), Qt::Key_Delete); });
    EXPECT_EQ(deleted.lines, cleared.lines);
    EXPECT_EQ(deleted.selection, cleared.selection);
    EXPECT_EQ(deleted.statementName, cleared.statementName);
    EXPECT_EQ(deleted.undo, cleared.undo);
    test::snapshot(window().widget(), "after Delete");

    // With no statement selected there is nothing to clear.
    select({});
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(lines(), cleared.lines);
}

// The list keeps no copy of the statements' names: it asks the document for a line as it draws it,
// so a sheet of a million statements costs only the lines on the screen.
TEST_F(StatementListTest, TheListAsksTheDocumentForALineWhenItDrawsIt)
{
    openSheet("p {color: red}\r\n\r\n@media print {\r\nh1 {margin: 0}\r\n}");
    EXPECT_EQ(lines(), (std::vector<std::string>{"p", "@media print", "     h1"}));
    document::CssStyleSheet& document = *window().getStyleSheet();
    document.getStatements()[0]->changeSelector("em");
    document.getStatements()[2]->changeSelector("h2");
    list().viewport()->update();
    EXPECT_EQ(lines(), (std::vector<std::string>{"em", "@media print", "     h2"}));
    test::snapshot(window().widget(), "lines drawn from the document");
}

// Resting the pointer on a line shows it whole in the tooltip, as far as it can be read: a line
// wider than the screen shows its first characters, then "…", within the screen.
TEST_F(StatementListTest, TheTooltipHoldsWhatCanBeRead)
{
    const std::string longName = std::string(1'000'000, 'n');
    openSheet("h1, h2, h3 {color: red}\r\n\r\n." + longName +
              " {color: blue}\r\n\r\n@media print {\r\nh1 {margin: 0}\r\n}");
    const auto restOn = [&](int row) {
        QToolTip::hideText();
        const QPoint where = list().visualRect(list().model()->index(row - 1, 0)).center();
        QHelpEvent rest(QEvent::ToolTip, where, list().viewport()->mapToGlobal(where));
        QApplication::sendEvent(list().viewport(), &rest);
        return QToolTip::text();
    };
    EXPECT_EQ(restOn(1), "h1, h2, h3");
    EXPECT_EQ(restOn(4), "h1"); // without the indentation of a rule inside @media
    const QString cut = restOn(2);
    EXPECT_TRUE(cut.startsWith(".nnnn")) << cut.left(20).toStdString();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.right(20).toStdString();
    EXPECT_LE(QFontMetrics(QToolTip::font()).horizontalAdvance(cut), list().screen()->availableGeometry().width());
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible())
            test::snapshot(tip, "tooltip of a long line");
    QToolTip::hideText();
}

// A line that looks like markup (a selector holding a tag or an entity) shows in its tooltip as it
// is written, where Qt took it for formatting: 'p[title="<b>x</b>"]' showed 'p[title="' and a bold
// "x".
TEST_F(StatementListTest, TheTooltipShowsTheLineAsWritten)
{
    openSheet(
        "p[title=\"<b>x</b>  <br> y\"] {color: red}\r\n\r\np[title=\"&lt;\"] {color: red}\r\n\r\nh1 {color: red}");
    // The text as the tooltip shows it, and how high it stands.
    int high = 0;
    const auto restOn = [&](int row) {
        const QPoint where = list().visualRect(list().model()->index(row - 1, 0)).center();
        const QLabel* tip = test::restPointerOn(*list().viewport(), where, "tooltip of line " + std::to_string(row));
        high = tip ? tip->height() : 0;
        return tip ? test::shownText(*tip) : "(no tooltip)";
    };
    EXPECT_EQ(restOn(3), "h1");
    const int oneLine = high;
    EXPECT_EQ(restOn(1), "p[title=\"<b>x</b>  <br> y\"]");
    EXPECT_EQ(high, oneLine) << "on one line, as written";
    EXPECT_EQ(restOn(2), "p[title=\"&lt;\"]");
    EXPECT_EQ(restOn(3), "h1");
    EXPECT_EQ(QToolTip::text(), "h1"); // text with no markup is given as it is
    QToolTip::hideText();
}

} // namespace
