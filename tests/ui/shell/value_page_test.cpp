#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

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
// the field is left, and the rule keeps what it held; the text stays in the field to be mended.
TEST_F(ValuePage, TextThatWouldEndTheRuleIsRefusedAndTheRuleKeepsItsDeclarations)
{
    const std::string rest = "\r\n\r\np\r\n{color: green}";
    struct Case {
        const char* how;
        std::function<void()> edit;
        QString shown;
        std::string saved; // the first rule as saved; "" when the edit is refused and it stays
    };
    const Case cases[] = {
        {"another rule typed after the block", [] { typeAt(" h2 {color: blue}"); },
         "{color: red;\nwidth: 50%} h2 {color: blue}", ""},
        // What was typed up to the brace is the rule's: it was taken as it was typed.
        {"a brace typed before the closing one", [] { typeAt("; float: left} body {color: blue", "}"); },
         "{color: red;\nwidth: 50%; float: left} body {color: blue}",
         "h1\r\n{color: red;\r\nwidth: 50%;\r\nfloat: left}"},
        {"another rule pasted over the text", [] { pasteOverAll("h2 {color: blue}"); }, "h2 {color: blue}", ""},
        {"two blocks pasted over the text", [] { pasteOverAll("{color: red} h2 {color: blue}"); },
         "{color: red} h2 {color: blue}", ""},
        {"declarations beside a nested rule, without the braces around them",
         [] { pasteOverAll("color: blue; a {float: left}"); }, "color: blue; a {float: left}", ""},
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
                         "change the selector in the Selector field.");
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        EXPECT_EQ(window().getSelectedStatement(), 1) << "the text stays with its rule";
        EXPECT_EQ(field().toPlainText(), c.shown);
        const std::string file = saved();
        EXPECT_EQ(file, c.saved.empty() ? original : c.saved + rest);
        closeApplication();
    }

    // A rule nested inside the block is the block's: it is taken whole.
    open("h1 {color: red; width: 50%}\r\n\r\np {color: green}");
    clickTab("Value");
    pasteOverAll("{color: blue; a {float: left}}");
    clickLine(2);
    EXPECT_EQ(saved(), "h1\r\n{color: blue; a {float: left}}" + rest);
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
