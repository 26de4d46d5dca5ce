#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <set>

#include "foundation/commander.h"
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

// The statement list of the front window, with the keyboard focus in the active main window, as the
// user has it after a click in the list.
QListView& focusedList(CssApplication& application)
{
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    EXPECT_TRUE(window);
    auto* list = qobject_cast<QListView*>(window->findWindowItem("The Selectors").widget());
    QWidget* main = application.getMainWindow()->widget();
    main->activateWindow();
    EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    window->setTarget(platform::Item(list));
    EXPECT_TRUE(test::spinUntil([&] { return list->hasFocus(); }, 2000));
    return *list;
}

TEST_F(ShellTest, CtrlWClosesTheActiveStyleSheetWindowAskingToSaveAChangedOne)
{
    start(writeFile("site.css", "a { color: blue }\r\nb { color: red }\r\n"));
    application->openOneDocument(writeFile("other.css", "i { color: green }\r\n"));
    ASSERT_EQ(windowTitles(), (std::vector<std::string>{"site.css", "other.css"}));

    QTest::keyClick(&focusedList(*application), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});

    choose("Remove Statement");
    std::string asked;
    platform::modal_answers::expect(test::snapshotThen("save question", [&asked](QWidget& shown) {
        platform::Window* question = platform::windowOf(&shown);
        ASSERT_TRUE(question);
        EXPECT_EQ(question->getTitle(), "Save?");
        asked = question->findWindowItem("Verify Text").getValue();
        EXPECT_EQ(question->findWindowItem("Graphic Item").getGraphic(), "Question");
        // The buttons take the places the platform gives their roles.
        for (const auto& [name, role] :
             {std::pair{"Yes", QDialogButtonBox::YesRole}, std::pair{"No", QDialogButtonBox::NoRole},
              std::pair{"Cancel", QDialogButtonBox::RejectRole}}) {
            auto* button = qobject_cast<QAbstractButton*>(question->findWindowItem(name).widget());
            auto* box = button ? qobject_cast<QDialogButtonBox*>(button->parentWidget()) : nullptr;
            ASSERT_TRUE(box) << name;
            EXPECT_EQ(box->buttonRole(button), role) << name;
        }
        question->findWindowItem("Cancel").click();
    }));
    QTest::keyClick(&focusedList(*application), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(asked, "Save changes to the style sheet before closing it?");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});

    answerSave("No");
    QTest::keyClick(&focusedList(*application), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(windowTitles().empty());
}

TEST_F(ShellTest, RedoAnswersCtrlYAndCtrlShiftZOnlyWhileItIsOffered)
{
    start(writeFile("site.css", "a { color: blue }\r\nb { color: red }\r\nc { color: green }\r\n"));
    platform::Item list = frontStyleSheetWindow()->findWindowItem("The Selectors");
    auto lines = [&] { return list.getItemList(); };

    QTest::keyClick(&focusedList(*application), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lines().size(), 3U) << "Ctrl+Y redoes nothing while Undo is offered";

    choose("Remove Statement");
    ASSERT_EQ(lines(), (std::vector<std::string>{"b", "c"}));
    for (const QKeyCombination redo :
         {Qt::ControlModifier | Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z}) {
        QTest::keyClick(&focusedList(*application), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(lines().size(), 3U);
        ASSERT_TRUE(foundation::getCommander().isRedo());
        QTest::keyClick(&focusedList(*application), redo.key(), redo.keyboardModifiers());
        EXPECT_EQ(lines(), (std::vector<std::string>{"b", "c"})) << QKeySequence(redo).toString().toStdString();
    }
    // Undo is offered again: neither key takes the removal back.
    QTest::keyClick(&focusedList(*application), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&focusedList(*application), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lines(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ShellTest, EveryWindowsMenuItemHasAnAccessCharacterOfItsOwn)
{
    start(writeFile("same.css", "a { color: blue }"));
    QDir(folder.path()).mkdir("other");
    application->openOneDocument(writeFile("other/same.css", "b { color: red }"));
    application->openOneDocument(writeFile("third.css", "i { color: green }"));
    application->getMenuBar()->updateMenus();
    platform::Menu* windows = application->getMenuBar()->findMenu("Windows");
    std::vector<std::string> shown;
    std::set<QString> characters;
    for (QAction* action : windows->widget()->actions()) {
        if (action->isSeparator())
            continue;
        shown.push_back(action->text().toStdString());
        const QKeySequence access = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(access.isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(characters.insert(access.toString()).second) << action->text().toStdString();
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"&Style Sheet Text", "Tidy &Windows", "Tile &Horizontal", "&Tile Vertical",
                                        "C&lose All", "&1 same.css", "&2 same.css", "&3 third.css"}));
    // The entries keep the windows' titles.
    EXPECT_EQ(windows->itemAt(windows->countItems())->getTitle(), "third.css");
    windows->widget()->popup(QPoint(10, 10));
    test::snapshot(windows->widget(), "windows menu");
    windows->widget()->hide();
}

// The test stands for another program: Qt's offscreen platform keeps the desktop's clipboard in the
// process, where whatever the test puts there is not the program's.
void anotherProgramsCopy(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void anotherProgramsPicture()
{
    auto* picture = new QMimeData;
    picture->setData("image/png", QByteArray("\x89PNG\r\n", 6));
    QGuiApplication::clipboard()->setMimeData(picture);
}

// What Ctrl+V pastes into the statement list is what was cut or copied last, by the program or by
// another one, as on every desktop: the statements that Ctrl+X or Ctrl+C took, until another
// program puts something on the desktop's clipboard; the text then, read as statements; the
// program's own statements again after its next Cut or Copy. A picture is nothing the list takes.
TEST_F(ShellTest, CtrlVPastesWhatWasCutOrCopiedLastHereOrInAnotherProgram)
{
    struct Case {
        const char* steps;
        std::function<void(const std::function<void(int, Qt::Key)>&)> take;
        bool pasteOffered;
        std::vector<std::string> pasted; // after Ctrl+V on the first line
    };
    const Case cases[] = {
        {"Cut", [](const auto& press) { press(2, Qt::Key_X); }, true, {"a", "b", "c"}},
        {"Cut, another program's text",
         [](const auto& press) {
             press(2, Qt::Key_X);
             anotherProgramsCopy("em {color: blue}\n\nstrong {color: green}");
         },
         true,
         {"a", "em", "strong", "c"}},
        {"another program's text, Copy",
         [](const auto& press) {
             anotherProgramsCopy("em {color: blue}");
             press(3, Qt::Key_C);
         },
         true,
         {"a", "c", "b", "c"}},
        {"Cut, another program's text, Copy",
         [](const auto& press) {
             press(1, Qt::Key_X);
             anotherProgramsCopy("em {color: blue}");
             press(2, Qt::Key_C);
         },
         true,
         {"b", "c", "c"}},
        {"Cut, another program's picture",
         [](const auto& press) {
             press(2, Qt::Key_X);
             anotherProgramsPicture();
         },
         false,
         {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        QGuiApplication::clipboard()->clear();
        start(writeFile("site.css", "a { color: blue }\r\nb { color: red }\r\nc { color: green }\r\n"));
        platform::Item list = frontStyleSheetWindow()->findWindowItem("The Selectors");
        const auto press = [&](int line, Qt::Key key) {
            list.setSelectList({line});
            QTest::keyClick(&focusedList(*application), key, Qt::ControlModifier);
        };
        c.take(press);
        list.setSelectList({1});
        (void)focusedList(*application);
        EXPECT_EQ(isEnabled("Paste"), c.pasteOffered);
        press(1, Qt::Key_V);
        EXPECT_EQ(list.getItemList(), c.pasted);
    }
}

// The desktop's clipboard changes only with a Cut or a Copy: a paste, an undo, a duplicate, a removal
// or a save leave another program's text there, to be pasted again.
TEST_F(ShellTest, OnlyCutAndCopyPutAnythingOnTheDesktopsClipboard)
{
    start(writeFile("site.css", "a { color: blue }\r\nb { color: red }\r\n"));
    platform::Item list = frontStyleSheetWindow()->findWindowItem("The Selectors");
    anotherProgramsCopy("em {color: blue}");
    int changes = 0;
    QObject counting;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &counting, [&changes] { ++changes; });
    const auto press = [&](int line, Qt::Key key) {
        list.setSelectList({line});
        QTest::keyClick(&focusedList(*application), key, Qt::ControlModifier);
    };

    press(1, Qt::Key_V);
    press(1, Qt::Key_Z);
    choose("Duplicate");
    choose("Remove Statement");
    press(1, Qt::Key_S);
    press(2, Qt::Key_V);
    EXPECT_EQ(list.getItemList(), (std::vector<std::string>{"a", "b", "em"}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "em {color: blue}");

    press(1, Qt::Key_C);
    EXPECT_EQ(changes, 1);
    press(1, Qt::Key_X);
    EXPECT_EQ(changes, 2);
}

// The statement commands that may take long on a large sheet show the busy cursor while they work,
// however they are chosen: by their keys, from the Edit menu by the keyboard, or by the menu item
// itself, as an assistive technology chooses it, with no key or click to go by. Before, a command
// chosen so worked with the ordinary cursor.
TEST_F(ShellTest, TheStatementCommandsShowTheBusyCursorWhileTheyWork)
{
    std::string rules;
    for (int i = 0; i < 200; ++i)
        rules += "a" + std::to_string(i) + " {color: red}\r\n";
    struct Route {
        const char* name;
        std::function<void(QListView& list, const char* item, const QString& title, QKeyCombination key)> choose;
    };
    const Route routes[] = {
        {"keys", [](QListView& list, const char*, const QString&,
                    QKeyCombination key) { QTest::keyClick(&list, key.key(), key.keyboardModifiers()); }},
        {"Edit menu by keys", [](QListView& list, const char*, const QString& title,
                                 QKeyCombination) { test::chooseByKeys(list, 'e', title); }},
        {"the item itself",
         [this](QListView&, const char* item, const QString&, QKeyCombination) {
             application->getMenuBar()->updateMenus();
             this->item(item).action()->trigger();
         }},
    };
    struct Command {
        const char* item;
        QString title;
        QKeyCombination key;
    };
    const Command commands[] = {
        {"Duplicate", "Duplicate", Qt::CTRL | Qt::Key_D},     {"Cut", "Cut", Qt::CTRL | Qt::Key_X},
        {"Undo", "Undo Cut Statement", Qt::CTRL | Qt::Key_Z}, {"Paste", "Paste", Qt::CTRL | Qt::Key_V},
        {"Clear", "Clear", QKeyCombination(Qt::Key_Delete)},
    };
    for (const Route& route : routes) {
        start(writeFile("many.css", rules));
        QListView& list = focusedList(*application);
        std::vector<std::string> seen;
        // The list is filled again as each command's work ends.
        QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [&seen] {
            const QCursor* cursor = QApplication::overrideCursor();
            seen.push_back(cursor && cursor->shape() == Qt::WaitCursor ? "busy" : "ordinary");
        });
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(route.name) + ": " + command.item);
            list.selectAll();
            const int rows = list.model()->rowCount();
            seen.clear();
            route.choose(focusedList(*application), command.item, command.title, command.key);
            EXPECT_NE(list.model()->rowCount(), rows);
            EXPECT_EQ(seen, std::vector<std::string>{"busy"});
        }
    }
}

// A menu opened by its Alt key and closed with Escape leaves its title lit, the keyboard in the menu
// bar, as desktop menu bars do; a second Escape gives the keyboard back to where it was: the next
// key lands in the field the user was typing in, or moves in the statement list.
TEST_F(ShellTest, EscapeFromAMenuOpenedByItsKeyGivesTheKeyboardBack)
{
    start(writeFile("site.css", "a {color: blue}\r\n\r\nb {margin-top: 2px}"));
    CssStyleSheetWindow& window = *frontStyleSheetWindow();
    window.findWindowItem("Statement Values").tabToNamedPage("Margin Properties");
    window.perform("On Notify");
    platform::Item list = window.findWindowItem("The Selectors");
    platform::Item name = window.findWindowItem("Statement Name");
    platform::Item top = window.findWindowItem("Margin Top Property").findWindowItem("Value");
    struct Case {
        const char* field;
        platform::Item item;
        Qt::Key key;
        std::function<std::string()> shown;
    };
    const Case cases[] = {
        {"statement list", list, Qt::Key_Down, [&] { return std::to_string(list.getSelectList().at(0)); }},
        {"Selector field", name, Qt::Key_X, [&] { return name.getValue(); }},
        {"page field", top, Qt::Key_5, [&] { return top.getValue(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QWidget* field = c.item.widget();
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        field->setFocus();
        ASSERT_TRUE(test::spinUntil([&] { return field->hasFocus(); }, 2000));
        const std::string before = c.shown();
        QMenu* menu = test::openMenuByKey(*field, 'e');
        ASSERT_TRUE(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(QApplication::activePopupWidget());
        auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->activeAction(), menu->menuAction());
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_NE(c.shown(), before);
        QTest::keyClick(field, Qt::Key_Escape);
    }
}

} // namespace
