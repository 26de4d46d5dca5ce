#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "foundation/assistant_messages.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/palettes/css_assistant_window.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The assistant in the running program: opened at start and from the Help menu, told by the
// windows as they come to the front, and switched off for the next start by its check box.
namespace vellicor::test {
namespace {

palettes::CssAssistantWindow* openAssistant()
{
    return dynamic_cast<palettes::CssAssistantWindow*>(palettes::findPalette("Assistant"));
}

std::string shownText()
{
    palettes::CssAssistantWindow* assistant = openAssistant();
    auto* text = assistant ? qobject_cast<QPlainTextEdit*>(assistant->findWindowItem("Assistant Message").widget())
                           : nullptr;
    return text ? text->toPlainText().toStdString() : "(no assistant)";
}

// The first paragraph of the text of that name, which begins the text the assistant shows.
std::string firstParagraph(std::string_view persistent)
{
    const std::string text = foundation::getAssistantMessage(persistent);
    return text.substr(0, text.find('\r'));
}

// Whether the assistant shows the text of that name, its paragraphs apart on lines of their own.
::testing::AssertionResult shows(std::string_view persistent)
{
    const std::string shown = shownText();
    const std::string first = firstParagraph(persistent);
    if (first.empty())
        return ::testing::AssertionFailure() << "there is no text " << persistent;
    if (shown.starts_with(first + "\n\n") && shown.find('\r') == std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the assistant shows \"" << shown << "\", not " << persistent;
}

class AssistantTest : public ShellTest {
protected:
    // Quits as the user does and starts again, with the preferences read anew from the settings.
    void restart()
    {
        choose("Quit");
        foundation::kelSetPreferences(nullptr);
        start();
    }

    shell::CssStyleSheetWindow& front()
    {
        shell::CssStyleSheetWindow* window = frontStyleSheetWindow();
        if (!window)
            throw std::runtime_error("no style-sheet window in front");
        return *window;
    }
};

TEST_F(AssistantTest, OpensAtStartWhereThePreferencesSayWithTheTextOfTheFrontWindow)
{
    start();
    palettes::CssAssistantWindow* assistant = openAssistant();
    ASSERT_TRUE(assistant);
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_EQ(assistant->getTitle(), "Style Sheets Assistant");
    EXPECT_EQ(assistant->getLocation(), QPoint(237, 198));
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));
    EXPECT_FALSE(assistant->findWindowItem("Radio Button").isChecked());
    EXPECT_EQ(assistant->findWindowItem("Radio Button").widget()->accessibleName().toStdString(),
              "Don't open the assistant on starting Vellicor");
    // A palette is never the window in front: the commands still go to the style sheet.
    EXPECT_EQ(front().getTitle(), "untitled");
    EXPECT_TRUE(isEnabled("Save As"));
    // It leaves the keyboard in the style sheet's statement list.
    EXPECT_TRUE(spinUntil(
        [] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "The Selectors"; }));
    snapshot(assistant->widget(), "assistant");

    // A right click offers help on the item under it.
    QWidget* box = assistant->findWindowItem("Radio Button").widget();
    QTest::mouseClick(assistant->widget()->windowHandle(), Qt::RightButton, {},
                      box->mapTo(assistant->widget(), QPoint(5, 5)));
    QMenu* menu = assistant->getContextualMenu()->widget();
    ASSERT_TRUE(spinUntil([&] { return menu->isVisible(); }));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text().toStdString(), "What's This?");
    EXPECT_TRUE(menu->actions().front()->isEnabled());
    menu->close();
}

TEST_F(AssistantTest, TheHelpMenuBringsUpTheOneAssistantAndUpdatesIt)
{
    start(writeFile("site.css", "a { color: blue }\r\n\r\np { color: red }\r\n\r\nem { color: green }"));
    ASSERT_TRUE(openAssistant());
    // The window opens with its first statement selected; the text follows the selection.
    EXPECT_TRUE(shows("Style Sheet Selected Assistant Message"));
    front().findWindowItem("The Selectors").setSelectList({});
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));
    choose("Open Assistant");
    choose("Open Assistant");
    EXPECT_EQ(platform::getDesktop().findFloaters("Assistant").size(), 1u);
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));

    // Closed by its close box, it comes back where it was.
    openAssistant()->setLocation(QPoint(260, 210));
    openAssistant()->widget()->close();
    EXPECT_FALSE(openAssistant());
    choose("Open Assistant");
    ASSERT_TRUE(openAssistant());
    EXPECT_EQ(openAssistant()->getLocation(), QPoint(260, 210));

    // Moved and left open, it opens there at the next start.
    openAssistant()->setLocation(QPoint(280, 220));
    auto preferences = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    ASSERT_TRUE(spinUntil([&] {
        return preferences->getEditorLocation("Assistant") == foundation::StoredPoint{220, 280};
    }));
    restart();
    ASSERT_TRUE(openAssistant());
    EXPECT_EQ(openAssistant()->getLocation(), QPoint(280, 220));
}

TEST_F(AssistantTest, TheCheckBoxKeepsItClosedAtTheNextStartAndTheHelpMenuStillOpensIt)
{
    start();
    ASSERT_TRUE(openAssistant());
    openAssistant()->findWindowItem("Radio Button").click();
    auto preferences = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    EXPECT_FALSE(preferences->getShowAssistant());

    restart();
    EXPECT_FALSE(openAssistant());
    choose("Open Assistant");
    ASSERT_TRUE(openAssistant());
    EXPECT_TRUE(openAssistant()->findWindowItem("Radio Button").isChecked());
    snapshot(openAssistant()->widget(), "box ticked");
    openAssistant()->findWindowItem("Radio Button").click();
    restart();
    EXPECT_TRUE(openAssistant());
}

TEST_F(AssistantTest, AStyleSheetWindowComingToTheFrontShowsTheTextForItsSelection)
{
    start(writeFile("site.css", "a { color: blue }\r\n\r\np { color: red }\r\n\r\nem { color: green }"));
    shell::CssStyleSheetWindow& first = front();
    choose("New");
    shell::CssStyleSheetWindow& other = front();
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));

    struct Case {
        std::vector<int> selected;
        const char* persistent;
    };
    for (const Case& c :
         {Case{{1, 2}, "Style Sheet Selected Assistant Message"}, Case{{}, "Style Sheet Assistant Message"},
          Case{{3}, "Style Sheet Selected Assistant Message"}}) {
        first.findWindowItem("The Selectors").setSelectList(c.selected);
        first.bringToFront();
        EXPECT_TRUE(shows(c.persistent)) << c.selected.size();
        other.bringToFront();
    }

    // The same text again keeps the reader's place in it.
    palettes::CssAssistantWindow& assistant = *openAssistant();
    assistant.setSize(QSize(160, 120));
    auto* text = qobject_cast<QPlainTextEdit*>(assistant.findWindowItem("Assistant Message").widget());
    ASSERT_TRUE(spinUntil([&] { return text->verticalScrollBar()->maximum() > 0; }));
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    const int place = text->verticalScrollBar()->value();
    first.findWindowItem("The Selectors").setSelectList({});
    first.bringToFront();
    EXPECT_EQ(text->verticalScrollBar()->value(), place);
}

TEST_F(AssistantTest, ItFollowsAWindowOpenedFromTheRecentListAndItsSelectionAndTheLastWindowClosing)
{
    const std::string recent = writeFile("recent.css", "a { color: blue }\r\n\r\np { color: red }");
    start(recent);
    choose("Close");
    choose("New");
    ASSERT_TRUE(shows("Style Sheet Assistant Message")) << "an empty sheet has nothing selected";

    // Opened from the File menu's list while the empty sheet is open: its first statement is selected.
    choose(recent);
    ASSERT_EQ(windowTitles(), (std::vector<std::string>{"untitled", "recent.css"}));
    EXPECT_TRUE(shows("Style Sheet Selected Assistant Message"));

    // The selection taken away and given again, with the mouse in the statement list.
    auto* list = qobject_cast<QAbstractItemView*>(front().findWindowItem("The Selectors").widget());
    ASSERT_TRUE(list);
    const auto click = [list](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualRect(list->model()->index(row - 1, 0)).center());
    };
    click(1, Qt::ControlModifier);
    ASSERT_TRUE(front().getSelectedStatements().empty());
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));
    click(2, {});
    EXPECT_TRUE(shows("Style Sheet Selected Assistant Message"));

    // Back to the empty sheet, then no sheet at all.
    choose("Close");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"untitled"});
    EXPECT_TRUE(shows("Style Sheet Assistant Message"));
    choose("Close");
    ASSERT_TRUE(windowTitles().empty());
    EXPECT_TRUE(shows("No Window Assistant Message"));
    snapshot(openAssistant()->widget(), "no window");
}

// An @media row has no properties to edit: its text tells how a rule goes inside, and that holds.
TEST_F(AssistantTest, AnAtMediaRowTellsHowARuleGoesInsideTheRule)
{
    start(writeFile("site.css", "h1 {color: red}\r\n\r\nh2 {color: blue}\r\n\r\n@media print {\r\np {margin: 0}\r\n}"
                                "\r\n\r\nem {color: green}"));
    auto* list = dynamic_cast<widgets::KelDragScrollList*>(front().findWindowItem("The Selectors").widget());
    ASSERT_TRUE(list);
    const auto lines = [&] { return front().findWindowItem("The Selectors").getItemList(); };
    // A click in the statement list, which then has the keyboard and the Edit menu, as the user's
    // click in the window gives it.
    const auto click = [&](int row) {
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->getItemRect(row).center());
        ASSERT_TRUE(spinUntil([&] { return list->hasFocus(); }));
    };
    const auto drag = [list](int pressed, int dropped) {
        QWidget* viewport = list->viewport();
        const QPoint to = list->getItemRect(dropped).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, list->getItemRect(pressed).center());
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    };
    click(3);
    EXPECT_TRUE(shows("Style Sheet Media Rule Selected Assistant Message"));
    snapshot(openAssistant()->widget(), "@media row");
    const std::string text = shownText();
    for (const char* says :
         {"A new statement goes after the whole @media rule, outside it.", "drag its line onto the @media rule's line",
          "cut the rule, select the @media rule", "drag its line onto a line outside the @media rule"})
        EXPECT_NE(text.find(says), std::string::npos) << says;
    click(4);
    EXPECT_TRUE(shows("Style Sheet Selected Assistant Message")) << "the rule inside has properties";

    // What it says, done: a new statement lands outside, a rule dragged onto the line or pasted
    // with the rule selected goes inside, and one dragged onto a line outside comes out.
    click(3);
    platform::modal_answers::expect([](QWidget& shown) {
        platform::Window* chooser = platform::windowOf(&shown);
        ASSERT_TRUE(chooser);
        chooser->findWindowItem("Selector Type").setValue("Comment");
        platform::runItemBehaviour(chooser->findWindowItem("Selector Type"), "click");
        chooser->findWindowItem("Create").click();
    });
    platform::modal_answers::expect([](QWidget& shown) {
        platform::Window* editor = platform::windowOf(&shown);
        ASSERT_TRUE(editor);
        editor->findWindowItem("Comment").widget()->setFocus();
        QTest::keyClicks(editor->findWindowItem("Comment").widget(), "new");
        editor->findWindowItem("OK").click();
    });
    choose("New Statement…");
    EXPECT_EQ(lines(), (std::vector<std::string>{"h1", "h2", "@media print", "     p", "/*Comment*/", "em"}));
    drag(1, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"h2", "@media print", "     p", "     h1", "/*Comment*/", "em"}));
    click(1);
    choose("Cut");
    click(1);
    choose("Paste");
    EXPECT_EQ(lines(), (std::vector<std::string>{"@media print", "     h2", "     p", "     h1", "/*Comment*/", "em"}));
    drag(2, 6);
    EXPECT_EQ(lines(), (std::vector<std::string>{"@media print", "     p", "     h1", "/*Comment*/", "em", "h2"}));
}

TEST_F(AssistantTest, EditorsAndTheChooserShowTheTextOfTheirOwnKind)
{
    start();
    platform::modal_answers::expect([&](QWidget& shown) {
        platform::Window* chooser = platform::windowOf(&shown);
        ASSERT_TRUE(chooser);
        EXPECT_TRUE(shows("Selector Type Chooser Assistant Message"));
        // The text names the chooser's control as the window has it: a pop-up menu.
        ASSERT_TRUE(qobject_cast<QComboBox*>(chooser->findWindowItem("Selector Type").widget()));
        EXPECT_NE(shownText().find("from the pop-up menu"), std::string::npos) << shownText();
        EXPECT_EQ(shownText().find("list"), std::string::npos) << shownText();
        chooser->findWindowItem("Selector Type").setValue("Adjacent Selector");
        platform::runItemBehaviour(chooser->findWindowItem("Selector Type"), "click");
        chooser->findWindowItem("Create").click();
    });
    platform::modal_answers::expect([&](QWidget& shown) {
        platform::Window* editor = platform::windowOf(&shown);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->getClassName(), "CSS Adjacent Selector Editor");
        EXPECT_TRUE(openAssistant()->isVisible());
        EXPECT_TRUE(shows("Adjacent Element Selector Editor Assistant Message"));
        EXPECT_FALSE(shows("Contextual Selector Editor Assistant Message"));
        snapshot(openAssistant()->widget(), "adjacent text");
        editor->findWindowItem("Cancel").click();
    });
    choose("New Statement…");
}

TEST_F(AssistantTest, TheMainWindowWithNoStyleSheetShowsTheTextForNoWindow)
{
    start();
    choose("Close");
    ASSERT_TRUE(windowTitles().empty());
    QWidget* main = application->getMainWindow()->widget();
    openAssistant()->widget()->activateWindow();
    ASSERT_TRUE(spinUntil([] { return QApplication::activeWindow() == openAssistant()->widget(); }));
    main->activateWindow();
    EXPECT_TRUE(spinUntil([] { return shows("No Window Assistant Message"); }));
}

// Each window class, the editors' by the tree their class names stand in, gets the text of the
// nearest class the assistant names; a class it names nowhere gets the text for no window.
TEST_F(AssistantTest, EachWindowClassGetsTheTextOfItsNearestNamedClass)
{
    start();
    const std::vector<std::pair<const char*, const char*>> cases{
        {"CSS Adjacent Selector Editor", "Adjacent Element Selector Editor Assistant Message"},
        {"CSS Child Selector Editor", "Child Element Selector Editor Assistant Message"},
        {"CSS Contextual Selector Editor", "Contextual Selector Editor Assistant Message"},
        {"CSS Dynamic Pseudo Class Selector Editor", "Dynamic Pseudo Class Selector Editor Assistant Message"},
        {"CSS Row and Column Selector Editor", "Row and Column Assistant Message"},
        {"CSS Pseudo Element Selector Editor", "Pseudo Element Selector Editor Assistant Message"},
        {"CSS Class Selector Editor", "Class Selector Editor Assistant Message"},
        {"CSS ID Selector Editor", "ID Selector Editor Assistant Message"},
        {"CSS2 Pseudo Class Selector Editor", "Pseudo Class Selector Editor Assistant Message"},
        {"CSS At Import Rule Editor", "@rule CSS2 Editor Assistant Message"},
        {"CSS At Font Face Rule Editor", "No Window Assistant Message"},
        {"CSS Current Selector Editor", "No Window Assistant Message"},
        {"CSS First Element Counter Editor", "No Window Assistant Message"},
        {"CSS Other Counter Editor", "No Window Assistant Message"},
        {"CSS Assistant Window", "No Window Assistant Message"},
    };
    for (const auto& [windowClass, persistent] : cases) {
        const platform::Window window(windowClass);
        EXPECT_EQ(palettes::assistantMessageName(&window), persistent) << windowClass;
    }
    EXPECT_EQ(palettes::assistantMessageName(nullptr), "No Window Assistant Message");

    EXPECT_EQ(palettes::assistantMessageName(application->getMainWindow()), "No Window Assistant Message");
    // A text whose paragraphs are apart by CR CR shows them as those apart by CR LF CR LF are.
    const platform::Window firstChild("CSS First Child Selector Editor");
    openAssistant()->setAssistantMessage(&firstChild);
    EXPECT_TRUE(shows("First Child Element Selector Editor Assistant Message"));

    // Every other editor window has a text of its own kind: one left out of the tree would get the
    // text for no window without anyone noticing.
    const QDir editors(":/prototypes/editors");
    for (const QString& file : editors.entryList({"*.json"})) {
        QFile data(editors.filePath(file));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const std::string windowClass =
            QJsonDocument::fromJson(data.readAll()).object().value("class").toString().toStdString();
        if (std::none_of(cases.begin(), cases.end(), [&](const auto& c) { return c.first == windowClass; })) {
            const platform::Window window(windowClass);
            EXPECT_NE(palettes::assistantMessageName(&window), "No Window Assistant Message") << windowClass;
        }
    }
}

} // namespace
} // namespace vellicor::test
