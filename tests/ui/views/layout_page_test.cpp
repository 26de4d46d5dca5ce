#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/commander.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Layout page in the running application: the position and the offsets it rules, overflow,
// the size editors and the flow pop-ups, changed as the user changes them, then the declaration
// and the saved file.
namespace vellicor::test {
namespace {

const std::string kPosition = "Position Property";
const std::string kOffsets[] = {"Top Property", "Left Property", "Bottom Property", "Right Property"};

class LayoutPage : public PropertyPages {
protected:
    // Which of top, left, bottom and right are active: "x" for active, "." for greyed.
    static std::string usable()
    {
        std::string shown;
        for (const std::string& name : kOffsets)
            shown += item(name).isActive() ? "x" : ".";
        return shown;
    }
};

TEST_F(LayoutPage, ShowingARuleChangesNothingAndOnlyANewPositionTakesOutWhatItRulesOut)
{
    open("div {top: 1px; top: 10px; left: 5%; overflow: hidden; width: 50%; clip: rect(0px, 10px, 10px, 0px)}"
         "\r\n\r\nh1 {color: red}");
    const std::string original = saved();
    clickTab("Layout");
    EXPECT_EQ(page().getName(), "Layout Properties");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kPosition).currentText(), " ");
    EXPECT_EQ(shown("Top Property"), " |10|px") << "the later top, which a browser applies";
    EXPECT_EQ(shown("Left Property"), " |5|%");
    EXPECT_EQ(combo("Overflow Property").currentText(), "hidden");
    EXPECT_EQ(shown("Width Property"), "50|%");
    EXPECT_EQ(usable(), "xxxx") << "no position of its own: another rule may position the element";
    EXPECT_TRUE(item("Overflow Property").isActive()) << "overflow applies to any block";
    EXPECT_TRUE(item("Width Property").isActive());
    // The sheet targets CSS1: only the CSS2 width limits are a problem.
    EXPECT_TRUE(item("min-width Warning").widget()->isVisible());
    EXPECT_TRUE(item("max-width Warning").widget()->isVisible());
    EXPECT_FALSE(item("width Warning").widget()->isVisible());
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    EXPECT_EQ(saved(), original);
    snapshot(window().widget(), "layout page");
    expectNamedAndUnclipped();

    // relative: the offsets apply; overflow stays where it stood.
    const std::string kept = "{top: 10px;\r\nleft: 5%;\r\noverflow: hidden;\r\nwidth: 50%;\r\n"
                             "clip: rect(0px, 10px, 10px, 0px);\r\n";
    choose(combo(kPosition), "relative");
    EXPECT_EQ(usable(), "xxxx");
    EXPECT_EQ(declaration(1), kept + "position: relative}")
        << "the earlier top, which no browser applies, is not written again";
    choose(combo(kPosition), "absolute");
    EXPECT_EQ(usable(), "xxxx");
    EXPECT_EQ(declaration(1), kept + "position: absolute}");
    // The entry already shown changes nothing.
    EXPECT_NE(saved(), original);
    choose(combo(kPosition), "absolute");
    EXPECT_FALSE(sheet().isDirty());
    // static: every offset declaration goes; the greyed controls keep what they showed.
    const std::string unplaced = "{overflow: hidden;\r\nwidth: 50%;\r\nclip: rect(0px, 10px, 10px, 0px);\r\n";
    choose(combo(kPosition), "static");
    EXPECT_EQ(usable(), "....");
    EXPECT_EQ(declaration(1), unplaced + "position: static}");
    EXPECT_EQ(shown("Top Property"), " |10|px");
    // fixed is positioned too: the offsets come back.
    choose(combo(kPosition), "fixed");
    EXPECT_EQ(usable(), "xxxx");
    const std::string fixed = unplaced + "position: fixed;\r\ntop: 10px;\r\nleft: 5%}";
    EXPECT_EQ(declaration(1), fixed);
    // One step that Undo takes back whole, and Redo makes again.
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Position");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), unplaced + "position: static}");
    EXPECT_EQ(usable(), "....");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), fixed);
    EXPECT_EQ(shown("Top Property"), " |10|px");
    type("Bottom Property", "3");
    EXPECT_EQ(saved(), "div\r\n" + unplaced +
                           "position: fixed;\r\ntop: 10px;\r\nleft: 5%;\r\nbottom: 3px}\r\n\r\nh1\r\n{color: red}");
}

// A rule of handles or icons takes its position from another class that matches the same element:
// its offsets can be changed, and only a static position of the rule's own, as a browser applies
// it, rules them out.
TEST_F(LayoutPage, OffsetsAreUsableUnlessTheRulesOwnPositionIsStatic)
{
    open(".ui-resizable-handle {position: absolute; display: block}\r\n\r\n"
         ".ui-resizable-n {cursor: n-resize; height: 7px; top: -5px; left: 0}\r\n\r\n"
         ".a {position: static; top: 3px}\r\n\r\n"
         ".b {position: inherit; right: 1em; position: static !important}\r\n\r\n"
         ".c {bottom: 2px; position: STATIC}\r\n\r\n.d {position: relative; bottom: 2px}");
    const std::string original = saved();
    clickTab("Layout");
    struct Case {
        int line;
        std::string usable;
    };
    for (const Case& c :
         std::vector<Case>{{2, "xxxx"}, {3, "...."}, {4, "...."}, {5, "...."}, {6, "xxxx"}, {1, "xxxx"}}) {
        clickLine(c.line);
        EXPECT_EQ(usable(), c.usable) << declaration(c.line);
    }
    EXPECT_EQ(saved(), original) << "showing a rule writes nothing";

    clickLine(2);
    EXPECT_EQ(shown("Top Property"), " -|5|px");
    snapshot(window().widget(), "offsets of a rule without a position");
    type("Top Property", "8");
    QTest::keyClick(&number("Top Property"), Qt::Key_Tab);
    EXPECT_EQ(declaration(2), "{cursor: n-resize;\r\nheight: 7px;\r\ntop: -8px;\r\nleft: 0}");
    EXPECT_NE(saved(), original);
    ShellTest::choose("Undo");
    EXPECT_EQ(saved(), original);

    // static takes the offsets out in one step, which Undo takes back.
    choose(combo(kPosition), "static");
    EXPECT_EQ(usable(), "....");
    EXPECT_EQ(declaration(2), "{cursor: n-resize;\r\nheight: 7px;\r\nposition: static}");
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Position");
    ShellTest::choose("Undo");
    EXPECT_EQ(usable(), "xxxx");
    EXPECT_EQ(saved(), original);

    // No position of its own any more: the offsets can be set again, and the rule's top stays.
    clickLine(3);
    choose(combo(kPosition), " ");
    EXPECT_EQ(usable(), "xxxx");
    EXPECT_EQ(declaration(3), "{top: 3px}");
}

// Overflow applies to every block box and replaced element: no position takes it out, and it can
// be set on a rule without one.
TEST_F(LayoutPage, OverflowStaysThroughAPositionChangeAndCanBeSetOnAnyRule)
{
    open(".sr-only {position: absolute; width: 1px; overflow: hidden; clip: rect(0, 0, 0, 0)}"
         "\r\n\r\nhr {height: 0; overflow: visible}");
    clickTab("Layout");
    for (const char* position : {"relative", "static", " "}) {
        SCOPED_TRACE(position);
        choose(combo(kPosition), position);
        EXPECT_NE(declaration(1).find("overflow: hidden;"), std::string::npos) << declaration(1);
        EXPECT_TRUE(item("Overflow Property").isActive());
        EXPECT_EQ(combo("Overflow Property").currentText(), "hidden");
    }
    clickLine(2);
    ASSERT_TRUE(item("Overflow Property").isActive());
    EXPECT_EQ(combo("Overflow Property").currentText(), "visible");
    choose(combo("Overflow Property"), "hidden");
    EXPECT_EQ(saved(), ".sr-only\r\n{width: 1px;\r\noverflow: hidden;\r\n"
                       "clip: rect(0, 0, 0, 0)}\r\n\r\nhr\r\n{height: 0;\r\noverflow: hidden}");
}

TEST_F(LayoutPage, SizesZIndexAndTheFlowPopupsWriteWhatTheUserChooses)
{
    open("#a {position: absolute; float: left; z-index: 5; right: -2em}\r\n\r\n#b {z-index: auto; clear: both}");
    clickTab("Layout");
    EXPECT_EQ(usable(), "xxxx");
    EXPECT_EQ(shown("Z-Index Property"), " |5|  ");
    EXPECT_EQ(shown("Right Property"), " -|2|em");
    EXPECT_EQ(combo("Float Property").currentText(), "left");
    snapshot(window().widget(), "layout page, absolute");
    // The entries already shown change nothing.
    choose(combo("Float Property"), "left");
    choose(popup("Z-Index Property", "Unit"), "  ");
    EXPECT_FALSE(sheet().isDirty());

    choose(combo("Float Property"), "inherit");
    choose(combo("Visibility Property"), "hidden");
    type("Height Property", "200");
    choose(popup("Max Width Property", "Unit"), "%");
    type("Max Width Property", "80");
    type("Z-Index Property", "12");
    EXPECT_EQ(declaration(1), "{position: absolute;\r\nfloat: inherit;\r\nz-index: 12;\r\nright: -2em;\r\n"
                              "visibility: hidden;\r\nheight: 200px;\r\nmax-width: 80%}");
    choose(combo("Float Property"), " ");
    EXPECT_EQ(declaration(1).find("float"), std::string::npos) << "the blank entry takes float out";

    // Another rule: no float shows the blank entry, auto hides the number.
    clickLine(2);
    EXPECT_EQ(combo("Float Property").currentText(), " ");
    EXPECT_EQ(popup("Z-Index Property", "Unit").currentText(), "auto");
    EXPECT_TRUE(number("Z-Index Property").isHidden());
    EXPECT_EQ(usable(), "xxxx");
    choose(combo("Clear Property"), "left");
    choose(popup("Min Width Property", "Unit"), "em");
    type("Min Width Property", "10");
    EXPECT_EQ(saved(), "#a\r\n{position: absolute;\r\nz-index: 12;\r\nright: -2em;\r\nvisibility: hidden;\r\n"
                       "height: 200px;\r\nmax-width: 80%}\r\n\r\n#b\r\n{z-index: auto;\r\nclear: left;\r\n"
                       "min-width: 10em}");
}

// A height may be a percentage of the containing block's, as a width may: the page shows it and
// writes the user's.
TEST_F(LayoutPage, AHeightInPercentShowsAndTakesTheUsersNumber)
{
    open("#a {height: 100%; border: 0}\r\n\r\n#b {height: 20px}");
    clickTab("Layout");
    EXPECT_EQ(shown("Height Property"), "100|%");
    type("Height Property", "7");
    EXPECT_EQ(declaration(1), "{height: 7%;\r\nborder: 0}");
    clickLine(2);
    choose(popup("Height Property", "Unit"), "%");
    type("Height Property", "50");
    EXPECT_EQ(saved(), "#a\r\n{height: 7%;\r\nborder: 0}\r\n\r\n#b\r\n{height: 50%}");
}

} // namespace
} // namespace vellicor::test
