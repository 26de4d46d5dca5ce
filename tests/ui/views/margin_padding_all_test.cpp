#include <gtest/gtest.h>
#include <string>

#include "foundation/commander.h"
#include "ui/views/property_pages_fixture.h"

// The All row of the Margin and Padding pages in the running application: the shorthand it writes
// and the sides the page shows stay what a browser applies, whatever order the file gives them.
namespace vellicor::test {
namespace {

TEST_F(PropertyPages, EachSideShowsWhatABrowserAppliesAndAllReachesEverySide)
{
    open("a {margin-top: 5px}\r\n\r\nb {margin-left: 1px; margin: 10px; /* kept */ margin-top: 5px}\r\n\r\n"
         "d {margin-left: 1px; margin: 10px}\r\n\r\nc {padding: 1px 2px; padding-top: 5px}\r\n\r\n"
         "e {margin-top: 2px !important; margin: 3px}");
    clickTab("Margin");
    // A value for All is one for every side: written after the side the rule sets, where it takes
    // effect, in one step that Undo takes back.
    type("Margin All Property", "7");
    EXPECT_EQ(declaration(1), "{margin-top: 5px;\r\nmargin: 7px}");
    EXPECT_EQ(shown("Margin Top Property"), " |7|px");
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Margin");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{margin-top: 5px}");
    EXPECT_EQ(shown("Margin Top Property"), " |5|px");
    type("Margin All Property", "12");
    EXPECT_EQ(declaration(1), "{margin-top: 5px;\r\nmargin: 12px}");

    // A side before the shorthand is overridden and shows the shorthand's value; one after it
    // shows its own. All replaces the shorthand after the sides that would override it.
    clickLine(2);
    EXPECT_EQ(shown("Margin All Property"), " |10|px");
    EXPECT_EQ(shown("Margin Left Property"), " |10|px");
    EXPECT_EQ(shown("Margin Top Property"), " |5|px");
    type("Margin All Property", "11");
    EXPECT_EQ(declaration(2), "{margin-left: 1px; /* kept */\r\nmargin-top: 5px;\r\nmargin: 11px}");
    EXPECT_EQ(shown("Margin Top Property"), " |11|px");
    type("Margin All Property", "");
    EXPECT_EQ(shown("Margin Left Property"), " |1|px") << "in force again";

    // Nothing overrides the shorthand: it changes where it stands. A value typed into an
    // overridden side comes after the shorthand, where it applies; the overridden side stays as
    // written.
    clickLine(3);
    type("Margin All Property", "9");
    EXPECT_EQ(declaration(3), "{margin-left: 1px;\r\nmargin: 9px}");
    type("Margin Left Property", "3");
    EXPECT_EQ(declaration(3), "{margin-left: 1px;\r\nmargin: 9px;\r\nmargin-left: 3px}");

    // An important side is overridden only by an important shorthand.
    clickLine(5);
    EXPECT_EQ(shown("Margin Top Property"), " |2|px");
    type("Margin All Property", "4");
    EXPECT_EQ(declaration(5), "{margin-top: 2px !important;\r\nmargin: 4px !important}");
    EXPECT_EQ(shown("Margin Top Property"), " |4|px");

    // A shorthand of two words stands for four sides: All reaches each of them.
    clickTab("Padding");
    clickLine(4);
    EXPECT_EQ(shown("Padding Top Property"), "5|px");
    type("Padding All Property", "4");
    EXPECT_EQ(shown("Padding Left Property"), "4|px");
    const std::string file = saved();
    EXPECT_EQ(file.substr(file.find("c\r\n"), file.find("e\r\n") - file.find("c\r\n")),
              "c\r\n{padding-bottom: 1px;\r\npadding-right: 2px;\r\npadding-left: 2px;\r\npadding-top: 5px;\r\n"
              "padding: 4px}\r\n\r\n");
    EXPECT_EQ(file.substr(0, file.find("b\r\n")), "a\r\n{margin-top: 5px;\r\nmargin: 12px}\r\n\r\n");
}

// A shorthand that every side overrides after it gives nothing a browser applies: All shows
// nothing, and a value typed there comes after the sides, where it applies.
TEST_F(PropertyPages, AllShowsNothingOfAShorthandEverySideOverrides)
{
    open("a {padding: 0; padding-top: .5em; padding-bottom: 1.5em; padding-right: 1em; padding-left: 1em}\r\n\r\n"
         "b {padding: 0; padding-top: .5em}");
    clickTab("Padding");
    EXPECT_EQ(shown("Padding All Property"), "|px");
    EXPECT_EQ(shown("Padding Top Property"), ".5|em");
    type("Padding All Property", "2");
    EXPECT_EQ(declaration(1), "{padding-top: .5em;\r\npadding-bottom: 1.5em;\r\npadding-right: 1em;\r\n"
                              "padding-left: 1em;\r\npadding: 2px}");
    EXPECT_EQ(shown("Padding Left Property"), "2|px");
    // A side left to it: the shorthand shows.
    clickLine(2);
    EXPECT_EQ(shown("Padding All Property"), "0|px");
}

} // namespace
} // namespace vellicor::test
