/*
 * These tests drive the commands that create, edit and change statements of a style sheet, with
 * scripted functions in place of the editor windows. A test loads a sheet, selects rows in the
 * fake window, registers what an editor will answer and runs a command. It then compares the
 * sheet's text, the alerts shown, the selection, the dirty flag and the undo task. The commander,
 * alerts port and openers are registered outside the fixture, so SetUp and TearDown must install
 * and remove them around every test. The last test checks the selector text test alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_comment.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/selector_editor_table.h"
#include "support/core/fake_style_sheet_window.h"
#include "support/core/selector_alerts.h"

namespace vellicor::document {
namespace {

using statements::EditedObject;
using statements::EditingContext;

using test::FakeStyleSheetWindow;

// Keeps the message of each alert in the order shown, so that a test can compare the exact list.
// An alert is answered with "Yes" and a verification with "Cancel", and nothing waits for a user.
class RecordingAlerts : public foundation::AlertsPort {
public:
    std::string showAnAlert(std::string_view message, std::string_view, int) override
    {
        shown.emplace_back(message);
        return "Yes";
    }
    std::string verify(std::string_view) override { return "Cancel"; }
    std::vector<std::string> shown;
};

// Stands in for the editor windows: each opener answers what the test sets, or cancels.
class StatementEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        foundation::setCommander(&commander);
        foundation::setAlertsPort(&alerts);
        window = std::make_shared<test::FakeStyleSheetWindow>();
        window->targets = {"CSS1"};
        document = std::make_unique<CssStyleSheet>();
        document->setWindow(window);
    }
    // The document goes first, while the commander is still installed, because destroying it also
    // withdraws its undo task. The openers capture the fixture, and the chooser and hider capture
    // locals of a test, so they must be unregistered before another test could call them. An
    // editor used by a new test has to be added to the list.
    void TearDown() override
    {
        document.reset();
        for (const char* editor : {"CSS Any Selector Editor", "CSS Class Selector Editor", "CSS ID Selector Editor",
                                   "CSS Comment Editor", "CSS Basic Selector Editor"})
            statements::setEditorOpener(editor, nullptr);
        statements::setTypeChooserOpener(nullptr);
        setFloatingWindowsHider(nullptr);
        foundation::setAlertsPort(nullptr);
        foundation::setCommander(nullptr);
    }

    // Marking the document clean comes last, so a later isDirty tells only of what the test itself
    // did after loading.
    void load(std::string_view text)
    {
        document->setTextualRepresentation(std::string(text));
        ASSERT_TRUE(document->parse());
        document->initialiseWindow();
        document->makeClean();
    }

    // The editor of that class answers its copy with the text set into it; an empty text cancels.
    void answer(std::string_view editor, std::string text)
    {
        // The text is captured by value because the editor opens only later, when a command runs.
        // Registering again under the same editor name replaces the earlier answer.
        statements::setEditorOpener(editor, [this, text](EditedObject copy, const EditingContext& context) {
            // Recorded before the answer is set, so this is the text the editor was opened with. A
            // copy without a selector, such as a comment, is recorded by its whole value.
            opened.push_back(copy.selector ? copy.selector->getTextualRepresentation() : copy.statement->getValue());
            existing.push_back(copy.existing);
            this->context = context;
            // The empty optional is how an editor reports Cancel.
            if (text.empty())
                return std::optional<EditedObject>();
            // For a rule only the selector receives the text, so its declaration block is not
            // touched by the editor.
            if (copy.selector)
                copy.selector->setValue(text);
            else
                copy.statement->setValue(text);
            return std::optional<EditedObject>(std::move(copy));
        });
    }

    std::string saved() const { return document->getValue(); }

    foundation::Commander commander;
    RecordingAlerts alerts;
    std::shared_ptr<test::FakeStyleSheetWindow> window;
    std::unique_ptr<CssStyleSheet> document;
    // What each editor was opened with, in order. It grows through the whole test: neither load
    // nor answer empties it, so tests look at its last entry or at the full sequence.
    std::vector<std::string> opened;
    // Whether each editor was told it edits what the document holds.
    std::vector<bool> existing;
    // Only the context of the latest opening is kept.
    EditingContext context;
};

TEST_F(StatementEditing, NewStatementsGoWhereBrowsersStillReadThemAndAreSelectedThere)
{
    // Rows count from 1 and include the statements nested in an @media rule. "selected" is the
    // selection before the command and "row" the one expected after it.
    struct Case {
        std::string sheet;
        std::vector<int> selected;
        std::string typed;
        std::string expected;
        int row;
    };
    // With nothing selected C goes to the end, row 3 after A and B; with row 1 selected it goes to
    // row 2. In the nested case the rows are @media, A, B and D, so C lands behind the whole rule
    // in row 4. With the @charset in row 1 selected, C still has to pass the @import and ends in
    // row 3.
    const std::vector<Case> cases{
        {"A\r\n{}\r\n\r\nB\r\n{}", {}, "C {}", "A\r\n{}\r\n\r\nB\r\n{}\r\n\r\nC\r\n{}", 3},
        {"A\r\n{}\r\n\r\nB\r\n{}", {1}, "C {}", "A\r\n{}\r\n\r\nC\r\n{}\r\n\r\nB\r\n{}", 2},
        // After a nested row the new statement follows its @media rule among the main statements.
        {"@media print { A {} B {} }\r\n\r\nD\r\n{}",
         {2},
         "C {}",
         "@media print{\r\nA\r\n{}\r\n\r\nB\r\n{}\r\n}\r\n\r\nC\r\n{}\r\n\r\nD\r\n{}",
         4},
        // Nothing but an @import or @charset goes before an @import.
        {"@charset \"utf-8\";\r\n\r\n@import url(a.css);\r\n\r\nP\r\n{}",
         {1},
         "C {}",
         "@charset \"utf-8\";\r\n\r\n@import url(a.css);\r\n\r\nC\r\n{}\r\n\r\nP\r\n{}",
         3},
        // A new @import goes first, after the @charset; another @rule after the @imports.
        {"@charset \"utf-8\";\r\n\r\n@import url(a.css);\r\n\r\nP\r\n{}",
         {3},
         "@import url(b.css);",
         "@charset \"utf-8\";\r\n\r\n@import url(b.css);\r\n\r\n@import url(a.css);\r\n\r\nP\r\n{}",
         2},
        {"/* top */\r\n\r\n@import url(a.css);\r\n\r\nP\r\n{}",
         {},
         "@namespace svg url(x);",
         "/* top */\r\n\r\n@import url(a.css);\r\n\r\n@namespace svg url(x);\r\n\r\nP\r\n{}",
         3},
        {"P\r\n{}", {1}, "@import url(a.css);", "@import url(a.css);\r\n\r\nP\r\n{}", 1},
    };
    for (const Case& c : cases) {
        load(c.sheet);
        window->selection = c.selected;
        answer("CSS Any Selector Editor", c.typed);
        ASSERT_TRUE(document->newNamedStatement("Any Selector")) << c.typed;
        // The typed "C {}" comes back with a line break before its block and an empty line between
        // statements, because the whole sheet is written out again.
        EXPECT_EQ(saved(), c.expected) << c.sheet;
        EXPECT_EQ(window->selection, std::vector<int>{c.row}) << c.sheet;
        EXPECT_TRUE(document->isDirty());
        EXPECT_EQ(commander.undoItemTitle(), "Undo New Statement");
        // For a new statement the free text may be a whole statement with its block; when a rule
        // is edited the flag is false and only a selector is taken.
        EXPECT_TRUE(context.freeTextIsStatement);
    }
}

TEST_F(StatementEditing, EachKindBecomesItsStatementAndAnEmptyDoubleOrDroppedFreeTextIsRefused)
{
    load("P\r\n{color: red}");
    // The answer is only a selector, so the command has to supply the rule around it, with an
    // empty block.
    answer("CSS Class Selector Editor", ".note");
    ASSERT_TRUE(document->newNamedStatement("Class Selector"));
    EXPECT_EQ(document->getStatements().back()->getValue(), ".note\r\n{}");
    EXPECT_EQ(document->getStatements().back()->className(), "CSS Rule Set");
    answer("CSS Comment Editor", "/* new */");
    // The rule just made is selected, so the comment goes after it and is again the last
    // statement.
    ASSERT_TRUE(document->newNamedStatement("Comment"));
    EXPECT_EQ(document->getStatements().back()->className(), "CSS Comment");

    // Taken after the two successful additions, so each refused text must leave exactly this.
    const std::string before = saved();
    const std::string notOne = foundation::getMessage("Not One Statement");
    struct Refused {
        const char* text;
        std::string alert;
    };
    // The last is one rule, which browsers would drop whole for its selector.
    for (const Refused& r :
         {Refused{"A {} B {}", notOne}, Refused{"   ", notOne},
          Refused{"H1, {color: red}", test::selectorAlert("Selector Missing After", {","}, "Selector Not Added")}}) {
        // Emptied for each text, so the comparison below also proves that a refusal shows one
        // alert and not several.
        alerts.shown.clear();
        answer("CSS Any Selector Editor", r.text);
        EXPECT_FALSE(document->newNamedStatement("Any Selector")) << r.text;
        EXPECT_EQ(alerts.shown, std::vector<std::string>{r.alert});
        EXPECT_EQ(saved(), before);
    }
    // An unknown kind is answered with false.
    EXPECT_FALSE(document->newNamedStatement("No Such Kind"));
}

TEST_F(StatementEditing, CancelledEditorsAndChooserLeaveTheDocumentCleanWithNoTask)
{
    load("P\r\n{color: red}");
    // Edit and change work on the selected row, so without this they would have no statement to
    // open an editor for.
    window->selection = {1};
    const std::string before = saved();
    answer("CSS Class Selector Editor", "");
    answer("CSS Basic Selector Editor", "");
    // The three calls open their editors with "", "P" and "P": a new selector starts empty, while
    // the edit and the change start from the rule's own. The two chooser calls below add no
    // opening, since they end before an editor is reached.
    EXPECT_FALSE(document->newNamedStatement("Class Selector"));
    EXPECT_FALSE(document->editStatement());
    EXPECT_FALSE(document->changeStatementTo("Class Selector"));
    // No chooser registered: the chooser counts as cancelled.
    EXPECT_FALSE(document->newStatement());
    EXPECT_FALSE(document->changeStatement());
    EXPECT_EQ(saved(), before);
    EXPECT_FALSE(document->isDirty());
    // A cancelled command leaves no task either, so Undo cannot offer a step that did nothing.
    EXPECT_FALSE(commander.canUndo());
    // The editor was given a copy: what it did to it before cancelling stays out of the document.
    EXPECT_EQ(opened, (std::vector<std::string>{"", "P", "P"}));
}

TEST_F(StatementEditing, AnEditorKnowsWhetherItEditsWhatTheDocumentHolds)
{
    // Only an edit gives the editor what the document holds, which an OK that changes nothing
    // gives back as it came; a new statement and a change of kind start from a new object.
    load("P\r\n{color: red}\r\n\r\n/* a */");
    answer("CSS Basic Selector Editor", "H1");
    answer("CSS Any Selector Editor", "H2");
    answer("CSS Class Selector Editor", "H3.x");
    answer("CSS Comment Editor", "/* b */");
    window->selection = {1};
    ASSERT_TRUE(document->editStatement());
    ASSERT_TRUE(document->editGenericStatement());
    ASSERT_TRUE(document->changeStatementTo("Class Selector"));
    ASSERT_TRUE(document->newNamedStatement("Class Selector"));
    // The new rule went in after row 1 and pushed the comment from row 2 to row 3.
    window->selection = {3};
    ASSERT_TRUE(document->editStatement());
    // One entry for each opening, in order: edit, free text edit, change, new, and the edit of the
    // comment.
    EXPECT_EQ(existing, (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(StatementEditing, ChangeKeepsTheDeclarationAndUndoRestoresTheRuleInItsPlace)
{
    // Row 1 is the @media rule, row 2 the P#x inside it and row 3 the H1.
    load("@media print { P#x {color: red} }\r\n\r\nH1\r\n{}");
    window->selection = {2};
    const auto original = document->getCurrentStatement();
    answer("CSS Class Selector Editor", "P.note");
    ASSERT_TRUE(document->changeStatementTo("Class Selector"));
    EXPECT_EQ(opened.back(), "P"); // seeded with the element only
    const std::string changed = "@media print{\r\nP.note\r\n{color: red}\r\n}\r\n\r\nH1\r\n{}";
    EXPECT_EQ(saved(), changed);
    // The changed rule stays selected in its nested row, so the next command would act on it.
    EXPECT_EQ(window->selection, std::vector<int>{2});

    answer("CSS ID Selector Editor", "P#y");
    window->selection = {2};
    ASSERT_TRUE(document->changeStatementTo("ID Selector"));
    // P.note also gives only its element, since a class is no part of the ID selector being made.
    EXPECT_EQ(opened.back(), "P");
    // One task is held and each undo turns it round: the first puts P.note back and renames the
    // item to Redo, the second brings P#y again. The earlier change to P.note is not reached.
    ASSERT_TRUE(commander.undo());
    EXPECT_EQ(saved(), changed);
    EXPECT_EQ(commander.undoItemTitle(), "Redo Change Statement");
    ASSERT_TRUE(commander.undo());
    EXPECT_EQ(saved(), "@media print{\r\nP#y\r\n{color: red}\r\n}\r\n\r\nH1\r\n{}");

    // An ID selector changed to an ID selector starts from its whole text.
    window->selection = {2};
    answer("CSS ID Selector Editor", "");
    EXPECT_FALSE(document->changeStatementTo("ID Selector"));
    EXPECT_EQ(opened.back(), "P#y");
    // A change puts a new object in the place of the rule instead of altering the old one.
    EXPECT_NE(original, document->getCurrentStatement());
}

TEST_F(StatementEditing, ChangeToAKindThatCannotHoldTheStatementSaysSoAndChangesNothing)
{
    load("P\r\n{color: red}\r\n\r\n/* note */");
    const std::string before = saved();
    // Row 1 is a rule and row 2 a comment. A declaration block has no place in an @import or a
    // comment, and a comment has no selector to become a class selector.
    for (const auto& [row, kind] : std::vector<std::pair<int, std::string>>{
             {1, "@import Rule"}, {1, "Comment"}, {1, "Any Selector"}, {2, "Class Selector"}}) {
        window->selection = {row};
        EXPECT_FALSE(document->changeStatementTo(kind)) << kind;
    }
    // Each of the four refusals is told to the user, unlike a cancelled editor, which also returns
    // false but shows nothing.
    EXPECT_EQ(alerts.shown.size(), 4u);
    EXPECT_NE(alerts.shown.front().find("@import Rule"), std::string::npos);
    EXPECT_EQ(saved(), before);
    EXPECT_FALSE(document->isDirty());
}

TEST_F(StatementEditing, EditingReplacesTheStatementAndUndoAndRedoMarkTheDocumentDirty)
{
    load("@media print { /* a */ }\r\n\r\nP\r\n{color: red}");
    // The comment inside the @media rule, so the replacement and its undo have to happen in the
    // rule's own list.
    window->selection = {2};
    answer("CSS Comment Editor", "/* b */");
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(saved(), "@media print{\r\n/* b */\r\n}\r\n\r\nP\r\n{color: red}");
    // Stands for a save between the edit and the undo. The undo then makes the sheet differ from
    // what was saved and must set the dirty flag itself; the same holds for the redo below.
    document->makeClean();
    ASSERT_TRUE(commander.undo());
    EXPECT_EQ(saved(), "@media print{\r\n/* a */\r\n}\r\n\r\nP\r\n{color: red}");
    EXPECT_TRUE(document->isDirty());
    document->makeClean();
    ASSERT_TRUE(commander.undo());
    EXPECT_TRUE(document->isDirty());
    EXPECT_EQ(window->selection, std::vector<int>{2});

    // A rule keeps its declaration when its selector is edited.
    window->selection = {3};
    answer("CSS Basic Selector Editor", "H2");
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getCurrentStatement()->getValue(), "H2\r\n{color: red}");
}

TEST_F(StatementEditing, FreeTextOnARuleTakesOneSelectorAndGivesItItsOwnKind)
{
    load(".note\r\n{color: red}");
    window->selection = {1};
    answer("CSS Any Selector Editor", "UL LI");
    ASSERT_TRUE(document->editGenericStatement());
    auto* rule = dynamic_cast<statements::CssRuleSet*>(document->getCurrentStatement().get());
    ASSERT_NE(rule, nullptr);
    // The new selector's class follows from the typed text: two names with a space between them
    // make a contextual selector, though the rule began with a class selector.
    EXPECT_EQ(rule->getSelector()->className(), "CSS Contextual Selector");
    EXPECT_EQ(saved(), "UL LI\r\n{color: red}");
    EXPECT_FALSE(context.freeTextIsStatement);

    // A block, a semicolon and a closing brace would each end the selector early, so none of these
    // texts is one selector.
    for (const char* text : {"A { color: blue", "A; B", "P}"}) {
        answer("CSS Any Selector Editor", text);
        EXPECT_FALSE(document->editGenericStatement()) << text;
    }
    EXPECT_EQ(alerts.shown.size(), 3u);
    EXPECT_EQ(saved(), "UL LI\r\n{color: red}");

    // Nor does the text make the statement another kind once the file is read again: a rule stays
    // a rule, an @page rule an @page rule.
    load("UL LI\r\n{color: red}\r\n\r\n@page :first\r\n{margin: 1cm}");
    const std::string before = saved();
    // The message takes two names: the kind the statement is now and the kind the text would make
    // of it.
    const std::string kind = foundation::getMessage("Can't Change Statement Kind");
    // A row, the text typed for it and the single alert expected. The escaped colon in
    // "@page\:first" belongs to the name, so this is a rule named "page:first" and not an @page
    // rule with a pseudo-class, which is why it is refused as a change of kind.
    struct Case {
        int row;
        const char* text;
        std::string refusal;
    };
    // Nor is a selector taken that browsers would drop the rule for.
    for (const Case& c :
         {Case{1, "@page :first", foundation::substitute(kind, {"rule set", "an @page rule"})},
          Case{1, "@media print", foundation::substitute(kind, {"rule set", "an @media rule"})},
          Case{2, "a:hover", foundation::substitute(kind, {"@page rule", "a rule set"})},
          Case{2, "@page\\:first", foundation::substitute(kind, {"@page rule", "an @page:first rule"})},
          Case{1, "UL >", test::selectorAlert("Selector Missing After", {">"})},
          Case{1, "UL,, OL", test::selectorAlert("Selector Missing Between", {",", ","})},
          Case{1, "A:lang(fr]",
               test::selectorAlert("Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"})},
          Case{2, "@page :first(]",
               test::selectorAlert("Selector Bracket Closed By Other Kind", {"(", ":first(]", "]", ")"})},
          Case{2, "@page .x", test::selectorAlert("Page Selector Part Unexpected", {".x"})}}) {
        window->selection = {c.row};
        alerts.shown.clear();
        answer("CSS Any Selector Editor", c.text);
        EXPECT_FALSE(document->editGenericStatement()) << c.text;
        EXPECT_EQ(alerts.shown, std::vector<std::string>{c.refusal});
        EXPECT_EQ(saved(), before);
        EXPECT_FALSE(document->isDirty());
    }
    window->selection = {2};
    // Another page selector keeps the kind, so it is accepted and the margin stays with the rule.
    answer("CSS Any Selector Editor", "@page :left");
    EXPECT_TRUE(document->editGenericStatement());
    EXPECT_EQ(saved(), "UL LI\r\n{color: red}\r\n\r\n@page :left\r\n{margin: 1cm}");
}

// A new statement's selectors typed as text are checked, those of the rules of an @media rule and
// an @page rule's among them; a rule's selector edited as text only where it changed, so that a
// selector the sheet was read with, which browsers drop, is kept through an edit that leaves it as
// it was.
TEST_F(StatementEditing, EverySelectorGivenAsTextIsCheckedAndOnlyThat)
{
    // "A..B" lacks a name between its dots, yet loading accepts it: selectors are checked when
    // they are typed, not when a sheet is read.
    load("A..B\r\n{color: red}");
    const std::string before = saved();
    struct Case {
        const char* editor;
        const char* kind; // nullptr to edit the rule
        const char* typed;
        std::string alert; // "" when it is taken
    };
    // A fault inside an @media rule is reported with the one selector at fault, "Q..R", not with
    // its whole list. In "A:not(.b])" the right bracket still follows, so the "]" is reported as
    // closing nothing, whereas "A:lang(fr]" without it is reported as closed by the wrong kind.
    // The open comment swallows the rest of the text, braces included, so there the statement text
    // as a whole is refused.
    const Case cases[] = {
        {"CSS Any Selector Editor", "Any Selector", "@media print { P, Q..R {color: red} }",
         test::selectorAlert("Selector Name Missing", {".", "Q..R"}, "Selector Not Added")},
        {"CSS Any Selector Editor", "Any Selector", "@page :frist {margin: 1cm}",
         test::selectorAlert("Page Selector Part Unexpected", {":frist"}, "Selector Not Added")},
        {"CSS Any Selector Editor", "Any Selector", "H1 } {color: red}",
         test::selectorAlert("Selector Sign Ends It", {"}", "H1 }"}, "Selector Not Added")},
        {"CSS Any Selector Editor", "Any Selector", "A:not(.b]) {color: red}",
         test::selectorAlert("Selector Closes Nothing", {"]", ":not(.b]"}, "Selector Not Added")},
        {"CSS Any Selector Editor", "Any Selector", "@media print { li /* >  {color: red} }",
         foundation::getMessage("Can't Take Statement Text")},
        {"CSS Any Selector Editor", "Any Selector", "@media print { a:hovr {color: red} }",
         test::selectorAlert("Selector Pseudo Class Unknown", {":hovr", "a:hovr", ":hover"}, "Selector Not Added")},
        {"CSS Any Selector Editor", nullptr, "A:hover(x)",
         test::selectorAlert("Selector Pseudo Takes No Argument", {":hover(x)", ":hover"})},
        {"CSS Any Selector Editor", nullptr, "A..C", test::selectorAlert("Selector Name Missing", {".", "A..C"})},
        {"CSS Any Selector Editor", nullptr, "A..B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Loaded afresh for every case, so an accepted edit cannot affect the next one.
        load(before);
        window->selection = {1};
        alerts.shown.clear();
        answer(c.editor, c.typed);
        // Without a kind the selected rule is edited, otherwise a new statement is made after it.
        const bool taken = c.kind ? document->newNamedStatement(c.kind) : document->editGenericStatement();
        EXPECT_EQ(taken, c.alert.empty());
        // An accepted text must show no alert at all, so a warning beside a success would fail
        // too.
        EXPECT_EQ(alerts.shown, c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
        if (!taken) {
            EXPECT_EQ(saved(), before);
        }
    }
}

TEST_F(StatementEditing, TheChooserAndPalettesAroundTheEditors)
{
    std::vector<std::string> events;
    // The hider returns the function that shows the windows again, and the recorded events prove
    // that it is called after the command, once for each hiding.
    setFloatingWindowsHider([&](bool keepAssistant) {
        events.push_back(keepAssistant ? "hide but assistant" : "hide all");
        return [&] { events.push_back("show"); };
    });
    std::string prompt;
    statements::setTypeChooserOpener([&](std::string_view shown, const std::vector<std::string>& kinds) {
        prompt = shown;
        // The same number of kinds is offered whether a statement is made or changed; only the
        // prompt differs.
        EXPECT_EQ(kinds.size(), 21u);
        return std::optional<std::string>("Class Selector");
    });
    load("P\r\n{}");
    answer("CSS Class Selector Editor", ".note");
    ASSERT_TRUE(document->newStatement());
    EXPECT_EQ(prompt, "Make a new");
    EXPECT_EQ(events, (std::vector<std::string>{"hide but assistant", "show"}));
    events.clear();
    window->selection = {1};
    ASSERT_TRUE(document->changeStatement());
    EXPECT_EQ(prompt, "Change Selector to");
    // A change hides the assistant as well, while making a new statement leaves it on the screen.
    EXPECT_EQ(events, (std::vector<std::string>{"hide all", "show"}));

    // Sent by name, as the window sends them.
    answer("CSS Class Selector Editor", ".x");
    EXPECT_TRUE(document->perform("New Named Statement", {{"Class Selector"}, {}}));
    // The sheet had one rule, the chooser added the second, the change replaced one without
    // adding, and the command sent by name added the third.
    EXPECT_EQ(document->getStatements().size(), 3u);
}

TEST_F(StatementEditing, NoTaskOutlivesItsDocument)
{
    load("P\r\n{}");
    answer("CSS Basic Selector Editor", "H1");
    ASSERT_TRUE(document->newNamedStatement("HTML Element Selector"));
    EXPECT_TRUE(commander.canUndo());
    // The commander outlives the document here, so a task left behind would act on a statement
    // list that no longer exists.
    document.reset();
    EXPECT_FALSE(commander.canUndo());
}

TEST(FreeTextChecks, OneSelectorHasNoBlockOrEndOutsideStrings)
{
    // The separators are harmless inside a string or a comment or after a backslash, and matched
    // brackets may nest a selector.
    for (const char* text : {"UL LI", "A[title=\"a;b{c}\"]", "P /* ; */ EM", "A:not(.x)", ".a\\}"})
        EXPECT_TRUE(statements::isOneSelectorText(text)) << text;
    // Blank text is no selector, and an unclosed string or comment has no end to find. Brackets do
    // not shield a brace or semicolon as quotes do: "A[b=}]" and "A:not(;)" are refused.
    for (const char* text : {"", "  ", "A; B", "P {", "}", "A[x=\"open", "P /* open", "A)", "A[b=}]", "A:not(;)"})
        EXPECT_FALSE(statements::isOneSelectorText(text)) << text;
}

} // namespace
} // namespace vellicor::document
