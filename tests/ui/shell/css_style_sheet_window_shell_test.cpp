#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <set>
#include <stdexcept>

#include "document/css_style_sheet.h"
#include "foundation/file_dialogs.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The style-sheet window as the user meets it in the running application: its
// first place and focus, its keys, its title, and the statements it makes.
namespace vellicor::test {
namespace {

using shell::CssStyleSheetWindow;

CssStyleSheetWindow& frontWindow()
{
    auto* window = dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    if (!window)
        throw std::runtime_error("no style-sheet window in front");
    return *window;
}

// A click on the front window's statement on that line.
void clickLine(int line)
{
    auto& list = *static_cast<widgets::KelDragScrollList*>(frontWindow().findWindowItem("The Selectors").widget());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.getItemRect(line).center());
}

QMdiSubWindow* subWindowOf(const CssStyleSheetWindow& window)
{
    return qobject_cast<QMdiSubWindow*>(window.widget()->parentWidget());
}

// Answers the next modal window with the steps.
void expectWindow(std::function<void(platform::Window&)> step)
{
    platform::modal_answers::expect([step](QWidget& shown) {
        platform::Window* window = platform::windowOf(&shown);
        ASSERT_TRUE(window);
        step(*window);
    });
}

TEST_F(ShellTest, TheFirstWindowOpensWholeWithTheKeyboardInItsList)
{
    const std::string path = writeFile("placed.css", "/* Created using Vellicor from Tindermoor CSS1 "
                                                     "{ 10 20 500 640 } */\r\n\r\n"
                                                     "p {color: red}\r\n\r\nh1 {color: red}");
    start(path);
    spinUntil([] { return false; }, 200);
    CssStyleSheetWindow& window = frontWindow();
    EXPECT_EQ(window.getSize(), QSize(640, 500));
    snapshot(application->getMainWindow()->widget(), "first window");

    EXPECT_EQ(window.getTarget().getName(), "The Selectors");
    QTest::keyClick(window.getTarget().widget(), Qt::Key_Down);
    EXPECT_EQ(window.getSelectedStatement(), 2);
    EXPECT_FALSE(window.getStyleSheet()->isDirty());

    // Saving keeps the size the file gave.
    ASSERT_TRUE(window.perform("Save"));
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().contains(" 500 640 } */")) << "the header keeps the size";
}

// Drags the line between the splitter's two panes by `by` pixels, as the mouse does.
void dragSplitter(QSplitter& splitter, int by)
{
    QSplitterHandle* handle = splitter.handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(by, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

TEST_F(ShellTest, ALongSelectorIsReadWholeAndTheListKeepsTheWidthTheUserGaveIt)
{
    const std::string selector = "div.page-container ul.navigation-menu li.menu-item a.menu-link";
    const std::string path = writeFile("long.css", "/* Created using Vellicor from Tindermoor CSS1 "
                                                   "{ 2 2 450 760 } */\r\n\r\n" +
                                                       selector + " {color: red}\r\n\r\np {margin: 0}");
    start(path);
    spinUntil([] { return false; }, 200);
    auto* list = qobject_cast<QAbstractItemView*>(frontWindow().findWindowItem("The Selectors").widget());
    ASSERT_TRUE(list);
    const QModelIndex first = list->model()->index(0, 0);
    ASSERT_GT(list->fontMetrics().horizontalAdvance(QString::fromStdString(selector)), list->viewport()->width())
        << "the line is cut off in the list";
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString().toStdString(), selector);

    auto* splitter = qobject_cast<QSplitter*>(frontWindow().findWindowItem("Statements and Properties").widget());
    ASSERT_TRUE(splitter) << "the list's width cannot be changed";
    const int narrow = list->width();
    const QWidget* pages = frontWindow().findWindowItem("Statement Values").widget();
    dragSplitter(*splitter, 150);
    const int wide = list->width();
    EXPECT_GE(wide, narrow + 140);
    EXPECT_GE(pages->width(), 393) << "the pages keep the room their items need";
    snapshot(application->getMainWindow()->widget(), "list made wider");

    // The width is kept for the next opening, in the next run too.
    choose("Close");
    start(path);
    spinUntil([] { return false; }, 200);
    list = qobject_cast<QAbstractItemView*>(frontWindow().findWindowItem("The Selectors").widget());
    EXPECT_EQ(list->width(), wide);
}

TEST_F(ShellTest, NewWindowsCascade)
{
    start();
    choose("New");
    choose("New");
    QMdiArea* area = application->getMainWindow()->getDocumentArea();
    const auto subs = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    EXPECT_LT(subs[0]->pos().x(), subs[1]->pos().x());
    EXPECT_LT(subs[0]->pos().y(), subs[1]->pos().y());
    EXPECT_LT(subs[1]->pos().y(), subs[2]->pos().y());
    EXPECT_TRUE(area->viewport()->rect().contains(subs[2]->geometry()));
    snapshot(application->getMainWindow()->widget(), "three new windows");
}

TEST_F(ShellTest, AChangedStyleSheetIsMarkedInItsTitleAndTheWindowsMenu)
{
    const std::string path = writeFile("marked.css", "p {color: red}");
    start(path);
    CssStyleSheetWindow& window = frontWindow();
    QMdiSubWindow* sub = subWindowOf(window);
    ASSERT_TRUE(sub);
    auto entry = [&] {
        application->getMenuBar()->updateMenus();
        platform::Menu* windows = application->getMenuBar()->findMenu("Windows");
        return windows->itemAt(windows->countItems())->getTitle();
    };
    EXPECT_FALSE(sub->isWindowModified());
    EXPECT_EQ(entry(), "marked.css");

    auto* combo = qobject_cast<QComboBox*>(window.findWindowItem("Targetted Browsers").widget());
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_TRUE(sub->isWindowModified());
    EXPECT_TRUE(sub->windowTitle().startsWith("marked.css")) << sub->windowTitle().toStdString();
    EXPECT_EQ(window.getTitle(), "marked.css");
    EXPECT_EQ(entry(), "marked.css*");
    snapshot(application->getMainWindow()->widget(), "changed window");

    choose("Save");
    EXPECT_FALSE(sub->isWindowModified());
    EXPECT_EQ(entry(), "marked.css");
}

TEST_F(ShellTest, AMaximisedWindowsChangeIsMarkedOnceInTheMainTitle)
{
    start(writeFile("marked.css", "p {color: red}"));
    CssStyleSheetWindow& window = frontWindow();
    QMdiSubWindow* sub = subWindowOf(window);
    ASSERT_TRUE(sub);
    QWindow* main = application->getMainWindow()->widget()->windowHandle();
    ASSERT_TRUE(main);
    // The title as the window manager shows it.
    const auto shownTitle = [main] { return main->title().toStdString(); };
    auto* combo = qobject_cast<QComboBox*>(window.findWindowItem("Targetted Browsers").widget());
    ASSERT_TRUE(combo);
    const auto pickTarget = [combo](int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    EXPECT_EQ(shownTitle(), "Vellicor 1.5");

    sub->showMaximized();
    ASSERT_TRUE(spinUntil([&] { return sub->isMaximized(); }));
    EXPECT_EQ(shownTitle(), "Vellicor 1.5 - [marked.css]");
    pickTarget(1);
    EXPECT_EQ(shownTitle(), "Vellicor 1.5 - [marked.css*]");
    snapshot(application->getMainWindow()->widget(), "maximised changed window");
    choose("Save");
    EXPECT_EQ(shownTitle(), "Vellicor 1.5 - [marked.css]");

    sub->showNormal();
    EXPECT_EQ(shownTitle(), "Vellicor 1.5");
}

TEST_F(ShellTest, TheKeyboardMovesBetweenFieldsAndPages)
{
    start(writeFile("keys.css", "p {color: red}\r\n\r\nh1 {margin: 0}"));
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    CssStyleSheetWindow& window = frontWindow();
    QWidget* name = window.findWindowItem("Statement Name").widget();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(window.findWindowItem("Statement Name").getValue(), "p");
    EXPECT_NE(window.getTarget().widget(), name);
    QTest::keyClick(window.getTarget().widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.getTarget().widget(), name);

    auto* tabs = qobject_cast<QTabWidget*>(window.findWindowItem("Statement Values").widget());
    ASSERT_TRUE(tabs);
    auto page = [&] { return window.findWindowItem("Statement Values").getCurrentPage().getName(); };
    // The page turns once the key is over.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const int before = tabs->currentIndex();
        QTest::keyClick(window.getTarget().widget(), key, modifiers);
        spinUntil([&] { return tabs->currentIndex() != before; }, 1000);
    };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    window.findWindowItem("The Selectors").widget()->setFocus();
    for (const Case& c : cases) {
        const int before = tabs->currentIndex();
        press(c.key, c.modifiers);
        EXPECT_EQ(tabs->currentIndex(), (before + c.step + tabs->count()) % tabs->count()) << c.key;
    }
    // Every page is reached, the Value page too, and left from its own field.
    std::set<std::string> seen;
    for (int i = 0; i < tabs->count(); ++i) {
        seen.insert(page());
        press(Qt::Key_PageDown, Qt::ControlModifier);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(tabs->count()));
    window.findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window.perform("On Notify");
    window.findWindowItem("Statement Value").widget()->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(page(), "Preview View");
    EXPECT_EQ(subWindowOf(window), application->getMainWindow()->getDocumentArea()->activeSubWindow());
}

// A click on a row gives the list the keyboard, wherever it was: after a click into the Value
// text, a click on another row makes Ctrl+V and the Edit menu's commands act on statements, with
// nothing typed into the field and nothing held back from leaving the row or saving.
TEST_F(ShellTest, AClickOnARowGivesTheListTheKeyboard)
{
    const std::string path = writeFile("rows.css", "p {color: red}\r\n\r\nem {color: blue}\r\n\r\nh1 {margin: 0}");
    start(path);
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    CssStyleSheetWindow& window = frontWindow();
    auto& list = *static_cast<widgets::KelDragScrollList*>(window.findWindowItem("The Selectors").widget());
    // Text the desktop held before the Copy: the statements are what a paste takes, not it.
    QGuiApplication::clipboard()->setText("color: green");
    clickLine(3);
    choose("Copy");
    window.findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window.perform("On Notify");
    auto* value = qobject_cast<QPlainTextEdit*>(window.findWindowItem("Statement Value").widget());
    ASSERT_TRUE(value);
    clickLine(1);
    QTest::mouseClick(value->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(QApplication::focusWidget(), value);

    clickLine(2);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_TRUE(isEnabled("Cut"));
    EXPECT_TRUE(isEnabled("Copy"));
    EXPECT_TRUE(!isEnabled("Undo") || item("Undo").getTitle() != "Undo Typing");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    choose("Paste");
    EXPECT_EQ(window.findWindowItem("The Selectors").getItemList(),
              (std::vector<std::string>{"p", "em", "h1", "h1", "h1"}));
    EXPECT_EQ(window.findWindowItem("Statement Value").getValue(), "{color: blue}");
    choose("Save");
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().endsWith("p\r\n{color: red}\r\n\r\nem\r\n{color: blue}\r\n\r\nh1\r\n{margin: 0}"
                                         "\r\n\r\nh1\r\n{margin: 0}\r\n\r\nh1\r\n{margin: 0}"));
    EXPECT_FALSE(window.getStyleSheet()->isDirty());
}

// Ctrl+S while the selector or the Value text holds typing saves what the field shows, as leaving
// the field takes it, or refuses it with the word leaving gives; before, Save was off until the
// field was left, and the keys did nothing.
TEST_F(ShellTest, CtrlSInTheSelectorOrValueTextSavesWhatItShows)
{
    const std::string path = writeFile("typed.css", "p {color: red}\r\n\r\nh1 {margin: 0}");
    start(path);
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    CssStyleSheetWindow& window = frontWindow();
    const auto file = [&] {
        QFile saved(QString::fromStdString(path));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : std::string();
    };
    const auto typeAndSave = [&](std::string_view field, const QString& keys) {
        QWidget* widget = window.findWindowItem(field).widget();
        QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(widget, keys);
        EXPECT_TRUE(isEnabled("Save")) << field;
        QTest::keyClick(widget, Qt::Key_S, Qt::ControlModifier);
        showPostedAlerts();
    };
    const std::string savedSheet = "p, h2\r\n{color: red}\r\n\r\nh1\r\n{margin: 0}";

    QWidget* name = window.findWindowItem("Statement Name").widget();
    name->setFocus();
    ASSERT_TRUE(spinUntil([&] { return name->hasFocus(); }, 2000));
    typeAndSave("Statement Name", ", h2");
    EXPECT_TRUE(file().ends_with(savedSheet)) << file();
    EXPECT_FALSE(window.getStyleSheet()->isDirty());

    std::string alert;
    answerAlert(alert);
    typeAndSave("Statement Name", " {");
    EXPECT_NE(alert.find("Vellicor can't take this text for the statement"), std::string::npos) << alert;
    EXPECT_TRUE(file().ends_with(savedSheet)) << file();
    EXPECT_EQ(window.getStyleSheet()->getStatementName(1), "p, h2");

    // The selector mended, the Value text: a comment opened after the block and left open is refused.
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    window.findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window.perform("On Notify");
    auto* value = qobject_cast<QPlainTextEdit*>(window.findWindowItem("Statement Value").widget());
    ASSERT_TRUE(value);
    // Back from the alert, as the desktop brings the window back to the front.
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    QTest::mouseClick(value->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(QApplication::focusWidget(), value);
    alert.clear();
    answerAlert(alert);
    typeAndSave("Statement Value", " /* open");
    EXPECT_NE(alert.find("Vellicor can't take"), std::string::npos) << alert;
    EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
    EXPECT_TRUE(file().ends_with(savedSheet)) << file();
    platform::modal_answers::clear();
}

// A menu opened from the keyboard over a selector or a Value text the sheet can't take shows no
// alert while it opens (one shown then ended the program): Escape brings the user back to the
// typing, and the command chosen takes the field first, with the alert leaving gives.
TEST_F(ShellTest, AMenuOpenedFromTheKeyboardOverARefusedTextLeavesItToTheCommand)
{
    const std::string path = writeFile("menu.css", "p {color: red}\r\n\r\nh1 {margin: 0}");
    start(path);
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    CssStyleSheetWindow& window = frontWindow();
    const std::string before = [&] {
        QFile saved(QString::fromStdString(path));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : std::string();
    }();
    for (const auto& [field, typed] : {std::pair{"Statement Name", " {"}, std::pair{"Statement Value", " /* open"}}) {
        SCOPED_TRACE(field);
        if (std::string_view(field) == "Statement Value") {
            window.findWindowItem("Statement Values").tabToNamedPage("Value Page");
            window.perform("On Notify");
        }
        QWidget* text = window.findWindowItem(field).widget();
        QApplication::setActiveWindow(application->getMainWindow()->widget());
        text->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(spinUntil([&] { return text->hasFocus(); }, 2000));
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, typed);
        const std::string shown = window.findWindowItem(field).getValue();
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        for (const char letter : {'e', 'f'}) {
            EXPECT_TRUE(openMenuByKey(*text, letter));
            EXPECT_EQ(alerts, std::vector<std::string>{});
            escapeBackTo(*text);
            EXPECT_EQ(window.findWindowItem(field).getValue(), shown);
        }
        chooseByKeys(*text, 'f', "Save");
        EXPECT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
        stopAnswering();
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_TRUE(alerts[0].starts_with("Vellicor can't take")) << alerts[0];
        QFile saved(QString::fromStdString(path));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const std::string written = saved.readAll().toStdString();
        EXPECT_TRUE(written == before || written.ends_with("\r\n\r\np\r\n{color: red}\r\n\r\nh1\r\n{margin: 0}"))
            << written;
        EXPECT_EQ(window.getStyleSheet()->getStatementName(1), "p");
        EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
        // The refused text stays to be mended; Escape puts back what the statement holds.
        QApplication::setActiveWindow(application->getMainWindow()->widget());
        text->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(text, Qt::Key_Escape);
    }
}

// Escape in the Value text puts back what the statement holds, which the typing never reached,
// with no alert and no step to undo; a click on another row or a save after it takes nothing.
// Before, Escape did nothing and the typing was saved.
TEST_F(ShellTest, EscapeInTheValueTextPutsBackWhatTheStatementHeld)
{
    const std::string path = writeFile("escape.css", "p {color: red}\r\n\r\nh1 {margin: 0}");
    start(path);
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    CssStyleSheetWindow& window = frontWindow();
    window.findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window.perform("On Notify");
    auto* value = qobject_cast<QPlainTextEdit*>(window.findWindowItem("Statement Value").widget());
    ASSERT_TRUE(value);
    const auto file = [&] {
        QFile saved(QString::fromStdString(path));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : std::string();
    };
    const std::string original = file();
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "then Ctrl+S" : "then a click on another row");
        clickLine(1);
        QTest::mouseClick(value->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(QApplication::focusWidget(), value);
        QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(value, "{font-size: 2em}");
        EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
        QTest::keyClick(value, Qt::Key_Escape);
        EXPECT_EQ(value->toPlainText().toStdString(), "{color: red}");
        EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
        EXPECT_FALSE(window.getStyleSheet()->isDirty());
        EXPECT_FALSE(isEnabled("Undo"));
        if (save)
            QTest::keyClick(value, Qt::Key_S, Qt::ControlModifier);
        else
            clickLine(2);
        EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
        EXPECT_FALSE(window.getStyleSheet()->isDirty());
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
    EXPECT_EQ(file(), original);

    // Typing kept with Ctrl+S stays: Escape goes back only to what was kept.
    clickLine(1);
    QTest::mouseClick(value->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, "{color: blue}");
    QTest::keyClick(value, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(value, " ");
    QTest::keyClick(value, Qt::Key_Escape);
    EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: blue}");
    EXPECT_NE(file().find("p\r\n{color: blue}"), std::string::npos) << file();
    // Escape after typing leaves the change kept before it to undo; before, Undo was greyed.
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, "{color: green}");
    EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: blue}");
    QTest::keyClick(value, Qt::Key_Escape);
    EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: blue}");
    choose("Undo");
    EXPECT_EQ(window.getStyleSheet()->getStatementFieldValue(1), "{color: red}");
}

// Escape in the Selector field puts back the selector the rule holds, with no alert and the sheet
// as clean as it was, also after the field refused what was typed; a click on another row or a
// save after it takes nothing. Before, Escape kept the typing and the old selector had to be typed
// again from memory.
TEST_F(ShellTest, EscapeInTheSelectorFieldPutsBackWhatTheRuleHolds)
{
    const std::string original = "p {color: red}\r\n\r\nh1 {margin: 0}";
    const std::string path = writeFile("escape.css", original);
    start(path);
    QWidget* main = application->getMainWindow()->widget();
    CssStyleSheetWindow& window = frontWindow();
    auto* name = qobject_cast<QPlainTextEdit*>(window.findWindowItem("Statement Name").widget());
    ASSERT_TRUE(name);
    const auto enterName = [&] {
        QApplication::setActiveWindow(main);
        name->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(spinUntil([&] { return name->hasFocus(); }, 2000));
    };
    const auto clickLine = [&](int line) {
        auto* list = qobject_cast<QAbstractItemView*>(window.findWindowItem("The Selectors").widget());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(line - 1, 0)).center());
    };
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst);
        enterName();
        QTest::keyClick(name, Qt::Key_End, Qt::ControlModifier);
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        QTest::keyClicks(name, refusedFirst ? " {" : ", h2");
        if (refusedFirst) {
            QTest::keyClick(name, Qt::Key_Tab);
            showPostedAlerts();
            ASSERT_EQ(alerts.size(), 1U);
            EXPECT_TRUE(alerts[0].starts_with("Vellicor can't take this text for the statement")) << alerts[0];
            alerts.clear();
            enterName();
            EXPECT_EQ(name->toPlainText().toStdString(), "p {");
        }
        QTest::keyClick(name, Qt::Key_Escape);
        EXPECT_EQ(name->toPlainText().toStdString(), "p");
        EXPECT_FALSE(window.getStyleSheet()->isDirty());
        EXPECT_FALSE(isEnabled("Undo"));
        QTest::keyClick(name, Qt::Key_Tab);
        clickLine(2);
        clickLine(1);
        QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
        stopAnswering();
        EXPECT_EQ(alerts, std::vector<std::string>{});
        EXPECT_EQ(window.getStyleSheet()->getStatementName(1), "p");
        EXPECT_FALSE(window.getStyleSheet()->isDirty());
    }
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), original);

    // A selector taken goes back no further: Escape shows what the rule now holds.
    enterName();
    QTest::keyClick(name, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(name, ", h2");
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(name, ", h3");
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(name->toPlainText().toStdString(), "p, h2");
    EXPECT_EQ(window.getStyleSheet()->getStatementName(1), "p, h2");
}

// A save chosen from the right-click menu while the selector's field holds a text it refused gives
// the keyboard back to the field, as Ctrl+S does. Before, the next key went nowhere.
TEST_F(ShellTest, ASaveFromTheRightClickMenuRefusingTheSelectorGivesTheFieldTheKeyboard)
{
    const std::string path = writeFile("menu.css", "p {color: red}\r\n\r\nh1 {margin: 0}");
    start(path);
    QWidget* main = application->getMainWindow()->widget();
    QApplication::setActiveWindow(main);
    CssStyleSheetWindow& window = frontWindow();
    window.getStyleSheet()->makeDirty();
    auto* name = qobject_cast<QPlainTextEdit*>(window.findWindowItem("Statement Name").widget());
    ASSERT_TRUE(name);
    name->setFocus();
    ASSERT_TRUE(spinUntil([&] { return name->hasFocus(); }, 2000));
    QTest::keyClick(name, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(name, " {");
    std::vector<std::string> alerts;
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        answerAlerts(alerts);
        window.getStyleSheet()->makeDirty();
        QWidget* page = window.findWindowItem("Statement Values").widget();
        QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                          page->mapTo(main, QPoint(page->width() / 2, page->height() - 20)));
        QMenu* menu = window.getContextualMenu()->widget();
        ASSERT_TRUE(menu);
        QAction* save = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "Save")
                save = action;
        ASSERT_TRUE(save);
        // The user looks for Save in the menu.
        QTest::qWait(20);
        menu->close();
        save->trigger();
        platform::modal_answers::clear();
        // The desktop brings the window back to the front once the alert is gone.
        QApplication::setActiveWindow(main);
        EXPECT_TRUE(spinUntil([&] { return name->hasFocus(); }, 2000));
        // The user reads the alert before the next click.
        QTest::qWait(20);
        // The click that took the keyboard from the field said why, once for the text.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_TRUE(alerts[0].starts_with("Vellicor can't take this text for the statement")) << alerts[0];
    }
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.getStyleSheet()->isDirty());
    EXPECT_EQ(window.getStyleSheet()->getStatementName(1), "p");
}

TEST_F(ShellTest, ANewStatementIsSelectedOnItsOwnRow)
{
    struct Case {
        std::string sheet;
        int selected;
        std::string kind;
        std::function<void(platform::Window&)> fill;
        int row;
        std::string name;
    };
    auto typeInto = [](std::string field, std::string text) {
        return [field, text](platform::Window& editor) {
            QWidget* widget = editor.findWindowItem(field).widget();
            ASSERT_TRUE(widget) << field;
            widget->setFocus();
            QTest::keyClicks(widget, QString::fromStdString(text));
        };
    };
    const std::vector<Case> cases{
        // An @import goes first, whatever row was selected.
        {"p {color: red}\r\n\r\nh1 {color: red}\r\n\r\nh2 {color: red}", 3, "@import Rule",
         typeInto("@rule Instruction", "a.css"), 1, "@import"},
        // A statement after a nested row follows its @media rule.
        {"@media print { a {color: red} b {color: red} }\r\n\r\nd {color: red}", 2, "Comment", typeInto("Comment", "x"),
         4, "/*Comment*/"},
        // Nothing but an @import goes above the @imports.
        {"@charset \"utf-8\";\r\n\r\n@import url(a.css);\r\n\r\np {color: red}", 1, "Comment", typeInto("Comment", "x"),
         3, "/*Comment*/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        start(writeFile("new.css", c.sheet));
        CssStyleSheetWindow& window = frontWindow();
        window.findWindowItem("The Selectors").setSelectList({c.selected});
        expectWindow([&](platform::Window& chooser) {
            chooser.findWindowItem("Selector Type").setValue(c.kind);
            platform::runItemBehaviour(chooser.findWindowItem("Selector Type"), "click");
            chooser.findWindowItem("Create").click();
        });
        expectWindow([&](platform::Window& editor) {
            c.fill(editor);
            editor.findWindowItem("OK").click();
        });
        choose("New Statement…");
        EXPECT_EQ(window.getSelectedStatement(), c.row);
        EXPECT_TRUE(
            window.findWindowItem("The Selectors").getItemList()[static_cast<std::size_t>(c.row - 1)].find(c.name) !=
            std::string::npos);
        EXPECT_EQ(window.findWindowItem("Statement Name").getValue(), window.getStyleSheet()->getStatementName(c.row));
        snapshot(window.widget(), "new statement");
    }
}

TEST_F(ShellTest, TheImportEditorLooksForAFileBesideTheStyleSheet)
{
    QTemporaryDir elsewhere;
    foundation::setFileDialogsFolder(elsewhere.path().toStdString());
    const std::string sheet = writeFile("site.css", "p {color: red}");
    ASSERT_TRUE(QDir(folder.path()).mkpath("parts"));
    const std::string part = writeFile("parts/a.css", "");
    start(sheet);
    CssStyleSheetWindow& window = frontWindow();
    QString shownIn;
    expectWindow([&](platform::Window& chooser) {
        chooser.findWindowItem("Selector Type").setValue("@import Rule");
        platform::runItemBehaviour(chooser.findWindowItem("Selector Type"), "click");
        chooser.findWindowItem("Create").click();
    });
    expectWindow([&](platform::Window& editor) {
        platform::modal_answers::expect([&shownIn, part](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            shownIn = dialog.directory().absolutePath();
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(part));
            static_cast<QDialog&>(dialog).accept();
        });
        editor.findWindowItem("Choose URL").click();
        EXPECT_EQ(editor.findWindowItem("@rule Instruction").getValue(), "parts/a.css");
        editor.findWindowItem("OK").click();
    });
    choose("New Statement…");
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    EXPECT_EQ(shownIn.toStdString(), QDir(folder.path()).absolutePath().toStdString())
        << "the dialog opens beside the style sheet";
    choose("Save");
    QFile saved(QString::fromStdString(sheet));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_NE(saved.readAll().toStdString().find("@import \"parts/a.css\";"), std::string::npos);
    EXPECT_EQ(window.getSelectedStatement(), 1);
}

} // namespace
} // namespace vellicor::test
