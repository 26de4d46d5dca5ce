#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/ui/ui_support.h"
#include "ui/views/entry_list_page.h"

// The Counters page in the running application: the counter-reset and counter-increment halves,
// each a keyword chooser and a list of counters filled from a name and a number field, then the
// declaration and the saved file.
namespace vellicor::test {
namespace {

const std::string kReset = "Counter Reset Property";
const std::string kIncrement = "Counter Increment Property";

using Entries = std::vector<std::string>;

class CountersPage : public EntryListPage { };

TEST_F(CountersPage, EachHalfWritesOnlyItsOwnProperty)
{
    open("h2 {counter-reset: chapter section 2; counter-increment: none}\r\n\r\n"
         "h3 {counter-increment: list -1; color: red}\r\n\r\np {color: green}");
    clickTab("Counters");
    EXPECT_EQ(page().getName(), "Counter Properties");
    EXPECT_EQ(combo("Counter Reset Value Chooser").currentText(), "list");
    EXPECT_EQ(entries(kReset), (Entries{"chapter", "section 2"}));
    EXPECT_EQ(combo("Counter Increment Value Chooser").currentText(), "none");
    EXPECT_FALSE(item(kIncrement).isActive());
    EXPECT_TRUE(item(kReset).isActive());

    // Clicking a counter and choosing what is shown write nothing.
    clickEntry(kReset, 2);
    EXPECT_EQ(text("Counter Reset Identifier"), "section");
    EXPECT_EQ(text("Counter Reset Set To"), "2");
    choose(combo("Counter Increment Value Chooser"), "none");
    choose(combo("Counter Reset Value Chooser"), "list");
    EXPECT_FALSE(sheet().isDirty());
    snapshot(window().widget(), "counters page");

    // The number takes a sign in front only; the name makes Add ready, the number does not.
    typeInto("Counter Reset Identifier", "");
    typeInto("Counter Reset Set To", "-3-");
    EXPECT_EQ(text("Counter Reset Set To"), "-3");
    EXPECT_FALSE(item("Add Counter Reset").isActive());
    typeInto("Counter Reset Identifier", "figure");
    press("Add Counter Reset");
    EXPECT_EQ(declaration(1), "{counter-reset: chapter section 2 figure -3;\r\ncounter-increment: none}");

    // A keyword is no counter's name: the alert says so and the list stays as it was.
    typeInto("Counter Reset Identifier", "none");
    std::string message;
    answerAlert(message);
    press("Add Counter Reset");
    EXPECT_EQ(message, "A counter is a name, an identifier other than none and inherit, optionally followed by a "
                       "whole number such as 2 or -1.");
    EXPECT_EQ(entries(kReset), (Entries{"chapter", "section 2", "figure -3"}));
    // Nor is a number with a point: the field shows what was typed, and Add refuses it whole.
    typeInto("Counter Reset Identifier", "table");
    typeInto("Counter Reset Set To", "2.5");
    EXPECT_EQ(text("Counter Reset Set To"), "2.5");
    answerAlert(message);
    press("Add Counter Reset");
    EXPECT_EQ(message, "A counter is a name, an identifier other than none and inherit, optionally followed by a "
                       "whole number such as 2 or -1.");
    EXPECT_EQ(entries(kReset), (Entries{"chapter", "section 2", "figure -3"}));

    clickEntry(kReset, 1);
    typeInto("Counter Reset Identifier", "part");
    typeInto("Counter Reset Set To", "");
    press("Change Counter Reset");
    EXPECT_EQ(entries(kReset).front(), "part ");
    EXPECT_EQ(declaration(1), "{counter-reset: part section 2 figure -3;\r\ncounter-increment: none}");

    // The other half: an empty list takes counter-increment out; a counter counting down.
    choose(combo("Counter Increment Value Chooser"), "list");
    EXPECT_EQ(declaration(1), "{counter-reset: part section 2 figure -3}");
    typeInto("Counter Increment Identifier", "x");
    typeInto("Counter Increment Set To", "-1");
    press("Add Counter Increment");
    EXPECT_EQ(declaration(1), "{counter-reset: part section 2 figure -3;\r\ncounter-increment: x -1}");
    EXPECT_EQ(entries(kReset).size(), 3u) << "the other half stays";

    // A counter may be named "list"; the reset half of a rule without counter-reset is cleared.
    clickLine(2);
    EXPECT_EQ(entries(kIncrement), Entries{"list -1"});
    EXPECT_EQ(combo("Counter Reset Value Chooser").currentText(), "list");
    EXPECT_TRUE(entries(kReset).empty());
    EXPECT_TRUE(text("Counter Reset Identifier").empty());
    clickEntry(kIncrement, 1);
    press("Remove Counter Increment");
    EXPECT_EQ(declaration(2), "{color: red}");

    EXPECT_EQ(saved(), "h2\r\n{counter-reset: part section 2 figure -3;\r\ncounter-increment: x -1}\r\n\r\n"
                       "h3\r\n{color: red}\r\n\r\np\r\n{color: green}");
}

TEST_F(CountersPage, ACounterWithoutANumberLeavesNoBlankAndAChangeOfNothingWritesNothing)
{
    open("h2 {counter-reset: chapter section 2; color: red}\r\n\r\nh3 {counter-increment: a b 1 c}");
    clickTab("Counters");
    typeInto("Counter Reset Identifier", "item");
    press("Add Counter Reset");
    EXPECT_EQ(declaration(1), "{counter-reset: chapter section 2 item;\r\ncolor: red}");
    const std::string file = saved();
    EXPECT_EQ(file, "h2\r\n{counter-reset: chapter section 2 item;\r\ncolor: red}\r\n\r\nh3\r\n"
                    "{counter-increment: a b 1 c}");

    // Each counter, with a number and without, clicked and changed as it is.
    clickLine(2);
    for (int entry = 1; entry <= 3; ++entry) {
        clickEntry(kIncrement, entry);
        press("Change Counter Increment");
        EXPECT_FALSE(sheet().isDirty()) << entry;
    }
    EXPECT_EQ(saved(), file);
}

TEST_F(CountersPage, WhatIsTypedComesBackFromTheSavedFileAsTyped)
{
    open("ol {color: red}");
    clickTab("Counters");
    // A name keeps every character a counter's name holds: "_" and letters past ASCII too.
    const std::vector<std::pair<QString, QString>> typed = {
        {"item", ""},
        {"a-b", "0"},
        {"c2", "-1"},
        {"d", "10"},
        {"-e", "-25"},
        {"_x", "1"},
        {QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "2"},
    };
    for (const auto& [name, number] : typed) {
        typeInto("Counter Increment Identifier", name);
        typeInto("Counter Increment Set To", number);
        press("Add Counter Increment");
    }
    const std::string file = saved();
    EXPECT_NE(file.find("counter-increment: item a-b 0 c2 -1 d 10 -e -25 _x 1 \xC3\xA9t\xC3\xA9 2"), std::string::npos)
        << file;

    start(path);
    clickTab("Counters");
    ASSERT_EQ(entries(kIncrement).size(), typed.size());
    for (int entry = 1; entry <= static_cast<int>(typed.size()); ++entry) {
        clickEntry(kIncrement, entry);
        const auto& [name, number] = typed[static_cast<std::size_t>(entry - 1)];
        EXPECT_EQ(field("Counter Increment Identifier").text(), name) << entry;
        EXPECT_EQ(field("Counter Increment Set To").text(), number) << entry;
    }
    EXPECT_FALSE(sheet().isDirty());

    // A key a name cannot hold is refused with a word, never dropped unsaid.
    std::string told;
    answerAlert(told);
    typeInto("Counter Increment Identifier", "my counter");
    showPostedAlerts();
    EXPECT_EQ(told, "Vellicor can't take \" \" in this name: a name holds letters, digits, \"-\" and \"_\", and does "
                    "not begin with a digit, such as chapter.");
    EXPECT_EQ(field("Counter Increment Identifier").text(), "mycounter");
}

} // namespace
} // namespace vellicor::test
