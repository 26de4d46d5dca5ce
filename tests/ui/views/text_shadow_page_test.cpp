#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/ui/ui_support.h"
#include "ui/editors/editor_driving.h"
#include "ui/views/property_pages_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

// The Text Shadow page in the running application: the value type, the list of effects and the
// four fields of one effect, with Add, Change, Remove and a drag in the list, then the
// declaration and the saved file.
namespace vellicor::test {
namespace {

const std::string kType = "Text Shadow Value Type";
const std::string kList = "All Text Shdow Effects";
const std::string kTop = "Text Shadow Top Property";
const std::string kLeft = "Text Shadow Left Property";
const std::string kBlur = "Text Shadow Blur Property";
const std::string kColor = "Text Shadow Color Property";

class TextShadowPage : public PropertyPages {
protected:
    static widgets::KelDragScrollList& list()
    {
        return *static_cast<widgets::KelDragScrollList*>(item(kList).widget());
    }
    static std::vector<std::string> lines() { return item(kList).getItemList(); }
    static void clickEffect(int line)
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().getItemRect(line).center());
    }
    static void press(const std::string& button)
    {
        ASSERT_TRUE(item(button).isActive()) << button;
        QTest::mouseClick(item(button).widget(), Qt::LeftButton);
    }
    static platform::Item colorChooser() { return item(kColor).findWindowItem("Text Shadow Color Type Chooser"); }
    // What the four fields give, in the order CSS writes an effect: the horizontal offset (Left),
    // the vertical one (Top), the blur and the colour.
    static std::string fields()
    {
        return item(kLeft).getValue() + "|" + item(kTop).getValue() + "|" + item(kBlur).getValue() + "|" +
               item(kColor).getValue();
    }
};

TEST_F(TextShadowPage, EffectsAreAddedChangedInPlaceReorderedAndRemoved)
{
    open("p {text-shadow: 1px 2px red, 3px 4px 5px, 6px 7px blue}\r\n\r\nh1 {color: red}");
    clickTab("Text Shadow");
    EXPECT_EQ(page().getName(), "Text Shadow Property");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kType).currentText(), "list");
    EXPECT_EQ(lines(), (std::vector<std::string>{"1px 2px red", "3px 4px 5px", "6px 7px blue"}));
    EXPECT_FALSE(item("Add").isActive()) << "no effect in the fields";
    EXPECT_FALSE(item("Remove").isActive()) << "no line selected";
    // Offsets and blur are lengths: no "auto", no percentage.
    for (const std::string& editor : {kTop, kLeft, kBlur}) {
        EXPECT_EQ(popup(editor, "Unit").findText("auto"), -1) << editor;
        EXPECT_EQ(popup(editor, "Unit").findText("%"), -1) << editor;
    }

    clickEffect(2);
    EXPECT_EQ(fields(), "3px|4px|5px|");
    EXPECT_TRUE(item("Change").isActive());
    EXPECT_FALSE(sheet().isDirty()) << "a click in the list writes nothing";
    snapshot(window().widget(), "text shadow page");

    // The first of several effects changed stays first, in the list and in the rule.
    clickEffect(1);
    EXPECT_EQ(fields(), "1px|2px||red");
    choose(combo(colorChooser()), "green");
    type(kLeft, "8");
    press("Change");
    EXPECT_EQ(declaration(1), "{text-shadow: 8px 2px green, 3px 4px 5px, 6px 7px blue}");
    EXPECT_EQ(lines(), (std::vector<std::string>{"8px 2px green", "3px 4px 5px", "6px 7px blue"}));
    EXPECT_EQ(item(kList).getSelectList(), std::vector<int>{1});

    // A drag writes the new order; a click then shows the effect clicked.
    drag(window(), kList, 3, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"6px 7px blue", "8px 2px green", "3px 4px 5px"}));
    EXPECT_EQ(declaration(1), "{text-shadow: 6px 7px blue, 8px 2px green, 3px 4px 5px}");
    clickEffect(3);
    EXPECT_EQ(fields(), "3px|4px|5px|");
    clickEffect(1);
    EXPECT_EQ(fields(), "6px|7px||blue");

    press("Remove");
    EXPECT_EQ(declaration(1), "{text-shadow: 8px 2px green, 3px 4px 5px}");
    type(kBlur, "");
    choose(popup(kTop, "Unit"), "em");
    press("Add");
    EXPECT_EQ(declaration(1), "{text-shadow: 8px 2px green, 3px 4px 5px, 6px 7em blue}");
    snapshot(window().widget(), "text shadow page changed");
    EXPECT_EQ(saved(), "p\r\n{text-shadow: 8px 2px green, 3px 4px 5px, 6px 7em blue}\r\n\r\nh1\r\n{color: red}");

    // A rule without text-shadow: an effect added makes the declaration.
    clickLine(2);
    EXPECT_TRUE(lines().empty());
    choose(popup(kTop, "Unit"), "px");
    type(kTop, "1");
    EXPECT_FALSE(item("Add").isActive()) << "a left offset is wanted too";
    choose(popup(kLeft, "Unit"), "px");
    type(kLeft, "1");
    press("Add");
    EXPECT_EQ(declaration(2), "{color: red;\r\ntext-shadow: 1px 1px}");
    clickEffect(1);
    press("Remove");
    EXPECT_EQ(declaration(2), "{color: red}") << "without effects there is no text-shadow";
}

std::string cantWrite(const std::string& typed)
{
    return "Vellicor can't write \"" + typed +
           "\" for text-shadow because it is not a value text-shadow takes. The page shows the rule's value again.";
}

const std::string kNegative = "Vellicor can't take \"-\" here because this value can't be negative.";

// "1." is on its way to "1.5", and "1.5e" to an em or an ex: a length that browsers would drop with
// the whole declaration is no part of an effect. Add and Change refuse it with the words leaving
// a field of another page gives, write nothing and leave nothing to undo; the field shows its part
// of the effect again. A blur is never negative: its minus is refused as it is typed. Before, the
// buttons wrote nothing and said nothing, and "-2" in the blur was written as -2px, for which
// browsers drop the whole shadow.
TEST_F(TextShadowPage, ALengthTypedHalfWayOrANegativeBlurIsRefused)
{
    open("p {text-shadow: 1px 2px 3px red}\r\n");
    clickTab("Text Shadow");
    struct Case {
        std::string editor;
        QString keys;
        std::string button;
        std::vector<std::string> alerts;
    };
    for (const Case& c : {Case{kLeft, "3.", "Change", {cantWrite("3.")}}, Case{kTop, "4.", "Add", {cantWrite("4.")}},
                          Case{kBlur, "1.5e", "Change", {cantWrite("1.5e")}},
                          Case{kBlur, "-1.5e", "Add", {kNegative, cantWrite("1.5e")}}}) {
        SCOPED_TRACE(c.editor + ": " + c.keys.toStdString());
        clickEffect(1);
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        type(c.editor, c.keys);
        press(c.button);
        stopAnswering();
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(lines(), std::vector<std::string>{"1px 2px 3px red"});
        EXPECT_EQ(fields(), "1px|2px|3px|red");
        EXPECT_FALSE(sheet().isDirty());
        EXPECT_FALSE(ShellTest::isEnabled("Undo"));
    }

    // The length made whole is written where it stands; the blur's number without the minus refused.
    type(kLeft, "3.5");
    press("Change");
    EXPECT_EQ(declaration(1), "{text-shadow: 3.5px 2px 3px red}");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    type(kBlur, "-2");
    press("Change");
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{kNegative});
    EXPECT_EQ(saved(), "p\r\n{text-shadow: 3.5px 2px 2px red}");
}

// The fields of an effect write nothing until Add or Change, and Escape in one of them puts back
// what it showed when the user came into it: the sign and the unit that the keys chose too.
TEST_F(TextShadowPage, EscapeInAnOffsetPutsBackItsSignNumberAndUnit)
{
    open("p {text-shadow: 1px 2px red}\r\n");
    clickTab("Text Shadow");
    clickEffect(1);
    for (const QString& keys : {QStringLiteral("-3"), QStringLiteral("-3e"), QStringLiteral("+4.")}) {
        SCOPED_TRACE(keys.toStdString());
        const std::string before = shown(kLeft);
        selectNumber(kLeft);
        QTest::keyClicks(&number(kLeft), keys);
        ASSERT_NE(shown(kLeft), before);
        QTest::keyClick(&number(kLeft), Qt::Key_Escape);
        EXPECT_EQ(shown(kLeft), before);
        EXPECT_EQ(fields(), "1px|2px||red");
    }
    // Keys typed after Escape begin from what it put back.
    QTest::keyClicks(&number(kLeft), "5");
    press("Change");
    EXPECT_EQ(declaration(1), "{text-shadow: 15px 2px red}");
    EXPECT_EQ(saved(), "p\r\n{text-shadow: 15px 2px red}");
}

TEST_F(TextShadowPage, AKeywordValueDisablesTheListAndTheTypeWritesTheValue)
{
    open("p {text-shadow: none}\r\n\r\n/* note */");
    clickTab("Text Shadow");
    EXPECT_EQ(combo(kType).currentText(), "none");
    for (const std::string& control :
         {kList, kTop, kLeft, kBlur, kColor, std::string("Add"), std::string("Change"), std::string("Remove")})
        EXPECT_FALSE(item(control).isActive()) << control;
    EXPECT_TRUE(item(kType).isActive());
    choose(combo(kType), "none");
    EXPECT_FALSE(sheet().isDirty()) << "the entry shown chosen again changes nothing";
    snapshot(window().widget(), "text shadow page for none");

    choose(combo(kType), "inherit");
    EXPECT_EQ(declaration(1), "{text-shadow: inherit}");
    // An empty list is no value yet: the keyword stays until an effect takes its place.
    choose(combo(kType), "list");
    EXPECT_EQ(declaration(1), "{text-shadow: inherit}");
    EXPECT_TRUE(item(kTop).isActive());
    choose(combo(kType), " ");
    EXPECT_EQ(declaration(1), "{}");
    EXPECT_EQ(saved(), "p\r\n{}\r\n\r\n/* note */");

    clickLine(2);
    EXPECT_FALSE(item(kType).isActive());
    EXPECT_TRUE(item("text-shadow Info").isActive());
}

TEST_F(TextShadowPage, AnEffectIsWrittenOnlyWhereTheUserChangedItAndKeepsWhatTheFieldsCannotShow)
{
    open(".ts {text-shadow: 0 1px 0 rgba(255,255,255,.5), red 2px 3px 4px, 1px 1px #000}");
    clickTab("Text Shadow");
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 1px 0 rgba(255,255,255,.5)", "red 2px 3px 4px", "1px 1px #000"}));

    // Change with nothing touched writes nothing, whatever the fields could read of the effect.
    for (int line : {1, 2, 3}) {
        clickEffect(line);
        press("Change");
        EXPECT_FALSE(sheet().isDirty()) << line;
    }
    clickEffect(2);
    EXPECT_EQ(fields(), "2px|3px|4px|red");

    // A part changed takes the place of its own; the colour the fields cannot show stays, and so
    // does a colour written first.
    clickEffect(1);
    EXPECT_EQ(item(kColor).getValue(), "");
    choose(popup(kBlur, "Unit"), "px");
    type(kBlur, "2");
    press("Change");
    EXPECT_EQ(declaration(1), "{text-shadow: 0 1px 2px rgba(255,255,255,.5), red 2px 3px 4px, 1px 1px #000}");
    press("Change");
    clickEffect(2);
    type(kTop, "5");
    press("Change");
    EXPECT_EQ(saved(), ".ts\r\n{text-shadow: 0 1px 2px rgba(255,255,255,.5), red 2px 5px 4px, 1px 1px #000}");
}

TEST_F(TextShadowPage, APriorityStaysWithTheDeclarationAndAKeywordGivesWayToTheFirstEffect)
{
    open("* {color: #000 !important; text-shadow: none !important; box-shadow: none !important}\r\n\r\n"
         "h1 {text-shadow: 1px 1px red ! IMPORTANT; color: red}");
    clickTab("Text Shadow");
    EXPECT_EQ(combo(kType).currentText(), "none");
    EXPECT_TRUE(lines().empty());

    // "list" keeps the keyword until an effect is added, which then takes its place.
    choose(combo(kType), "list");
    EXPECT_FALSE(sheet().isDirty());
    choose(popup(kLeft, "Unit"), "px");
    type(kLeft, "1");
    choose(popup(kTop, "Unit"), "px");
    type(kTop, "2");
    press("Add");
    EXPECT_EQ(declaration(1), "{color: #000 !important;\r\ntext-shadow: 1px 2px !important;\r\n"
                              "box-shadow: none !important}");
    choose(combo(kType), "none");
    EXPECT_EQ(declaration(1), "{color: #000 !important;\r\ntext-shadow: none !important;\r\n"
                              "box-shadow: none !important}");

    clickLine(2);
    EXPECT_EQ(lines(), std::vector<std::string>{"1px 1px red"});
    clickEffect(1);
    choose(combo(colorChooser()), "green");
    press("Change");
    EXPECT_EQ(declaration(2), "{text-shadow: 1px 1px green ! IMPORTANT;\r\ncolor: red}");
    press("Remove");
    EXPECT_EQ(saved(), "*\r\n{color: #000 !important;\r\ntext-shadow: none !important;\r\nbox-shadow: none !important}"
                       "\r\n\r\nh1\r\n{color: red}");
}

} // namespace
} // namespace vellicor::test
