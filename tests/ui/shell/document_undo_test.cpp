#include <QTest>
#include <functional>
#include <stdexcept>

#include "document/css_style_sheet.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

// Edit > Undo with several style sheets open: each document keeps its own last step, and the
// menu offers the step of the window in front only.
namespace vellicor::test {
namespace {

using shell::CssStyleSheetWindow;

CssStyleSheetWindow& frontWindow()
{
    CssStyleSheetWindow* window = frontStyleSheetWindow();
    if (!window)
        throw std::runtime_error("no style-sheet window in front");
    return *window;
}

void expectWindow(std::function<void(platform::Window&)> step)
{
    platform::modal_answers::expect([step](QWidget& shown) {
        platform::Window* window = platform::windowOf(&shown);
        ASSERT_TRUE(window);
        step(*window);
    });
}

class DocumentUndo : public ShellTest {
protected:
    // The Undo item as the Edit menu shows it.
    std::string undoItem() { return isEnabled("Undo") ? item("Undo").getTitle() : "(disabled)"; }
};

TEST_F(DocumentUndo, UndoOnlyReachesTheDocumentOfTheFrontWindow)
{
    start();
    CssStyleSheetWindow& untitled = frontWindow();
    expectWindow([](platform::Window& chooser) {
        chooser.findWindowItem("Selector Type").setValue("HTML Element Selector");
        platform::runItemBehaviour(chooser.findWindowItem("Selector Type"), "click");
        chooser.findWindowItem("Create").click();
    });
    expectWindow([](platform::Window& editor) {
        QWidget* field = editor.findWindowItem("Current Selector").widget();
        field->setFocus();
        QTest::keyClicks(field, "H2");
        editor.findWindowItem("Create").click();
    });
    choose("New Statement…");
    const std::string added = untitled.getStyleSheet()->getValue();
    ASSERT_EQ(added, "H2\r\n{}");
    EXPECT_EQ(undoItem(), "Undo New Statement");

    // Another sheet in front offers nothing of the hidden one's.
    const std::string text = "p {color: red}\r\n\r\nem {color: blue}";
    answerOpenDialog(writeFile("other.css", text));
    choose("Open");
    CssStyleSheetWindow& other = frontWindow();
    ASSERT_NE(&other, &untitled);
    const std::string opened = other.getStyleSheet()->getValue();
    EXPECT_EQ(undoItem(), "(disabled)");
    EXPECT_EQ(item("Undo").getTitle(), "Undo");
    QTest::keyClick(other.findWindowItem("The Selectors").widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(untitled.getStyleSheet()->getValue(), added) << "the Undo key reaches no hidden document";

    // Its own step is offered, undone and redone there alone.
    other.findWindowItem("The Selectors").setSelectList({1});
    choose("Remove Statement");
    const std::string removed = other.getStyleSheet()->getValue();
    ASSERT_NE(removed, opened);
    EXPECT_EQ(undoItem(), "Undo Remove Statement");
    choose("Undo");
    EXPECT_EQ(other.getStyleSheet()->getValue(), opened);
    EXPECT_EQ(untitled.getStyleSheet()->getValue(), added);
    EXPECT_EQ(undoItem(), "Redo Remove Statement");

    // Back in front, the first sheet still has its own step, and the other keeps its state.
    untitled.bringToFront();
    ASSERT_EQ(&frontWindow(), &untitled);
    EXPECT_EQ(undoItem(), "Undo New Statement");
    choose("Undo");
    EXPECT_EQ(untitled.getStyleSheet()->getValue(), "");
    EXPECT_EQ(other.getStyleSheet()->getValue(), opened);
    other.bringToFront();
    EXPECT_EQ(undoItem(), "Redo Remove Statement");
}

} // namespace
} // namespace vellicor::test
