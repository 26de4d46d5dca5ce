/*
 * Drives the statement editors through their windows and compares the text the document prints
 * afterwards with the text expected. A test loads a sheet, selects a row, queues a step for the
 * window about to open, and then calls the document method that opens it. The step fills in fields
 * and presses a button while that call is still running, so it has to be queued first. Alerts
 * collect in a shared list, and a test that counts them clears it between cases. Rows count from 1
 * and include the statements inside an @media rule.
 */
#include <QKeyEvent>

#include "foundation/commander.h"
#include "foundation/file_dialogs.h"
#include "ui/editors/editor_driving.h"
#include "ui/editors/statements/statement_editors.h"

namespace vellicor::test {
namespace {

class StatementEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        editors::registerStatementEditors();
    }
    // Edits the statement at the row; the document then prints `printed`.
    void editRow(int row, const Step& step, std::string_view printed, std::string what = "")
    {
        // The step is queued before the call because the editor opens and closes within
        // editStatement, and the text is compared straight after. The return value is not checked,
        // as the same helper serves steps that press OK and steps that cancel.
        window->selection = {row};
        expectWindow(std::move(what), step);
        document->editStatement();
        EXPECT_EQ(document->getValue(), printed);
    }
    // The sheet saved and read again holds the same statements.
    void expectReadAgainAlike()
    {
        // Compares printed text with printed text, so the sheet must come out of the parser
        // exactly as it went in. A quote left unescaped in an address, for instance, would show up
        // here. The ASSERT leaves only this helper, not the test that called it.
        const std::string printed = document->getValue();
        document::CssStyleSheet again;
        again.setTextualRepresentation(printed);
        ASSERT_TRUE(again.parse());
        EXPECT_EQ(again.getValue(), printed);
    }
};

// Answers the open dialog with a path, as the user would choose it.
class ChosenFile : public foundation::FileDialogsPort {
public:
    // Keeps the filters it was offered and returns the path the test has set, so one object both
    // answers the dialog and records what was asked. While no path is set it returns an empty
    // optional.
    std::optional<std::string> chooseFileToOpen(const std::vector<foundation::FileFilter>& offered) override
    {
        filters = offered;
        return path;
    }
    std::optional<std::string> chooseFileToSave(const std::vector<foundation::FileFilter>&, std::string_view,
                                                const foundation::SaveCheck&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> path;
    // Overwritten each time a file is asked for, so it holds the filters of the latest dialog
    // only.
    std::vector<foundation::FileFilter> filters;
};

TEST_F(StatementEditorTest, EachKindGoesFromItsEditorIntoTheDocument)
{
    struct Case {
        std::string kind;
        Step fill;
        std::string printed;
    };
    const std::vector<Case> cases{
        {"Comment", [](platform::Window& w) { type(w, "Comment", "a note"); }, "/* a note */"},
        {"Comment", [](platform::Window& w) { type(w, "Comment", "/* typed */"); }, "/* typed */"},
        {"HTML Comment Tag", [](platform::Window&) {}, "<!--"},
        {"HTML Comment Tag", [](platform::Window& w) { choose(w, "HTML Comment Token", " -->"); }, "-->"},
        {"@import Rule",
         [](platform::Window& w) {
             // OK stays off until there is an address. Choose URL is off as well: this test gives
             // the sheet no file for an address to be relative to, while the Locate File test sets
             // one and can press the button.
             EXPECT_FALSE(w.findWindowItem("OK").isActive());
             EXPECT_FALSE(w.findWindowItem("Choose URL").isActive());
             // The characters typed are my "site\a.css. In the printed string the quote and the
             // backslash each get a backslash in front, which gives "my \"site\\a.css".
             type(w, "@rule Instruction", "my \"site\\a.css");
             EXPECT_TRUE(w.findWindowItem("OK").isActive());
             pick(w, "Choose Media", "print");
             press(w, "Add");
             pick(w, "Choose Media", "screen");
             press(w, "Add");
             EXPECT_EQ(w.findWindowItem("Media").getValue(), "print, screen");
             EXPECT_TRUE(w.findWindowItem("OK").isActive()) << w.findWindowItem("@rule Instruction").getValue();
         },
         "@import \"my \\\"site\\\\a.css\" print, screen;"},
        {"@import Rule",
         [](platform::Window& w) {
             // An address typed in single quotes is taken as already quoted: the quotes are not
             // part of it, and the rule is printed with double ones.
             type(w, "@rule Instruction", "'a.css'");
             pick(w, "Choose Media", "print");
             press(w, "Add");
             // In an @import, "all" does not stand beside other media. Adding it to print leaves
             // just "all", and adding tv then replaces "all", so the rule ends in tv alone.
             pick(w, "Choose Media", "all");
             press(w, "Add");
             EXPECT_EQ(w.findWindowItem("Current Media").getItemList(), std::vector<std::string>{"all"});
             pick(w, "Choose Media", "tv");
             press(w, "Add");
         },
         "@import \"a.css\" tv;"},
        {"@media Rule",
         [](platform::Window& w) {
             // A new @media rule starts out with "all", and a medium already listed cannot be
             // added again. Unlike the @import form, this one keeps "all" when print is added, so
             // it has to be removed by hand to leave print.
             EXPECT_EQ(w.findWindowItem("Current Media").getItemList(), std::vector<std::string>{"all"});
             pick(w, "Choose Media", "all");
             EXPECT_FALSE(w.findWindowItem("Add").isActive());
             pick(w, "Choose Media", "print");
             press(w, "Add");
             EXPECT_EQ(w.findWindowItem("Media").getValue(), "all, print");
             pick(w, "Current Media", "all");
             press(w, "Remove");
         },
         "@media print{\r\n\r\n}"},
        {"@page Rule",
         [](platform::Window& w) {
             // The comparison is exact, so the space at the end belongs to the expected text.
             EXPECT_EQ(w.findWindowItem("Explanation").getValue(), "Applies to all pages ");
             choose(w, "Which Page?", "left");
             type(w, "Page Name", "cover");
             EXPECT_EQ(w.findWindowItem("Explanation").getValue(), "Applies to left pages with the name \"cover\"");
         },
         "@page cover:left\r\n{}"},
    };
    for (const Case& c : cases) {
        load("");
        expectWindow("new " + c.kind, [&](platform::Window& editor) {
            c.fill(editor);
            // The picture is taken before OK is pressed, while the filled form is still on the
            // screen.
            snapshot(editor.widget(), "filled " + c.kind);
            press(editor, "OK");
        });
        ASSERT_TRUE(document->newNamedStatement(c.kind)) << c.kind;
        EXPECT_EQ(document->getValue(), c.printed) << c.kind;
        expectReadAgainAlike();
    }
}

TEST_F(StatementEditorTest, NewStatementRunsTheChooserTheEditorAndUndo)
{
    const std::vector<std::pair<std::string, Step>> kinds{
        {"Comment", [](platform::Window& w) { type(w, "Comment", "x"); }},
        {"HTML Comment Tag", [](platform::Window&) {}},
        {"@import Rule", [](platform::Window& w) { type(w, "@rule Instruction", "a.css"); }},
        {"@media Rule", [](platform::Window&) {}},
        {"@page Rule", [](platform::Window&) {}},
        {"@font-face Rule", [](platform::Window& w) { pick(w, "Font Families List", "serif", true); }},
    };
    for (const auto& [kind, fill] : kinds) {
        load("H1\r\n{color: red}");
        window->selection = {1};
        // Two windows open in turn during newStatement, so their steps are queued in that order:
        // first the chooser, then the editor of the chosen kind.
        expectWindow("", [&](platform::Window& chooser) {
            choose(chooser, "Selector Type", kind);
            press(chooser, "Create");
        });
        expectWindow("", [&](platform::Window& editor) {
            fill(editor);
            press(editor, "OK");
        });
        ASSERT_TRUE(document->newStatement()) << kind;
        const auto listed = document->getStatements();
        ASSERT_EQ(listed.size(), 2u) << kind;
        // The new statement may land before or after the H1 rule, depending on its kind. If H1 is
        // still first in the list, the new one is row 2, otherwise row 1. It alone must then be
        // selected, and a single undo must take it away again.
        const int made = listed[0]->getValue() == "H1\r\n{color: red}" ? 2 : 1;
        EXPECT_EQ(window->selection, std::vector<int>{made}) << kind;
        ASSERT_TRUE(foundation::getCommander().undo()) << kind;
        EXPECT_EQ(document->getValue(), "H1\r\n{color: red}") << kind;
    }
}

TEST_F(StatementEditorTest, ReadStatementsConfirmedUnchangedKeepTheirText)
{
    load("@import url(base.css) screen;\r\n"
         "@import 'x.css' Print, speech;\r\n"
         "@import url(\"y.css\") screen and (max-width: 600px);\r\n"
         "/*! keep */\r\n"
         "-->\r\n"
         "@media Print, speech and (color){\r\nP\r\n{color: red}\r\n}\r\n"
         "@page:first\r\n{margin: 0}\r\n"
         "@page cover:left\r\n{margin: 1in}");
    const auto ok = [](platform::Window& editor) { press(editor, "OK"); };
    // An OK that changes nothing the form shows leaves the text as written, though the form would
    // write it in its own way ('@import "base.css" screen;').
    const std::string before = document->getValue();
    // Row 7 is left out because it is the P rule inside the @media of row 6, which is not one of
    // the statements tested here. The rows after it are therefore 8 and 9 for the two @page rules.
    for (const int row : {1, 2, 3, 4, 5, 6, 8, 9}) {
        window->selection = {row};
        expectWindow(row == 3 ? "filled @import" : "", ok);
        ASSERT_TRUE(document->editStatement()) << row;
        EXPECT_EQ(document->getValue(), before) << row;
    }
    // A change writes the form's way.
    window->selection = {1};
    // Adding print makes the form write the whole rule anew: url(base.css) becomes "base.css", and
    // print follows the screen that was already there.
    expectWindow("", [](platform::Window& editor) {
        pick(editor, "Choose Media", "print");
        press(editor, "Add");
        press(editor, "OK");
    });
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getStatements().front()->getValue(), "@import \"base.css\" screen, print;");
    expectReadAgainAlike();
}

TEST_F(StatementEditorTest, TheFormsShowWhatWasRead)
{
    // The edits below build on one another: each expected text holds the changes of the earlier
    // rows, with the other statements as they were read. The rows are 1 @import, 2 @media, 3
    // @page, 4 the HTML comment tag and 5 the comment.
    load("@import url(base.css) screen;\r\n@media Print, speech{\r\n}\r\n@page:first\r\n{margin: 0}\r\n-->\r\n/* note "
         "*/");
    // The expected text is taken from the document before the editor opens, so it proves that
    // Cancel left the sheet as it was.
    editRow(
        1,
        [](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("@rule Instruction").getValue(), "base.css");
            EXPECT_EQ(w.findWindowItem("Current Media").getItemList(), std::vector<std::string>{"screen"});
            press(w, "Cancel");
        },
        document->getValue());
    editRow(
        2,
        [](platform::Window& w) {
            // The media keep the capitals they were read with, so the entry to pick is "Print" and
            // not "print".
            EXPECT_EQ(w.findWindowItem("Media").getValue(), "Print, speech");
            pick(w, "Current Media", "Print");
            press(w, "Remove");
            press(w, "OK");
        },
        "@import url(base.css) screen;\r\n\r\n@media speech{\r\n\r\n}\r\n\r\n@page:first\r\n{margin: "
        "0}\r\n\r\n-->\r\n\r\n/* note */");
    editRow(
        3,
        [](platform::Window& w) {
            // The page name goes in front of the pseudo-class, giving @page cover:first, and the
            // block {margin: 0} is carried over although the form was used only for the page's
            // name.
            EXPECT_EQ(w.findWindowItem("Which Page?").getValue(), "first");
            type(w, "Page Name", "cover");
            press(w, "OK");
        },
        "@import url(base.css) screen;\r\n\r\n@media speech{\r\n\r\n}\r\n\r\n@page cover:first\r\n{margin: "
        "0}\r\n\r\n-->\r\n\r\n/* note */");
    editRow(
        4,
        [](platform::Window& w) {
            // The list entry begins with a space, but the document prints the token without it.
            // The entry has to be given exactly as " -->" to match.
            EXPECT_EQ(w.findWindowItem("HTML Comment Token").getValue(), " -->");
            choose(w, "HTML Comment Token", "<!--");
            press(w, "OK");
        },
        "@import url(base.css) screen;\r\n\r\n@media speech{\r\n\r\n}\r\n\r\n@page cover:first\r\n{margin: "
        "0}\r\n\r\n<!--\r\n\r\n/* note */");
    editRow(
        5,
        [](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("Comment").getValue(), "note");
            press(w, "OK");
        },
        document->getValue());
}

std::string leftOpen(const std::string& field)
{
    // The field is named as the message names it, which can differ from the item in the window:
    // what is typed into "@rule Instruction" is reported as "URL".
    return "The field \"" + field + "\" must close every comment, string, bracket and brace it opens.";
}

TEST_F(StatementEditorTest, BadInputIsRefusedNamingTheFieldAndTheEditorStaysOpen)
{
    struct Case {
        std::string kind;
        Step fill;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"@import Rule", [](platform::Window& w) { type(w, "@rule Instruction", "\""); }, "The field \"URL\""},
        {"@import Rule", [](platform::Window& w) { type(w, "@rule Instruction", "''"); }, "The field \"URL\""},
        {"Comment", [](platform::Window& w) { type(w, "Comment", "a */ b {color: red}"); }, "\"Comment\""},
        // Typed as CSS, a comment, a quoted address or a url( is taken as typed: what it leaves open
        // would be closed where it ends.
        {"Comment", [](platform::Window& w) { type(w, "Comment", "/* note"); }, leftOpen("Comment")},
        {"@import Rule", [](platform::Window& w) { type(w, "@rule Instruction", "\"a.css"); }, leftOpen("URL")},
        {"@import Rule", [](platform::Window& w) { type(w, "@rule Instruction", "url(a.css"); }, leftOpen("URL")},
    };
    for (const Case& c : cases) {
        load("");
        alerts.clear();
        expectWindow("", [&](platform::Window& editor) {
            c.fill(editor);
            // Pressing OK raises the alert at once, so it is announced beforehand. The refused
            // editor stays open, and the Cancel after it is what ends newNamedStatement, which
            // then returns false.
            expectAlert();
            press(editor, "OK");
            EXPECT_TRUE(editor.isOpen()) << c.kind;
            press(editor, "Cancel");
        });
        EXPECT_FALSE(document->newNamedStatement(c.kind)) << c.kind;
        ASSERT_EQ(alerts.size(), 1u) << c.kind;
        EXPECT_NE(alerts.front().find(c.fault), std::string::npos) << alerts.front();
        EXPECT_EQ(document->getValue(), "") << c.kind;
    }

    // A field checked as it changes turns OK off and says why.
    load("");
    expectWindow("", [](platform::Window& editor) {
        // A CSS name cannot begin with a digit, so "1st" is refused as soon as it is pasted,
        // without an alert and without OK being pressed.
        paste(editor, "Page Name", "1st");
        EXPECT_FALSE(editor.findWindowItem("OK").isActive());
        EXPECT_NE(editor.findWindowItem("Explanation").getValue().find("The field \"Page Name\""), std::string::npos);
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newNamedStatement("@page Rule"));

    // A statement typed whole is taken as typed.
    load("");
    expectWindow("", [](platform::Window& editor) {
        // The string is never closed, so Create is off. With the closing quote it turns on, even
        // though the semicolon is still missing.
        paste(editor, "Current Selector", "@import \"a.css");
        EXPECT_FALSE(editor.findWindowItem("Create").isActive());
        EXPECT_NE(editor.findWindowItem("Explanation").getValue().find("must close every comment"), std::string::npos)
            << editor.findWindowItem("Explanation").getValue();
        paste(editor, "Current Selector", "@import \"a.css\"");
        EXPECT_TRUE(editor.findWindowItem("Create").isActive());
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newNamedStatement("Any Selector"));

    load("@media print{\r\n\r\n}");
    editRow(
        1,
        [](platform::Window& w) {
            // Print is the only medium, so removing it empties the list, and an @media rule with
            // no medium cannot be confirmed.
            pick(w, "Current Media", "print");
            press(w, "Remove");
            EXPECT_FALSE(w.findWindowItem("OK").isActive());
            press(w, "Cancel");
        },
        "@media print{\r\n\r\n}");
}

TEST_F(StatementEditorTest, OtherAtRulesAreEditedAsTheirWholeText)
{
    load("@charset \"utf-8\";\r\n@keyframes spin{from{color: red}}");
    editRow(
        1,
        [](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("Current Selector").getValue(), "@charset \"utf-8\";");
            EXPECT_TRUE(w.findWindowItem("Reason").isVisible());
            paste(w, "Current Selector", "@charset \"latin1\";");
            press(w, "Create");
        },
        "@charset \"latin1\";\r\n\r\n@keyframes spin{from{color: red}}", "@charset as text");
    editRow(
        2,
        [](platform::Window& w) {
            EXPECT_EQ(w.findWindowItem("Explanation").getValue(),
                      "An @rule \"@keyframes\", which Vellicor does not know: it is kept exactly as written.");
            // This text is two rules, and the editor stands for one row of the list, so it accepts
            // exactly one statement.
            paste(w, "Current Selector", "P {} H1 {}");
            EXPECT_FALSE(w.findWindowItem("Create").isActive());
            EXPECT_NE(w.findWindowItem("Explanation").getValue().find("exactly one statement"), std::string::npos);
            press(w, "Cancel");
        },
        "@charset \"latin1\";\r\n\r\n@keyframes spin{from{color: red}}", "unknown @rule as text");
}

TEST_F(StatementEditorTest, CancelAndTheCloseButtonChangeNothingAndLeaveNoUndo)
{
    const std::vector<Step> ways{
        [](platform::Window& editor) { press(editor, "Cancel"); },
        [](platform::Window& editor) { editor.widget()->close(); },
        [](platform::Window& editor) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(editor.widget(), &escape);
        },
    };
    // Written just as the document prints it, with a blank line between statements, so that the
    // loaded text can also serve as the expected text.
    const std::string sheet =
        "@import \"a.css\";\r\n\r\n@media print{\r\n\r\n}\r\n\r\n@page\r\n{}\r\n\r\n/* c */\r\n\r\n<!--";
    for (const Step& close : ways) {
        for (int row = 1; row <= 5; ++row) {
            load(sheet);
            // The predicate accepts every task, so nothing is held from before, and canUndo below
            // tells about this edit alone.
            foundation::getCommander().dropHeldTaskIf([](const foundation::Task&) { return true; });
            editRow(row, close, sheet);
            EXPECT_FALSE(foundation::getCommander().canUndo()) << row;
        }
    }
}

TEST_F(StatementEditorTest, LocateFileWritesTheAddressRelativeToTheSheet)
{
    ChosenFile dialogs;
    foundation::setFileDialogsPort(&dialogs);
    // The addresses are relative to the folder of the sheet, /web/site/css. A file in parts below
    // it becomes parts/a.css, one in a neighbouring folder becomes ../other/b.css, and quotes and
    // backslashes in a file name are escaped.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/web/site/css/parts/a.css", "@import \"parts/a.css\";"},
        {"/web/site/other/b.css", "@import \"../other/b.css\";"},
        {"/web/site/css/my \"x\\y.css", "@import \"my \\\"x\\\\y.css\";"},
    };
    for (const auto& [path, printed] : cases) {
        load("");
        document->setFile("/web/site/css/main.css");
        dialogs.path = path;
        expectWindow("", [&](platform::Window& editor) {
            press(editor, "Choose URL");
            press(editor, "OK");
        });
        ASSERT_TRUE(document->newNamedStatement("@import Rule"));
        EXPECT_EQ(document->getValue(), printed);
    }
    const std::vector<foundation::FileFilter> filters{
        {"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}};
    EXPECT_EQ(dialogs.filters, filters);
    // The port was given the address of a local object, so it is taken out before that object goes
    // away.
    foundation::setFileDialogsPort(nullptr);
}

TEST_F(StatementEditorTest, AnImportWhereBrowsersIgnoreItGetsANote)
{
    // The rows are 1 @charset, 2 the comment, 3 the first @import, 4 the P rule and 5 the second
    // @import. Only a rule such as P makes browsers ignore a later @import, so row 3 gets no note
    // and row 5 does.
    load("@charset \"utf-8\";\r\n/* c */\r\n@import \"a.css\";\r\nP\r\n{}\r\n@import \"b.css\";");
    const auto ok = [](platform::Window& editor) { press(editor, "OK"); };
    window->selection = {3};
    expectWindow("", ok);
    ASSERT_TRUE(document->editStatement());
    EXPECT_TRUE(alerts.empty());
    window->selection = {5};
    expectWindow("", ok);
    // The note does not refuse the edit: editStatement still returns true.
    expectAlert();
    ASSERT_TRUE(document->editStatement());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts.front().find("ignore"), std::string::npos);

    // Inside @media an @import is never read.
    alerts.clear();
    load("@media print{\r\n@import \"a.css\";\r\n}");
    window->selection = {2};
    expectWindow("", ok);
    expectAlert();
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(alerts.size(), 1u);
}

} // namespace
} // namespace vellicor::test
