/*
 * Two tests share one small fixture that finds controls by name, clicks check boxes and condenses
 * the five boxes into one string. The first edits an ordinary rule control by control; the second
 * starts from a system font and from decorations that are already a keyword. Within a test each
 * step builds on the sheet the previous one left, so moving or dropping a click changes every
 * expected declaration after it. Expected texts hold the whole rule, which also catches a control
 * that disturbs a neighbouring declaration.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Text Style page in the running application: the colour, the font pop-ups and editors, the
// five decoration boxes and the rules between them, changed as the user changes them, then the
// declaration and the saved file.
namespace vellicor::test {
namespace {

// The order here fixes what each position in the string from boxes() means, so reordering the
// names breaks the expected patterns in both tests.
const std::string kBoxes[] = {"underline", "overline", "line-through", "blink", "none"};

class TextStylePage : public PropertyPages {
protected:
    // The name must belong to a check box: the cast gives null for another widget type, and the
    // result is dereferenced at once.
    static QCheckBox& box(const std::string& name) { return *qobject_cast<QCheckBox*>(item(name).widget()); }
    static void click(const std::string& name)
    {
        QCheckBox& clicked = box(name);
        // Aims near the left edge at half height, where the tick mark sits. A check box wider than
        // its label does not react to a click in the empty space beyond it, so the centre could
        // miss.
        QTest::mouseClick(&clicked, Qt::LeftButton, {}, QPoint(8, clicked.height() / 2));
    }
    // The ticked boxes, and a "-" after each greyed one.
    static std::string boxes()
    {
        // For example, "x..x." is underline and blink ticked with all five enabled, and
        // ".-.-.-.-x" is only "none" ticked with the other four greyed.
        std::string shown;
        for (const std::string& name : kBoxes)
            shown += std::string(box(name).isChecked() ? "x" : ".") + (box(name).isEnabled() ? "" : "-");
        return shown;
    }
    static platform::Item colourChooser() { return item("Color Property").findWindowItem("Color Type Chooser"); }
};

TEST_F(TextStylePage, ARuleIsShownAndEachControlWritesItsOwnDeclaration)
{
    open("h1 {color: red; background-color: yellow; font-weight: bold; text-decoration: underline blink; "
         "font-size: 12pt; font-stretch: condensed}\r\n\r\nem {font-variant: small-caps}");
    // Taken before any control is touched, as the baseline for the check that choosing the shown
    // entries again alters nothing.
    const std::string original = saved();
    clickTab("Text Style");
    EXPECT_EQ(page().getName(), "Text Style Property");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(colourChooser().getValue(), "red") << "color, not background-color";
    EXPECT_EQ(combo("Weight Property").currentText(), "bold");
    EXPECT_EQ(combo("Style Property").currentText(), " ");
    EXPECT_EQ(combo("Variant Property").currentText(), " ");
    EXPECT_EQ(combo("Stretch Property").currentText(), "condensed");
    EXPECT_EQ(shown("Size Property"), "12|pt");
    EXPECT_EQ(boxes(), "x..x.");
    EXPECT_TRUE(item("CSS2 Font Properties").widget()->isVisible());
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "text style page");
    expectNamedAndUnclipped();

    // The entry shown chosen again changes nothing.
    choose(combo("Weight Property"), "bold");
    choose(popup("Size Property", "Unit"), "pt");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(saved(), original);

    // The boxes write in a fixed order, whatever the order of the clicks.
    click("overline");
    // Overline was clicked last but lands between underline and blink, and the declaration keeps
    // its place before font-size.
    EXPECT_EQ(declaration(1), "{color: red;\r\nbackground-color: yellow;\r\nfont-weight: bold;\r\n"
                              "text-decoration: underline overline blink;\r\nfont-size: 12pt;\r\n"
                              "font-stretch: condensed}");
    EXPECT_TRUE(sheet().isDirty());
    // "none" alone is written and greys the others, which keep their ticks for when it goes.
    click("none");
    EXPECT_EQ(boxes(), "x-x-.-x-x");
    EXPECT_NE(declaration(1).find("text-decoration: none;"), std::string::npos) << declaration(1);
    click("none");
    EXPECT_EQ(boxes(), "xx.x.");
    EXPECT_NE(declaration(1).find("text-decoration: underline overline blink;"), std::string::npos);
    // Exactly these three are ticked at this point, so one click on each clears them all;
    // line-through was never ticked.
    for (const char* name : {"underline", "overline", "blink"})
        click(name);
    EXPECT_EQ(declaration(1).find("text-decoration"), std::string::npos) << "no box ticked: no decoration";

    // The blank entry takes a property out; a colour chosen goes into color only.
    choose(combo("Weight Property"), " ");
    choose(combo(colourChooser()), "navy");
    choose(combo("Stretch Property"), "expanded");
    type("Size Property", "1.5");
    choose(popup("Size Property", "Unit"), "em");
    choose(combo("Text Transform Property"), "uppercase");
    // This entry is two spaces, not the single blank that takes a property out: the number typed
    // next is written bare, as 0.58.
    choose(popup("Font Size Adjust Property", "Unit"), "  ");
    type("Font Size Adjust Property", "0.58");
    // Properties the rule already had are changed where they stand, new ones are appended in the
    // order they were set, and background-color is untouched.
    EXPECT_EQ(declaration(1), "{color: navy;\r\nbackground-color: yellow;\r\nfont-size: 1.5em;\r\n"
                              "font-stretch: expanded;\r\ntext-transform: uppercase;\r\nfont-size-adjust: 0.58}");

    // Another rule: the page shows only what it says.
    clickLine(2);
    EXPECT_EQ(combo("Variant Property").currentText(), "small-caps");
    EXPECT_EQ(colourChooser().getValue(), " ");
    EXPECT_EQ(boxes(), ".....");
    EXPECT_EQ(shown("Size Property"), "|px");
    click("underline");
    choose(combo("Style Property"), "italic");
    EXPECT_EQ(saved(),
              "h1\r\n{color: navy;\r\nbackground-color: yellow;\r\nfont-size: 1.5em;\r\nfont-stretch: expanded;"
              "\r\ntext-transform: uppercase;\r\nfont-size-adjust: 0.58}\r\n\r\n"
              "em\r\n{font-variant: small-caps;\r\ntext-decoration: underline;\r\nfont-style: italic}");
}

TEST_F(TextStylePage, ASystemFontGreysWhatItStandsForAndNoneGreysTheOtherBoxes)
{
    // The font declaration comes after font-size, so it overrides the 9pt.
    open("p {font-size: 9pt; font: caption; text-decoration: inherit}\r\n\r\n"
         "q {text-decoration: none; font-family: Georgia, serif}");
    clickTab("Text Style");
    for (const char* greyed :
         {"Size Property", "Style Property", "Weight Property", "Variant Property", "Stretch Property"})
        EXPECT_FALSE(item(greyed).isActive()) << greyed;
    for (const char* active : {"Color Property", "Font Size Adjust Property", "Text Transform Property"})
        EXPECT_TRUE(item(active).isActive()) << active;
    EXPECT_EQ(shown("Size Property"), "|px") << "the size is the system font's, not the one before it";
    EXPECT_EQ(boxes(), ".....") << "inherit ticks no box";
    snapshot(window().widget(), "text style page, system font");
    // The first click replaces inherit.
    click("line-through");
    // The 9pt stays in the rule although the page shows no size: greying a control does not remove
    // its declaration.
    EXPECT_EQ(declaration(1), "{font-size: 9pt;\r\nfont: caption;\r\ntext-decoration: line-through}");

    clickLine(2);
    EXPECT_EQ(boxes(), ".-.-.-.-x");
    EXPECT_TRUE(item("Size Property").isActive()) << "an ordinary family greys nothing";
    click("none");
    // No other box held a tick behind "none", so unticking it removes the declaration, where the
    // first test got its earlier decorations back.
    EXPECT_EQ(declaration(2), "{font-family: Georgia, serif}");
    EXPECT_EQ(boxes(), ".....");
    EXPECT_EQ(saved(), "p\r\n{font-size: 9pt;\r\nfont: caption;\r\ntext-decoration: line-through}\r\n\r\n"
                       "q\r\n{font-family: Georgia, serif}");
}

} // namespace
} // namespace vellicor::test
