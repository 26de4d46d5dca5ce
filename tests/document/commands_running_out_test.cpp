/*
 * Runs editing commands of a style sheet on one small sample sheet, each as a Case that names it,
 * gives rows and holds the call, with a fourth member where the document needs preparing first.
 * The fixture swaps the selector editors for openers that answer at once, so commands that open
 * one run unattended, and it adds the statement clipboard to the state that its base class works
 * with. Results of the commands are discarded, since the tests judge the state left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "foundation/kel_clipboard.h"
#include "model/statements/selector_editor_table.h"
#include "model/statements/statement_parser.h"
#include "support/core/sheet_running_out.h"

using namespace vellicor;
using document::CssStyleSheet;

namespace {

// Every command that changes a document, with memory running out at each allocation of its work in
// turn: the document, its window, the statement clipboard and the step that Undo takes are either
// as they were before the command or as the command leaves them with room to spare, never in
// between.
class CommandsRunningOut : public test::SheetRunningOut {
protected:
    void SetUp() override
    {
        test::SheetRunningOut::SetUp();
        // The openers are registered outside the fixture and would outlive a test, so TearDown
        // takes out each one set here. Each lambda copies its text and needs nothing from the
        // fixture when called.
        for (const auto& [editor, text] : editors)
            statements::setEditorOpener(editor,
                                        [text](statements::EditedObject copy, const statements::EditingContext&) {
                                            copy.selector->setValue(text);
                                            return std::optional<statements::EditedObject>(std::move(copy));
                                        });
    }
    void TearDown() override
    {
        for (const auto& [editor, text] : editors)
            statements::setEditorOpener(editor, nullptr);
        test::SheetRunningOut::TearDown();
    }
    // The statement clipboard holds a statement of its own.
    void prepareMore() override
    {
        // No statement of the sample sheet is a Q rule, so a Cut or Copy that replaces this one
        // shows in moreState.
        document::getCssClipboard().putStatements({statements::parseStatement("Q {color: blue}")});
        foundation::getClipboard().putText("");
    }
    std::string moreState() const override
    {
        // One line for each held statement, in order: a clipboard that was emptied, replaced or
        // filled in part gives a different string.
        std::string held;
        for (const auto& statement : document::getCssClipboard().getStatements())
            held += "\nclipboard: " + statement->getValue();
        return held;
    }

    void expectBeforeOrAfter(const Case& c) { test::SheetRunningOut::expectBeforeOrAfter(text, c); }

    // Rows count nested rules too: 1 is A, 2 the @media rule, 3 M1, 4 M2 and 5 B. The row numbers
    // in the cases below depend on this order.
    static constexpr std::string_view text =
        "A {color: red} @media print { M1 {color: red} M2 {color: red} } B {color: red; margin: 0}";
    const std::vector<std::pair<std::string_view, std::string>> editors{
        {"CSS Class Selector Editor", "P.note"},
        {"CSS Basic Selector Editor", "H2"},
    };
};

TEST_F(CommandsRunningOut, StatementCommands)
{
    // The inner lambda keeps only the pointer, which is enough because each command name is a
    // string literal.
    const auto send = [](const char* command) { return [command](CssStyleSheet& d) { (void)d.perform(command); }; };
    const Case cases[] = {
        {"Cut", {3}, send("Cut Statement")},     {"Remove", {2}, send("Remove Statement")},
        {"Paste", {3}, send("Paste Statement")}, {"Duplicate", {1, 3}, send("Duplicate Statement")},
        {"Copy", {2}, send("Copy Statement")},
    };
    for (const Case& c : cases)
        expectBeforeOrAfter(c);
}

TEST_F(CommandsRunningOut, NewChangeAndEditStatements)
{
    const Case cases[] = {
        {"New", {1}, [](CssStyleSheet& d) { (void)d.newNamedStatement("Class Selector"); }},
        {"Change", {5}, [](CssStyleSheet& d) { (void)d.changeStatementTo("Class Selector"); }},
        {"Edit", {3}, [](CssStyleSheet& d) { (void)d.editStatement(); }},
    };
    for (const Case& c : cases)
        expectBeforeOrAfter(c);
}

TEST_F(CommandsRunningOut, DraggingAndTypingIntoTheFields)
{
    const Case cases[] = {
        {"drag out of @media", {4}, [](CssStyleSheet& d) { d.reorderStatements(1, {4}); }},
        {"drag into @media", {1}, [](CssStyleSheet& d) { d.reorderStatements(3, {1}); }},
        {"drag two",
         {1, 5},
         [](CssStyleSheet& d) {
             // Rows 1 and 5, A and B, stand on either side of the @media rule, so this moves two
             // statements that are not neighbours.
             d.reorderStatements(2, {1, 5});
         }},
        {"declaration", {5}, [](CssStyleSheet& d) { (void)d.changeStatementProperties(5, "{color: blue}"); }},
        {"selector", {3}, [](CssStyleSheet& d) { (void)d.changeStatementSelector(3, "Q"); }},
    };
    for (const Case& c : cases)
        expectBeforeOrAfter(c);
}

TEST_F(CommandsRunningOut, UndoAndRedo)
{
    // Undo is its own reverse: called after an undo, it redoes the step. The Redo cases therefore
    // run the command and one undo as preparation, and measure the second undo.
    const auto undo = [this](CssStyleSheet&) { (void)commander.undo(); };
    const auto cut = [](CssStyleSheet& d) { (void)d.perform("Cut Statement"); };
    const auto edit = [](CssStyleSheet& d) { (void)d.editStatement(); };
    // The window fills its list again after a rename it hands to the document.
    const auto rename = [](CssStyleSheet& d) {
        (void)d.changeStatementSelector(3, "Q");
        d.updateWindow();
    };
    // Row 2 is the @media rule, so the Cut cases take M1 and M2 away and back with it.
    const Case cases[] = {
        {"Undo Cut", {2}, undo, cut},
        {"Redo Cut", {2}, undo, [&](CssStyleSheet& d) { cut(d), undo(d); }},
        {"Undo Edit", {5}, undo, edit},
        {"Redo Edit", {5}, undo, [&](CssStyleSheet& d) { edit(d), undo(d); }},
        {"Undo Selector", {3}, undo, rename},
        {"Redo Selector", {3}, undo, [&](CssStyleSheet& d) { rename(d), undo(d); }},
    };
    for (const Case& c : cases)
        expectBeforeOrAfter(c);
}

} // namespace
