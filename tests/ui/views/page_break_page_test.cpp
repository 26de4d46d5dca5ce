/*
 * Drives one page of the sheet's window through simulated input and checks three things in turn:
 * what the controls show, the text of the selected rule, and the whole saved sheet. The first test
 * is one long session in which later expectations build on earlier edits, so its steps can't be
 * reordered. The second opens a sheet of its own with a target browser and looks at the warning
 * and explanation items. Controls are found by item name through the fixture's helpers.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Page Break page in the running application: three pop-ups, two line counts and the page
// name field, changed with the mouse and the keys, then the declaration and the saved file.
namespace vellicor::test {
namespace {

// These names are lookup keys, so they must match the window's items exactly. Widows and orphans
// each name an editor made of parts, which is why a part such as "Unit" is asked for separately.
const std::string kBefore = "Page Break Before Property";
const std::string kAfter = "Page Break After Property";
const std::string kInside = "Page Break Inside Property";
const std::string kWidows = "Widows Property";
const std::string kOrphans = "Orphans Property";
const std::string kPage = "Page Property";

class PageBreakPage : public PropertyPages {
protected:
    // Hands out the Qt field itself, because the test sends it single keys and needs its focus.
    static QLineEdit& pageField() { return *qobject_cast<QLineEdit*>(item(kPage).widget()); }
};

TEST_F(PageBreakPage, EachControlWritesItsOwnDeclarationAndThePageNameIsWrittenAsItIsTyped)
{
    // Rows count from 1 in sheet order: p is 1, h1 is 2 and @page is 3.
    open("p {page-break-before: always; widows: 3}\r\n\r\nh1 {page: rotated}\r\n\r\n@page rotated {size: landscape}");
    clickTab("Page Break");
    EXPECT_EQ(page().getName(), "Page Properties");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kBefore).currentText(), "always");
    EXPECT_EQ(combo(kAfter).currentText(), " ");
    EXPECT_EQ(shown(kWidows), "3|  ");
    EXPECT_EQ(shown(kOrphans), "|  ");
    EXPECT_EQ(pageField().text(), "");
    // Showing the page must not touch the sheet; the check after the next choice relies on this
    // clean start.
    EXPECT_FALSE(sheet().isDirty());
    snapshot(window().widget(), "page break page");

    choose(combo(kBefore), "always");
    EXPECT_FALSE(sheet().isDirty()) << "the entry shown chosen again changes nothing";
    choose(combo(kAfter), "inherit");
    // The blank entry takes the declaration out, so page-break-before is missing from the text
    // expected below.
    choose(combo(kBefore), " ");
    choose(combo(kInside), "avoid");
    type(kWidows, "4");
    // The keyword is picked in the unit pop-up while the number stays empty.
    choose(popup(kOrphans, "Unit"), "inherit");
    // An edited declaration keeps its place, as widows does; new ones follow in the order they
    // were chosen.
    EXPECT_EQ(declaration(1),
              "{widows: 4;\r\npage-break-after: inherit;\r\npage-break-inside: avoid;\r\norphans: inherit}");

    // The name is written as it is committed; a digit cannot begin it and other characters never
    // stand in it.
    pageField().setFocus();
    QTest::keyClicks(&pageField(), "1w");
    EXPECT_EQ(pageField().text(), "w");
    // Keys alone write nothing: the rule gets the name at Return.
    EXPECT_EQ(declaration(1).find("page:"), std::string::npos) << declaration(1);
    QTest::keyClick(&pageField(), Qt::Key_Return);
    EXPECT_NE(declaration(1).find("page: w}"), std::string::npos) << declaration(1);
    // Typed after the "w" already there: the dot is dropped, and the 2 is accepted because it no
    // longer comes first.
    QTest::keyClicks(&pageField(), "ide.2");
    EXPECT_EQ(pageField().text(), "wide2");
    QTest::keyClick(&pageField(), Qt::Key_Return);
    EXPECT_NE(declaration(1).find("page: wide2}"), std::string::npos) << declaration(1);
    EXPECT_EQ(saved(),
              "p\r\n{widows: 4;\r\npage-break-after: inherit;\r\npage-break-inside: avoid;\r\norphans: inherit;\r\n"
              "page: wide2}\r\n\r\nh1\r\n{page: rotated}\r\n\r\n@page rotated\r\n{size: landscape}");

    // Another rule: what it has, blank where it has nothing.
    clickLine(2);
    EXPECT_EQ(pageField().text(), "rotated");
    EXPECT_EQ(combo(kAfter).currentText(), " ");
    EXPECT_EQ(shown(kWidows), "|  ");
    // One Backspace for each letter of "rotated".
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&pageField(), Qt::Key_Backspace);
    QTest::keyClick(&pageField(), Qt::Key_Return);
    EXPECT_EQ(declaration(2), "{}") << "the emptied field takes page out";

    // An @page rule is the Printing page's alone.
    clickLine(3);
    for (const std::string& control : {kBefore, kAfter, kInside, kWidows, kOrphans, kPage})
        EXPECT_FALSE(item(control).isActive()) << control;
    EXPECT_TRUE(item("page Info").isActive());
    snapshot(window().widget(), "page break page for an @page rule");
    // The emptied h1 rule stays in the file with its empty block, and selecting the @page rule has
    // written nothing.
    EXPECT_EQ(saved(),
              "p\r\n{widows: 4;\r\npage-break-after: inherit;\r\npage-break-inside: avoid;\r\norphans: inherit;\r\n"
              "page: wide2}\r\n\r\nh1\r\n{}\r\n\r\n@page rotated\r\n{size: landscape}");
}

TEST_F(PageBreakPage, WarningsFollowTheTargets)
{
    open("p {orphans: 2}", "IE4.0");
    clickTab("Page Break");
    EXPECT_TRUE(item("orphans Warning").isVisible());
    snapshot(window().widget(), "page break page targeting IE4.0");
    platform::Window* explanation = clickForPalette("widows Info", "Property Explanation");
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->findWindowItem("Property").getValue(), "widows");
}

} // namespace
} // namespace vellicor::test
