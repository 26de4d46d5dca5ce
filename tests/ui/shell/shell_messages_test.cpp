/*
 * Types a selector that cannot stand in a style sheet and checks the whole wording of the alert
 * that refuses it. The alert is raised when the field is left, so the test first gives the field
 * real keyboard focus, queues the answer, types, and then moves the focus away.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

TEST_F(ShellTest, ASelectorEditThatWouldNotReadBackSaysWhyInFull)
{
    start(writeFile("site.css", "p { color: red }\r\n"));
    auto* window = dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
    ASSERT_TRUE(window);
    QWidget* main = application->getMainWindow()->widget();
    main->activateWindow();
    // Activation can take the window system a moment, and the field cannot have the focus before
    // it.
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    auto* field = qobject_cast<QPlainTextEdit*>(window->findWindowItem("Statement Name").widget());
    ASSERT_TRUE(field);
    window->setTarget(platform::Item(field));
    ASSERT_TRUE(test::spinUntil([&] { return field->hasFocus(); }, 2000));
    field->selectAll();

    std::vector<std::string> shown;
    // Queued before the keys, as the alert blocks once shown.
    platform::modal_answers::expect(test::snapshotThen("refused edit", [&shown](QWidget& alert) {
        platform::Window* window = platform::windowOf(&alert);
        ASSERT_TRUE(window);
        shown.push_back(window->findWindowItem("Verify Text").getValue());
        window->findWindowItem("Yes").click();
    }));
    // The "{" is opened and not closed, and a selector may not hold one.
    QTest::keyClicks(field, "a { b");
    // Moving to the list leaves the field, which is what has the text judged.
    window->setTarget(window->findWindowItem("The Selectors"));
    // The alert may come only after setTarget() has returned, so events are run until its text is
    // noted.
    ASSERT_TRUE(test::spinUntil([&] { return !shown.empty(); }, 2000));
    EXPECT_EQ(shown.front(),
              "Vellicor can't take this text for the statement: the style sheet would read back "
              "otherwise than it shows. Close every comment, string, bracket and brace the text opens, and "
              "leave \"{\", \"}\" and \";\" out of a selector. The statement keeps what it held "
              "before this edit.");
}

} // namespace
