/*
 * Checks the main window's menu bar and toolbar through the live Qt widgets. Each test starts the
 * application with the fixture's start(), then finds menu items by name and toolbar buttons by
 * their Qt object name, and compares titles, enabled states and tooltips with fixed lists. Menus
 * and toolbar meet in the QAction: a button carries the action of its menu item, so one state
 * serves both. The last test follows a cut through the Undo button, the field's undo key and the
 * commander's redo.
 */
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "foundation/commander.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/shell/toolbar.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

// Searches the toolbar widget's children, nested ones included, by object name. The result stays
// owned by its Qt parent and is null when no child has that name, so a caller unsure of the name
// must test it before use.
QToolButton* button(CssApplication& application, const char* name)
{
    return application.getMainWindow()->getToolbar().widget()->findChild<QToolButton*>(name);
}

// Lists a menu's titles in order, with "-" for a position that has no item, so separators can be
// checked along with the titles: New, Open and then an empty position give {"New", "Open", "-"}.
std::vector<std::string> titlesOf(platform::Menu& menu)
{
    std::vector<std::string> titles;
    // Positions count from 1, so the last one equals countItems().
    for (int position = 1; position <= menu.countItems(); ++position)
        titles.push_back(menu.itemAt(position) ? menu.itemAt(position)->getTitle() : "-");
    return titles;
}

TEST_F(ShellTest, TheMenuBarHoldsTheSevenMenusItemByItem)
{
    // Started without a file, the application shows an untitled sheet, which is why the Windows
    // menu below ends in "untitled".
    start();
    std::vector<std::string> menus;
    for (const auto& menu : application->getMenuBar()->getMenus())
        menus.push_back(menu->getTitle());
    EXPECT_EQ(menus,
              (std::vector<std::string>{"File", "Edit", "Statement", "Properties", "Preview", "Windows", "Help"}));
    EXPECT_EQ(titlesOf(*application->getMenuBar()->findMenu("File")),
              (std::vector<std::string>{"New", "Open", "-", "Close", "Save", "Save As", "Revert", "-", "Link To...",
                                        "Embed In...", "-", "Page Setup", "Print", "-", "Exit"}));
    EXPECT_EQ(titlesOf(*application->getMenuBar()->findMenu("Windows")),
              (std::vector<std::string>{"Style Sheet Text", "-", "Tidy Windows", "Tile Horizontal", "Tile Vertical",
                                        "Close All", "-", "untitled"}));
    EXPECT_EQ(titlesOf(*application->getMenuBar()->findMenu("Help")).back(), "About Vellicor");
    // item() finds an item by its name, which need not be the title the user reads.
    EXPECT_EQ(item("Edit Size Properties").getTitle(), "Edit Page Layout Properties");
    EXPECT_EQ(item("New Statement…").getKey(), "Ctrl+M");

    // Every menu open, as the user sees it.
    for (const auto& menu : application->getMenuBar()->getMenus()) {
        // Refreshed on each pass, so every menu is shown in its current state.
        application->getMenuBar()->updateMenus();
        QMenu* shown = menu->widget();
        // popup() returns at once, where exec() would wait for the menu to close; the snapshot can
        // therefore be taken while the menu is open.
        shown->popup(QPoint(10, 10));
        test::snapshot(shown, menu->getName() + " menu");
        shown->hide();
    }
}

TEST_F(ShellTest, ItemsOfLaterFeaturesStayDisabledWithADocumentInFront)
{
    start(writeFile("site.css", "a { color: blue }"));
    // These are lookup names, not titles: "Quit" and "Cascade" are not among the titles the test
    // above expects in the File and Windows menus.
    for (const char* enabled : {"New",
                                "Open",
                                "Close",
                                "Save As",
                                "Link to",
                                "Embed in",
                                "Quit",
                                "About",
                                "Cascade",
                                "Tile Horizontal",
                                "Tile Vertical",
                                "Close All",
                                "Remove Statement",
                                "Duplicate",
                                "New Statement…",
                                "Edit Statement…",
                                "Edit Font Properties",
                                "Edit Counter Properties",
                                "Preview Style",
                                "Show Text Palette",
                                "Open Assistant",
                                "Contents",
                                "Tutorial Contents",
                                "Current Properties",
                                "Preview Now"})
        EXPECT_TRUE(isEnabled(enabled)) << enabled;
    // Save belongs here because the sheet has only been opened, not changed.
    for (const char* disabled : {"Save", "Revert", "Page Setup", "Print", "Font"})
        EXPECT_FALSE(isEnabled(disabled)) << disabled;
}

TEST_F(ShellTest, EachToolbarButtonSharesItsMenuItemAndShowsItsTooltip)
{
    start(writeFile("site.css", "a { color: blue }"));
    struct Row {
        const char* button;
        const char* item;
        const char* tooltip;
    };
    // The order matters: row i is compared with entry i of getAllButtons().
    const std::vector<Row> rows{
        {"New File", "New", "New File (Cntl+N)"},
        {"Open File", "Open", "Open File (Cntl+O)"},
        {"Save File", "Save", "Save File (Cntl-S)"},
        {"Print", "Print", "Print"},
        {"Cut", "Cut", "Cut"},
        {"Copy", "Copy", "Copy"},
        {"Paste", "Paste", "Paste"},
        {"Clear", "Clear", "Clear"},
        {"New Statement…", "New Statement…", "New Statement"},
        {"Undo", "Undo", "Undo"},
        {"Edit Font", "Edit Font Properties", "Edit Font Properties"},
        {"Edit Text Style", "Edit Text Style Properties", "Edit Text Style Properties"},
        {"Edit Text Properties", "Edit Text Properties", "Edit Text Layout Properties"},
        {"Edit Background Properties", "Edit Background Properties", "Edit Background Properties"},
        {"Edit Border Properties", "Edit Border Properties", "Edit Border Properties"},
        {"Edit Margin Properties", "Edit Margin Properties", "Edit Margin Properties"},
        {"Edit Padding Properties", "Edit Padding Properties", "Edit Padding Properties"},
        {"Edit Size Properties", "Edit Size Properties", "Edit Page Layout Properties"},
        {"Edit Classification Properties", "Edit Classification Properties", "Edit Classification Properties"},
        {"Preview Now", "Preview Now", "Preview Now"},
    };
    Toolbar& toolbar = application->getMainWindow()->getToolbar();
    // An assertion rather than an expectation, as the loop below indexes getAllButtons() by row.
    ASSERT_EQ(toolbar.getAllButtons().size(), rows.size());
    // getButtons() counts six entries more than getAllButtons(): 26 for the 20 rows.
    EXPECT_EQ(toolbar.getButtons().size(), rows.size() + 6);
    // Brings the items' enabled states up to date before the buttons are compared with them.
    application->getMenuBar()->updateMenus();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QToolButton* shown = button(*application, rows[i].button);
        ASSERT_TRUE(shown) << rows[i].button;
        EXPECT_EQ(toolbar.getAllButtons()[i]->name, rows[i].button);
        // Compares pointers: the button must hold the item's own QAction, not one like it, so that
        // enabling or triggering either acts on both.
        EXPECT_EQ(shown->defaultAction(), item(rows[i].item).action()) << rows[i].button;
        EXPECT_EQ(shown->toolTip().toStdString(), rows[i].tooltip);
        EXPECT_EQ(shown->isEnabled(), item(rows[i].item).isEnabled()) << rows[i].button;
    }
    EXPECT_EQ(toolbar.findButtonById(0)->name, "Seperator");
    EXPECT_EQ(toolbar.findButtonById(16), nullptr);

    // A click runs the item: New File opens an untitled style sheet.
    QTest::mouseClick(button(*application, "New File"), Qt::LeftButton);
    // The site.css window and the new untitled one.
    EXPECT_EQ(windowTitles().size(), 2u);
    test::snapshot(application->getMainWindow()->widget(), "toolbar");
}

TEST_F(ShellTest, UndoFollowsTheCommanderWithNoMenuOpenedAndTakesTheFieldsUndoKey)
{
    start(writeFile("site.css", "a { color: blue }"));
    QToolButton* undo = button(*application, "Undo");
    QTest::qWait(20);
    // This test makes no updateMenus() call of its own, so the button's state is awaited instead
    // of being read once.
    ASSERT_TRUE(test::spinUntil([&] { return !undo->isEnabled(); }, 2000));

    // The selector field, as the statement list will make it active, with the focus.
    auto* window = dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    ASSERT_TRUE(window);
    platform::Item name = window->findWindowItem("Statement Name");
    name.setActive(true);
    name.setValue("abc");
    auto& field = *qobject_cast<QPlainTextEdit*>(name.widget());
    QWidget* main = application->getMainWindow()->widget();
    // A Qt widget has the keyboard focus only while its window is active, so activation is awaited
    // before the field is made the target.
    main->activateWindow();
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    window->setTarget(name);
    ASSERT_TRUE(test::spinUntil([&] { return field.hasFocus(); }, 2000));
    // Selecting everything first makes the cut take the whole "abc", which leaves the field empty
    // and gives Undo one step to take back.
    choose("Select All");
    choose("Cut");
    EXPECT_EQ(field.toPlainText(), "");
    EXPECT_TRUE(test::spinUntil([&] { return undo->isEnabled(); }, 2000));

    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.toPlainText(), "abc");
    // QPlainTextEdit has an undo of its own that could also restore "abc"; a redo waiting in the
    // commander shows that the key went through the commander.
    EXPECT_TRUE(foundation::getCommander().isRedo());
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field.toPlainText(), "");
}

} // namespace
