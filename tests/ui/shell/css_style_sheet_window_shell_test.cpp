#include <QTest>
#include <functional>
#include <stdexcept>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

// The style-sheet window as the user meets it in the running application.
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

// Answers the next modal window with the steps.
void expectWindow(std::function<void(platform::Window&)> step)
{
    platform::modal_answers::expect([step](QWidget& shown) {
        platform::Window* window = platform::windowOf(&shown);
        ASSERT_TRUE(window);
        step(*window);
    });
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

} // namespace
} // namespace vellicor::test
