/*
 * Drives the Border page with simulated clicks, choices and typing, then compares the result with
 * the exact text of the edited rule. Each test opens a small style sheet, switches to the Border
 * tab and works through helpers that build an item's name from an edge and a part. The open sheet,
 * the selected rule and the shown edge group carry over from step to step within a test, so the
 * order of the steps matters and later expectations build on earlier edits. Declarations are
 * checked as they stand in the sheet, and some tests also check the text that would be saved.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Border page in the running application: a style, a colour and a width set for every edge and
// for one, the group shown by the selector buttons, colour and width waiting for a style that draws
// a border; then the declaration and the saved file.
namespace vellicor::test {
namespace {

class BorderPage : public PropertyPages {
protected:
    // Edge and part have to be spelled as the page names them, capital first: "Top" and "Width"
    // give "Border Top Width Property".
    static std::string editor(const std::string& edge, const std::string& part)
    {
        return "Border " + edge + " " + part + " Property";
    }
    // The named item's widget has to be a QComboBox, because the cast result is dereferenced at
    // once.
    static QComboBox& style(const std::string& edge)
    {
        return *qobject_cast<QComboBox*>(item(editor(edge, "Style")).widget());
    }
    // The chooser is looked up from the edge's colour editor, while color() reads the value of
    // that editor itself.
    static QComboBox& colorChooser(const std::string& edge)
    {
        return *qobject_cast<QComboBox*>(
            item(editor(edge, "Color")).findWindowItem("Border " + edge + " Color Type Chooser").widget());
    }
    static std::string color(const std::string& edge) { return item(editor(edge, "Color")).getValue(); }
    static std::string width(const std::string& edge) { return shown(editor(edge, "Width")); }
    // Tells whether the editor accepts input, which depends on the selected rule and on the edge's
    // style, not on whether the edge's group is on show.
    static bool active(const std::string& edge, const std::string& part) { return item(editor(edge, part)).isActive(); }
    static void select(const std::string& button) { QTest::mouseClick(item(button).widget(), Qt::LeftButton); }
};

TEST_F(BorderPage, EveryEdgeAtOnceTakesStyleColourAndWidthAndGreysUnderNone)
{
    // Entries count from 1 here: declaration(1) is the p rule and clickLine(2) selects the h1
    // rule.
    open("p {color: red}\r\n\r\nh1 {border: 1px solid}");
    clickTab("Border");
    EXPECT_EQ(page().getName(), "Border Property");
    EXPECT_EQ(item("Border Selector").getValue(), "All Border Selector");
    EXPECT_EQ(item("Multiple Border View").getCurrentView(), "Border All Properties");
    EXPECT_EQ(style("All").currentText(), " ");
    EXPECT_TRUE(active("All", "Style"));
    EXPECT_FALSE(active("All", "Color")) << "no style, no border to colour";
    EXPECT_FALSE(active("All", "Width"));

    // Without a border shorthand each part goes into its own property, so that none resets another.
    choose(style("All"), "solid");
    EXPECT_EQ(declaration(1), "{color: red;\r\nborder-style: solid}");
    EXPECT_TRUE(active("All", "Color"));
    EXPECT_TRUE(active("All", "Width"));
    choose(colorChooser("All"), "navy");
    // The unit and the number are separate inputs; together px and 2 become the single value 2px.
    choose(popup(editor("All", "Width"), "Unit"), "px");
    type(editor("All", "Width"), "2");
    EXPECT_EQ(declaration(1), "{color: red;\r\nborder-style: solid;\r\nborder-color: navy;\r\nborder-width: 2px}");
    snapshot(window().widget(), "border page");

    // With none the colour and width editors go inactive, yet navy and 2px stay in the rule, as
    // the saved text shows.
    choose(style("All"), "none");
    EXPECT_FALSE(active("All", "Color"));
    EXPECT_FALSE(active("All", "Width"));
    EXPECT_NE(saved().find("p\r\n{color: red;\r\nborder-style: none;\r\nborder-color: navy;\r\nborder-width: 2px}"),
              std::string::npos);
    choose(style("All"), "inherit");
    EXPECT_TRUE(active("All", "Color")) << "inherit may draw a border";
    // The blank entry removes border-style alone; the colour and width declarations beside it are
    // kept.
    choose(style("All"), " ");
    EXPECT_EQ(declaration(1), "{color: red;\r\nborder-color: navy;\r\nborder-width: 2px}");

    // A shorthand takes the part; inherit stands alone in it, as browsers ignore it beside others.
    clickLine(2);
    // A width reads as number and unit with a bar between them, so 1px is "1|px".
    EXPECT_EQ(width("All"), "1|px");
    choose(colorChooser("All"), "navy");
    EXPECT_EQ(declaration(2), "{border: 1px navy solid}");
    choose(style("All"), "inherit");
    EXPECT_EQ(declaration(2), "{border: inherit}");
    // Replacing inherit starts the shorthand afresh: the 1px and navy it pushed out do not return.
    choose(style("All"), "double");
    EXPECT_EQ(declaration(2), "{border: double}");
    choose(style("All"), " ");
    EXPECT_EQ(declaration(2), "{}") << "nothing of the shorthand is left, and it goes";
    EXPECT_NE(saved().find("p\r\n{color: red;\r\nborder-color: navy;\r\nborder-width: 2px}"), std::string::npos);
}

TEST_F(BorderPage, OneEdgeWritesTheLaterPropertyThatSetsThePart)
{
    // Four rules for four cases: a part for every edge, edge shorthands, a shorthand after a
    // single part, and single parts of one edge.
    open("p {border-style: solid}\r\n\r\nh1 {border-top: 2px red; border-left: thin dotted}\r\n\r\n"
         "h2 {border-color: red; border: 1px solid}\r\n\r\nh3 {border-top-width: 4px; border-top-color: red}");
    clickTab("Border");
    choose(colorChooser("All"), "teal");
    EXPECT_EQ(declaration(1), "{border-style: solid;\r\nborder-color: teal}");
    select("Top Border Selector");
    EXPECT_EQ(item("Multiple Border View").getCurrentView(), "Border Top Properties");
    EXPECT_EQ(item("Border Selector").getValue(), "Top Border Selector");
    EXPECT_EQ(declaration(1), "{border-style: solid;\r\nborder-color: teal}") << "a selector changes nothing";
    EXPECT_TRUE(active("Top", "Width")) << "the top edge takes its style from border-style";
    EXPECT_EQ(style("Top").currentText(), "solid");
    // border-style covers all four edges, so the top edge gets its own border-top-style after it,
    // and the other three stay solid.
    choose(style("Top"), "dashed");
    choose(popup(editor("Top", "Width"), "Unit"), "px");
    type(editor("Top", "Width"), "3");
    EXPECT_EQ(declaration(1),
              "{border-style: solid;\r\nborder-color: teal;\r\nborder-top-style: dashed;\r\nborder-top-width: 3px}");
    snapshot(window().widget(), "border page top edge");
    select("All Border Selector");
    EXPECT_EQ(color("All"), "teal") << "the group shows what it had";

    // An edge's shorthand is shown part by part; clearing its parts removes it.
    select("Right Border Selector");
    // The right edge is selected before the rule changes, which shows that picking another rule
    // keeps the group.
    clickLine(2);
    EXPECT_EQ(item("Multiple Border View").getCurrentView(), "Border Right Properties") << "the group stays";
    select("Top Border Selector");
    EXPECT_EQ(style("Top").currentText(), "none") << "the edge's shorthand sets the style it leaves out to none";
    EXPECT_EQ(color("Top"), "red");
    EXPECT_EQ(width("Top"), "2|px");
    EXPECT_FALSE(active("Top", "Color"));
    EXPECT_FALSE(active("Top", "Width"));
    select("Left Border Selector");
    EXPECT_EQ(style("Left").currentText(), "dotted");
    // The blank unit takes the width out, so "thin dotted" shrinks to "dotted"; clearing the style
    // next leaves nothing and border-left goes.
    choose(popup(editor("Left", "Width"), "Unit"), " ");
    EXPECT_EQ(declaration(2), "{border-top: 2px red;\r\nborder-left: dotted}");
    choose(style("Left"), " ");
    EXPECT_EQ(declaration(2), "{border-top: 2px red}");
    select("Right Border Selector");
    choose(style("Right"), "groove");
    EXPECT_EQ(declaration(2), "{border-top: 2px red;\r\nborder-right-style: groove}");

    // The later of two declarations is the one a browser applies: the page shows and writes it.
    clickLine(3);
    select("All Border Selector");
    EXPECT_EQ(color("All"), "") << "the shorthand sets the colour it leaves out to the text's";
    EXPECT_EQ(width("All"), "1|px");
    EXPECT_EQ(style("All").currentText(), "solid");
    // border stands after border-color and overrides it, so blue goes into border; written into
    // the earlier border-color it would have no effect.
    choose(colorChooser("All"), "blue");
    EXPECT_EQ(declaration(3), "{border-color: red;\r\nborder: 1px blue solid}");

    // A width alone keeps the edge's colour: a style goes into its own property beside them.
    clickLine(4);
    select("Top Border Selector");
    EXPECT_EQ(width("Top"), "4|px");
    EXPECT_EQ(color("Top"), "red");
    choose(style("Top"), "solid");
    // No unit is chosen, so the px of the former 4px stays and the 5 becomes 5px in the same
    // declaration.
    type(editor("Top", "Width"), "5");
    EXPECT_EQ(declaration(4), "{border-top-width: 5px;\r\nborder-top-color: red;\r\nborder-top-style: solid}");
    const std::string file = saved();
    EXPECT_NE(file.find("h1\r\n{border-top: 2px red;\r\nborder-right-style: groove}"), std::string::npos) << file;
    EXPECT_NE(file.find("h3\r\n{border-top-width: 5px;\r\nborder-top-color: red;\r\nborder-top-style: solid}"),
              std::string::npos)
        << file;

    // Leaving the page and coming back shows every edge again.
    select("Bottom Border Selector");
    // Bottom is selected first so that a return to All can be told from a group that was merely
    // kept.
    clickTab("Background");
    clickTab("Border");
    EXPECT_EQ(item("Multiple Border View").getCurrentView(), "Border All Properties");
}

TEST_F(BorderPage, EachEdgeButtonSaysWhichEdgeItShows)
{
    open("p {border-top-style: solid}");
    clickTab("Border");
    for (const auto& [button, words, group] : std::vector<std::tuple<std::string, QString, std::string>>{
             {"All Border Selector", "All edges", "Border All Properties"},
             {"Top Border Selector", "Top edge", "Border Top Properties"},
             {"Right Border Selector", "Right edge", "Border Right Properties"},
             {"Bottom Border Selector", "Bottom edge", "Border Bottom Properties"},
             {"Left Border Selector", "Left edge", "Border Left Properties"},
         }) {
        // The local hides the shown() function that width() calls. A missing widget ends the test
        // here, before it is dereferenced.
        QWidget* shown = item(button).widget();
        ASSERT_TRUE(shown) << button;
        EXPECT_EQ(shown->toolTip(), words);
        EXPECT_EQ(shown->accessibleName(), words);
        select(button);
        EXPECT_EQ(item("Multiple Border View").getCurrentView(), group);
    }
}

TEST_F(BorderPage, AValueKeptAsWrittenSavesByteForByteAndNoRuleDisablesTheEditors)
{
    // Neither value splits into the page's parts: the shorthand has two colours, and the calc()
    // width is no plain number and unit.
    open("p {border-top: 2px red blue; border-width: calc(1px + 1px)}\r\n\r\n/* note */");
    // Taken before the Border page is opened, so the later comparison covers both showing the rule
    // and choosing the blank style.
    const std::string before = saved();
    clickTab("Border");
    EXPECT_EQ(item(editor("All", "Width")).getValue(), "calc(1px + 1px)");
    select("Top Border Selector");
    choose(style("Top"), " ");
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule, or choosing what it shows, writes nothing";
    EXPECT_EQ(saved(), before);

    select("Left Border Selector");
    // Neither declaration sets the left edge's style, so inherit gets its own property and the two
    // unusual values stay untouched.
    choose(style("Left"), "inherit");
    EXPECT_EQ(declaration(1),
              "{border-top: 2px red blue;\r\nborder-width: calc(1px + 1px);\r\nborder-left-style: inherit}");

    // The second entry is the comment, which has no declaration to edit.
    clickLine(2);
    // Asks all fifteen editors, including those of the four groups not on show, since Left is
    // still the selected edge.
    for (const std::string edge : {"All", "Top", "Left", "Bottom", "Right"})
        for (const std::string part : {"Style", "Color", "Width"})
            EXPECT_FALSE(active(edge, part)) << edge << " " << part;
    EXPECT_TRUE(item("Top Border Selector").isActive()) << "the groups may still be looked at";
    snapshot(window().widget(), "border page for a comment");
}

} // namespace
} // namespace vellicor::test
