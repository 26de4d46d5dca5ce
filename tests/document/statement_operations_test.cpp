#include <gtest/gtest.h>
#include <optional>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "foundation/commander.h"
#include "foundation/kel_clipboard.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_property.h"
#include "support/core/fake_style_sheet_window.h"
#include "support/core/limited_memory.h"
#include "support/core/scripted_alerts.h"

using namespace vellicor;
using document::CssStyleSheet;

namespace {

// A document with its (fake) window, whose main statements are read from `text`; the tests name
// statements by their selectors: 'A', 'B', ... and '@media print' holding 'M1', 'M2'.
class StatementOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows.install();
        foundation::setCommander(&commander);
        document::getCssClipboard().putStatements({});
        foundation::getClipboard().putText("");
    }
    void TearDown() override { foundation::setCommander(nullptr); }

    std::unique_ptr<CssStyleSheet> sheet(std::string_view text)
    {
        auto made = std::make_unique<CssStyleSheet>();
        made->newStyleSheet();
        made->setMainStatements(statements::extractStatements(text));
        made->initialiseWindow();
        return made;
    }
    test::FakeStyleSheetWindow& window(std::size_t index = 0) { return *windows.made.at(index); }
    void select(std::vector<int> rows, std::size_t index = 0) { window(index).selection = std::move(rows); }

    // The main statements by name; an @media rule as "M[x y]" with what it holds.
    static std::string shape(const CssStyleSheet& document) { return shape(document.getMainStatements()); }
    static std::string shape(const std::vector<statements::StatementPtr>& list)
    {
        std::string text;
        for (const auto& statement : list) {
            if (!text.empty())
                text += " ";
            if (const auto* media = dynamic_cast<const statements::CssAtMediaRule*>(statement.get())) {
                text += "M[";
                for (std::size_t i = 0; i < media->getStatements().size(); ++i)
                    text += (i ? " " : "") + media->getStatements()[i]->getName();
                text += "]";
            } else {
                text += statement->getName();
            }
        }
        return text;
    }

    static constexpr std::string_view five =
        "A {color: red} B {color: red} C {color: red} D {color: red} E {color: red}";
    static constexpr std::string_view nested =
        "A {color: red} @media print { M1 {color: red} M2 {color: red} } B {color: red}";

    test::FakeStyleSheetWindows windows;
    foundation::Commander commander;
};

TEST_F(StatementOperations, RowsListEveryMainStatementAndWhatEachMediaRuleHolds)
{
    auto document = sheet(nested);
    EXPECT_EQ(window().lines, (std::vector<std::string>{"A", "@media print", "     M1", "     M2", "B"}));
    EXPECT_EQ(document->getStatementName(2), "@media print");
    EXPECT_EQ(document->getStatementName(3), "M1");
    EXPECT_EQ(document->getStatementValue(2), "");
    EXPECT_EQ(document->getStatementName(0), "");
    EXPECT_EQ(document->getStatementValue(9), "");
    select({4});
    EXPECT_EQ(document->getCurrentStatement()->getName(), "M2");
    select({});
    EXPECT_EQ(document->getCurrentStatement(), nullptr);
}

// Where pasted and duplicated statements land, and what a cut leaves.
TEST_F(StatementOperations, PasteDuplicateAndCutPlaceStatementsByTheirAnchor)
{
    struct Case {
        std::string_view text;
        std::vector<int> copied; // rows copied before the paste; none: the clipboard's text
        std::string_view clipboardText;
        std::string_view command;
        std::vector<int> selected;
        std::string expected;
    };
    const Case cases[] = {
        {nested, {1}, "", "Paste Statement", {3}, "A M[M1 A M2] B"},
        {nested, {1}, "", "Paste Statement", {2}, "A M[A M1 M2] B"},
        {nested, {1}, "", "Paste Statement", {5}, "A M[M1 M2] B A"},
        {nested, {2}, "", "Paste Statement", {3}, "A M[M1 M2] M[M1 M2] B"},
        {nested, {1}, "", "Paste Statement", {}, "A A M[M1 M2] B"},
        // Copied with its rule, a nested statement is pasted inside the rule's copy only.
        {"@media print { M1 {color: red} }", {1, 2}, "", "Paste Statement", {}, "M[M1] M[M1]"},
        {"", {}, "X {color: red} Y {color: red}", "Paste Statement", {}, "X Y"},
        {nested, {}, "", "Paste Statement", {1}, "A M[M1 M2] B"},
        {"A {color: red} B {color: red} C {color: red} D {color: red}",
         {},
         "",
         "Duplicate Statement",
         {2, 3},
         "A B C B C D"},
        {nested, {}, "", "Duplicate Statement", {1, 3}, "A M[M1 A M1 M2] B"},
        {nested, {}, "", "Duplicate Statement", {}, "A M[M1 M2] B"},
        {nested, {}, "", "Cut Statement", {3}, "A M[M2] B"},
        {nested, {}, "", "Cut Statement", {2}, "A B"},
        {nested, {}, "", "Remove Statement", {2, 3}, "A B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " on '" + std::string(c.text) + "'");
        auto document = sheet(c.text);
        foundation::getClipboard().putText(c.clipboardText);
        select(c.copied, windows.made.size() - 1);
        document->perform("Copy Statement");
        select(c.selected, windows.made.size() - 1);
        document->perform(c.command);
        EXPECT_EQ(shape(*document), c.expected);
        EXPECT_TRUE(document->isDirty());
    }
}

// A row's statement is found without listing the sheet: after each change of what the rows hold,
// the window refilled or not, every row still gives the statement listed there.
TEST_F(StatementOperations, EachRowGivesItsListedStatementAfterEveryChange)
{
    auto document = sheet(nested);
    const auto expectRowsAsListed = [&](std::string_view after) {
        SCOPED_TRACE(after);
        const std::vector<statements::StatementPtr> listed = document->getStatements();
        for (int row = 0; row <= static_cast<int>(listed.size()) + 1; ++row)
            EXPECT_EQ(document->getStatementAt(row), row >= 1 && row <= static_cast<int>(listed.size())
                                                         ? listed[static_cast<std::size_t>(row - 1)]
                                                         : nullptr)
                << "row " << row;
    };
    expectRowsAsListed("reading");
    document::getCssClipboard().putStatements(statements::extractStatements("P {color: red}"));
    document->pasteStatements({3});
    expectRowsAsListed("a paste into the @media rule");
    document->duplicateStatements({2});
    expectRowsAsListed("a duplicate of the @media rule");
    document->reorderStatements(1, {4});
    expectRowsAsListed("a move out of the @media rule");
    document->removeStatements({5});
    expectRowsAsListed("a removal from the @media rule");
    select({3});
    document->perform("Cut Statement");
    expectRowsAsListed("a cut");
    commander.undo();
    expectRowsAsListed("an undo");
}

TEST_F(StatementOperations, CutKeepsDocumentOrderOnTheClipboard)
{
    auto document = sheet(five);
    select({2, 5});
    document->perform("Cut Statement");
    EXPECT_EQ(shape(*document), "A C D");
    select({2});
    document->perform("Paste Statement");
    EXPECT_EQ(shape(*document), "A C B E D");
}

// Which statements a cut or a removal takes, wherever they stand, and that Undo gives back the very
// statements, each where it stood, what each @media rule holds included.
TEST_F(StatementOperations, CutAndRemoveTakeTheSelectedRowsAndUndoPutsEachBack)
{
    // Rows: 1 A, 2 @media print, 3 M1, 4 M2, 5 M3, 6 B, 7 @media screen, 8 S1, 9 C.
    static constexpr std::string_view sheetText = "A {color: red} @media print { M1 {color: red} M2 {color: red} "
                                                  "M3 {color: red} } B {color: red} @media screen { S1 {color: red} } "
                                                  "C {color: red}";
    struct Case {
        std::vector<int> selected;
        std::string left;
        // What a cut puts on the clipboard, as shape() gives it.
        std::string taken;
    };
    const Case cases[] = {
        {{}, "A M[M1 M2 M3] B M[S1] C", ""},
        {{1}, "M[M1 M2 M3] B M[S1] C", "A"},
        {{2}, "A B M[S1] C", "M[M1 M2 M3]"},
        {{4}, "A M[M1 M3] B M[S1] C", "M2"},
        // Taken with its rule, a nested statement stays in it: the rule goes whole.
        {{2, 4}, "A B M[S1] C", "M[M1 M2 M3]"},
        {{3, 4, 5}, "A M[] B M[S1] C", "M1 M2 M3"},
        {{5, 6, 7}, "A M[M1 M2] C", "M3 B M[S1]"},
        {{8, 9}, "A M[M1 M2 M3] B M[]", "S1 C"},
        // Rows given more than once, out of order or off the list.
        {{9, 1, 9, 0, 12, -1}, "M[M1 M2 M3] B M[S1]", "A C"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "", "A M[M1 M2 M3] B M[S1] C"},
    };
    // Every listed statement, what each @media rule holds among them: the objects themselves.
    const auto objects = [](const CssStyleSheet& document) {
        std::vector<const statements::CssStatement*> listed;
        for (const auto& statement : document.getStatements())
            listed.push_back(statement.get());
        return listed;
    };
    for (const char* command : {"Cut Statement", "Remove Statement"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + " of " + ::testing::PrintToString(c.selected));
            auto document = sheet(sheetText);
            const std::size_t shown = windows.made.size() - 1;
            const std::vector<const statements::CssStatement*> before = objects(*document);
            const std::string text = document->getValue();
            const std::vector<std::string> lines = window(shown).lines;
            document::getCssClipboard().putStatements(statements::extractStatements("Z {color: red}"));
            select(c.selected, shown);
            ASSERT_TRUE(document->perform(command));
            EXPECT_EQ(shape(*document), c.left);
            EXPECT_EQ(window(shown).lines.size(), document->getStatements().size());
            EXPECT_EQ(shape(document::getCssClipboard().getStatements()),
                      std::string(command) == "Cut Statement" ? c.taken : "Z");

            ASSERT_TRUE(commander.undo());
            EXPECT_EQ(objects(*document), before);
            EXPECT_EQ(document->getValue(), text);
            EXPECT_EQ(window(shown).lines, lines);
            ASSERT_TRUE(commander.undo());
            EXPECT_EQ(shape(*document), c.left) << "Redo";
        }
    }
}

// A statement selected with the @media rule that holds it goes with the rule: cut, copied or
// duplicated, the rule keeps it inside and it is not taken a second time on its own, so what is
// pasted applies to the media it applied to. Selected without its rule, it goes alone.
TEST_F(StatementOperations, AStatementSelectedWithItsMediaRuleStaysInsideIt)
{
    // Rows: 1 A, 2 @media print, 3 M1, 4 M2, 5 B.
    struct Case {
        std::string_view command;
        std::vector<int> selected;
        // Where the paste goes once the command has run; none: no paste.
        std::optional<std::vector<int>> pastedAt;
        // The sheet's text as it saves, without the rules' blocks.
        std::string_view saved;
    };
    const Case cases[] = {
        {"Cut Statement", {1, 2, 3, 4, 5}, std::vector<int>{}, "A @media print{ M1 M2 } B"},
        {"Cut Statement", {2, 4}, std::vector<int>{1}, "A @media print{ M1 M2 } B"},
        {"Cut Statement", {3}, std::vector<int>{4}, "A @media print{ M2 } B M1"},
        {"Copy Statement", {1, 2, 3, 4, 5}, std::vector<int>{5}, "A @media print{ M1 M2 } B A @media print{ M1 M2 } B"},
        {"Copy Statement", {2, 3}, std::vector<int>{5}, "A @media print{ M1 M2 } B @media print{ M1 M2 }"},
        {"Copy Statement", {3}, std::vector<int>{5}, "A @media print{ M1 M2 } B M1"},
        {"Duplicate Statement", {2, 3, 4}, std::nullopt, "A @media print{ M1 M2 } @media print{ M1 M2 } B"},
        {"Duplicate Statement", {3, 4}, std::nullopt, "A @media print{ M1 M2 M1 M2 } B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " of " + ::testing::PrintToString(c.selected));
        auto document = sheet(nested);
        const std::size_t shown = windows.made.size() - 1;
        select(c.selected, shown);
        ASSERT_TRUE(document->perform(c.command));
        if (c.pastedAt) {
            select(*c.pastedAt, shown);
            ASSERT_TRUE(document->perform("Paste Statement"));
        }
        std::string saved = syntax::collapseStyleSheetWhitespace(document->getValue());
        for (std::size_t block; (block = saved.find(" {color: red}")) != std::string::npos;)
            saved.erase(block, 13);
        EXPECT_EQ(saved, c.saved);
    }
}

TEST_F(StatementOperations, CopiesArePastedAsNewObjectsEachTime)
{
    auto document = sheet("A {color: red}");
    select({1});
    document->perform("Copy Statement");
    document->perform("Paste Statement");
    document->perform("Paste Statement");
    const auto& main = document->getMainStatements();
    ASSERT_EQ(main.size(), 3u);
    EXPECT_NE(main[1], main[2]);
    EXPECT_NE(main[1], document::getCssClipboard().getStatements().front());
}

// Text from the system clipboard is read as a file is read: its white space folded, and an @media
// block with its inside kept whole.
TEST_F(StatementOperations, PastedTextIsReadAsAFileIsRead)
{
    auto document = sheet("A {color: red}");
    foundation::getClipboard().putText("@media print {\r\n\tP {color:\r\n red}\r\n}\r\nQ\t{color: blue}");
    select({1});
    document->perform("Paste Statement");
    EXPECT_EQ(shape(*document), "A M[P] Q");
    EXPECT_EQ(document->getMainStatements()[2]->getValue(), "Q\r\n{color: blue}");
}

// A statement task whose work runs out of memory while the window shows it leaves the document as
// it stood, clean as it was, with the statements the clipboard held, and says why.
TEST_F(StatementOperations, ATaskThatRunsOutOfMemoryInItsWorkLeavesTheDocumentAsItWas)
{
    struct Case {
        const char* command;
        const char* refusal;
    };
    const Case cases[] = {
        {"Paste Statement", "Can't Paste (Not Enough Memory)"},
        {"Duplicate Statement", "Can't Duplicate (Not Enough Memory)"},
        {"Cut Statement", "Can't Cut (Not Enough Memory)"},
        {"Remove Statement", "Can't Remove (Not Enough Memory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const test::ScriptedAlerts alerts;
        auto document = sheet(five);
        const std::size_t shown = windows.made.size() - 1;
        select({5}, shown);
        ASSERT_TRUE(document->perform("Copy Statement"));
        select({1}, shown);
        ASSERT_TRUE(document->perform("Remove Statement"));
        document->makeClean();
        select({2}, shown);
        window(shown).fillingsOutOfMemory = 1;
        EXPECT_FALSE(document->perform(c.command));
        EXPECT_EQ(shape(*document), "B C D E");
        EXPECT_EQ(window(shown).lines, (std::vector<std::string>{"B", "C", "D", "E"}));
        EXPECT_FALSE(document->isDirty());
        ASSERT_EQ(document::getCssClipboard().getStatements().size(), 1u);
        EXPECT_EQ(document::getCssClipboard().getStatements()[0]->getName(), "E");
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{"1: " + foundation::getMessage(c.refusal)}));
    }
}

// An edit of the Value field whose text runs out of memory as it is read (in a process with 64 MB
// to spare, told nothing of it beforehand) is refused, as is one of either field whose text, read
// as a file is, would not fit in the memory left, before it is read. Either way the statement and
// the clean document stay as they were. (A name holds no braces: it is never read into statements
// that could fill the memory.)
TEST_F(StatementOperations, AnEditTooLargeForTheMemoryLeftIsRefusedAndTheStatementStays)
{
    std::string rules;
    for (int i = 0; i < 1'500'000; ++i)
        rules += "{}";
    const std::string refusal = foundation::getMessage("Not Enough Memory for Text");
    struct Case {
        int row;
        bool selector;
        std::string text;
    };
    const Case cases[] = {
        {1, false, rules},
        {1, true, "p" + rules},
        {2, false, "/* " + rules + " */"},
    };
    auto document = sheet("A {color: red} /* note */");
    const std::string before = document->getValue();
    // 0 when the edit was refused for want of memory and changed nothing.
    const auto refused = [&](const Case& c) {
        const bool taken = c.selector ? document->changeStatementSelector(c.row, c.text)
                                      : document->changeStatementProperties(c.row, c.text);
        return taken ? 10 : foundation::getLastError() != refusal ? 11 : document->getValue() != before ? 12 : 0;
    };
#if !defined(__SANITIZE_ADDRESS__)
    // First, while the process has no more heap than reading the sheet took.
    {
        const test::MemoryWithinReach untold([] { return std::optional<std::size_t>(); });
        EXPECT_EQ(test::exitStatusUnderMemoryLimit(std::size_t(64) << 20, [&] { return refused(cases[0]); }), 0)
            << "3: out of memory, 10: taken, 11: refused otherwise, 12: changed";
    }
#endif
    const test::MemoryWithinReach eightMegabytes([] { return std::size_t(8) << 20; });
    for (const Case& c : cases)
        EXPECT_EQ(refused(c), 0) << c.row << c.selector;
    EXPECT_FALSE(document->isDirty());
}

TEST_F(StatementOperations, ReorderPlacesTheDraggedStatements)
{
    struct Case {
        std::string_view text;
        int to;
        std::vector<int> from;
        std::string expected;
        bool changes;
    };
    const Case cases[] = {
        {nested, 1, {4}, "M2 A M[M1] B", true},
        {"A {color: red} B {color: red} @media print { M1 {color: red} }", 2, {1}, "B M[A M1]", true},
        {nested, 3, {1}, "M[M1 M2 A] B", true},
        {nested, 4, {1}, "M[M1 M2] A B", true},
        {nested, 5, {1}, "M[M1 M2] B A", true},
        {nested, 1, {2}, "M[M1 M2] A B", true},
        {five, 3, {1, 2}, "C D A B E", true},
        {five, 1, {2, 4}, "B D A C E", true},
        // A drag that leaves the lines where they stood changes nothing, nested or not.
        {nested, 3, {3}, "A M[M1 M2] B", false},
        {"A {color: red} @media print { M1 {color: red} }", 1, {1}, "A M[M1]", false},
        {five, 2, {2, 3}, "A B C D E", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.to));
        auto document = sheet(c.text);
        document->reorderStatements(c.to, c.from);
        EXPECT_EQ(shape(*document), c.expected);
        EXPECT_EQ(document->isDirty(), c.changes);
    }
}

TEST_F(StatementOperations, AddingPutsANewStatementAfterTheCurrentRow)
{
    auto document = sheet(nested);
    select({4});
    document->addOneStatement(statements::parseStatement("N {color: red}"));
    EXPECT_EQ(shape(*document), "A M[M1 M2] N B");
    document->addOneStatement(statements::parseStatement("@import url(x.css);"));
    EXPECT_EQ(shape(*document).substr(0, 8), "@import ");
    select({});
    document->addOneStatement(statements::parseStatement("Z {color: red}"));
    EXPECT_EQ(shape(*document).substr(shape(*document).size() - 1), "Z");
}

TEST_F(StatementOperations, UndoAndRedoRestoreTheStatementsAndWhatEachMediaRuleHolds)
{
    auto document = sheet(nested);
    const std::string start = shape(*document);
    select({3});
    document->perform("Cut Statement");
    EXPECT_EQ(shape(*document), "A M[M2] B");
    EXPECT_EQ(commander.undoItemTitle(), "Undo Cut Statement");

    document->makeClean(); // as after a save
    commander.undo();
    EXPECT_EQ(shape(*document), start);
    EXPECT_EQ(window().lines.size(), 5u);
    EXPECT_TRUE(document->isDirty()) << "the statements differ from the file now";
    EXPECT_EQ(commander.undoItemTitle(), "Redo Cut Statement");

    commander.undo();
    EXPECT_EQ(shape(*document), "A M[M2] B");
    commander.undo();
    EXPECT_EQ(shape(*document), start);

    // Paste into a rule, then Undo: the rule gives the pasted statement back.
    select({1});
    document->perform("Copy Statement");
    select({3});
    document->perform("Paste Statement");
    EXPECT_EQ(shape(*document), "A M[M1 A M2] B");
    commander.undo();
    EXPECT_EQ(shape(*document), start);
}

// What Paste pastes is what was cut, whatever happens since to the statements that an Undo of the
// cut put back: a change to their text, a removal from an @media rule, a duplicate made inside it.
TEST_F(StatementOperations, WhatWasCutIsPastedWhateverChangesTheSheetSince)
{
    // Each sheet has a window of its own, the last one made.
    const auto selectLast = [this](std::vector<int> rows) { select(std::move(rows), windows.made.size() - 1); };
    struct Case {
        std::string_view text;
        int cut;
        std::function<void(CssStyleSheet&)> since;
        std::string pasted;
    };
    const Case cases[] = {
        {".a {margin: 0} .b {margin: 1px}", 1,
         [&](CssStyleSheet& document) {
             selectLast({1});
             ASSERT_TRUE(document.changeSelectedProperties("{margin: 5px}"));
         },
         ".a {margin: 0}"},
        {"@media screen { .m1 {color: red} .m2 {color: blue} } .a {margin: 0}", 1,
         [&](CssStyleSheet& document) {
             selectLast({3});
             ASSERT_TRUE(document.perform("Remove Statement"));
         },
         "@media screen { .m1 {color: red} .m2 {color: blue} }"},
        {"@media screen { .m1 {color: red} .m2 {color: blue} } .a {margin: 0}", 1,
         [&](CssStyleSheet& document) {
             selectLast({2});
             ASSERT_TRUE(document.perform("Duplicate Statement"));
         },
         "@media screen { .m1 {color: red} .m2 {color: blue} }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto document = sheet(c.text);
        selectLast({c.cut});
        ASSERT_TRUE(document->perform("Cut Statement"));
        commander.undo();
        c.since(*document);
        const std::size_t rows = document->getStatements().size();
        selectLast({static_cast<int>(rows)});
        ASSERT_TRUE(document->perform("Paste Statement"));
        const auto listed = document->getMainStatements();
        EXPECT_EQ(listed.back()->getValue(), statements::parseStatement(c.pasted)->getValue());
    }
}

// Copies that the memory left would not hold are not made: Copy, Cut, Duplicate and a Paste of
// copied statements are refused before their work, the document and the clipboard stay as they were.
TEST_F(StatementOperations, CopiesThatWouldNotFitInTheMemoryLeftAreRefusedBeforeTheyAreMade)
{
    struct Case {
        const char* command;
        const char* refusal;
    };
    const Case cases[] = {
        {"Copy Statement", "Can't Copy (Not Enough Memory)"},
        {"Cut Statement", "Can't Cut (Not Enough Memory)"},
        {"Duplicate Statement", "Can't Duplicate (Not Enough Memory)"},
        {"Paste Statement", "Can't Paste (Not Enough Memory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const test::ScriptedAlerts alerts;
        auto document = sheet(five);
        select({1, 2, 3, 4, 5}, windows.made.size() - 1);
        ASSERT_TRUE(document->perform("Copy Statement"));
        const auto clipboard = document::getCssClipboard().getStatements();
        document->makeClean();
        const test::MemoryWithinReach little([] { return std::size_t(256); });
        EXPECT_FALSE(document->perform(c.command));
        EXPECT_EQ(shape(*document), "A B C D E");
        EXPECT_FALSE(document->isDirty());
        EXPECT_EQ(document::getCssClipboard().getStatements(), clipboard);
        EXPECT_EQ(alerts.shown, (std::vector<std::string>{"1: " + foundation::getMessage(c.refusal)}));
    }
}

// An Undo or a Redo whose list runs out of memory as it is filled again shows the statements as
// they stood, leaves the document as clean as it was, says why, and offers the same step again.
TEST_F(StatementOperations, AnUndoOrRedoThatRunsOutOfMemoryLeavesTheStatementsAndItsStep)
{
    const test::ScriptedAlerts alerts;
    auto document = sheet(five);
    select({1});
    ASSERT_TRUE(document->perform("Cut Statement"));
    document->makeClean();
    for (const std::string step : {"Undo", "Redo"}) {
        SCOPED_TRACE(step);
        const std::string shown = shape(*document);
        const std::vector<std::string> lines = window().lines;
        const bool dirty = document->isDirty();
        window().fillingsOutOfMemory = 1;
        EXPECT_FALSE(commander.undo());
        EXPECT_EQ(shape(*document), shown);
        EXPECT_EQ(window().lines, lines);
        EXPECT_EQ(document->isDirty(), dirty);
        EXPECT_EQ(alerts.shown.back(), "1: " + foundation::getMessage("Can't " + step + " (Not Enough Memory)"));
        EXPECT_EQ(commander.undoItemTitle(), step + " Cut Statement");
        // With room, the step is taken.
        EXPECT_TRUE(commander.undo());
        EXPECT_NE(shape(*document), shown);
    }
}

// A step puts back a whole list of statements: once a drag has moved them otherwise, it would
// take the drag back with it, so it is no longer offered; a drag that moves nothing keeps it.
TEST_F(StatementOperations, AStepIsOfferedOnlyWhileTheStatementsStandAsItLeftThem)
{
    for (const bool undoneFirst : {false, true}) {
        SCOPED_TRACE(undoneFirst ? "redo" : "undo");
        auto document = sheet(nested);
        select({1});
        ASSERT_TRUE(document->perform("Cut Statement"));
        if (undoneFirst) {
            ASSERT_TRUE(commander.undo());
        }
        const std::string shown = shape(*document);
        document->reorderStatements(1, {1});
        EXPECT_TRUE(commander.canUndo()) << "nothing moved";
        document->reorderStatements(1, {static_cast<int>(document->getStatements().size())});
        const std::string dragged = shape(*document);
        ASSERT_NE(dragged, shown);
        EXPECT_FALSE(commander.canUndo());
        EXPECT_EQ(commander.undoItemTitle(), "Undo");
        commander.undo();
        EXPECT_EQ(shape(*document), dragged);
    }
}

TEST_F(StatementOperations, UndoActsOnTheDocumentTheTaskWorkedOn)
{
    auto first = sheet(five);
    auto second = sheet("X {color: red}");
    select({1}, 0);
    first->perform("Remove Statement");
    select({1}, 1);
    second->perform("Copy Statement"); // copy leaves the held task alone
    commander.undo();
    EXPECT_EQ(shape(*first), "A B C D E");
    EXPECT_EQ(shape(*second), "X");
}

TEST_F(StatementOperations, TheHeldTaskGoesWithItsDocumentAndWhenItIsReverted)
{
    struct Case {
        std::string_view what;
        std::function<void(std::unique_ptr<CssStyleSheet>&)> act;
    };
    const Case cases[] = {
        {"close", [](auto& document) { document->close(); }},
        {"destroy", [](auto& document) { document.reset(); }},
        {"revert", [](auto& document) { document->revert(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = sheet(five);
        select({1}, windows.made.size() - 1);
        document->perform("Cut Statement");
        ASSERT_TRUE(commander.canUndo());
        c.act(document);
        EXPECT_FALSE(commander.canUndo());
    }
}

TEST_F(StatementOperations, TheValueFieldShowsExactlyWhatAnEditReplaces)
{
    struct Case {
        std::string_view text;
        std::string expected;
    };
    const Case cases[] = {
        {"P {color: red}", "{color: red}"},
        {"nav /* x */ a {color: red}", "{color: red}"},
        {"/* a comment { with a brace } */", "/* a comment { with a brace } */"},
        {"@supports (display: grid) { P {color: red} }", "@supports (display: grid) { P {color: red} }"},
        {"@font-face {font-family: Body}", ""},
        {"@page :first {margin: 1in}", "{margin: 1in}"},
        {"<!--", "<!--"},
        {"@media print { P {color: red} }", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto document = sheet(c.text);
        const std::string shown = document->getStatementFieldValue(1);
        if (c.text.starts_with("@font-face"))
            EXPECT_EQ(shown, document->getStatementValue(1));
        else
            EXPECT_EQ(shown, c.expected);
        // Giving the field's text back changes nothing.
        select({1});
        const std::string before = document->getStatementValue(1);
        document->changeSelectedProperties(shown);
        EXPECT_EQ(document->getStatementValue(1), before);
    }
}

class RecordingView : public document::PropertyPageView {
public:
    void editProperties(statements::CssDeclaration::PropertyList* properties) override { loads.push_back(properties); }
    std::vector<statements::CssDeclaration::PropertyList*> loads;
};

TEST_F(StatementOperations, TheCurrentPageAndTheFieldsFollowTheCurrentStatement)
{
    auto document = sheet("P {color: red} /* note */");
    RecordingView view;
    window().currentView = &view;
    select({1});
    document->statementSelected();
    select({2});
    document->statementSelected();
    ASSERT_EQ(view.loads.size(), 2u);
    EXPECT_NE(view.loads[0], nullptr);
    EXPECT_EQ(view.loads[1], nullptr);
    EXPECT_FALSE(document->isRuleSelected());

    // A comment takes no property and no selector; its edited text makes the document dirty.
    document->propertyHasChanged(std::shared_ptr<values::CssProperty>(values::CssProperty::parse("color: blue")));
    EXPECT_FALSE(document->isDirty());
    document->changeSelectedProperties("/* changed */");
    EXPECT_TRUE(document->isDirty());
    EXPECT_EQ(document->getStatementValue(2), "/* changed */");

    select({1});
    document->makeClean();
    const int updates = window().updates;
    document->propertyHasChanged(std::shared_ptr<values::CssProperty>(values::CssProperty::parse("font-size: 12pt")));
    EXPECT_TRUE(document->isDirty());
    EXPECT_GT(window().updates, updates);
    EXPECT_NE(document->getStatementValue(1).find("font-size: 12pt"), std::string::npos);

    document->changeSelectedSelector("UL LI");
    EXPECT_EQ(document->getStatementName(1), "UL LI");
}

} // namespace
