#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <functional>
#include <unistd.h>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::frontStyleSheetWindow;
using test::ShellTest;

// Picks an entry of the window's target combo box as the user does, which makes the document dirty.
void pickTarget(CssStyleSheetWindow& window, int index)
{
    auto* combo = qobject_cast<QComboBox*>(window.findWindowItem("Targetted Browsers").widget());
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

TEST_F(ShellTest, StartsWithTheCommandLinesStyleSheetInItsWindow)
{
    const std::string path = writeFile("site.css", "p { color: red }\r\nh1 { margin: 0 }\r\n");
    start(path);
    EXPECT_EQ(application->getMainWindow()->getTitle(), "Vellicor 1.5");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->findWindowItem("The Selectors").getItemList(), (std::vector<std::string>{"p", "h1"}));
    EXPECT_EQ(window->getSelectedStatement(), 1);
    EXPECT_TRUE(window->findWindowItem("Statement Name").isActive());
    EXPECT_EQ(window->findWindowItem("Statement Name").getValue(), "p");
    test::snapshot(window->widget(), "style sheet window");
}

TEST_F(ShellTest, AMissingStyleSheetSaysWhyAndOpensNoWindow)
{
    std::string message;
    answerAlert(message);
    start(folder.filePath("missing.css").toStdString());
    EXPECT_NE(message.find("can't open"), std::string::npos) << message;
    EXPECT_TRUE(windowTitles().empty());
    EXPECT_TRUE(application->getAllStyleSheets().empty());
    EXPECT_TRUE(application->getMainWindow()->isOpen());
}

TEST_F(ShellTest, WithoutAStyleSheetAnUntitledOneOpens)
{
    start();
    ASSERT_EQ(windowTitles().size(), 1u);
    EXPECT_EQ(application->getAllStyleSheets().front()->getFile().getFileSpecification(), "");
}

TEST_F(ShellTest, FileOpenOpensTheChosenFileAndACancelOpensNothing)
{
    start();
    const std::string path = writeFile("chosen.css", "a { color: blue }");
    answerOpenDialog(path);
    choose("Open");
    EXPECT_EQ(windowTitles(), (std::vector<std::string>{"untitled", "chosen.css"}));

    answerOpenDialog(std::nullopt);
    choose("Open");
    EXPECT_EQ(windowTitles().size(), 2u);
}

TEST_F(ShellTest, OneFileOpensOnceByWhateverPathNamesIt)
{
    const std::string path = writeFile("one.css", "a { color: blue }");
    const std::string link = folder.filePath("link.css").toStdString();
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    QDir(folder.path()).mkdir("sub");
    start(path);
    for (const std::string& spelling :
         {link, folder.filePath("sub/../one.css").toStdString(), folder.filePath("./one.css").toStdString()})
        EXPECT_EQ(application->openOneDocument(spelling), application->getAllStyleSheets().front()) << spelling;
    EXPECT_EQ(windowTitles().size(), 1u);
}

TEST_F(ShellTest, DroppedFilesOpenInTheOrderOfTheDrop)
{
    start();
    const std::string first = writeFile("first.css", "a { color: blue }");
    const std::string second = writeFile("second.css", "b { color: red }");
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString(first)), QUrl::fromLocalFile(QString::fromStdString(second))});
    QMainWindow* main = application->getMainWindow()->widget();
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &drop);
    ASSERT_TRUE(test::spinUntil([&] { return windowTitles().size() == 3; }))
        << windowTitles().size() << " " << application->getAllStyleSheets().size();
    EXPECT_EQ(windowTitles(), (std::vector<std::string>{"untitled", "first.css", "second.css"}));
    test::snapshot(main, "main window with documents");
}

TEST_F(ShellTest, AHandOverDuringAModalWindowOpensOnceItHasClosed)
{
    start();
    const std::string path = writeFile("later.css", "a { color: blue }");
    bool openedMeanwhile = true;
    platform::modal_answers::expect([&](QWidget& shown) {
        platform::postOpenDocument(path);
        test::spinUntil([] { return false; }, 300);
        openedMeanwhile = windowTitles().size() > 1;
        platform::windowOf(&shown)->findWindowItem("Button").click();
    });
    choose("About");
    EXPECT_FALSE(openedMeanwhile);
    EXPECT_TRUE(test::spinUntil([&] { return windowTitles().size() == 2; }));
}

TEST_F(ShellTest, QuitStopsAtTheFirstCancelledSaveQuestion)
{
    start(writeFile("first.css", "a { color: blue }"));
    application->openOneDocument(writeFile("second.css", "b { color: red }"));
    application->openOneDocument(writeFile("third.css", "c { color: green }"));
    auto windows = application->getAllStyleSheets();
    ASSERT_EQ(windows.size(), 3u);
    pickTarget(*dynamic_cast<CssStyleSheetWindow*>(windows[1]->getWindow().get()), 1);
    ASSERT_TRUE(windows[1]->isDirty());

    answerSave("Cancel");
    choose("Quit");
    EXPECT_EQ(windowTitles(), (std::vector<std::string>{"second.css", "third.css"}));
    EXPECT_TRUE(application->isActive());
    EXPECT_TRUE(application->getMainWindow()->isOpen());

    // The main window's close box asks the same.
    answerSave("No");
    application->getMainWindow()->widget()->close();
    EXPECT_TRUE(windowTitles().empty());
    EXPECT_FALSE(application->getMainWindow()->isOpen());
    EXPECT_FALSE(application->isActive());
}

// A selector refused as the main window's close box leaves its field changes nothing of the sheet:
// the refusal is told, and a sheet with no change closes with no question, the program ending with
// the file as it was. Before, "Save?" was asked of the unchanged sheet, and Yes neither saved nor
// closed, the program running on with no word.
TEST_F(ShellTest, ARefusedSelectorThenTheCloseBoxClosesAnUnchangedSheetWithNoQuestion)
{
    const std::string text =
        "/* Created using Vellicor from Tindermoor CSS1 { 2 2 512 620 } */\r\n\r\nh1\r\n{color: #cc0000;\r\n"
        "background-color: #eeeeee}";
    const std::string path = writeFile("site.css", text);
    start(path);
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    ASSERT_TRUE(window);
    auto* selector = qobject_cast<QPlainTextEdit*>(window->findWindowItem("Statement Name").widget());
    ASSERT_TRUE(selector);
    QWidget* main = application->getMainWindow()->widget();
    main->activateWindow();
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    QTest::mouseClick(selector->viewport(), Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return selector->hasFocus(); }, 2000));
    QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(selector, "h1:hovr");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    main->close();
    stopAnswering();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_NE(alerts[0].find("browsers know no pseudo-class \":hovr\""), std::string::npos) << alerts[0];
    EXPECT_TRUE(windowTitles().empty());
    EXPECT_FALSE(application->isActive());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), text);
}

// Quitting, closing every window and closing the main window ask about each changed sheet in
// turn, each with its window in front, where the user sees which sheet the answer is for: one
// that was minimised is restored, one behind a sheet that fills the area comes over it.
TEST_F(ShellTest, EachSaveQuestionInTurnIsAskedWithItsSheetInFront)
{
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"File > Exit", [this] { choose("Quit"); }},
        {"Windows > Close All", [this] { choose("Close All"); }},
        {"the main window's close box", [this] { application->getMainWindow()->widget()->close(); }},
    };
    const std::vector<std::pair<std::string, std::string>> sheets{
        {"first.css", "a { color: blue }"}, {"second.css", "b { color: red }"}, {"third.css", "c { color: red }"}};
    for (const auto& [way, closeAll] : ways)
        for (const bool filling : {false, true}) {
            SCOPED_TRACE(way + (filling ? ", the second sheet filling the area" : ""));
            std::vector<std::string> paths;
            for (const auto& [name, text] : sheets)
                paths.push_back(writeFile(name, text));
            start(paths[0]);
            application->openOneDocument(paths[1]);
            application->openOneDocument(paths[2]);
            QWidget* main = application->getMainWindow()->widget();
            main->activateWindow();
            ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
            choose("Tile Vertical");
            std::vector<CssStyleSheetWindow*> windows;
            for (document::CssStyleSheet* sheet : application->getAllStyleSheets()) {
                windows.push_back(dynamic_cast<CssStyleSheetWindow*>(sheet->getWindow().get()));
                pickTarget(*windows.back(), 1);
            }
            ASSERT_EQ(windows.size(), 3U);
            const auto subWindow = [](CssStyleSheetWindow* window) {
                return qobject_cast<QMdiSubWindow*>(window->widget()->parentWidget());
            };
            // The first is minimised; the second is in front, filling the area or not.
            subWindow(windows[0])->showMinimized();
            if (filling)
                subWindow(windows[1])->showMaximized();
            windows[1]->bringToFront();
            ASSERT_TRUE(subWindow(windows[0])->isMinimized());
            ASSERT_EQ(frontStyleSheetWindow()->getTitle(), "second.css");

            QMdiArea* area = application->getMainWindow()->getDocumentArea();
            std::vector<std::string> asked; // the sheet shown in front at each question
            for (const std::string button : {"Yes", "No", "Yes"}) {
                platform::modal_answers::expect([&, button](QWidget& shown) {
                    platform::Window* question = platform::windowOf(&shown);
                    ASSERT_TRUE(question);
                    EXPECT_EQ(question->getTitle(), "Save?");
                    QMdiSubWindow* active = area->activeSubWindow();
                    ASSERT_TRUE(active);
                    EXPECT_FALSE(active->isMinimized());
                    EXPECT_TRUE(active->isVisible());
                    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), active);
                    asked.push_back(platform::windowOf(active->widget())->getTitle());
                    question->findWindowItem(button).click();
                });
            }
            closeAll();
            EXPECT_EQ(asked, (std::vector<std::string>{"first.css", "second.css", "third.css"}));
            EXPECT_TRUE(windowTitles().empty());
            // The sheets answered "Yes" for are saved, the one answered "No" for is as it was.
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                QFile file(QString::fromStdString(paths[i]));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray text = file.readAll();
                if (i == 1)
                    EXPECT_EQ(text, QByteArray::fromStdString(sheets[i].second));
                else
                    EXPECT_TRUE(text.startsWith("/* Created using Vellicor from Tindermoor CSS2")) << sheets[i].first;
            }
            closeApplication();
        }
}

TEST_F(ShellTest, AModalWindowEnablesNoApplicationItem)
{
    start(writeFile("site.css", "a { color: blue }"));
    std::vector<std::string> enabled;
    platform::modal_answers::expect([&](QWidget& shown) {
        application->getMenuBar()->updateMenus();
        for (const auto& menu : application->getMenuBar()->getMenus())
            if (menu->getName() != "Edit")
                for (platform::MenuItem* entry : menu->getBehaviors())
                    if (entry->isEnabled())
                        enabled.push_back(entry->getName());
        platform::windowOf(&shown)->findWindowItem("Button").click();
    });
    choose("About");
    EXPECT_TRUE(enabled.empty()) << enabled.front();
    EXPECT_TRUE(isEnabled("Open"));
}

TEST_F(ShellTest, TidyAndTileArrangeTheWindowsInTheArea)
{
    start(writeFile("one.css", "a { color: blue }"));
    application->openOneDocument(writeFile("two.css", "b { color: red }"));
    QMdiArea* area = application->getMainWindow()->getDocumentArea();
    const QRect whole = area->viewport()->rect();
    const auto subs = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 2);

    // Each window takes its share, or the size its content needs when the share is smaller; the
    // area then scrolls along, and only along, the windows.
    choose("Tile Horizontal");
    QApplication::processEvents();
    EXPECT_EQ(subs[0]->geometry(), QRect(0, 0, area->viewport()->width(),
                                         std::max(whole.height() / 2, subs[0]->minimumSizeHint().height())));
    EXPECT_EQ(subs[1]->geometry().top(), subs[0]->geometry().bottom() + 1);
    EXPECT_EQ(subs[1]->geometry().width(), area->viewport()->width());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    test::snapshot(application->getMainWindow()->widget(), "tiled horizontally");

    choose("Tile Vertical");
    QApplication::processEvents();
    EXPECT_EQ(subs[0]->geometry(),
              QRect(0, 0, std::max(whole.width() / 2, subs[0]->minimumSizeHint().width()), area->viewport()->height()));
    EXPECT_EQ(subs[1]->geometry().left(), subs[0]->geometry().right() + 1);
    EXPECT_EQ(subs[1]->geometry().height(), area->viewport()->height());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    test::snapshot(application->getMainWindow()->widget(), "tiled vertically");

    choose("Cascade");
    EXPECT_LT(subs[0]->geometry().top(), subs[1]->geometry().top());
}

TEST_F(ShellTest, TheWindowsMenuListsEveryStyleSheetWindowAndBringsItToTheFront)
{
    start(writeFile("same.css", "a { color: blue }"));
    QDir(folder.path()).mkdir("other");
    application->openOneDocument(writeFile("other/same.css", "b { color: red }"));
    application->getMenuBar()->updateMenus();
    platform::Menu* windows = application->getMenuBar()->findMenu("Windows");
    ASSERT_EQ(windows->countItems(), 9);
    EXPECT_EQ(windows->itemAt(7), nullptr);
    EXPECT_EQ(windows->itemAt(8)->getTitle(), "same.css");
    EXPECT_EQ(windows->itemAt(9)->getTitle(), "same.css");
    windows->itemAt(8)->action()->trigger();
    EXPECT_EQ(frontStyleSheetWindow()->getStyleSheet(), application->getAllStyleSheets().front());

    choose("Close All");
    EXPECT_TRUE(windowTitles().empty());
    application->getMenuBar()->updateMenus();
    EXPECT_EQ(windows->countItems(), 6);
}

TEST_F(ShellTest, AWindowPlaceFromAFileIsFittedIntoTheArea)
{
    start(writeFile(
        "far.css", "/* Created using Vellicor from Tindermoor CSS1 { 5000 6000 300 400 } */\r\n\r\na { color: blue }"));
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    ASSERT_TRUE(window);
    const QRect area = application->getMainWindow()->getDocumentArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(window->widget()->parentWidget()->geometry()));
}

} // namespace

namespace {

TEST_F(ShellTest, TheTargetComboShowsTheDocumentsCodesAndGivesThemBack)
{
    start();
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    ASSERT_TRUE(window);
    using Codes = std::vector<std::string>;
    const std::vector<std::pair<Codes, std::string>> shown{
        {{"CSS1"}, "CSS1 & CSSP"},
        {{"CSS2"}, "CSS2"},
        {{"NS4.0"}, "Netscape Navigator 4"},
        {{"IE4.0"}, "Internet Explorer 4 & 5"},
        {{"NS4.0", "IE4.0"}, "Netscape Navigator 4 & Internet Explorer 4 & 5"},
        {{"IE4.0", "NS4.0"}, "CSS1 & CSSP"},
        {{"IE3.0"}, "CSS1 & CSSP"},
        {{}, "CSS1 & CSSP"},
    };
    for (const auto& [codes, entry] : shown) {
        window->setTargettedBrowser(codes);
        EXPECT_EQ(window->findWindowItem("Targetted Browsers").getValue(), entry);
    }
    pickTarget(*window, 4);
    EXPECT_EQ(window->getTargettedBrowser(), (Codes{"NS4.0", "IE4.0"}));
    pickTarget(*window, 1);
    EXPECT_EQ(window->getTargettedBrowser(), Codes{"CSS2"});
}

TEST_F(ShellTest, FileCloseAsksToSaveAChangedStyleSheet)
{
    const std::string path = writeFile("kept.css", "a { color: blue }");
    start(path);
    choose("Close"); // unchanged: no question
    EXPECT_TRUE(windowTitles().empty());

    application->openOneDocument(path);
    pickTarget(*frontStyleSheetWindow(), 1);
    EXPECT_TRUE(isEnabled("Save"));
    answerSave("Yes");
    choose("Close");
    EXPECT_TRUE(windowTitles().empty());
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("/* Created using Vellicor from Tindermoor CSS2"));
}

TEST_F(ShellTest, ResumingWakesTheFrontWindowFirstThenThePalettesInOrder)
{
    start();
    std::vector<std::string> resumed;
    platform::Window first("Test Palette"), second("Test Palette");
    first.addOperation("Resume", [&](const foundation::OperationInputs&) {
        resumed.push_back("first palette");
        return true;
    });
    second.addOperation("Resume", [&](const foundation::OperationInputs&) {
        resumed.push_back("second palette");
        return true;
    });
    frontStyleSheetWindow()->addOperation("Resume", [&](const foundation::OperationInputs&) {
        resumed.push_back("front window");
        return true;
    });
    first.open();
    second.open();
    application->resume();
    EXPECT_EQ(resumed, (std::vector<std::string>{"front window", "first palette", "second palette"}));
    first.close();
    second.close();
}

} // namespace
