#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The pages on rules as real style sheets write them: "!important", shorthands, declarations that
// override others. A control shows what a browser applies, and a change is written where it takes
// effect, keeping the priority of what it replaces.
namespace vellicor::test {
namespace {

class AppliedValuesPages : public PropertyPages {
protected:
    // The item at a path of names, "Color Property/Color Type Chooser".
    static platform::Item at(const std::string& path)
    {
        platform::Item found = item(path.substr(0, path.find('/')));
        if (const std::size_t slash = path.find('/'); slash != std::string::npos)
            found = found.findWindowItem(path.substr(slash + 1));
        return found;
    }
};

struct Change {
    const char* rule;
    const char* tab;
    const char* control; // a pop-up to choose in, or a check box to click
    const char* shown; // what the control shows first
    const char* entry; // the entry chosen; none for a check box
    const char* after; // the rule's declarations then
};

TEST_F(AppliedValuesPages, AChangeKeepsThePriorityAndLandsWhereItTakesEffect)
{
    const Change changes[] = {
        // The priority stays with a changed declaration.
        {"p {color: #000 !important}", "Text Style", "Color Property/Color Type Chooser", "#", "black",
         "{color: black !important}"},
        {"p {float: right !important}", "Layout", "Float Property", "right", "left", "{float: left !important}"},
        {"p {display: none !important}", "Display", "Display Property", "none", "block", "{display: block !important}"},
        {"p {text-decoration: underline !important}", "Text Style", "overline", "", nullptr,
         "{text-decoration: underline overline !important}"},
        {"p {background-image: url(a.png) !important}", "Background", "Background Image Property/URL Value Chooser",
         "url", "none", "{background-image: none !important}"},
        // What the boxes do not stand for stays with the lines.
        {"p {text-decoration: underline dotted}", "Text Style", "overline", "", nullptr,
         "{text-decoration: underline overline dotted}"},
        // Of two, the important one is in force and changes.
        {"p {font-weight: bold !important; font-weight: normal}", "Text Style", "Weight Property", "bold", "lighter",
         "{font-weight: lighter !important;\r\nfont-weight: normal}"},
        // A shorthand shows its parts; a part changed comes after it, where it takes effect.
        {"p {font: italic bold 12px/1.5 Arial, sans-serif}", "Text Style", "Weight Property", "bold", "normal",
         "{font: italic bold 12px/1.5 Arial, sans-serif;\r\nfont-weight: normal}"},
        {"p {font: italic bold 12px/1.5 Arial, sans-serif}", "Text Style", "Style Property", "italic", "italic",
         "{font: italic bold 12px/1.5 Arial, sans-serif}"},
        {"p {background: url(x.png) no-repeat red !important}", "Background", "Background Repeat Property", "no-repeat",
         "repeat-x", "{background:url(x.png) no-repeat red !important;\r\nbackground-repeat: repeat-x !important}"},
        // An overridden declaration is not the one edited.
        {"p {background-color: red; background: url(x.png) blue}", "Background",
         "Background Color Property/Background Color Type Chooser", "blue", "green",
         "{background-color: red;\r\nbackground:url(x.png) blue;\r\nbackground-color: green}"},
        // A shorthand the page cannot read is shown as written; a part changed comes after it.
        {"p {background: url(a.png), url(b.png) red}", "Background", "Background Color Property/Keyword Color Value",
         "url(a.png), url(b.png) red", nullptr, nullptr},
        {"p {background: url(a.png), url(b.png) red}", "Background",
         "Background Color Property/Background Color Type Chooser", " ", "green",
         "{background:url(a.png), url(b.png) red;\r\nbackground-color: green}"},
        {"p {border: 1px solid #ddd !important}", "Border", "Border All Style Property", "solid", "dashed",
         "{border: 1px solid #ddd !important;\r\nborder-style: dashed !important}"},
        {"p {list-style: square inside; list-style-type: disc}", "Display", "List Style Type Property", "disc",
         "circle", "{list-style: square inside;\r\nlist-style-type: circle}"},
    };
    std::string sheet;
    for (const Change& change : changes)
        sheet += std::string(change.rule) + "\r\n\r\n";
    open(sheet);
    int line = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.rule);
        ++line;
        clickTab(change.tab);
        clickLine(line);
        platform::Item control = at(change.control);
        ASSERT_TRUE(control) << change.control;
        if (!change.after) {
            EXPECT_EQ(control.getValue(), change.shown);
            continue;
        }
        if (change.entry) {
            EXPECT_EQ(control.getValue(), change.shown);
            choose(combo(control), change.entry);
        } else {
            auto* box = qobject_cast<QCheckBox*>(control.widget());
            ASSERT_TRUE(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        EXPECT_EQ(declaration(line), change.after);
    }
}

TEST_F(AppliedValuesPages, ATypedValueKeepsThePriority)
{
    struct Typed {
        const char* rule;
        const char* field; // the field typed over, Return ending the typing
        const char* keys;
        const char* after;
    };
    const Typed typed[] = {
        {"p {background-color: #fff !important}", "Background Color Property/# Color Value", "000",
         "{background-color: #000 !important}"},
        {"p {background-color: rgba(0,0,0,.5) !important}", "Background Color Property/Keyword Color Value",
         "rgba(0,0,0,.6)", "{background-color: rgba(0,0,0,.6) !important}"},
        {"p {background-image: url(a.png) !important}", "Background Image Property/URL Value", "b.png",
         "{background-image: url(b.png) !important}"},
    };
    std::string sheet;
    for (const Typed& t : typed)
        sheet += std::string(t.rule) + "\r\n\r\n";
    open(sheet);
    clickTab("Background");
    int line = 0;
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.rule);
        clickLine(++line);
        auto* field = qobject_cast<QLineEdit*>(at(t.field).widget());
        ASSERT_TRUE(field && field->isVisible()) << t.field;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, t.keys);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(declaration(line), t.after);
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

} // namespace
} // namespace vellicor::test
