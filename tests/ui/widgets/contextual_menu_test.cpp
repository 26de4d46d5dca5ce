/*
 * Exercises the contextual menu from the right click to the operation it runs, and the help window
 * that "What's This?" acts on. A menu class is registered as a prototype, a window names that
 * class, and a right click makes the window set the menu up and show what is left of it. Tests
 * steer the set-up through a map of item names, read the menu's actions back as strings and count
 * the operations that arrive. The application, an open popup and the registered help window are
 * shared state, so the fixture clears them after a test.
 */
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/menus.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "support/ui/ui_support.h"
#include "ui/widgets/kel_help_window.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using namespace vellicor::widgets;

namespace {

// The prototype of a menu class whose entries are named by the texts: "-" a separator, "=Dash"
// an item named Dash whose title is "-", any other text an item of that name and title that sends
// "Edit Statement" to its window.
std::string menuClass(const std::string& className, const std::vector<std::string>& entries)
{
    QJsonArray items;
    for (const std::string& entry : entries) {
        // A bare "-" makes a real separator. The "=" form makes an item that merely has a
        // separator's title, and it gets no operation or receiver.
        if (entry == "-")
            items.append(QJsonObject{{"separator", true}});
        else if (entry.starts_with("="))
            items.append(QJsonObject{{"name", platform::toQString(entry.substr(1))}, {"title", "-"}});
        else
            items.append(QJsonObject{{"name", platform::toQString(entry)},
                                     {"title", platform::toQString(entry)},
                                     {"operation", "Edit Statement"},
                                     {"receiver", "window"}});
    }
    // The window refers to the class by name, so the prototype is added before the window is
    // built. Returning the name lets the call stand as the constructor's argument, which is
    // evaluated first.
    platform::addPrototype(
        QJsonObject{{"class", platform::toQString(className)}, {"name", "Test Menu"}, {"items", items}});
    return className;
}

// A window with a contextual menu of that class, whose set-up enables or disables the named items.
class MenuWindow : public KelWindowsContextualMenuWindow {
public:
    // The operation captures this, so the window must stay where it was built for as long as the
    // operation can be called.
    explicit MenuWindow(const std::string& menu, const char* title = "Statements")
        : KelWindowsContextualMenuWindow(prototype(menu, title))
    {
        addOperation("Edit Statement", [this](const foundation::OperationInputs&) {
            ++edits;
            return true;
        });
    }

    // Read afresh at each set-up, so a test may change it between two right clicks. An item
    // missing from the map is not touched by the override below.
    std::map<std::string, bool> enabled;
    int edits = 0;

protected:
    void setUpContextualMenu(KelContextualMenu& menu) override
    {
        // The base set-up runs first, so the test's own choices are applied last and are not
        // overwritten by it.
        KelWindowsContextualMenuWindow::setUpContextualMenu(menu);
        for (const auto& [name, on] : enabled)
            menu.setItemEnabled(name, on);
    }

private:
    // Static because it supplies the base class's constructor argument, before this object's own
    // members exist.
    static QJsonObject prototype(const std::string& menu, const char* title)
    {
        // Only the button gets balloon help. It covers (10, 10) to (26, 26), while the text field
        // covers x from 40 to 200 and y from 10 to 28. The point (120, 90) used by the tests is
        // below both and hits empty space.
        QJsonObject balloon{{"class", "Kel Windows Balloon Help"}, {"id", 4}};
        return QJsonObject{
            {"class", "Test Contextual Window"},
            {"title", title},
            {"size", QJsonObject{{"width", 240}, {"height", 120}}},
            {"contextualMenu", platform::toQString(menu)},
            {"view", QJsonObject{{"items", QJsonArray{QJsonObject{{"name", "background color Info"},
                                                                  {"class", "Kel GS Bevel Button"},
                                                                  {"icon", "Question"},
                                                                  {"frame", QJsonArray{10, 10, 26, 26}},
                                                                  {"balloon", balloon}},
                                                      QJsonObject{{"name", "Current Selector"},
                                                                  {"class", "Kel Notifying Edit Text"},
                                                                  {"frame", QJsonArray{10, 40, 28, 200}}}}}}}};
    }
};

// Presses the right button over a point of a widget, as the user would.
void rightClick(QWidget* widget, QPoint where)
{
    QWidget* top = widget->window();
    // Sent to the native window and not to the widget, so that Qt finds the widget under the point
    // and makes the context menu event itself, as it does for real input. The window must be open
    // by then, since windowHandle is null until the native window exists.
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, widget->mapTo(top, where));
}

// What the menu shows: "-" for a separator, an item's title, "(greyed)" after a greyed one.
std::vector<std::string> shown(const KelContextualMenu& menu)
{
    std::vector<std::string> entries;
    // An enabled item titled "-" would read the same as a separator here, so the case that has to
    // tell them apart disables the item and expects "- (greyed)".
    for (QAction* action : menu.widget()->actions())
        entries.push_back(action->isSeparator()
                              ? "-"
                              : platform::fromQString(action->text()) + (action->isEnabled() ? "" : " (greyed)"));
    return entries;
}

// Clicks the middle of the item whose title matches exactly. The menu should be visible first, and
// a title that is not there clicks nothing without failing, so the caller has to check the effect.
void choose(KelContextualMenu& menu, std::string_view title)
{
    for (QAction* action : menu.widget()->actions())
        if (platform::fromQString(action->text()) == title)
            QTest::mouseClick(menu.widget(), Qt::LeftButton, {}, menu.widget()->actionGeometry(action).center());
}

class ContextualMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerWidgets();
        application.open();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, perhaps with a menu still up; closing it
        // keeps that failure out of the next test.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Help windows opened by the tests are locals and already gone here, so a registration
        // must not be carried into the next test.
        setHelpWindow(nullptr);
        application.close();
    }
    platform::Application application;
};

// An item disabled by name is left out, and the separators are then reduced: a run becomes one and
// trailing ones go, while a single leading one stays. With B disabled, A - B - C first leaves A -
// - C and then A - C.
TEST_F(ContextualMenuTest, ARightClickShowsTheClassItemsThatApply)
{
    struct Case {
        std::vector<std::string> entries;
        std::map<std::string, bool> enabled;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {{"A", "-", "-", "-", "B"}, {{"A", true}, {"B", true}}, {"A", "-", "B"}},
        {{"A", "-", "-", "B", "-", "-", "C", "-", "-", "D"},
         {{"A", true}, {"B", true}, {"C", true}, {"D", true}},
         {"A", "-", "B", "-", "C", "-", "D"}},
        {{"A", "-", "-"}, {{"A", true}}, {"A"}},
        {{"-", "A", "-"}, {{"A", true}}, {"-", "A"}},
        // Separators left together by a disabled item are reduced in the same showing.
        {{"A", "-", "B", "-", "C"}, {{"A", true}, {"B", false}, {"C", true}}, {"A", "-", "C"}},
        // An item the set-up never names shows greyed; one whose title is "-" stays even disabled.
        {{"A", "B", "=Dash"}, {{"A", true}, {"Dash", false}}, {"A", "B (greyed)", "- (greyed)"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index gives each case a menu class of its own, so no case meets the prototype of an
        // earlier one.
        MenuWindow window(menuClass("Test Case Menu " + std::to_string(i), cases[i].entries));
        window.enabled = cases[i].enabled;
        window.open();
        rightClick(window.widget(), QPoint(120, 90));
        KelContextualMenu& menu = *window.getContextualMenu();
        // The popup may appear only once events are handled, so the test spins until it is visible
        // before reading it.
        ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); })) << i;
        if (i == 1)
            test::snapshot(menu.widget(), "separators reduced");
        EXPECT_EQ(shown(menu), cases[i].shown) << i;
        // Closed while its window still exists, and so that the next case's right click does not
        // land on an open popup.
        menu.widget()->close();
    }
}

// Covers two ways to an empty menu: a class with no entries, and one whose items are all disabled,
// where the separator left alone is dropped as a trailing one. Such a menu must not pop up, not
// even as an empty frame.
TEST_F(ContextualMenuTest, AMenuWithNoItemsShowsNothing)
{
    for (const std::vector<std::string>& entries :
         {std::vector<std::string>{}, std::vector<std::string>{"A", "-", "B"}}) {
        MenuWindow window(menuClass("Test Disabled Menu", entries));
        window.enabled = {{"A", false}, {"B", false}};
        window.open();
        rightClick(window.widget(), QPoint(120, 90));
        // There is no event to wait for, so the pending ones are run to give an unwanted popup its
        // chance to appear.
        QApplication::processEvents();
        EXPECT_FALSE(window.getContextualMenu()->widget()->isVisible());
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
    // The plain class has no items.
    KelWindowsContextualMenuWindow editor("Kel Windows Contextual Menu Window");
    editor.open();
    rightClick(editor.widget(), QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_FALSE(QApplication::activePopupWidget());
    editor.close();
}

// The first showing drops "Remove" and the separator before it, and the second must have both
// back. That works only if a showing is built from the class's items and not from what the last
// one left.
TEST_F(ContextualMenuTest, EachRightClickStartsAgainFromTheClassItems)
{
    MenuWindow window(menuClass("Test Statement Menu", {"Edit", "-", "Remove"}));
    window.enabled = {{"Edit", true}, {"Remove", false}};
    window.open();
    KelContextualMenu& menu = *window.getContextualMenu();
    rightClick(window.widget(), QPoint(120, 90));
    ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); }));
    EXPECT_EQ(shown(menu), (std::vector<std::string>{"Edit"}));
    menu.widget()->close();

    window.enabled = {{"Edit", true}, {"Remove", true}};
    rightClick(window.widget(), QPoint(120, 90));
    ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); }));
    EXPECT_EQ(shown(menu), (std::vector<std::string>{"Edit", "-", "Remove"}));
    menu.widget()->close();
}

// Both windows use the same menu class and operation name, and "Front" is opened last. The three
// counters show that the choice is answered by the window whose menu was clicked, not by the last
// one opened or by the application.
TEST_F(ContextualMenuTest, TheChosenItemRunsOnceForItsOwnWindow)
{
    MenuWindow palette(menuClass("Test Statement Menu", {"Edit", "-", "Remove"}), "Palette");
    palette.enabled = {{"Edit", true}};
    MenuWindow front(menuClass("Test Statement Menu", {"Edit", "-", "Remove"}), "Front");
    palette.open();
    front.open();
    // The application's menu bar has an item of the same name; it is never asked.
    int fromMenuBar = 0;
    // The comma expression counts the call and then returns true, as the windows' own handler
    // does.
    application.addOperation("Edit Statement", [&](const foundation::OperationInputs&) { return ++fromMenuBar, true; });

    KelContextualMenu& menu = *palette.getContextualMenu();
    rightClick(palette.widget(), QPoint(120, 90));
    ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); }));
    choose(menu, "Edit");
    // Runs the queued events before the counts are read, so that a delayed or second call would
    // show up.
    QApplication::processEvents();
    EXPECT_EQ(palette.edits, 1);
    EXPECT_EQ(front.edits, 0);
    EXPECT_EQ(fromMenuBar, 0);

    // Escape chooses nothing.
    rightClick(palette.widget(), QPoint(120, 90));
    ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); }));
    QTest::keyClick(menu.widget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(menu.widget()->isVisible());
    // Still 1 from the first choice: Escape neither runs an item nor repeats the last one.
    EXPECT_EQ(palette.edits, 1);
}

// An open help window serves as the probe, since its state afterwards tells whether an item
// without balloon help was asked. The three points hit the button, the text field and the empty
// space below them.
TEST_F(ContextualMenuTest, WhatsThisAsksTheItemUnderTheClickForHelp)
{
    struct Case {
        const char* what;
        QPoint where;
        bool helpWindowStaysOpen;
    };
    // An item with balloon help shows it (nothing to see); an item without closes the help window;
    // empty space asks nobody.
    for (const Case& c :
         {Case{"balloon", {18, 18}, true}, Case{"no balloon", {60, 18}, false}, Case{"empty", {120, 90}, true}}) {
        MenuWindow palette("CSS Editor Contextual Menu", "Palette");
        palette.open();
        KelHelpWindow help;
        help.open();
        // Makes sure that the window the menu will act on is this local one; otherwise its open
        // state would say nothing about the choice.
        ASSERT_EQ(getHelpWindow(), &help);

        // The point is given in the view's coordinates, the same ones in which the menu's location
        // is expected back below.
        rightClick(palette.getView().widget(), c.where);
        KelContextualMenu& menu = *palette.getContextualMenu();
        ASSERT_TRUE(test::spinUntil([&] { return menu.widget()->isVisible(); }));
        // The map is empty here, so the item is not greyed although the test never enabled it.
        EXPECT_EQ(shown(menu), std::vector<std::string>{"What's This?"});
        EXPECT_EQ(menu.getLocation(), c.where);
        choose(menu, "What's This?");
        QApplication::processEvents();
        EXPECT_EQ(help.isOpen(), c.helpWindowStaysOpen) << c.what;
        // Closed and unregistered before the local is destroyed, so the next case starts without a
        // help window and finds its own.
        help.close();
        setHelpWindow(nullptr);
    }
}

TEST_F(ContextualMenuTest, TheHelpWindowIsFoundOnTheDesktopOrMade)
{
    // With none on the desktop, one is made (not opened) and registered; closing it clears the
    // registration.
    KelHelpWindow* made = getHelpWindow();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->isOpen());
    EXPECT_EQ(getRegisteredHelpWindow(), made);
    closeHelpWindow();
    EXPECT_EQ(getRegisteredHelpWindow(), nullptr);

    KelHelpWindow help;
    help.open();
    test::snapshot(help.widget(), "help window");
    EXPECT_EQ(help.findWindowItem("Help Message").getTitle(), "Text");
    // Opening the window is enough for it to be found: nothing here calls setHelpWindow, yet this
    // window is returned and no other is made.
    EXPECT_EQ(getHelpWindow(), &help);
    closeHelpWindow();
    // The window is a local, so closing it leaves the object alive and its state can still be
    // asked.
    EXPECT_FALSE(help.isOpen());
    EXPECT_EQ(getRegisteredHelpWindow(), nullptr);
}

} // namespace
