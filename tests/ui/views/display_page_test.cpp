#include <QComboBox>
#include <gtest/gtest.h>
#include <string>

#include "foundation/commander.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Display page in the running application: the display type chosen with the mouse, the
// sub-view that follows it, the properties the type rules out and their Undo, then the
// declaration and the saved file.
namespace vellicor::test {
namespace {

const std::string kDisplay = "Display Property";

class DisplayPage : public PropertyPages {
protected:
    static QComboBox& combo(const std::string& name) { return *qobject_cast<QComboBox*>(item(name).widget()); }
    static std::string subView() { return item("Display Type View").getCurrentView(); }
};

TEST_F(DisplayPage, ANewTypeTakesOutWhatItRulesOutAsOneStepThatUndoPutsBack)
{
    open("li {display: list-item; list-style-type: square; /* kept */ white-space: pre; marker-offset: 2em; "
         "list-style-position: inside}\r\n\r\nh1 {color: red}");
    const std::string original = saved();
    clickTab("Display");
    EXPECT_EQ(page().getName(), "Classification Properties");
    const std::string shown = declaration(1);
    EXPECT_EQ(combo(kDisplay).currentText(), "list-item");
    EXPECT_EQ(subView(), "list-item View");
    EXPECT_EQ(combo("List Style Type Property").currentText(), "square");
    EXPECT_EQ(combo("Whitespace Property").currentText(), "pre") << "a hidden sub-view shows its property too";
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "display page, list item");

    // A block keeps white-space; the list type and position and the marker offset go.
    choose(combo(kDisplay), "block");
    const std::string block = declaration(1);
    EXPECT_EQ(subView(), "block View");
    EXPECT_NE(block.find("display: block"), std::string::npos) << block;
    EXPECT_NE(block.find("white-space: pre"), std::string::npos) << block;
    EXPECT_EQ(block.find("list-style-position"), std::string::npos) << block;
    EXPECT_EQ(block.find("list-style-type"), std::string::npos) << block;
    EXPECT_EQ(block.find("marker-offset"), std::string::npos) << block;
    EXPECT_TRUE(sheet().isDirty());
    EXPECT_EQ(foundation::getCommander().undoItemTitle(), "Undo Change Display");

    // The whole change goes back in one step, comment and order as they were; then comes again.
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), shown);
    EXPECT_EQ(combo(kDisplay).currentText(), "list-item");
    EXPECT_EQ(subView(), "list-item View");
    EXPECT_EQ(combo("List Style Type Property").currentText(), "square");
    EXPECT_EQ(saved(), original);
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), block);
    EXPECT_EQ(subView(), "block View");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), shown);

    // What the list-item controls still show for this rule comes back with the type.
    choose(combo(kDisplay), "block");
    choose(combo(kDisplay), "list-item");
    EXPECT_EQ(subView(), "list-item View");
    const std::string file = saved();
    EXPECT_EQ(file.substr(0, file.find("h1")), "li\r\n{display: list-item; /* kept */\r\n"
                                               "list-style-type: square;\r\nlist-style-position: inside}\r\n\r\n")
        << file;
    EXPECT_EQ(file.substr(file.find("h1")), original.substr(original.find("h1")));
}

TEST_F(DisplayPage, ItsExplainButtonsStayActiveWithoutARuleAsEveryPagesDo)
{
    open("li {display: list-item}\r\n\r\n/* note */\r\n\r\ntd {display: table-cell}");
    clickTab("Display");
    clickLine(2);
    EXPECT_FALSE(item(kDisplay).isActive()) << "no rule: nothing to edit";
    // Shown in turn: the buttons of every sub-view, named with " Info" or not.
    for (const auto& [view, buttons] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"none View", {"Display Type"}},
             {"block View", {"Display Type", "Whitespace"}},
             {"list-item View", {"List Style Position", "List Style Type", "List Style Image"}},
             {"table View", {"row-span Info", "border-collapse Info"}},
         }) {
        platform::Item(item("Display Type View")).setCurrentView(view);
        for (const std::string& button : buttons)
            EXPECT_TRUE(item(button).isActive()) << button;
    }
    snapshot(window().widget(), "display page for a comment");
}

TEST_F(DisplayPage, TableTypesBlankAndInheritEachKeepOnlyWhatApplies)
{
    open("td {display: table-cell; row-span: 2; border-collapse: collapse}\r\n\r\n"
         "p {display: block; table-layout: fixed; list-style: disc}");
    clickTab("Display");
    EXPECT_EQ(subView(), "table View");
    EXPECT_EQ(number("Row Span Property").text(), "2");
    EXPECT_EQ(combo("Border Collapse Property").currentText(), "collapse");
    EXPECT_TRUE(item("Row Span Property").isActive());
    EXPECT_TRUE(item("Column Span Property").isActive());
    EXPECT_FALSE(item("Border Collapse Property").isActive()) << "border-collapse is for a table";
    EXPECT_FALSE(item("Table Layout Property").isActive());
    snapshot(window().widget(), "display page, table cell");

    // The entry already shown changes nothing.
    choose(combo(kDisplay), "table-cell");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(declaration(1), "{display: table-cell;\r\nrow-span: 2;\r\nborder-collapse: collapse}");

    // A table keeps border-collapse and loses the spans.
    choose(combo(kDisplay), "table");
    EXPECT_EQ(declaration(1), "{display: table;\r\nborder-collapse: collapse}");
    EXPECT_TRUE(item("Border Collapse Property").isActive());
    EXPECT_FALSE(item("Row Span Property").isActive());
    choose(combo("Table Layout Property"), "fixed");
    EXPECT_EQ(declaration(1), "{display: table;\r\nborder-collapse: collapse;\r\ntable-layout: fixed}");

    // "inherit" rules out every dependent property but the shorthand; the blank entry takes
    // display out too.
    clickLine(2);
    EXPECT_EQ(subView(), "block View");
    choose(combo(kDisplay), "inherit");
    EXPECT_EQ(subView(), "none View");
    EXPECT_EQ(declaration(2), "{display: inherit;\r\nlist-style: disc}");
    choose(combo(kDisplay), " ");
    EXPECT_EQ(declaration(2), "{list-style: disc}");
    EXPECT_EQ(subView(), "none View");

    // A marker's offset, typed.
    choose(combo(kDisplay), "marker");
    EXPECT_EQ(subView(), "marker View");
    type("Marker Offset Property", "3");
    EXPECT_EQ(declaration(2), "{list-style: disc;\r\ndisplay: marker;\r\nmarker-offset: 3px}");
    EXPECT_EQ(saved(), "td\r\n{display: table;\r\nborder-collapse: collapse;\r\ntable-layout: fixed}\r\n\r\n"
                       "p\r\n{list-style: disc;\r\ndisplay: marker;\r\nmarker-offset: 3px}");
}

} // namespace
} // namespace vellicor::test
