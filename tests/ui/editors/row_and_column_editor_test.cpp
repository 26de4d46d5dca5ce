/*
 * Drives the row and column selector editor as a user would and checks the selector text it writes
 * into the document. A handler for each window is queued with expectWindow before the action that
 * opens that window, so handlers for counter dialogs are queued inside the editor's own handler.
 * The tests cover new selectors, counters that are refused or cancelled, and existing selectors
 * that must come through OK unchanged.
 */
#include <QKeyEvent>

#include "ui/editors/editor_driving.h"

namespace vellicor::test {
namespace {

// Answers the next counter dialog with the text typed into "nth?", then OK.
void answerCounter(std::string typed, std::string what = "")
{
    // The text is captured by value because the handler runs after this function has returned,
    // when a reference to the parameter would dangle.
    expectWindow(std::move(what), [typed](platform::Window& dialog) {
        type(dialog, "nth?", typed);
        press(dialog, "OK");
    });
}

TEST_F(EditorTest, RowsAndColumnsAreCountedAsTheCounterDialogsSay)
{
    const std::vector<NewCase> cases{
        {"Row and Column Selector",
         [](platform::Window& w) {
             // With no count chosen the editor stands at every row, written 1%, and a start can
             // still be given.
             EXPECT_TRUE(w.findWindowItem("Starting At").isActive());
             pick(w, "Selector List", "TD (Table Data Cell)");
         },
         "TD:row[1%]\r\n{}"},
        {"Row and Column Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "TD (Table Data Cell)");
             choose(w, "Element Chooser", "column");
             choose(w, "Every nth", "every odd");
             // A keyword such as "-odd" has no place for a start, so the field goes inactive.
             EXPECT_FALSE(w.findWindowItem("Starting At").isActive());
         },
         "TD:column-odd\r\n{}"},
        {"Row and Column Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "TR (Table Row)");
             // The choice below opens the counter dialog at once, so its answer has to be waiting
             // already.
             answerCounter("3", "the nth dialog");
             choose(w, "Every nth", "the nth...");
             EXPECT_EQ(w.findWindowItem("Every nth").getValue(), "the 3rd");
             EXPECT_FALSE(w.findWindowItem("Starting At").isActive());
         },
         "TR:row[3]\r\n{}"},
        {"Row and Column Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "TR (Table Row)");
             answerCounter("4", "every nth dialog");
             choose(w, "Every nth", "every nth...");
             EXPECT_EQ(w.findWindowItem("Every nth").getValue(), "every 4th");
             // The counter's 4 becomes "4%" and this start becomes "+2", giving row[4%+2].
             type(w, "Starting At", "2");
         },
         "TR:row[4%+2]\r\n{}"},
    };
    makeNewStatements(cases);
}

TEST_F(EditorTest, CountersAndTheStartTakeWholeNumbersOnly)
{
    load("");
    expectWindow("", [this](platform::Window& editor) {
        pick(editor, "Selector List", "TR (Table Row)");
        // A counter from 1 on: typed or pasted, letters, signs and 0 are shown as they came and
        // refused with a word at OK, the dialog stays; Cancel ends it.
        expectWindow("", [this](platform::Window& dialog) {
            type(dialog, "nth?", "a-1");
            EXPECT_EQ(dialog.findWindowItem("nth?").getValue(), "a-1");
            expectAlert();
            press(dialog, "OK");
            EXPECT_TRUE(dialog.isOpen());
            for (const char* pasted : {"0", "ab"}) {
                paste(dialog, "nth?", pasted);
                expectAlert();
                press(dialog, "OK");
                EXPECT_TRUE(dialog.isOpen()) << pasted;
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog.widget(), &escape);
        });
        choose(editor, "Every nth", "every nth...");
        // A cancelled counter puts the choice back to "every", which is why the selector below
        // still begins with 1%.
        EXPECT_EQ(editor.findWindowItem("Every nth").getValue(), "every");
        expectWindow("", [this](platform::Window& dialog) {
            paste(dialog, "nth?", "0");
            expectAlert();
            press(dialog, "OK");
            press(dialog, "Cancel");
        });
        choose(editor, "Every nth", "the nth...");

        // Both counters were cancelled, so only this 5 changes the result: 1%+5.
        refusedThenTaken(editor, "Starting At", "x1", "5", "\"Starting At\" must hold a whole number");
    });
    ASSERT_TRUE(document->newNamedStatement("Row and Column Selector"));
    EXPECT_EQ(document->getValue(), "TR:row[1%+5]\r\n{}");
    // The dialog's field is named as its window shows it, not by its item name "nth?".
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_NE(alerts[0].find("The field \"every nth\" must hold a whole number from 1 on"), std::string::npos)
        << alerts[0];
    EXPECT_NE(alerts[3].find("The field \"the nth\" must hold a whole number from 1 on"), std::string::npos)
        << alerts[3];
}

TEST_F(EditorTest, AnExistingRowSelectorShowsItsCountAndOkKeepsIt)
{
    // One selector for each form: a multiple, a single number, a keyword, and a multiple with a
    // start.
    for (const std::string selector : {"TR:row[2%]", "TD:column[3]", "TR:row-even", "TD:row[4%+2]"}) {
        load(selector + "\r\n{}");
        window->selection = {1};
        // Nothing is touched before OK, so any change in the text would come from the editor's own
        // reading and writing.
        expectWindow("", [](platform::Window& editor) { press(editor, "Create"); });
        ASSERT_TRUE(document->editStatement()) << selector;
        EXPECT_EQ(document->getValue(), selector + "\r\n{}");
    }
}

} // namespace
} // namespace vellicor::test
