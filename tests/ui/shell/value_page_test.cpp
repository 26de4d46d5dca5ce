#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "platform/modal_answers.h"
#include "ui/views/property_pages_fixture.h"

// The Value page in the running application: the declaration text of the selected statement, typed
// or pasted as the user does, then the file saved.
namespace vellicor::test {
namespace {

class ValuePage : public PropertyPages {
protected:
    static QPlainTextEdit& field() { return *qobject_cast<QPlainTextEdit*>(item("Statement Value").widget()); }
    // Puts the caret where `before` (a text of the field) begins, or at the end, and types there.
    static void typeAt(const QString& keys, const QString& before = {})
    {
        QPlainTextEdit& edit = field();
        edit.setFocus();
        QTextCursor caret = edit.textCursor();
        caret.setPosition(before.isEmpty() ? static_cast<int>(edit.toPlainText().size())
                                           : static_cast<int>(edit.toPlainText().lastIndexOf(before)));
        edit.setTextCursor(caret);
        QTest::keyClicks(&edit, keys);
    }
    static void typeOver(const QString& keys)
    {
        field().setFocus();
        QTest::keyClick(&field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field(), keys);
    }
    static void pasteOverAll(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field().setFocus();
        QTest::keyClick(&field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field(), Qt::Key_V, Qt::ControlModifier);
    }
};

// A rule holds one declaration block. A text that a file would read as more than this rule (a
// "}" that ends the block early, another rule after it, another rule's selector) is refused when
// the field is left, and the rule is as it was before the first key, though each key was taken as
// it came; the text stays in the field to be mended.
TEST_F(ValuePage, TextThatWouldEndTheRuleIsRefusedAndTheRuleKeepsItsDeclarations)
{
    struct Case {
        const char* how;
        std::function<void()> edit;
        QString shown;
    };
    const Case cases[] = {
        {"another rule typed after the block", [] { typeAt(" h2 {color: blue}"); },
         "{color: red;\nwidth: 50%} h2 {color: blue}"},
        // The rule took "{color: red; font-weight: bold}" on the way.
        {"the text typed over, then another rule", [] { typeOver("{color: red; font-weight: bold} h2 {color: blue"); },
         "{color: red; font-weight: bold} h2 {color: blue"},
        {"a brace typed before the closing one", [] { typeAt("; float: left} body {color: blue", "}"); },
         "{color: red;\nwidth: 50%; float: left} body {color: blue}"},
        {"another rule pasted over the text", [] { pasteOverAll("h2 {color: blue}"); }, "h2 {color: blue}"},
        {"two blocks pasted over the text", [] { pasteOverAll("{color: red} h2 {color: blue}"); },
         "{color: red} h2 {color: blue}"},
        {"declarations beside a nested rule, without the braces around them",
         [] { pasteOverAll("color: blue; a {float: left}"); }, "color: blue; a {float: left}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open("h1 {color: red; width: 50%}\r\n\r\np {color: green}");
        const std::string original = saved();
        clickTab("Value");
        c.edit();
        std::string alert;
        answerAlert(alert);
        clickLine(2);
        EXPECT_EQ(alert, "Vellicor can't take this text as the rule's declarations: a \"}\" in it would end the rule "
                         "early, or it holds another rule. Keep the declarations between one pair of braces, and "
                         "change the selector in the Selector field. The rule keeps the declarations it had before "
                         "this edit.");
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        EXPECT_EQ(window().getSelectedStatement(), 1) << "the text stays with its rule";
        EXPECT_EQ(field().toPlainText(), c.shown);
        EXPECT_EQ(saved(), original);
        closeApplication();
    }

    // A rule nested inside the block is the block's: it is taken whole.
    open("h1 {color: red; width: 50%}\r\n\r\np {color: green}");
    clickTab("Value");
    pasteOverAll("{color: blue; a {float: left}}");
    clickLine(2);
    EXPECT_EQ(saved(), "h1\r\n{color: blue; a {float: left}}\r\n\r\np\r\n{color: green}");
}

// A statement that is its text (a comment, an @rule) takes the text typed over it key by key too,
// and one refused when the field is left leaves the statement as it was before the first key.
TEST_F(ValuePage, ATextRefusedWhenTheFieldIsLeftLeavesAStatementAsItWas)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/* note */", "/* other */ h2 {"},
        {"@import url(base.css);", "@import url(print.css); h2 {"},
        {"@font-face {font-family: Dingbats; src: url(ding.ttf)}", "@font-face {font-family: Other} h2 {"},
        // A block, comment or string left open where the text ends would take in the rules after it.
        {"@import url(base.css);", "@import \"a.css\" {"},
        {"@import url(base.css);", "url(a.css) {"},
        {"@font-face {font-family: Dingbats; src: url(ding.ttf)}", "{ font-family: \"X\"; /* open"},
        {"@font-face {font-family: Dingbats; src: url(ding.ttf)}", "{ font-family: \"X\" {"},
        // A "(" left open takes in the "}" after it, as a brace does.
        {"h1 {color: red}", "{width: calc(50% - 1em}"},
        {"@page {margin: 1in}", "{margin: 1in; size: (}"},
        // What the statement would close where the text ends, on every kind: an escaped quote or
        // brace closes nothing.
        {"h1 {color: red}", "{content: \"x\\\"}"},
        {"h1 {color: red}", "{color: red\\}"},
        {"h1 {color: red}", "{background: url(a.png}"},
        {"@page {margin: 1in}", "{margin: 1in\\}"},
        {"/* note */", "/* open"},
        {"@import url(base.css);", "@import \"a.css"},
    };
    for (const auto& [statement, keys] : cases) {
        SCOPED_TRACE(std::string(statement) + " typed over with " + keys);
        open(std::string(statement) + "\r\n\r\nh1 {color: red}\r\n\r\np {color: green}");
        const std::string original = saved();
        clickTab("Value");
        typeOver(keys);
        std::string alert;
        answerAlert(alert);
        clickLine(2);
        EXPECT_EQ(
            alert,
            "Vellicor can't take this text for the statement: the style sheet would read back otherwise "
            "than it shows. Close every comment, string, bracket and brace the text opens, and leave \"{\", \"}\" "
            "and \";\" out of a selector. The statement keeps what it held before this edit.");
        EXPECT_EQ(field().toPlainText(), keys);
        EXPECT_EQ(saved(), original);
        closeApplication();
    }
}

// The editors of a comment and of an @import, opened by Edit Statement, take a comment or address
// typed as CSS only when it closes what it opens; the statement stays as it was.
TEST_F(ValuePage, TheEditorsRefuseATextThatLeavesOpenWhatItOpens)
{
    struct Case {
        const char* statement;
        const char* field;
        const char* typed;
        const char* named; // the field as the message names it
    };
    const Case cases[] = {
        {"/* note */", "Comment", "/* open", "Comment"},
        {"@import url(base.css);", "@rule Instruction", "\"a.css", "URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open(std::string(c.statement) + "\r\n\r\nh1 {color: red}");
        const std::string original = saved();
        clickLine(1);
        std::string alert;
        bool stayedOpen = false;
        platform::modal_answers::expect([&](QWidget& shown) {
            platform::Window* editor = platform::windowOf(&shown);
            editor->findWindowItem(c.field).setValue(c.typed);
            answerAlert(alert);
            editor->findWindowItem("OK").click();
            stayedOpen = editor->isOpen();
            editor->findWindowItem("Cancel").click();
        });
        ShellTest::choose("Edit Statement…");
        EXPECT_EQ(alert, "The field \"" + std::string(c.named) +
                             "\" must close every comment, string, bracket and brace it opens.");
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        EXPECT_EQ(saved(), original);
        closeApplication();
    }
}

// The click that leaves the field with a refused text stays with its statement, for the text to be
// mended; once the alert is answered, the next click on a row or arrow key in the list moves on as
// always, letting the refused text go, and the statement is as it was.
TEST_F(ValuePage, AfterARefusalTheListTakesTheNextClickOrArrowKey)
{
    struct Case {
        const char* statement;
        const char* keys;
        const char* next;
    };
    const Case cases[] = {
        {"h1 {color: red}", "{color: red} h2 {", "click"},
        {"h1 {color: red}", "{color: red} h2 {", "Down key"},
        {"@charset \"utf-8\";", "{content: \"x\"; font-family: serif}", "click"},
        {"@charset \"utf-8\";", "{content: \"x\"; font-family: serif}", "Down key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.statement) + ", then a " + c.next);
        open(std::string(c.statement) + "\r\n\r\np {color: green}\r\n\r\nem {float: left}");
        const std::string original = saved();
        clickTab("Value");
        typeOver(c.keys);
        std::string alert;
        answerAlert(alert);
        clickLine(2);
        EXPECT_NE(alert.find("Vellicor can't take this text"), std::string::npos) << alert;
        EXPECT_EQ(window().getSelectedStatement(), 1);
        EXPECT_EQ(field().toPlainText(), c.keys);
        // The user reads the alert and moves on.
        QApplication::processEvents();

        auto* list = qobject_cast<QAbstractItemView*>(item("The Selectors").widget());
        if (c.next == std::string("click")) {
            clickLine(2);
        } else {
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Down);
        }
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "nothing more is said";
        EXPECT_EQ(window().getSelectedStatement(), 2);
        EXPECT_EQ(field().toPlainText().toStdString(), declaration(2));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(window().getSelectedStatement(), 3);
        EXPECT_FALSE(sheet().isDirty()) << "the sheet is as it was before the first key";
        EXPECT_EQ(saved(), original);
        closeApplication();
    }
}

// What the user types into the field, from the first key to leaving the field, is one step that
// Edit > Undo takes back whole, and a paste over the whole text is one too; the next typing in the
// field is a step of its own.
TEST_F(ValuePage, TypingUntilTheFieldIsLeftIsOneStepOfUndo)
{
    const std::string statements = "h1 {color: red; width: 50%}\r\n\r\n/* note */";
    struct Case {
        const char* how;
        int line;
        std::function<void()> edit;
        std::string step;
        std::string changed; // the statement's text after the edit
    };
    const Case cases[] = {
        {"keys typed over the declarations", 1, [] { typeOver("{color: blue; float: left}"); }, "Typing",
         "h1\r\n{color: blue;\r\nfloat: left}"},
        {"keys typed into them", 1, [] { typeAt("; float: left", "}"); }, "Typing",
         "h1\r\n{color: red;\r\nwidth: 50%;\r\nfloat: left}"},
        {"a paste with the keys", 1, [] { pasteOverAll("{color: blue}"); }, "Typing", "h1\r\n{color: blue}"},
        {"a paste from the Edit menu", 1,
         [this] {
             QApplication::clipboard()->setText("{color: blue}");
             QWidget* main = application->getMainWindow()->widget();
             main->activateWindow();
             ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
             field().setFocus();
             ASSERT_TRUE(spinUntil([] { return field().hasFocus(); }, 2000));
             field().selectAll();
             ShellTest::choose("Paste");
         },
         "Typing", "h1\r\n{color: blue}"},
        {"keys typed over a comment", 2, [] { typeOver("/* other */"); }, "Typing", "/* other */"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open(statements);
        const std::string original = saved();
        clickLine(c.line);
        clickTab("Value");
        c.edit();
        clickLine(3 - c.line);
        EXPECT_EQ(sheet().getStatementValue(c.line), c.changed);
        ASSERT_TRUE(ShellTest::isEnabled("Undo"));
        EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo " + c.step);
        ShellTest::choose("Undo");
        EXPECT_EQ(saved(), original);
        ShellTest::choose("Undo");
        EXPECT_EQ(sheet().getStatementValue(c.line), c.changed) << "Redo";
        closeApplication();
    }

    // Typing again after the field was left is undone alone.
    open(statements);
    clickTab("Value");
    typeAt("; float: left", "}");
    clickLine(2);
    clickLine(1);
    typeAt("; clear: both", "}");
    clickLine(2);
    ShellTest::choose("Undo");
    EXPECT_EQ(saved(), "h1\r\n{color: red;\r\nwidth: 50%;\r\nfloat: left}\r\n\r\n/* note */");
}

// An @media rule shows no text on the Value page (its statements have lines of their own), and an
// HTML comment token is only its token: their field cannot be typed in, and the sheet stays as it
// was.
TEST_F(ValuePage, TheTextOfAStatementThatTakesNoneCannotBeTyped)
{
    open("<!--\r\n\r\n@media print {\r\nh1 {color: red}\r\n}");
    clickTab("Value");
    for (const int line : {1, 2}) {
        SCOPED_TRACE(line);
        clickLine(line);
        EXPECT_TRUE(field().isReadOnly());
        EXPECT_TRUE(item("Statement Value").widget()->isEnabled()) << "its text can still be selected";
        typeAt("x");
        clickLine(3);
        EXPECT_FALSE(sheet().isDirty());
    }
    // The rule inside takes its text as any rule does.
    EXPECT_FALSE(field().isReadOnly());
    typeAt("; float: left", "}");
    clickLine(1);
    EXPECT_EQ(saved(), "<!--\r\n\r\n@media print{\r\nh1\r\n{color: red;\r\nfloat: left}\r\n}");
}

} // namespace
} // namespace vellicor::test
