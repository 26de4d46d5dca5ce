#include <gtest/gtest.h>
#include <string>

#include "foundation/commander.h"
#include "ui/views/property_pages_fixture.h"

// The All row of the Margin and Padding pages in the running application: the shorthand it writes
// and the sides the page shows stay what a browser applies, whatever order the file gives them.
namespace vellicor::test {
namespace {

TEST_F(PropertyPages, TheAllRowKeepsTheSidesItShowsInForce)
{
    open("a {margin-top: 5px}\r\n\r\nb {margin-left: 1px; margin: 10px; /* kept */ margin-top: 5px}\r\n\r\n"
         "d {margin-left: 1px; margin: 10px}\r\n\r\nc {padding: 1px 2px; padding-top: 5px}");
    clickTab("Margin");
    // A new shorthand goes before the side the rule sets, which stays in force and shown, in one
    // step that Undo takes back.
    type("Margin All Property", "7");
    EXPECT_EQ(declaration(1), "{margin: 7px;\r\nmargin-top: 5px}");
    EXPECT_EQ(shown("Margin Top Property"), " |5|px");
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Margin");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{margin-top: 5px}");
    type("Margin All Property", "12");
    EXPECT_EQ(declaration(1), "{margin: 12px;\r\nmargin-top: 5px}");

    // A side before the shorthand is overridden: shown empty and left as written, until the
    // shorthand goes.
    clickLine(2);
    EXPECT_EQ(shown("Margin All Property"), " |10|px");
    EXPECT_EQ(shown("Margin Left Property"), " ||px");
    EXPECT_EQ(shown("Margin Top Property"), " |5|px");
    type("Margin All Property", "11");
    EXPECT_EQ(declaration(2), "{margin-left: 1px;\r\nmargin: 11px; /* kept */\r\nmargin-top: 5px}");
    type("Margin All Property", "");
    EXPECT_EQ(shown("Margin Left Property"), " |1|px") << "in force again";

    // A value typed into an overridden side comes after the shorthand, where it applies.
    clickLine(3);
    type("Margin Left Property", "3");
    EXPECT_EQ(declaration(3), "{margin: 10px;\r\nmargin-left: 3px}");

    // A shorthand of two words stands for four sides: each stays as it is shown.
    clickTab("Padding");
    clickLine(4);
    EXPECT_EQ(shown("Padding Top Property"), "5|px");
    type("Padding All Property", "4");
    const std::string file = saved();
    EXPECT_EQ(file.substr(file.find("d\r\n")), "d\r\n{margin: 10px;\r\nmargin-left: 3px}\r\n\r\nc\r\n{padding: 4px;\r\n"
                                               "padding-top: 5px;\r\npadding-left: 2px;\r\npadding-bottom: 1px;\r\n"
                                               "padding-right: 2px}");
    EXPECT_EQ(file.substr(0, file.find("b\r\n")), "a\r\n{margin: 12px;\r\nmargin-top: 5px}\r\n\r\n");
}

} // namespace
} // namespace vellicor::test
