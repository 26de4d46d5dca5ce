#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/ui/ui_support.h"
#include "ui/views/entry_list_page.h"

// The Quotes page in the running application: pairs shown, clicked, typed, added, changed and
// removed, the keyword chosen with the mouse, then the declaration and the saved file; and what
// the user types comes back from the saved file as typed.
namespace vellicor::test {
namespace {

const std::string kChooser = "Quotes Value Chooser";
const std::string kList = "Quotes Property";

using Entries = std::vector<std::string>;

class QuotesPage : public EntryListPage { };

TEST_F(QuotesPage, PairsAreAddedChangedAndRemovedAndTheKeywordsChosen)
{
    open("q {quotes: \"«\" \"»\" '‹ ' ' ›'; color: red}\r\n\r\nblockquote {quotes: \"a\" \"b\" \"c\"}\r\n\r\n"
         "h1 {color: blue}");
    clickTab("Quotes");
    EXPECT_EQ(page().getName(), "Quotes Properties");
    EXPECT_EQ(combo(kChooser).currentText(), "list");
    EXPECT_EQ(entries(kList), (Entries{"\"«\" \"»\"", "\"‹ \" \" ›\""})) << "a quote holding a blank is one string";
    EXPECT_FALSE(item("Add").isActive());
    EXPECT_FALSE(item("Change").isActive());
    EXPECT_FALSE(item("Remove").isActive());

    // Showing, clicking a pair and choosing the mode shown write nothing.
    clickEntry(kList, 2);
    EXPECT_EQ(text("Opening Quote"), "‹ ");
    EXPECT_EQ(text("Closing Quote"), " ›");
    EXPECT_TRUE(item("Change").isActive());
    EXPECT_TRUE(item("Remove").isActive());
    choose(combo(kChooser), "list");
    EXPECT_FALSE(sheet().isDirty());
    snapshot(window().widget(), "quotes page");

    typeInto("Opening Quote", "“");
    typeInto("Closing Quote", "”");
    press("Add");
    EXPECT_EQ(entries(kList), (Entries{"\"«\" \"»\"", "\"‹ \" \" ›\"", "\"“\" \"”\""}));
    EXPECT_EQ(declaration(1), "{quotes: \"«\" \"»\" \"‹ \" \" ›\" \"“\" \"”\";\r\ncolor: red}");
    EXPECT_TRUE(sheet().isDirty());

    clickEntry(kList, 1);
    typeInto("Opening Quote", "<<");
    press("Change");
    EXPECT_EQ(entries(kList).front(), "\"<<\" \"»\"");
    EXPECT_EQ(declaration(1), "{quotes: \"<<\" \"»\" \"‹ \" \" ›\" \"“\" \"”\";\r\ncolor: red}");
    clickEntry(kList, 2);
    press("Remove");
    EXPECT_EQ(declaration(1), "{quotes: \"<<\" \"»\" \"“\" \"”\";\r\ncolor: red}");

    // A keyword leaves the pair editor inactive; the fields still filled keep Add ready.
    choose(combo(kChooser), "none");
    EXPECT_EQ(declaration(1), "{quotes: none;\r\ncolor: red}");
    EXPECT_FALSE(item(kList).isActive());
    EXPECT_FALSE(item("Opening Quote").isActive());
    EXPECT_TRUE(item("Add").isActive());
    snapshot(window().widget(), "quotes page, none");
    choose(combo(kChooser), "list");
    EXPECT_EQ(declaration(1), "{quotes: \"<<\" \"»\" \"“\" \"”\";\r\ncolor: red}") << "the list comes back";

    // An odd string has no pair: it is not shown, and stays until the user changes the list.
    clickLine(2);
    EXPECT_EQ(entries(kList), Entries{"\"a\" \"b\""});
    clickEntry(kList, 1);
    choose(combo(kChooser), "list");
    EXPECT_EQ(declaration(2), "{quotes: \"a\" \"b\" \"c\"}");
    press("Remove");
    EXPECT_EQ(declaration(2), "{}") << "the last pair removed takes quotes out";

    clickLine(1);
    choose(combo(kChooser), " ");
    EXPECT_EQ(declaration(1), "{color: red}");
    EXPECT_EQ(saved(), "q\r\n{color: red}\r\n\r\nblockquote\r\n{}\r\n\r\nh1\r\n{color: blue}");
}

// Escape in a quote field puts back its text, and the buttons follow: a pair left half typed makes
// no Add. Whatever else leaves a button on, a half pair is refused with a word, writes nothing and
// leaves nothing to undo. Before, Add stayed on after Escape and wrote the half pair as a quote and
// an empty one.
TEST_F(QuotesPage, AHalfPairIsNeverAdded)
{
    open("q {quotes: \"«\" \"»\"}");
    clickTab("Quotes");
    typeInto("Opening Quote", "“");
    typeInto("Closing Quote", "”");
    ASSERT_TRUE(item("Add").isActive());
    QTest::keyClick(&field("Closing Quote"), Qt::Key_Escape);
    EXPECT_EQ(text("Closing Quote"), "");
    EXPECT_FALSE(item("Add").isActive());

    clickEntry(kList, 1);
    typeInto("Closing Quote", "");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    for (const char* button : {"Add", "Change"})
        item(button).runBehaviour("click");
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>(2, "Every entry must be a pair of quote strings."));
    EXPECT_EQ(entries(kList), Entries{"\"«\" \"»\""});
    EXPECT_EQ(saved(), "q\r\n{quotes: \"«\" \"»\"}");
    EXPECT_FALSE(ShellTest::isEnabled("Undo"));
}

TEST_F(QuotesPage, WhatIsTypedComesBackFromTheSavedFileAsTyped)
{
    open("q {quotes: \"\\201C\" \"\\201D\"; color: red}");
    clickTab("Quotes");
    const std::vector<std::pair<QString, QString>> typed = {
        {"\"", "'"}, {"\\", "\\A"},    {"say \"a b\"", " "}, {"«\u00a0", "\u00a0»"},
        {"‘", "’"},  {"/* *", "* */"}, {"\\\"", "'\\'"},
    };
    for (const auto& [opening, closing] : typed) {
        typeInto("Opening Quote", opening);
        typeInto("Closing Quote", closing);
        press("Add");
    }
    // A line end cannot be typed in a field, but it can be pasted.
    QApplication::clipboard()->setText("one\ntwo");
    typeInto("Opening Quote", "");
    QTest::keyClick(&field("Opening Quote"), Qt::Key_V, Qt::ControlModifier);
    typeInto("Closing Quote", "A");
    press("Add");
    const std::string file = saved();
    EXPECT_NE(file.find("\"\\\"\" \"'\" \"\\\\\" \"\\\\A\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"one\\A two\" \"A\""), std::string::npos) << file;
    EXPECT_EQ(file.find("q\r\n{quotes: \"\\201C\" \"\\201D\" "), 0u) << "the file's own escapes stay" << file;
    EXPECT_NE(file.find(";\r\ncolor: red}"), std::string::npos) << file;

    start(path);
    clickTab("Quotes");
    ASSERT_EQ(entries(kList).size(), typed.size() + 2);
    // Escapes are read as CSS reads them.
    clickEntry(kList, 1);
    EXPECT_EQ(field("Opening Quote").text(), "“");
    EXPECT_EQ(field("Closing Quote").text(), "”");
    for (int entry = 1; entry <= static_cast<int>(typed.size()); ++entry) {
        clickEntry(kList, entry + 1);
        const auto& [opening, closing] = typed[static_cast<std::size_t>(entry - 1)];
        EXPECT_EQ(field("Opening Quote").text(), opening) << entry;
        EXPECT_EQ(field("Closing Quote").text(), closing) << entry;
    }
    clickEntry(kList, static_cast<int>(typed.size()) + 2);
    EXPECT_EQ(field("Opening Quote").text(), "one\ntwo");
    EXPECT_EQ(field("Closing Quote").text(), "A");
    EXPECT_FALSE(sheet().isDirty());
}

} // namespace
} // namespace vellicor::test
