/*
 * Drives the Printing tab with simulated clicks, choices and typing, and compares the controls
 * with the text of the rule being edited. Each test opens its own sheet, selects a rule and the
 * tab, then reads the controls, changes some of them, and checks the declaration after a step and
 * the saved sheet at the end. The steps of a test share that one sheet, so an expected string
 * carries the result of the edits before it, and moving a step changes what later checks must say.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "platform/desktop.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Printing page in the running application: the page box of an @page rule (size, marks and
// margins), changed with the mouse and the keys, then the declaration and the saved file; and the
// other pages, which leave an @page rule alone.
namespace vellicor::test {
namespace {

// These strings are the lookup keys of the controls, so they have to match the names the page
// gives them.
const std::string kSize = "Size Property";
const std::string kWidth = "Width Property";
const std::string kHeight = "Height Property";
const std::string kCrop = "Crop Property";
const std::string kAll = "Margin All Property";
const std::string kTop = "Margin Top Property";
const std::string kLeft = "Margin Left Property";

class PrintingPage : public PropertyPages { };

TEST_F(PrintingPage, AnAtPageRuleIsShownAndEachChoiceWritesItsOwnDeclaration)
{
    open("@page {size: 8.5in 11in; marks: crop cross; margin-top: 2cm}\r\n\r\n@page :left {size: landscape}\r\n\r\n"
         "p {color: red}");
    clickLine(1);
    clickTab("Printing");
    EXPECT_EQ(page().getName(), "Print Properties");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kSize).currentText(), "absolute");
    // The parts are number and unit; a margin, as below, has a sign in front, blank when there is
    // none.
    EXPECT_EQ(shown(kWidth), "8.5|in");
    EXPECT_EQ(shown(kHeight), "11|in");
    EXPECT_TRUE(item(kWidth).isActive());
    EXPECT_EQ(combo(kCrop).currentText(), "crop and cross");
    EXPECT_EQ(shown(kTop), " |2|cm");
    // The rule has no margin-left: the number is empty, while the unit list still stands at px.
    EXPECT_EQ(shown(kLeft), " ||px");
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "printing page");

    // The same entry chosen again changes nothing.
    choose(combo(kCrop), "crop and cross");
    EXPECT_FALSE(sheet().isDirty());
    type(kWidth, "21");
    // Width and height have separate units, so 8.5in becomes 21cm while the height stays 11in.
    choose(popup(kWidth, "Unit"), "cm");
    EXPECT_EQ(declaration(1), "{size: 21cm 11in;\r\nmarks: crop cross;\r\nmargin-top: 2cm}");
    choose(combo(kCrop), "crop");
    EXPECT_EQ(declaration(1), "{size: 21cm 11in;\r\nmarks: crop;\r\nmargin-top: 2cm}");
    // The blank entry removes the declaration instead of writing an empty one.
    choose(combo(kCrop), " ");
    EXPECT_EQ(declaration(1), "{size: 21cm 11in;\r\nmargin-top: 2cm}");
    choose(combo(kCrop), "crop and cross");
    choose(combo(kSize), "portrait");
    EXPECT_FALSE(item(kWidth).isActive()) << "a keyword size has no lengths";
    EXPECT_FALSE(item(kHeight).isActive());
    // A unit has no number yet; typing 15 next completes margin-left as 15mm.
    choose(popup(kLeft, "Unit"), "mm");
    type(kLeft, "15");
    // Emptying the number takes margin-top out of the rule.
    type(kTop, "");
    EXPECT_EQ(declaration(1), "{size: portrait;\r\nmarks: crop cross;\r\nmargin-left: 15mm}");
    // Auto is complete without a number, so it is written at once, as a margin shorthand after
    // margin-left, which stays.
    choose(popup(kAll, "Unit"), "auto");
    EXPECT_EQ(declaration(1), "{size: portrait;\r\nmarks: crop cross;\r\nmargin-left: 15mm;\r\nmargin: auto}");
    snapshot(window().widget(), "printing page changed");
    EXPECT_EQ(saved(), "@page\r\n{size: portrait;\r\nmarks: crop cross;\r\nmargin-left: 15mm;\r\nmargin: auto}\r\n\r\n"
                       "@page :left\r\n{size: landscape}\r\n\r\np\r\n{color: red}");
}

TEST_F(PrintingPage, AnAbsoluteSizeIsWrittenOnlyOnceBothLengthsAreGiven)
{
    open("@page {size: landscape}\r\n\r\n@page :first {size: 10in}");
    clickTab("Printing");
    // Here the tab is already showing when the rule is selected, the reverse of the first test's
    // order.
    clickLine(1);
    EXPECT_EQ(combo(kSize).currentText(), "landscape");
    EXPECT_FALSE(item(kWidth).isActive());
    choose(combo(kSize), "absolute");
    EXPECT_TRUE(item(kWidth).isActive());
    EXPECT_TRUE(item(kHeight).isActive());
    EXPECT_EQ(declaration(1), "{size: landscape}") << "absolute is no size: the rule keeps its own";
    EXPECT_FALSE(sheet().isDirty());
    choose(popup(kWidth, "Unit"), "cm");
    type(kWidth, "21");
    // The width is complete at 21cm, but the height is not, so landscape still stands.
    EXPECT_EQ(declaration(1), "{size: landscape}");
    choose(popup(kHeight, "Unit"), "cm");
    type(kHeight, "29.7");
    EXPECT_EQ(declaration(1), "{size: 21cm 29.7cm}");
    // Widths and heights are lengths, never "auto" or a percentage.
    EXPECT_EQ(popup(kWidth, "Unit").findText("auto"), -1);
    EXPECT_EQ(popup(kHeight, "Unit").findText("%"), -1);

    // One length is a square page: both editors show it.
    clickLine(2);
    EXPECT_EQ(combo(kSize).currentText(), "absolute");
    EXPECT_EQ(shown(kWidth), "10|in");
    EXPECT_EQ(shown(kHeight), "10|in");
    // Changing one of the two equal lengths splits them: 10in becomes 10in 12in, the height
    // keeping the unit it was shown with.
    type(kHeight, "12");
    EXPECT_EQ(saved(), "@page\r\n{size: 21cm 29.7cm}\r\n\r\n@page :first\r\n{size: 10in 12in}");
}

TEST_F(PrintingPage, OnlyThePrintingPageEditsAnAtPageRuleAndItEditsNothingElse)
{
    open("@page {margin-top: 1in}\r\n\r\np {margin-top: 2em}", "NS4.0");
    clickLine(1);
    clickTab("Printing");
    EXPECT_EQ(shown(kTop), " |1|in");
    // The margin's key has a print- prefix here, while size and marks go by their plain CSS names.
    for (const std::string key : {"print-margin-top", "size", "marks"})
        EXPECT_TRUE(item(key + " Warning").isVisible()) << key;
    snapshot(window().widget(), "printing page targeting NS4.0");
    platform::Window* explanation = clickForPalette("margin-top Info", "Property Explanation");
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->findWindowItem("Property").getValue(), "print margin-top");

    // A rule set has no page box: the page is cleared and inactive.
    clickLine(2);
    // The 2em of the selected p rule must not appear here, although the property has the same
    // name.
    EXPECT_EQ(shown(kTop), " ||px");
    for (const std::string& control : {kSize, kWidth, kHeight, kCrop, kAll, kTop, kLeft})
        EXPECT_FALSE(item(control).isActive()) << control;
    EXPECT_TRUE(item("size Info").isActive());

    // The Margin page shows the rule set's margins and nothing of the @page rule.
    clickTab("Margin");
    // Both pages use this control name, and the lookup finds the one on the page now showing.
    EXPECT_EQ(shown(kTop), " |2|em");
    clickLine(1);
    EXPECT_EQ(shown(kTop), " ||px");
    EXPECT_FALSE(item(kTop).isActive());
    clickTab("Printing");
    EXPECT_TRUE(item(kTop).isActive());
    // Just the number is typed, so the unit read from the rule remains: 1in becomes 3in, and the
    // 2em of p is untouched.
    type(kTop, "3");
    EXPECT_EQ(saved(), "@page\r\n{margin-top: 3in}\r\n\r\np\r\n{margin-top: 2em}");
}

} // namespace
} // namespace vellicor::test
