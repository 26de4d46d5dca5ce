#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/entry_list_page.h"

// Edit > Undo on the property pages in the running application: each change the user makes on a
// page is one step that Undo takes back exactly, whatever page made the step before; Undo never
// offers a step that would change nothing.
namespace vellicor::test {
namespace {

class PageUndo : public EntryListPage {
protected:
    // The Undo item as the Edit menu shows it.
    std::string undoItem() { return ShellTest::isEnabled("Undo") ? ShellTest::item("Undo").getTitle() : "(disabled)"; }
};

TEST_F(PageUndo, EachPageChangeIsOneStepThatUndoTakesBackExactly)
{
    open("p {display: block; color: red}\r\n\r\nq {quotes: \"a\" \"b\"}");
    clickTab("Display");
    choose(combo("Display Property"), "inline");
    EXPECT_EQ(undoItem(), "Undo Change Display");

    struct Case {
        int line;
        QString tab;
        std::function<void()> change;
        std::string step;
    };
    const std::vector<Case> cases{
        // The keys typed into one field are one step: Undo goes back to before the "1".
        {1, "Margin", [] { type("Margin Top Property", "12"); }, "Change Margin Top"},
        {1, "Display", [] { choose(combo("Whitespace Property"), "pre"); }, "Change Whitespace"},
        {2, "Quotes",
         [] {
             typeInto("Opening Quote", "c");
             typeInto("Closing Quote", "d");
             press("Add");
         },
         "Add Quotes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        clickLine(c.line);
        clickTab(c.tab);
        const std::string before = declaration(c.line);
        c.change();
        const std::string after = declaration(c.line);
        ASSERT_NE(after, before);
        EXPECT_EQ(undoItem(), "Undo " + c.step);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(c.line), before);
        EXPECT_EQ(undoItem(), "Redo " + c.step);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(c.line), after);
    }

    // Choosing what a pop-up shows changes nothing, and leaves the step to undo as it was.
    clickLine(1);
    clickTab("Display");
    choose(combo("Display Property"), "inline");
    EXPECT_EQ(undoItem(), "Undo Add Quotes");
    EXPECT_EQ(saved(), "p\r\n{display: inline;\r\ncolor: red;\r\nmargin-top: 12px;\r\nwhite-space: pre}\r\n\r\n"
                       "q\r\n{quotes: \"a\" \"b\" \"c\" \"d\"}");

    // Once the rule is changed on the Value page, the step before is no longer the last change:
    // Undo takes back that change exactly, or is off.
    clickLine(2);
    clickTab("Value");
    const std::string before = declaration(2);
    auto& text = *qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    text.setFocus();
    text.selectAll();
    QTest::keyClicks(&text, "{quotes: none}");
    QTest::keyClick(&text, Qt::Key_Tab);
    ASSERT_EQ(declaration(2), "{quotes: none}");
    if (ShellTest::isEnabled("Undo")) {
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(2), before);
    }
}

// A step is offered while its rule holds what the step left it: keys pressed, another row selected
// and a save in between leave it, before and after its Undo, and so does typing taken back whole (a
// text the Value page refused when it was left). Before, that typing turned Undo off.
TEST_F(PageUndo, AStepIsOfferedWhileTheRuleHoldsWhatItLeft)
{
    open("h1 {color: red}\r\n\r\np {color: green}");
    const std::string original = declaration(1);
    clickTab("Display");
    choose(combo("Display Property"), "inline");
    const std::string changed = declaration(1);
    ASSERT_NE(changed, original);
    QWidget* list = item("The Selectors").widget();
    const auto inBetween = [&] {
        for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift})
            QTest::keyClick(list, key);
        clickLine(2);
        clickLine(1);
        (void)saved();
    };
    inBetween();
    EXPECT_EQ(undoItem(), "Undo Change Display");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), original);
    inBetween();
    EXPECT_EQ(undoItem(), "Redo Change Display");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), changed);

    // Typed into the Value page, "{color: blue}" on the way is no change of the rule; leaving the
    // field refuses the text, which makes no step: the step before it is still offered.
    clickTab("Value");
    auto& text = *qobject_cast<QPlainTextEdit*>(item("Statement Value").widget());
    text.setFocus();
    text.selectAll();
    QTest::keyClicks(&text, "{color: blue} h2 {");
    std::string alert;
    answerAlert(alert);
    clickLine(2);
    ASSERT_NE(alert.find("Vellicor can't take this text"), std::string::npos) << alert;
    ASSERT_EQ(declaration(1), changed);
    EXPECT_EQ(undoItem(), "Undo Change Display");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), original);
}

// A sign or a unit typed into a number goes to the sign and unit pop-ups of its editor, yet it is
// typed into the number like the digits: "-3" typed over a 2 is one step, and Undo puts back the
// rule and every part of the editor as they were, the sign too, so that nothing the user did not
// choose is written.
TEST_F(PageUndo, ASignTypedIntoANumberIsUndoneWithTheNumber)
{
    struct Case {
        std::string statement;
        QString tab;
        std::string editor;
        QString keys;
        std::string typed;
    };
    const std::vector<Case> cases{
        {".h {margin-top: 2px}", "Margin", "Margin Top Property", "-3", "margin-top: -3px"},
        {".h {margin-top: 2px}", "Margin", "Margin Top Property", "-3em", "margin-top: -3em"},
        {"@page {margin-top: 2cm}", "Printing", "Margin Top Property", "-3", "margin-top: -3cm"},
        {".h {display: marker; marker-offset: 2px}", "Display", "Marker Offset Property", "-3", "marker-offset: -3px"},
        {".h {position: absolute; top: 2px}", "Layout", "Top Property", "-3", "top: -3px"},
        {".h {position: absolute; z-index: 2}", "Layout", "Z-Index Property", "-1", "z-index: -1"},
        {".h {text-indent: 2em}", "Text Layout", "Text Indent Property", "-3", "text-indent: -3em"},
        {".h {letter-spacing: 2px}", "Text Layout", "Letter Spacing Property", "-3", "letter-spacing: -3px"},
        {".h {word-spacing: 2px}", "Text Layout", "Word Spacing Property", "-3", "word-spacing: -3px"},
        {".h {vertical-align: 20%}", "Text Layout", "Vertical Align Property", "-3", "vertical-align: -3%"},
        {".h {background-position: 2px 4px}", "Background", "Background Horizontal Position Property", "-3",
         "background-position: -3px 4px"},
        // The fields of an effect are written by Change.
        {".h {text-shadow: 2px 4px red}", "Text Shadow", "Text Shadow Left Property", "-3",
         "text-shadow: -3px 4px red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement + ": " + c.keys.toStdString());
        open(c.statement);
        const std::string original = saved();
        clickTab(c.tab);
        const bool effect = c.tab == "Text Shadow";
        if (effect)
            clickEntry("All Text Shdow Effects", 1);
        const std::string shownBefore = shown(c.editor);
        type(c.editor, c.keys);
        // The user leaves the field.
        QTest::keyClick(&number(c.editor), Qt::Key_Tab);
        ASSERT_FALSE(number(c.editor).hasFocus());
        if (effect)
            press("Change");
        const std::string changed = declaration(1);
        EXPECT_NE(changed.find(c.typed), std::string::npos) << changed;

        ShellTest::choose("Undo");
        if (effect)
            clickEntry("All Text Shdow Effects", 1);
        EXPECT_EQ(shown(c.editor), shownBefore);
        EXPECT_EQ(saved(), original);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), changed) << "Redo";
        closeApplication();
    }
}

// A field of rule "p.b" that the user types values over, and the rule's declarations after each
// value: a number, a colour, a text and the declarations' own field.
struct TypedField {
    std::string declarations;
    QString tab;
    std::string editor; // empty for a field of the window
    std::string field;
    std::vector<QString> values;
    std::vector<std::string> committed;
    std::string step; // what Edit > Undo calls a committed value
};

const std::vector<TypedField>& typedFields()
{
    static const std::vector<TypedField> fields{
        // The sign goes to its pop-up, yet is typed into the number like the digits.
        {"{margin: 0}",
         "Margin",
         "Margin Left Property",
         "Value",
         {"4", "-4", "-12"},
         {"{margin: 0;\r\nmargin-left: 4px}", "{margin: 0;\r\nmargin-left: -4px}",
          "{margin: 0;\r\nmargin-left: -12px}"},
         "Change Margin Left"},
        {"{background-color: #fff}",
         "Background",
         "Background Color Property",
         "# Color Value",
         {"000", "f80", "123456"},
         {"{background-color: #000}", "{background-color: #f80}", "{background-color: #123456}"},
         "Change Background Color"},
        {"{background-image: url(a.png)}",
         "Background",
         "Background Image Property",
         "URL Value",
         {"b.png", "c.png", "d.png"},
         {"{background-image: url(b.png)}", "{background-image: url(c.png)}", "{background-image: url(d.png)}"},
         "Change Background Image"},
        {"{margin: 0}",
         "Value",
         "",
         "Statement Value",
         {"{margin: 1px}", "{margin: 2px}", "{margin: 3px}"},
         {"{margin: 1px}", "{margin: 2px}", "{margin: 3px}"},
         "Typing"},
    };
    return fields;
}

class TypedValueUndo : public PageUndo {
protected:
    // Opens the rule (with another after it) on the field's page.
    void openAt(const TypedField& typed)
    {
        open("p.b " + typed.declarations + "\r\n\r\nem {color: blue}");
        clickTab(typed.tab);
    }
    static QWidget* widget(const TypedField& typed)
    {
        return (typed.editor.empty() ? item(typed.field) : item(typed.editor).findWindowItem(typed.field)).widget();
    }
    // Types the keys over the field's text with the keyboard in it, in the window in front.
    void typeOver(QWidget* field, const QString& keys) const
    {
        application->getMainWindow()->widget()->activateWindow();
        field->setFocus();
        ASSERT_TRUE(spinUntil([field] { return field->hasFocus(); }, 2000));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, keys);
    }
    static std::string file(const std::string& declarations)
    {
        return "p.b\r\n" + declarations + "\r\n\r\nem\r\n{color: blue}";
    }
};

// A value is committed when the user presses Return, leaves the field, saves the sheet or selects
// another rule and comes back: Undo takes back that value alone, back to the one committed before,
// and Redo brings it again; a value typed after the Redo is a step of its own too.
TEST_F(TypedValueUndo, UndoTakesBackOneCommittedValueAtATime)
{
    enum class Commit { Return, Leave, Save, Reselect };
    const std::vector<std::pair<Commit, const char*>> commits{{Commit::Return, "Return"},
                                                              {Commit::Leave, "leaving the field"},
                                                              {Commit::Save, "saving"},
                                                              {Commit::Reselect, "reselecting the rule"}};
    for (const TypedField& typed : typedFields()) {
        for (const auto& [commit, how] : commits) {
            // Return in the declarations' field begins a new line.
            if (typed.editor.empty() && commit == Commit::Return)
                continue;
            SCOPED_TRACE(typed.field + ", committed by " + how);
            openAt(typed);
            const auto typeAndCommit = [&](const QString& keys) {
                QWidget* field = widget(typed);
                typeOver(field, keys);
                switch (commit) {
                case Commit::Return:
                    QTest::keyClick(field, Qt::Key_Return);
                    break;
                case Commit::Leave:
                    QTest::keyClick(field, Qt::Key_Tab);
                    // The unit list beside a number is still the value being made: past it.
                    if (QWidget* unit = field->parentWidget()->findChild<QWidget*>("Unit"); unit && unit->hasFocus())
                        QTest::keyClick(unit, Qt::Key_Tab);
                    ASSERT_FALSE(field->hasFocus());
                    break;
                case Commit::Save:
                    (void)saved();
                    break;
                case Commit::Reselect:
                    clickLine(2);
                    clickLine(1);
                    break;
                }
            };
            for (std::size_t n = 0; n < 2; ++n) {
                typeAndCommit(typed.values[n]);
                ASSERT_EQ(declaration(1), typed.committed[n]);
            }
            ShellTest::choose("Undo");
            EXPECT_EQ(declaration(1), typed.committed[0]);
            ShellTest::choose("Undo");
            EXPECT_EQ(declaration(1), typed.committed[1]) << "Redo";
            typeAndCommit(typed.values[2]);
            ASSERT_EQ(declaration(1), typed.committed[2]);
            ShellTest::choose("Undo");
            EXPECT_EQ(declaration(1), typed.committed[1]);
            EXPECT_EQ(saved(), file(typed.committed[1]));
            closeApplication();
        }
    }
}

// Edit > Undo, chosen while the keyboard is still in the field, commits the typing there and takes
// it back, and Redo brings it again: what is typed next is undone alone.
TEST_F(TypedValueUndo, AValueTypedAfterARedoIsUndoneAlone)
{
    for (const TypedField& typed : typedFields()) {
        SCOPED_TRACE(typed.field);
        openAt(typed);
        typeOver(widget(typed), typed.values[0]);
        ASSERT_EQ(declaration(1), typed.declarations) << "nothing is written before the typing is committed";
        EXPECT_EQ(undoItem(), "Undo " + typed.step);
        ShellTest::choose("Undo");
        ASSERT_EQ(declaration(1), typed.declarations);
        ShellTest::choose("Undo");
        ASSERT_EQ(declaration(1), typed.committed[0]) << "Redo";
        typeOver(widget(typed), typed.values[1]);
        ASSERT_EQ(declaration(1), typed.committed[0]);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), typed.committed[0]);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), typed.committed[1]) << "Redo";
        EXPECT_EQ(saved(), file(typed.committed[1]));
        closeApplication();
    }
}

// An edit of a field from the Edit menu: a value pasted whole into a number is the change of the
// rule it made at once; a clear is typing, committed as the page is left. Either is undone there,
// as the rule stood, once the page is left too.
TEST_F(PageUndo, AnEditOfAFieldIsUndoneInTheRuleOnceThePageIsLeft)
{
    struct Case {
        const char* edit;
        const char* clipboard;
        std::string changed;
        std::string step;
        bool atOnce;
    };
    const std::string rule = "{margin-top: 1px; /* top */\r\nmargin-left: 2em}";
    const std::vector<Case> cases{
        {"Paste", "3em", "{margin-top: 3em; /* top */\r\nmargin-left: 2em}", "Paste Value", true},
        // The declaration goes, and comes back in its place with its comment.
        {"Clear", "", "{/* top */\r\nmargin-left: 2em}", "Change Margin Top", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        open("p {margin-top: 1px; /* top */ margin-left: 2em}");
        ASSERT_EQ(declaration(1), rule);
        clickTab("Margin");
        selectNumber("Margin Top Property");
        QGuiApplication::clipboard()->setText(c.clipboard);
        ShellTest::choose(c.edit);
        EXPECT_EQ(declaration(1), c.atOnce ? c.changed : rule);

        clickTab("Display");
        EXPECT_EQ(declaration(1), c.changed);
        EXPECT_EQ(undoItem(), "Undo " + c.step);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), rule);
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), c.changed);
        clickTab("Margin");
        ShellTest::choose("Undo");
        EXPECT_EQ(shown("Margin Top Property"), " |1|px");
        EXPECT_EQ(declaration(1), rule);
    }
}

// A selector typed over and committed is one step of its own, whatever step came before it (a
// page's change, a new statement): Undo takes back the rename alone and Redo puts it back, with the
// list's line and the Selector field showing the rule's selector each time. Before, Undo offered
// the step before the rename, which took out the bold and left the new name, or took out the new
// rule whole.
TEST_F(PageUndo, ACommittedSelectorIsAStepOfItsOwn)
{
    struct Case {
        const char* before;
        std::function<void()> step;
        std::string name;
        std::string stepName;
    };
    const std::vector<Case> cases{
        {"Bold on the Text Style page", [] { choose(combo("Weight Property"), "bold"); }, "h1", "Change Font Weight"},
        {"New Statement",
         [this] {
             platform::modal_answers::expect([](QWidget& shown) {
                 platform::Window& chooser = *platform::windowOf(&shown);
                 chooser.findWindowItem("Selector Type").setValue("HTML Element Selector");
                 platform::runItemBehaviour(chooser.findWindowItem("Selector Type"), "click");
                 chooser.findWindowItem("Create").click();
             });
             platform::modal_answers::expect([](QWidget& shown) {
                 platform::Window& editor = *platform::windowOf(&shown);
                 QWidget* field = editor.findWindowItem("Current Selector").widget();
                 field->setFocus();
                 QTest::keyClicks(field, "em");
                 editor.findWindowItem("Create").click();
             });
             ShellTest::choose("New Statement…");
         },
         "em", "New Statement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        open("h1 {font-size: 36px}\r\n\r\np {color: red}");
        clickLine(1);
        clickTab("Text Style");
        c.step();
        ASSERT_EQ(undoItem(), "Undo " + c.stepName);
        const int line = window().getSelectedStatement();
        const std::string rule = declaration(line);
        const auto shows = [&](const std::string& name) {
            EXPECT_EQ(sheet().getStatementName(line), name);
            EXPECT_EQ(item("The Selectors").getItemList().at(static_cast<std::size_t>(line - 1)), name);
            EXPECT_EQ(item("Statement Name").getValue(), name);
            EXPECT_EQ(declaration(line), rule);
        };
        ASSERT_EQ(item("Statement Name").getValue(), c.name);

        QWidget* field = item("Statement Name").widget();
        const auto typeOver = [&](const QString& selector) {
            QApplication::setActiveWindow(application->getMainWindow()->widget());
            field->setFocus();
            ASSERT_TRUE(spinUntil([&] { return field->hasFocus(); }, 2000));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, selector);
            QTest::keyClick(field, Qt::Key_Tab);
        };
        // A selector refused is no step: the one before it is offered still.
        std::string alert;
        answerAlert(alert);
        typeOver("h2 {");
        showPostedAlerts();
        EXPECT_NE(alert.find("Vellicor can't take"), std::string::npos) << alert;
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(undoItem(), "Undo " + c.stepName);

        typeOver("h2");
        shows("h2");
        EXPECT_EQ(undoItem(), "Undo Change Selector");
        ShellTest::choose("Undo");
        shows(c.name);
        EXPECT_EQ(undoItem(), "Redo Change Selector");
        ShellTest::choose("Undo");
        shows("h2");
        const std::string file = saved();
        EXPECT_NE(file.find("h2\r\n" + rule), std::string::npos) << file;
        closeApplication();
    }
}

} // namespace
} // namespace vellicor::test
