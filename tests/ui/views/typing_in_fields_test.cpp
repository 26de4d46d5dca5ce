#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "document/css_style_sheet_1_2.h"
#include "platform/application.h"
#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The fields of the property pages typed into key by key, as a person types, slips included: a
// key the field refuses, a unit half typed, a save or Escape in the middle of a value, a unit chosen
// after its number. The file ends with what the person meant or what was there before.
namespace vellicor::test {
namespace {

const std::string kNumberWords = "in this value. Type a number with at most one point, then a unit from the list "
                                 "beside it.";

std::string numberRefusal(const std::string& typed) { return "Vellicor can't take \"" + typed + "\" " + kNumberWords; }

std::string cantWrite(const std::string& typed, const std::string& property)
{
    return "Vellicor can't write \"" + typed + "\" for " + property + " because it is not a value " + property +
           " takes. The page shows the rule's value again.";
}

std::string hexNotWhole(const std::string& typed)
{
    return "Vellicor can't take \"" + typed +
           "\" as a color because a hexadecimal color has 3 or 6 digits. The rule stays as it was.";
}

std::string rgbNotWhole(const std::string& typed)
{
    return "Vellicor can't take \"" + typed +
           "\" as a color because an rgb() color has three numbers, or three percentages, separated by commas. "
           "The rule stays as it was.";
}

const std::string kNegative = "Vellicor can't take \"-\" here because this value can't be negative.";

std::string notAboveZero(const std::string& typed)
{
    return "Vellicor can't take \"" + typed +
           "\" here because this value is a whole number of 1 or more. The rule "
           "stays as it was.";
}

class TypingInFields : public PropertyPages {
protected:
    // Brings the main window to the front and gives the field the keyboard, as a click does.
    QLineEdit& enter(const std::string& editor, const std::string& field)
    {
        auto* edit = qobject_cast<QLineEdit*>(item(editor).findWindowItem(field).widget());
        EXPECT_TRUE(edit) << editor << " " << field;
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        EXPECT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        edit->setFocus();
        EXPECT_TRUE(spinUntil([&] { return edit->hasFocus(); }, 2000));
        return *edit;
    }
    // The same, then types the keys over the field's text.
    QLineEdit& typeInto(const std::string& editor, const std::string& field, const QString& keys)
    {
        QLineEdit& edit = enter(editor, field);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, keys);
        return edit;
    }
    // Once an alert is answered, the window manager gives the window the keyboard again, where the
    // field still has it.
    void backFromAlerts(QLineEdit& field) const
    {
        showPostedAlerts();
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        EXPECT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main && field.hasFocus(); }, 2000));
    }

    enum class Leave { tab, save };
    struct Case {
        std::string rule; // a rule of one declaration, on a line of its own
        QString tab;
        std::string editor;
        std::string field; // "Value": the value editor's number
        QString keys; // typed over the field's text, selected whole
        std::vector<std::string> alerts = {};
        std::string declaration = {}; // once the field is left, or the sheet saved
        Leave leave = Leave::tab;
    };
    // Opens a sheet of the cases' rules, each on a line of its own.
    void openCases(const std::vector<Case>& cases)
    {
        std::string text;
        for (const Case& c : cases)
            text += c.rule + "\r\n\r\n";
        open(text);
    }
    // Selects the case's rule on its page, and its field with the keyboard in it.
    QLineEdit& enterCase(const std::vector<Case>& cases, std::size_t i)
    {
        clickLine(static_cast<int>(i) + 1);
        clickTab(cases[i].tab);
        return enter(cases[i].editor, cases[i].field);
    }
    // Each case on a rule of its own: the keys typed, the field left with Tab (past the unit list
    // beside a number) or the sheet saved with Ctrl+S, the alerts read; the field then shows what
    // the rule holds.
    void typeCases(const std::vector<Case>& cases)
    {
        openCases(cases);
        std::string expected;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const int line = static_cast<int>(i) + 1;
            SCOPED_TRACE(c.rule + ": " + c.keys.toStdString());
            QLineEdit& field = enterCase(cases, i);
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            std::vector<std::string> alerts;
            answerAlerts(alerts);
            QTest::keyClicks(&field, c.keys);
            backFromAlerts(field);
            if (c.leave == Leave::save)
                QTest::keyClick(&field, Qt::Key_S, Qt::ControlModifier);
            else if (c.field == "Value")
                tabOut(c.editor);
            else
                QTest::keyClick(&field, Qt::Key_Tab);
            stopAnswering();
            EXPECT_EQ(alerts, c.alerts);
            EXPECT_EQ(declaration(line), "{" + c.declaration + "}");
            EXPECT_EQ(item(c.editor).getValue(), c.declaration.substr(c.declaration.find(": ") + 2));
            if (c.leave == Leave::save) {
                EXPECT_FALSE(sheet().isDirty());
            }
            const std::string selector = c.rule.substr(0, c.rule.find(" {"));
            expected += (expected.empty() ? "" : "\r\n\r\n") + selector + "\r\n{" + c.declaration + "}";
        }
        EXPECT_EQ(saved(), expected);
    }
};

// A key the field refuses is not taken: the field and the rule stay as they were just before it,
// and the keys after it go on from there. Before, the rule went back to its value before the
// typing, and the keys after the slip were added to that old value ("36" then "5": 365px).
TEST_F(TypingInFields, ARefusedKeyIsNotTakenAndTheTypingGoesOnFromBeforeIt)
{
    typeCases({
        {"h1 {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "1..5",
         {numberRefusal(".")},
         "font-size: 1.5px"},
        {"h2 {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "2,5",
         {numberRefusal(",")},
         "font-size: 25px"},
        {"h3 {font-size: 36px}", "Text Style", "Size Property", "Value", "-2", {kNegative}, "font-size: 2px"},
        {"p {padding-top: 3px}", "Padding", "Padding Top Property", "Value", "-5", {kNegative}, "padding-top: 5px"},
        {"q {height: 1px}", "Layout", "Height Property", "Value", "-3", {kNegative}, "height: 3px"},
        {"b {line-height: 1.42857143}",
         "Text Layout",
         "Line Height Property",
         "Value",
         "-1",
         {kNegative},
         "line-height: 1"},
        // Two slips, one after the other.
        {"h4 {margin-top: 2px}",
         "Margin",
         "Margin Top Property",
         "Value",
         "1.,.5",
         {numberRefusal(","), numberRefusal(".")},
         "margin-top: 1.5px"},
        // The "#" of a colour typed with it is the one the field shows before it.
        {"i {color: #333}", "Text Style", "Color Property", "# Color Value", "#123456", {}, "color: #123456"},
        {"s {color: #333}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "12x3",
         {"Vellicor can't take \"x\" in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 and a to f."},
         "color: #123"},
    });
}

// A refused key changes nothing of what leaving the field does, when it is the last key before
// the user leaves: the value typed half way is refused as without the slip, and the rule goes back
// to what it held when the user came in. Before, the check made on leaving was skipped: the rule
// kept a value taken on the way ("#ff0" of "ff00zz"), and the field kept the half text.
TEST_F(TypingInFields, ARefusedKeyLastBeforeLeavingChangesNothingOfWhatLeavingDoes)
{
    const std::string hexKey = "Vellicor can't take \"z\" in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 "
                               "and a to f.";
    const std::string rgbKey = "Vellicor can't take \"x\" in an rgb() color. Type three numbers, or three "
                               "percentages, separated by commas.";
    typeCases({
        {"a {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "ff00zz",
         {hexKey, hexKey, hexNotWhole("#ff00")},
         "color: #abcdef"},
        {"b {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "abz",
         {hexKey, hexNotWhole("#ab")},
         "color: #abcdef"},
        {"c {color: rgb(9,9,9)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "1,2,3,4x",
         {rgbKey, rgbNotWhole("rgb(1,2,3,4)")},
         "color: rgb(9,9,9)"},
        {"d {color: rgb(9,9,9)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "255,0x",
         {rgbKey, rgbNotWhole("rgb(255,0)")},
         "color: rgb(9,9,9)"},
        {"e {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "2qp",
         {numberRefusal("q"), cantWrite("2p", "font-size")},
         "font-size: 36px"},
        {"f {font-size: 36px}", "Text Style", "Size Property", "Value", "2pxq", {numberRefusal("q")}, "font-size: 2px"},
    });

    // Left by a click on another row, on the border of all sides: the rule, the field and the saved
    // file agree.
    open("img {border-style: solid; border-color: #abcdef}\r\n\r\np {color: red}");
    clickTab("Border");
    QLineEdit& field = enter("Border All Color Property", "# Color Value");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    QTest::keyClicks(&field, "ff00zz");
    backFromAlerts(field);
    clickLine(2);
    stopAnswering();
    EXPECT_EQ(alerts, (std::vector<std::string>{hexKey, hexKey, hexNotWhole("#ff00")}));
    EXPECT_EQ(declaration(1), "{border-style: solid;\r\nborder-color: #abcdef}");
    clickLine(1);
    EXPECT_EQ(item("Border All Color Property").getValue(), "#abcdef");
    EXPECT_EQ(saved(), "img\r\n{border-style: solid;\r\nborder-color: #abcdef}\r\n\r\np\r\n{color: red}");
}

// Letters typed after a number make its unit, in either case: one that begins a single unit of the
// list is that unit ("c", cm); one that begins several ("p", "e") leaves the unit half typed, which
// the list shows, and leaving the field then refuses what was typed, the rule as before. Before,
// the letter was dropped without a word and the number written with the unit shown ("2c": 2px).
TEST_F(TypingInFields, AUnitHalfTypedIsNeverDroppedWithoutAWord)
{
    typeCases({
        {"h1 {font-size: 36px}", "Text Style", "Size Property", "Value", "2c", {}, "font-size: 2cm"},
        {"p {margin-top: 5px}", "Margin", "Margin Top Property", "Value", "2c", {}, "margin-top: 2cm"},
        {"q {height: 1px}", "Layout", "Height Property", "Value", "2c", {}, "height: 2cm"},
        {"s {text-indent: 2em}", "Text Layout", "Text Indent Property", "Value", "2c", {}, "text-indent: 2cm"},
        {"h2 {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "1.4e",
         {cantWrite("1.4e", "font-size")},
         "font-size: 36px"},
        {"b {line-height: 1.42857143}",
         "Text Layout",
         "Line Height Property",
         "Value",
         "1.4e",
         {cantWrite("1.4e", "line-height")},
         "line-height: 1.42857143"},
        {"i {margin-top: 1px}",
         "Margin",
         "Margin Top Property",
         "Value",
         "1e",
         {cantWrite("1e", "margin-top")},
         "margin-top: 1px"},
        {"h3 {font-size: 36px}", "Text Style", "Size Property", "Value", "20PX", {}, "font-size: 20px"},
        {"h4 {font-size: 36px}", "Text Style", "Size Property", "Value", "20Pt", {}, "font-size: 20pt"},
    });
}

// Saving while a field holds half a value takes it as leaving the field does: what is saved is
// what the field then shows. A number with a point where the value is a whole number, and an rgb()
// colour mixing numbers and percentages, are no values browsers take: they are refused whole.
TEST_F(TypingInFields, WhatIsSavedIsWhatTheFieldShowsAndNoValueBrowsersDrop)
{
    typeCases({
        {"a {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "ff00",
         {hexNotWhole("#ff00")},
         "color: #abcdef",
         Leave::save},
        {"b {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "1234",
         {hexNotWhole("#1234")},
         "color: #abcdef",
         Leave::save},
        {"c {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "33333\b\b6",
         {hexNotWhole("#3336")},
         "color: #abcdef",
         Leave::save},
        {"d {color: rgb(1,2,3)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "255,0",
         {rgbNotWhole("rgb(255,0)")},
         "color: rgb(1,2,3)",
         Leave::save},
        {"e {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "1.",
         {cantWrite("1.", "font-size")},
         "font-size: 36px",
         Leave::save},
        {"f {font-size: 36px}", "Text Style", "Size Property", "Value", "2c", {}, "font-size: 2cm", Leave::save},
        {"g {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "2p",
         {cantWrite("2p", "font-size")},
         "font-size: 36px",
         Leave::save},
        {"h {z-index: 1}", "Layout", "Z-Index Property", "Value", "1.5", {cantWrite("1.5", "z-index")}, "z-index: 1"},
        {"i {orphans: 3}",
         "Page Break",
         "Orphans Property",
         "Value",
         "2.5",
         {cantWrite("2.5", "orphans")},
         "orphans: 3"},
        {"j {color: rgb(1,2,3)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "50%,0,0",
         {rgbNotWhole("rgb(50%,0,0)")},
         "color: rgb(1,2,3)"},
    });
}

// Widows and orphans are counts of lines, 1 or more: a 0, which browsers drop with the declaration,
// is refused whole as a fraction is, on leaving the field or on saving, and the rule keeps its
// lines. Before, "0" was written, and the rule lost its widows for browsers.
TEST_F(TypingInFields, AZeroOfLinesIsRefusedAndTheRuleKeepsItsLines)
{
    typeCases({
        {"a {widows: 3}", "Page Break", "Widows Property", "Value", "0", {notAboveZero("0")}, "widows: 3"},
        {"b {orphans: 2}",
         "Page Break",
         "Orphans Property",
         "Value",
         "00",
         {notAboveZero("00")},
         "orphans: 2",
         Leave::save},
        // A 0 on the way to another number is no slip.
        {"c {widows: 3}", "Page Break", "Widows Property", "Value", "10", {}, "widows: 10"},
        {"d {orphans: 2}", "Page Break", "Orphans Property", "Value", "05", {}, "orphans: 05"},
        {"e {z-index: 1}", "Layout", "Z-Index Property", "Value", "0", {}, "z-index: 0"},
    });
}

// Escape in a field puts back what the field and the rule held when the user came into it, the
// unit and the sign too, with no alert, the sheet as clean as it was and no step to undo; the
// keys typed next go on from there. Before, the typing stayed.
TEST_F(TypingInFields, EscapePutsBackWhatTheFieldAndTheRuleHeldWhenTheUserCameIn)
{
    const std::vector<Case> cases{
        {"a {font-size: 36px}", "Text Style", "Size Property", "Value", "18"},
        {"b {font-size: 36px}", "Text Style", "Size Property", "Value", "2c"},
        {"c {font-size: 36px}", "Text Style", "Size Property", "Value", "2p"},
        {"d {margin-top: 1px}", "Margin", "Margin Top Property", "Value", "-1.5"},
        {"e {z-index: 1}", "Layout", "Z-Index Property", "Value", "1.5"},
        {"f {color: #333}", "Text Style", "Color Property", "# Color Value", "123456"},
        {"g {color: #333}", "Text Style", "Color Property", "# Color Value", "12"},
        {"h {background-image: url(a.png)}", "Background", "Background Image Property", "URL Value", "b.png"},
    };
    openCases(cases);
    const std::string original = saved();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int line = static_cast<int>(i) + 1;
        SCOPED_TRACE(c.rule + ": " + c.keys.toStdString());
        QLineEdit& field = enterCase(cases, i);
        const std::string before = declaration(line);
        const std::string shown = item(c.editor).getValue();
        const QString entered = field.text();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, c.keys);
        QTest::keyClick(&field, Qt::Key_Escape);
        EXPECT_EQ(declaration(line), before);
        EXPECT_EQ(item(c.editor).getValue(), shown);
        EXPECT_EQ(field.text(), entered);
        EXPECT_FALSE(sheet().isDirty());
        EXPECT_FALSE(ShellTest::isEnabled("Undo"));
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    }
    EXPECT_EQ(saved(), original);

    // After Escape the field takes the keys as ever, and Escape after Return keeps what Return took.
    clickLine(1);
    clickTab("Text Style");
    QLineEdit& size = typeInto("Size Property", "Value", "18");
    QTest::keyClick(&size, Qt::Key_Escape);
    QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&size, "20");
    QTest::keyClick(&size, Qt::Key_Return);
    QTest::keyClick(&size, Qt::Key_Escape);
    EXPECT_EQ(declaration(1), "{font-size: 20px}");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 36px}");
}

// A number typed and then its unit chosen in the list beside it are one change, which one Undo
// takes back to the value before the typing; typing that ends with the value the rule had leaves
// no step of its own, and the step before it to undo. Before, Undo took back the unit alone, and a
// step that changed nothing stayed.
TEST_F(TypingInFields, ANumberAndTheUnitChosenAfterItAreOneChange)
{
    open("h1 {font-size: 36px}\r\n\r\nh2 {font-size: 20px}\r\n\r\nh3 {margin-top: 12px}");
    clickTab("Text Style");
    struct Case {
        std::string editor;
        QString keys;
        QString unit;
    };
    (void)typeInto("Size Property", "Value", "1.5");
    choose(popup("Size Property", "Unit"), "em");
    EXPECT_EQ(declaration(1), "{font-size: 1.5em}");
    EXPECT_TRUE(ShellTest::isEnabled("Undo"));
    EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Change Font Size");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 36px}");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 1.5em}");

    // "20" over "20px", "12px" over "12px": Undo still takes back the size typed before them.
    for (const auto& [line, tab, editor, keys] :
         {std::tuple{2, "Text Style", "Size Property", "20"}, std::tuple{3, "Margin", "Margin Top Property", "12px"}}) {
        clickLine(line);
        clickTab(tab);
        (void)typeInto(editor, "Value", keys);
        tabOut(editor);
        EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Change Font Size") << keys;
    }
    ShellTest::choose("Undo");
    EXPECT_EQ(saved(), "h1\r\n{font-size: 36px}\r\n\r\nh2\r\n{font-size: 20px}\r\n\r\nh3\r\n{margin-top: 12px}");
}

// A value made whole and left for the unit list is done with when the user comes back to its number:
// what is typed then is the next change, which Escape and Undo take back alone. Escape leaves the
// change before it to undo, as it was. Before, Escape left Undo greyed.
TEST_F(TypingInFields, BackFromTheUnitListTheNumberBeginsTheNextChange)
{
    open("h1 {font-size: 36px}");
    clickTab("Text Style");
    QLineEdit& size = enter("Size Property", "Value");
    QComboBox& unit = popup("Size Property", "Unit");
    const auto typeOver = [&](const QString& keys) {
        QTest::mouseClick(&size, Qt::LeftButton, {}, size.rect().center());
        EXPECT_TRUE(spinUntil([&] { return size.hasFocus(); }, 2000));
        QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&size, keys);
    };
    QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&size, "20PX");
    QTest::keyClick(&size, Qt::Key_Tab);
    ASSERT_TRUE(unit.hasFocus());
    EXPECT_EQ(declaration(1), "{font-size: 36px}") << "the unit list is still the value being made";

    QTest::keyClick(&unit, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(size.hasFocus());
    EXPECT_EQ(declaration(1), "{font-size: 20px}");
    QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&size, "18");
    EXPECT_EQ(declaration(1), "{font-size: 20px}");
    QTest::keyClick(&size, Qt::Key_Escape);
    EXPECT_EQ(declaration(1), "{font-size: 20px}");
    EXPECT_EQ(shown("Size Property"), "20|px");
    ASSERT_TRUE(ShellTest::isEnabled("Undo"));
    EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Change Font Size");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 36px}");
    EXPECT_EQ(shown("Size Property"), "36|px");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 20px}");

    typeOver("25");
    tabOut("Size Property");
    EXPECT_EQ(declaration(1), "{font-size: 25px}");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{font-size: 20px}");
    EXPECT_EQ(shown("Size Property"), "20|px");

    // A number typed half way still waits for the unit: back from the list it goes on.
    typeOver("3.");
    QTest::keyClick(&size, Qt::Key_Tab);
    typeOver("5");
    tabOut("Size Property");
    EXPECT_EQ(declaration(1), "{font-size: 5px}");
    EXPECT_EQ(saved(), "h1\r\n{font-size: 5px}");
}

// Typing taken back whole, by Escape or because the field was left with a value half typed, leaves
// the change made before it to undo, wherever it was made. Before, Undo was greyed.
TEST_F(TypingInFields, TypingTakenBackLeavesTheChangeBeforeItToUndo)
{
    open("h1 {font-size: 36px; color: #333}");
    clickTab("Text Style");
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "left half typed");
        (void)typeInto("Size Property", "Value", "20");
        tabOut("Size Property");
        ASSERT_EQ(declaration(1), "{font-size: 20px;\r\ncolor: #333}");

        QLineEdit& hex = enter("Color Property", "# Color Value");
        QTest::keyClick(&hex, Qt::Key_A, Qt::ControlModifier);
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        QTest::keyClicks(&hex, "1234");
        QTest::keyClick(&hex, escape ? Qt::Key_Escape : Qt::Key_Tab);
        stopAnswering();
        // Once the alert is answered, the window comes to the front again.
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        EXPECT_EQ(alerts, escape ? std::vector<std::string>{} : std::vector<std::string>{hexNotWhole("#1234")});
        EXPECT_EQ(declaration(1), "{font-size: 20px;\r\ncolor: #333}");
        EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Change Font Size");
        ShellTest::choose("Undo");
        EXPECT_EQ(declaration(1), "{font-size: 36px;\r\ncolor: #333}");
    }
}

// A colour pasted with its "#" into the field after the "#" is taken; a number pasted with its
// point last is refused in words that say why. A "1.px" a sheet holds, which browsers drop, is
// shown as written, and a unit chosen for it waits for its number, the rule keeping what it said.
TEST_F(TypingInFields, PastedAndReadValuesTheFieldsTakeWhole)
{
    open("a {color: #333}\r\n\r\nb {margin-top: 2px}\r\n\r\nc {font-size: 1.px}");
    clickTab("Text Style");
    QGuiApplication::clipboard()->setText("#123456");
    QLineEdit& hex = enter("Color Property", "# Color Value");
    QTest::keyClick(&hex, Qt::Key_A, Qt::ControlModifier);
    ShellTest::choose("Paste");
    EXPECT_EQ(hex.text().toStdString(), "123456");
    EXPECT_EQ(declaration(1), "{color: #333}") << "a paste is typing, committed as the field is left";
    QTest::keyClick(&hex, Qt::Key_Tab);
    EXPECT_EQ(declaration(1), "{color: #123456}");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{color: #333}");

    clickLine(2);
    clickTab("Margin");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    for (const char* pasted : {"3.", "x3"}) {
        QGuiApplication::clipboard()->setText(pasted);
        QLineEdit& number = enter("Margin Top Property", "Value");
        QTest::keyClick(&number, Qt::Key_A, Qt::ControlModifier);
        ShellTest::choose("Paste");
    }
    stopAnswering();
    EXPECT_EQ(alerts, (std::vector<std::string>{
                          "Vellicor can't take \"3.\" in this value because a point in a number must have a digit "
                          "after it. Type a number such as 3 or 3.5, then a unit from the list beside it.",
                          numberRefusal("x3")}));
    EXPECT_EQ(declaration(2), "{margin-top: 2px}");

    clickLine(3);
    clickTab("Text Style");
    EXPECT_EQ(popup("Size Property", "Unit").currentText(), "1.px");
    choose(popup("Size Property", "Unit"), "em");
    EXPECT_EQ(declaration(3), "{font-size: 1.px}");
    EXPECT_EQ(item("Size Property").getValue(), "1.px") << "the editor answers the rule's value";
    QTest::keyClicks(&enter("Size Property", "Value"), "1");
    EXPECT_EQ(declaration(3), "{font-size: 1.px}");
    tabOut("Size Property");
    EXPECT_EQ(declaration(3), "{font-size: 1em}");
}

// A pasted value the property does not take is refused in words that say what it takes: a minus
// where the value is never negative, a 0 where it is 1 or more. Such a value read from a sheet is
// shown as written, and passing through the editor neither refuses nor rewrites it.
TEST_F(TypingInFields, APastedOrReadValueBrowsersDropSaysWhatThePropertyTakes)
{
    open("a {padding-top: 2px}\r\n\r\nb {widows: 3}\r\n\r\nc {widows: 0; z-index: 1.5}");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    for (const auto& [line, tab, editor, pasted] :
         {std::tuple{1, "Padding", "Padding Top Property", "-2px"}, std::tuple{2, "Page Break", "Widows Property", "0"},
          std::tuple{2, "Page Break", "Widows Property", "-2"}}) {
        clickLine(line);
        clickTab(tab);
        QGuiApplication::clipboard()->setText(pasted);
        QLineEdit& number = enter(editor, "Value");
        QTest::keyClick(&number, Qt::Key_A, Qt::ControlModifier);
        ShellTest::choose("Paste");
    }
    stopAnswering();
    EXPECT_EQ(alerts, (std::vector<std::string>{kNegative, notAboveZero("0"), kNegative}));
    EXPECT_FALSE(sheet().isDirty());

    clickLine(3);
    clickTab("Page Break");
    EXPECT_EQ(popup("Widows Property", "Unit").currentText(), "0");
    EXPECT_FALSE(number("Widows Property").isVisible());
    clickTab("Layout");
    EXPECT_EQ(popup("Z-Index Property", "Unit").currentText(), "1.5");
    EXPECT_FALSE(number("Z-Index Property").isVisible());
    EXPECT_EQ(saved(), "a\r\n{padding-top: 2px}\r\n\r\nb\r\n{widows: 3}\r\n\r\nc\r\n{widows: 0;\r\nz-index: 1.5}");
}

// A menu opened from the keyboard while a field holds a value half typed takes the keyboard as a
// click on its title does: nothing is checked while the menu opens (an alert then ended the
// program), Escape brings the user back to the typing, and a command chosen takes the field first,
// with the alert leaving gives.
TEST_F(TypingInFields, AMenuOpenedFromTheKeyboardOverAHalfValueLeavesTheTypingToTheCommand)
{
    const std::vector<Case> cases = {
        {"a {color: #abcdef}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "ff00",
         {hexNotWhole("#ff00")},
         "color: #abcdef"},
        {"b {color: rgb(9,9,9)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "255,0",
         {rgbNotWhole("rgb(255,0)")},
         "color: rgb(9,9,9)"},
        {"c {widows: 3}", "Page Break", "Widows Property", "Value", "0", {notAboveZero("0")}, "widows: 3"},
    };
    openCases(cases);
    auto* bar = application->getMainWindow()->widget()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    std::vector<char> letters;
    for (const QAction* title : bar->actions())
        if (const qsizetype at = title->text().indexOf('&'); at >= 0 && at + 1 < title->text().size())
            letters.push_back(title->text()[at + 1].toLower().toLatin1());
    ASSERT_GE(letters.size(), 5U);
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.rule);
        QLineEdit& field = enterCase(cases, i);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, c.keys);
        for (const char letter : letters) {
            EXPECT_TRUE(openMenuByKey(field, letter)) << letter;
            EXPECT_EQ(alerts, std::vector<std::string>{}) << letter;
            escapeBackTo(field);
            backFromAlerts(field);
            EXPECT_EQ(field.text().toStdString(), c.keys.toStdString()) << "still typing, after " << letter;
        }
        if (c.field == "Value")
            tabOut(c.editor);
        else
            QTest::keyClick(&field, Qt::Key_Tab);
        showPostedAlerts();
        EXPECT_EQ(alerts, c.alerts);
        alerts.clear();
        EXPECT_EQ(declaration(static_cast<int>(i) + 1), "{" + c.declaration + "}");
    }

    // File > Save, by the keyboard alone.
    answerAlerts(alerts);
    QLineEdit& field = enterCase(cases, 1);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, "1,2,3,4x");
    backFromAlerts(field);
    alerts.clear();
    chooseByKeys(field, 'f', "Save");
    EXPECT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{rgbNotWhole("rgb(1,2,3,4)")});
    EXPECT_EQ(saved(), "a\r\n{color: #abcdef}\r\n\r\nb\r\n{color: rgb(9,9,9)}\r\n\r\nc\r\n{widows: 3}");
}

// When the keyboard did not come back to the field after an alert (a window manager may give it to
// a button), the field is still left: a click on another row, a page turned or a command takes
// what it holds as leaving it does.
TEST_F(TypingInFields, AFieldTheKeyboardDidNotComeBackToIsStillCheckedOnLeaving)
{
    const std::string hexKey = "Vellicor can't take \"z\" in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 "
                               "and a to f.";
    open("img {border-style: solid; border-color: #abcdef}\r\n\r\np {color: red}");
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    const auto typeThenLoseTheKeyboard = [&](const std::string& editor, const QString& keys = "ff00zz",
                                             const std::string& refusedKey = "z") {
        stopAnswering();
        answerAlerts(alerts);
        (void)typeInto(editor, "# Color Value", keys);
        showPostedAlerts();
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        const QList<QAbstractButton*> buttons = main->findChildren<QAbstractButton*>();
        const auto found = std::ranges::find_if(
            buttons, [](const QAbstractButton* b) { return b->isVisible() && b->focusPolicy() != Qt::NoFocus; });
        ASSERT_NE(found, buttons.end());
        QAbstractButton* button = *found;
        button->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(spinUntil([&] { return button->hasFocus(); }, 2000));
        const std::string keyRefused = "Vellicor can't take \"" + refusedKey + hexKey.substr(hexKey.find("\" in"));
        EXPECT_EQ(alerts, std::vector<std::string>(
                              static_cast<std::size_t>(keys.count(QString::fromStdString(refusedKey))), keyRefused));
        alerts.clear();
    };
    const std::vector<std::string> leaving = {hexNotWhole("#ff00")};
    const std::string kept = "{border-style: solid;\r\nborder-color: #abcdef}";

    clickTab("Border");
    typeThenLoseTheKeyboard("Border All Color Property");
    clickLine(2);
    showPostedAlerts();
    EXPECT_EQ(alerts, leaving);
    EXPECT_EQ(declaration(1), kept);
    alerts.clear();

    clickLine(1);
    clickTab("Border");
    typeThenLoseTheKeyboard("Border All Color Property");
    clickTab("Text Style");
    showPostedAlerts();
    EXPECT_EQ(alerts, leaving);
    EXPECT_EQ(declaration(1), kept);
    alerts.clear();

    clickTab("Border");
    typeThenLoseTheKeyboard("Border All Color Property");
    ShellTest::choose("Save");
    stopAnswering();
    EXPECT_EQ(alerts, leaving);
    EXPECT_EQ(saved(), "img\r\n{border-style: solid;\r\nborder-color: #abcdef}\r\n\r\np\r\n{color: red}");

    // Tab from the button, then a click on another row: the rule never held a colour the typing
    // passed through ("#ff0" of "ff00zz", "#123" of "1234q"). Before, it kept it.
    alerts.clear();
    for (const auto& [keys, refusedKey, half] :
         {std::tuple{"ff00zz", "z", "#ff00"}, std::tuple{"1234q", "q", "#1234"}}) {
        SCOPED_TRACE(keys);
        clickLine(1);
        clickTab("Border");
        typeThenLoseTheKeyboard("Border All Color Property", keys, refusedKey);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(declaration(1), kept);
        clickLine(2);
        stopAnswering();
        EXPECT_EQ(alerts, std::vector<std::string>{hexNotWhole(half)});
        EXPECT_EQ(declaration(1), kept);
        alerts.clear();
    }
    EXPECT_EQ(saved(), "img\r\n{border-style: solid;\r\nborder-color: #abcdef}\r\n\r\np\r\n{color: red}");
}

// What is typed reaches the rule only once it is committed. A click on another page's tab commits
// it: a whole value is written, and one half typed is refused there, with its alert, the rule and
// the file as they were. Before, a value the typing passed through ("#ff0" of "ff00", "1px" of
// "1.", "2px" of "2p") was kept and saved without a word.
TEST_F(TypingInFields, AClickOnAnotherPagesTabCommitsTheTyping)
{
    const std::string rgbKey =
        "Vellicor can't take \"x\" in an rgb() color. Type three numbers, or three percentages, separated by commas.";
    const std::vector<Case> cases = {
        {"a {color: #333333}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "ff00",
         {hexNotWhole("#ff00")},
         "color: #333333"},
        {"b {color: #333333}",
         "Text Style",
         "Color Property",
         "# Color Value",
         "abcd",
         {hexNotWhole("#abcd")},
         "color: #333333"},
        {"c {color: rgb(9,9,9)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "1,2,3,4x",
         {rgbKey, rgbNotWhole("rgb(1,2,3,4)")},
         "color: rgb(9,9,9)"},
        {"d {color: rgb(9,9,9)}",
         "Text Style",
         "Color Property",
         "RGB Color Value",
         "255,0",
         {rgbNotWhole("rgb(255,0)")},
         "color: rgb(9,9,9)"},
        {"e {background-color: rgb(9,9,9)}",
         "Background",
         "Background Color Property",
         "RGB Color Value",
         "255,0",
         {rgbNotWhole("rgb(255,0)")},
         "background-color: rgb(9,9,9)"},
        {"h1 {font-size: 36px}",
         "Text Style",
         "Size Property",
         "Value",
         "1.",
         {cantWrite("1.", "font-size")},
         "font-size: 36px"},
        {"h2 {letter-spacing: 1px}",
         "Text Layout",
         "Letter Spacing Property",
         "Value",
         "2p",
         {cantWrite("2p", "letter-spacing")},
         "letter-spacing: 1px"},
        {"h3 {font-size: 36px}", "Text Style", "Size Property", "Value", "24", {}, "font-size: 24px"},
        {"h4 {color: #333333}", "Text Style", "Color Property", "# Color Value", "abc", {}, "color: #abc"},
    };
    openCases(cases);
    std::string expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int line = static_cast<int>(i) + 1;
        SCOPED_TRACE(c.rule + ": " + c.keys.toStdString());
        const std::string before = declaration(line);
        QLineEdit& field = enterCase(cases, i);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        QTest::keyClicks(&field, c.keys);
        backFromAlerts(field);
        EXPECT_EQ(declaration(line), before) << "nothing is written while the typing goes on";
        clickTab("Font");
        stopAnswering();
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(declaration(line), "{" + c.declaration + "}");
        const std::string selector = c.rule.substr(0, c.rule.find(" {"));
        expected += (expected.empty() ? "" : "\r\n\r\n") + selector + "\r\n{" + c.declaration + "}";
    }
    EXPECT_EQ(saved(), expected);
}

// A click on the sheet window's own title bar leaves the typing in its field and writes nothing:
// what follows it commits the typing, with the alert a half value gives, and the file keeps the
// rule as it was. Before, "#ff0" of "ff00" was saved without a word.
TEST_F(TypingInFields, AClickOnTheWindowsTitleBarLeavesTheTypingToWhatFollows)
{
    struct Then {
        const char* what;
        std::function<void()> follow;
    };
    const std::vector<Then> follows{
        {"Ctrl+S", [this] { QTest::keyClick(application->getMainWindow()->widget(), Qt::Key_S, Qt::ControlModifier); }},
        {"File > Save", [this] { ShellTest::choose("Save"); }},
        {"a click on another row", [] { clickLine(2); }},
        {"Ctrl+W and Yes",
         [this] {
             answerSave("Yes");
             QTest::keyClick(application->getMainWindow()->widget(), Qt::Key_W, Qt::ControlModifier);
         }},
    };
    const std::string original = "body {color: #333333}\r\n\r\nh1 {font-size: 36px}";
    for (const Then& then : follows) {
        SCOPED_TRACE(then.what);
        open(original);
        const std::string file = saved();
        clickTab("Text Style");
        (void)typeInto("Color Property", "# Color Value", "ff00");
        auto* sub = qobject_cast<QMdiSubWindow*>(window().widget()->parentWidget());
        ASSERT_TRUE(sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, title / 2));
        EXPECT_EQ(declaration(1), "{color: #333333}");
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        then.follow();
        stopAnswering();
        EXPECT_EQ(alerts, std::vector<std::string>{hexNotWhole("#ff00")});
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().substr(text.str().find("*/") + 6), file);
        closeApplication();
    }
}

// Another sheet's window brought forward (File > New, Ctrl+O, File > Open) over a value half typed
// leaves the typing: the rule and the sheet stay as they were, and the alert comes once the sheet is
// back in front, naming it; a save then keeps the rule. Before, no alert came at all after an open,
// and "1px" of "1." was kept and saved; after a new sheet the alert came over it, which it did not
// speak of.
TEST_F(TypingInFields, AnotherSheetBroughtForwardOverAHalfValueLeavesTheRuleAsItWas)
{
    const std::string other = writeFile("other.css", "em {color: red}");
    for (const char* how : {"File > New", "Ctrl+O", "File > Open"}) {
        SCOPED_TRACE(how);
        open("p {line-height: 1.5}");
        CssStyleSheetWindow* first = &window();
        clickTab("Text Layout");
        QLineEdit& field = typeInto("Line Height Property", "Value", "1.");
        std::vector<std::string> alerts;
        if (std::string_view(how) != "File > New")
            answerOpenDialog(other);
        answerAlerts(alerts);
        if (std::string_view(how) == "Ctrl+O")
            QTest::keyClick(&field, Qt::Key_O, Qt::ControlModifier);
        else
            ShellTest::choose(std::string_view(how) == "File > New" ? "New" : "Open");
        ASSERT_TRUE(spinUntil([&] { return &window() != first; }, 2000));
        QTest::qWait(50);
        showPostedAlerts();
        EXPECT_EQ(alerts, std::vector<std::string>{}) << "not over the sheet it does not speak of";
        EXPECT_EQ(first->getStyleSheet()->getStatementFieldValue(1), "{line-height: 1.5}");
        EXPECT_FALSE(first->getStyleSheet()->isDirty());

        first->bringToFront();
        ASSERT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
        stopAnswering();
        EXPECT_EQ(alerts, std::vector<std::string>{"In site.css: " + cantWrite("1.", "line-height")});
        EXPECT_EQ(saved(), "p\r\n{line-height: 1.5}");
        closeApplication();
    }
}

// With two sheets side by side and a value half typed in one, the other brought forward and every
// menu opened from the keyboard over it: nothing is said while the menus open, the program goes on,
// and the alert comes once the first sheet is back in front, naming it. Before, the alert came over
// the other sheet as Alt+E was handled, and once it was answered the program ended.
TEST_F(TypingInFields, MenusOpenedByTheirKeysOverAnotherSheetLeaveAHalfValueWaiting)
{
    open("h1 {font-size: 36px}");
    CssStyleSheetWindow* half = &window();
    const std::string other = writeFile("other.css", "body {color: #333333}");
    answerOpenDialog(other);
    ShellTest::choose("Open");
    ASSERT_TRUE(spinUntil([&] { return &window() != half; }, 2000));
    CssStyleSheetWindow* front = &window();
    ShellTest::choose("Tile Vertical");

    half->bringToFront();
    clickTab("Text Style");
    (void)typeInto("Size Property", "Value", "1.");
    std::vector<std::string> alerts;
    answerAlerts(alerts);

    front->bringToFront();
    ASSERT_TRUE(spinUntil([&] { return &window() == front; }, 2000));
    clickTab("Text Style");
    QLineEdit& colour = enter("Color Property", "# Color Value");
    auto* bar = application->getMainWindow()->widget()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    for (const QAction* title : bar->actions()) {
        const qsizetype at = title->text().indexOf('&');
        if (at < 0 || at + 1 >= title->text().size())
            continue;
        const char letter = title->text()[at + 1].toLower().toLatin1();
        EXPECT_TRUE(openMenuByKey(colour, letter)) << letter;
        escapeBackTo(colour);
        showPostedAlerts();
        EXPECT_EQ(alerts, std::vector<std::string>{}) << letter;
    }
    EXPECT_EQ(half->getStyleSheet()->getStatementFieldValue(1), "{font-size: 36px}");

    half->bringToFront();
    ASSERT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{"In site.css: " + cantWrite("1.", "font-size")});
    EXPECT_EQ(saved(), "h1\r\n{font-size: 36px}");
}

// The colour button beside a colour typed half way opens the colour dialog with the typing left as
// it was, as the unit list beside a number does: cancelled, the typing goes on, and is refused only
// once it is left; a colour chosen there is the value, one change that Undo takes back. Before, the
// button gave the leaving alert and no dialog.
TEST_F(TypingInFields, TheColourButtonOverAHalfColourOpensTheDialogAndLeavesTheTyping)
{
    open("a {color: #abcdef}\r\n\r\nb {color: red}");
    clickTab("Text Style");
    QLineEdit& hex = typeInto("Color Property", "# Color Value", "ff00");
    QWidget* swatch = item("Color Property").findWindowItem("Color").widget();
    ASSERT_TRUE(swatch);
    std::vector<std::string> alerts;
    bool cancelled = false;
    platform::modal_answers::expect([&cancelled](QWidget& shown) {
        dynamic_cast<QColorDialog&>(shown).reject();
        cancelled = true;
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    showPostedAlerts();
    EXPECT_TRUE(cancelled) << "the dialog opened";
    EXPECT_EQ(hex.text().toStdString(), "ff00");
    EXPECT_EQ(declaration(1), "{color: #abcdef}");

    platform::modal_answers::expect([](QWidget& shown) {
        auto& dialog = dynamic_cast<QColorDialog&>(shown);
        dialog.setCurrentColor(QColor(0, 64, 255));
        dialog.accept();
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    showPostedAlerts();
    EXPECT_EQ(declaration(1), "{color: #0040ff}");
    EXPECT_EQ(hex.text().toStdString(), "0040ff");
    answerAlerts(alerts);
    clickLine(2);
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{}) << "the typing went with the colour chosen";
    EXPECT_EQ(ShellTest::item("Undo").getTitle(), "Undo Change Color");
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), "{color: #abcdef}");

    // Cancelled, the typing is refused once the keyboard leaves the colour.
    clickLine(1);
    clickTab("Text Style");
    (void)typeInto("Color Property", "# Color Value", "ff00");
    platform::modal_answers::expect([](QWidget& shown) { dynamic_cast<QColorDialog&>(shown).reject(); });
    QTest::mouseClick(item("Color Property").findWindowItem("Color").widget(), Qt::LeftButton);
    answerAlerts(alerts);
    clickLine(2);
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{hexNotWhole("#ff00")});
    EXPECT_EQ(saved(), "a\r\n{color: #abcdef}\r\n\r\nb\r\n{color: red}");
}

// A sheet's window shown again (back in front after another program or a dialog) keeps what its
// page's field holds typed: the page does not show the rule over it, and leaving the field commits
// it. Before the typing was held, the rule had taken it on the way.
TEST_F(TypingInFields, ASheetShownAgainKeepsTheTypingInItsField)
{
    open("h1 {font-size: 36px}");
    clickTab("Text Style");
    QLineEdit& size = typeInto("Size Property", "Value", "24");
    dynamic_cast<document::CssStyleSheet12&>(sheet()).showSelectedStatement();
    EXPECT_EQ(size.text().toStdString(), "24");
    EXPECT_EQ(declaration(1), "{font-size: 36px}");
    tabOut("Size Property");
    EXPECT_EQ(declaration(1), "{font-size: 24px}");
}

// The Escapes that leave a menu opened from the keyboard never reach the field: the first closes a
// menu of the bar and leaves its title lit, the keyboard in the bar; the second gives the keyboard
// back to the field, its typing, whole or half, and its caret as they were. A menu of the item
// (the context-menu key, Shift+F10) gives it back with its one Escape. Only an Escape in the field
// itself puts back what the rule holds. Before, the second Escape put back 36px, and the "5" typed
// after a half "1." then made 365px.
TEST_F(TypingInFields, EscapesThatLeaveAMenuLeaveTheTypingAsItWas)
{
    open("h1 {font-size: 36px}");
    clickTab("Text Style");
    auto* bar = application->getMainWindow()->widget()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    // Each way in opens a menu over the field and answers it, or null.
    using Opening = std::function<QMenu*(QLineEdit&)>;
    const auto menuKey = [](Qt::KeyboardModifiers modifiers) {
        return [modifiers](QLineEdit& field) {
            QTest::keyClick(&field, Qt::Key_F10, modifiers);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
    };
    std::vector<std::tuple<std::string, Opening, bool>> ways = {
        {"F10", menuKey(Qt::NoModifier), true},
        {"Shift+F10", menuKey(Qt::ShiftModifier), false},
        // What the platform makes of the context-menu key.
        {"the context-menu key",
         [](QLineEdit& field) {
             const QPoint where = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
             QContextMenuEvent key(QContextMenuEvent::Keyboard, where, field.mapToGlobal(where));
             QApplication::sendEvent(&field, &key);
             return qobject_cast<QMenu*>(QApplication::activePopupWidget());
         },
         false},
    };
    for (const QAction* title : bar->actions())
        if (const qsizetype at = title->text().indexOf('&'); at >= 0)
            ways.emplace_back(
                "Alt+" + title->text().mid(at + 1, 1).toStdString(),
                [letter = title->text()[at + 1].toLower().toLatin1()](QLineEdit& field) {
                    return openMenuByKey(field, letter);
                },
                true);
    int size = 20;
    for (const auto& [way, opening, ofTheBar] : ways) {
        SCOPED_TRACE(way);
        const QString typed = QString::number(++size);
        const std::string before = declaration(1);
        QLineEdit& field = typeInto("Size Property", "Value", typed);
        field.setCursorPosition(1);
        QMenu* menu = opening(field);
        ASSERT_TRUE(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(QApplication::activePopupWidget());
        if (ofTheBar) {
            EXPECT_EQ(QApplication::focusWidget(), bar);
            EXPECT_EQ(bar->activeAction(), menu->menuAction());
            // Drawn at once: the offscreen platform would give a closed menu the keyboard.
            const QRect title = bar->actionGeometry(menu->menuAction());
            const QImage lit = bar->grab(title).toImage();
            QTest::keyClick(bar, Qt::Key_Escape);
            EXPECT_NE(lit, bar->grab(title).toImage()) << "the title is lit only while the bar has the keyboard";
        }
        EXPECT_TRUE(field.hasFocus());
        EXPECT_EQ(field.text(), typed);
        EXPECT_EQ(field.cursorPosition(), 1);
        EXPECT_EQ(declaration(1), before);
        tabOut("Size Property");
        EXPECT_EQ(declaration(1), "{font-size: " + typed.toStdString() + "px}");
    }
    // A half value goes on from where it was.
    QLineEdit& field = typeInto("Size Property", "Value", "1.");
    ASSERT_TRUE(openMenuByKey(field, 'e'));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTest::keyClicks(&field, "5");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(declaration(1), "{font-size: 1.5px}");
    // Escape in the field itself puts back what the rule holds.
    (void)typeInto("Size Property", "Value", "7");
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.text().toStdString(), "1.5");
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_EQ(saved(), "h1\r\n{font-size: 1.5px}");
}

// Another program taking the keyboard is no commit point: the typing, whole or half, waits in its
// field with its caret, the rule as it was, and no alert opens over the other program. Back in the
// program, the next commit point decides. An alert that comes due while the other program is in
// front waits until the user is back. Before, "1." was refused at once, its alert over the other
// program, the field showed 36 again, and the "5" typed on coming back made 365px.
TEST_F(TypingInFields, AnotherProgramInFrontLeavesTheTypingWaitingInItsField)
{
    open("h1 {font-size: 36px}");
    clickTab("Text Style");
    QWidget* main = application->getMainWindow()->widget();
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    // Another program's window takes the keyboard from every window of the program: Qt tells the
    // program that it is inactive, then takes the keyboard from its window. A click back into the
    // program makes it active again.
    QWindow otherProgram;
    otherProgram.setGeometry(700, 300, 200, 100);
    const auto anotherProgramInFront = [&] {
        QEvent inactive(QEvent::ApplicationDeactivate);
        QApplication::sendEvent(qApp, &inactive);
        otherProgram.show();
        otherProgram.requestActivate();
        ASSERT_TRUE(spinUntil([&] { return QGuiApplication::focusWindow() == &otherProgram; }, 2000));
        QTest::qWait(50);
    };
    const auto backInTheProgram = [&] {
        otherProgram.hide();
        QEvent active(QEvent::ApplicationActivate);
        QApplication::sendEvent(qApp, &active);
        main->activateWindow();
    };
    const auto anotherProgramThenBack = [&](QLineEdit& field) {
        const QString typed = field.text();
        const int caret = field.cursorPosition();
        const std::string before = declaration(1);
        anotherProgramInFront();
        EXPECT_FALSE(field.hasFocus());
        EXPECT_EQ(alerts, std::vector<std::string>{});
        EXPECT_EQ(field.text(), typed);
        EXPECT_EQ(declaration(1), before);
        backInTheProgram();
        EXPECT_TRUE(spinUntil([&] { return field.hasFocus(); }, 2000));
        EXPECT_EQ(field.text(), typed);
        EXPECT_EQ(field.cursorPosition(), caret);
        EXPECT_EQ(alerts, std::vector<std::string>{});
    };
    QLineEdit& field = typeInto("Size Property", "Value", "1.");
    anotherProgramThenBack(field);
    QTest::keyClicks(&field, "5");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(declaration(1), "{font-size: 1.5px}");

    (void)typeInto("Size Property", "Value", "24");
    anotherProgramThenBack(field);
    tabOut("Size Property");
    EXPECT_EQ(declaration(1), "{font-size: 24px}");

    // A file dropped from the other program that cannot be opened is told once the user is back.
    anotherProgramInFront();
    platform::postDroppedFiles({path + ".missing"});
    QTest::qWait(100);
    EXPECT_EQ(alerts, std::vector<std::string>{});
    backInTheProgram();
    EXPECT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
    stopAnswering();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_NE(alerts[0].find("can't open"), std::string::npos) << alerts[0];
}

} // namespace
} // namespace vellicor::test
