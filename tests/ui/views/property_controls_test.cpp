#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/modal_answers.h"
#include "platform/text_conversion.h"
#include "support/ui/ui_support.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/views/property_pages_fixture.h"

// The controls of the property pages on values of real style sheets: a value their lists lack, a
// value the program keeps as written, text typed that is no value. Each shows what the rule says,
// and writes what the user chose or tells why it cannot.
namespace vellicor::test {
namespace {

class PropertyControls : public PropertyPages {
protected:
    // The field of that name in the editor, selected whole and typed over; Return ends the typing.
    static void typeInField(const std::string& editor, const std::string& field, const QString& keys,
                            bool finish = true)
    {
        auto* edit = qobject_cast<QLineEdit*>(item(editor).findWindowItem(field).widget());
        ASSERT_TRUE(edit) << editor << " " << field;
        QWidget* main = edit->window();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        edit->setFocus();
        ASSERT_TRUE(spinUntil([&] { return edit->hasFocus(); }, 2000));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    static QComboBox& chooser(const std::string& editor, const std::string& name)
    {
        return *qobject_cast<QComboBox*>(item(editor).findWindowItem(name).widget());
    }
    // Chooses the entry with the mouse in a long list (a colour chooser's), which opens scrolled to
    // the entry shown: the list is scrolled to the entry once it stands, and the pointer moves there.
    static void chooseFar(QComboBox& popup, const QString& entry)
    {
        const int row = popup.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(row, 0) << entry.toStdString();
        QTest::mouseClick(&popup, Qt::LeftButton);
        QAbstractItemView* list = popup.view();
        ASSERT_TRUE(spinUntil([list] { return list->isVisible(); }));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        const QPoint where = list->visualRect(index).intersected(list->viewport()->rect()).center();
        QTest::mouseMove(list->viewport(), where);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        ASSERT_TRUE(spinUntil([list] { return !list->isVisible(); }));
    }
    // Answers the alert the next step brings up; `text` then holds what it said.
    void expectAlert(std::string& text) { answerAlert(text); }
};

// A value the program keeps as written (a CSS3 colour, a gradient) is typed over in its field: the
// text is written whole when the property takes it, else the user is told and the rule keeps what
// it said, also where a part of the text was a value on the way ("red" of "redder").
TEST_F(PropertyControls, AValueKeptAsWrittenIsRetypedWholeOrRefusedWithAMessage)
{
    open("p {background-color: rgba(0,0,0,.5); background-image: linear-gradient(red, blue); color: red}");
    clickLine(1);
    clickTab("Background");
    struct Case {
        std::string editor;
        std::string field;
        QString typed;
        std::string color; // the declarations written
        std::string image;
        std::string alert; // empty: none
    };
    const std::string refused = " because it is not a value ";
    const std::vector<Case> cases{
        {"Background Color Property", "Keyword Color Value", "rgba(0,0,0,.6)", "rgba(0,0,0,.6)",
         "linear-gradient(red, blue)", ""},
        {"Background Color Property", "Keyword Color Value", "hsl(120, 50%, 50%)", "hsl(120, 50%, 50%)",
         "linear-gradient(red, blue)", ""},
        {"Background Image Property", "URL Value", "linear-gradient(red, green)", "hsl(120, 50%, 50%)",
         "linear-gradient(red, green)", ""},
        {"Background Image Property", "URL Value", "url(a.png), -webkit-linear-gradient(top, red, blue)",
         "hsl(120, 50%, 50%)", "url(a.png), -webkit-linear-gradient(top, red, blue)", ""},
        {"Background Color Property", "Keyword Color Value", "rgba(0,0,0", "hsl(120, 50%, 50%)",
         "url(a.png), -webkit-linear-gradient(top, red, blue)",
         "Vellicor can't write \"rgba(0,0,0\" for background-color" + refused +
             "background-color takes. The page shows the rule's value again."},
        // "red" reached the rule on the way: it goes back.
        {"Background Color Property", "Keyword Color Value", "redder", "hsl(120, 50%, 50%)",
         "url(a.png), -webkit-linear-gradient(top, red, blue)",
         "Vellicor can't write \"redder\" for background-color" + refused +
             "background-color takes. The page shows the rule's value again."},
        // Text that would end the declaration is no value.
        {"Background Image Property", "URL Value", "linear-gradient(red, blue); color: blue", "hsl(120, 50%, 50%)",
         "url(a.png), -webkit-linear-gradient(top, red, blue)",
         "Vellicor can't write \"linear-gradient(red, blue); color: blue\" for background-image" + refused +
             "background-image takes. The page shows the rule's value again."},
    };
    for (const Case& c : cases) {
        std::string alert;
        if (!c.alert.empty())
            expectAlert(alert);
        typeInField(c.editor, c.field, c.typed);
        showPostedAlerts();
        EXPECT_EQ(alert, c.alert) << c.typed.toStdString();
        EXPECT_EQ(declaration(1),
                  "{background-color: " + c.color + ";\r\nbackground-image: " + c.image + ";\r\ncolor: red}")
            << c.typed.toStdString();
        EXPECT_EQ(item(c.editor).getValue(), c.editor == "Background Image Property" ? c.image : c.color)
            << "the field shows what the rule says";
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    EXPECT_EQ(saved(), "p\r\n{background-color: hsl(120, 50%, 50%);\r\nbackground-image: url(a.png), "
                       "-webkit-linear-gradient(top, red, blue);\r\ncolor: red}");
}

// Three or six hexadecimal digits typed over a colour kept as written, in the field that stands in
// the place of the "#" one, are the colour, as in that field: before, they were refused as no value
// color takes. Digits of no colour are refused as before.
TEST_F(PropertyControls, HexadecimalDigitsTypedOverAColourKeptAsWrittenAreTheColour)
{
    open("a {color: var(--x)}\r\n\r\nb {color: var(--y)}\r\n\r\ni {color: var(--z)}");
    struct Case {
        int line;
        QString typed;
        std::string declaration;
        std::string alert; // empty: none
    };
    const std::vector<Case> cases{
        {1, "0000cc", "{color: #0000cc}", ""},
        {2, "ABC", "{color: #ABC}", ""},
        {3, "0000c", "{color: var(--z)}",
         "Vellicor can't write \"0000c\" for color because it is not a value color takes. The page shows the "
         "rule's value again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        clickLine(c.line);
        clickTab("Text Style");
        std::string alert;
        if (!c.alert.empty())
            expectAlert(alert);
        auto* field = qobject_cast<QLineEdit*>(item("Color Property").findWindowItem("Keyword Color Value").widget());
        ASSERT_TRUE(field && field->isVisible());
        QApplication::setActiveWindow(application->getMainWindow()->widget());
        field->setFocus();
        ASSERT_TRUE(spinUntil([&] { return field->hasFocus(); }, 2000));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Tab);
        showPostedAlerts();
        EXPECT_EQ(alert, c.alert);
        EXPECT_EQ(declaration(c.line), c.declaration);
    }
    EXPECT_EQ(item("Color Property").getValue(), "var(--z)");
    clickLine(1);
    EXPECT_EQ(item("Color Property").findWindowItem("# Color Value").getValue(), "0000cc");
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

// An alert that quotes what the user typed, which holds double quotes itself, quotes it between
// curly quotes, whole: before, the Selector field's 'a "x"' was told as 'no ""x"" where it stands
// in "a "x""', which read as though the start of the text were lost and its quotes doubled, and a
// quote typed into a number as '"""'.
TEST_F(PropertyControls, AnAlertQuotesATextThatHoldsQuotesBetweenCurlyQuotes)
{
    open("p {margin-top: 1px}\r\n\r\nh1 {margin: 0}");
    QApplication::setActiveWindow(application->getMainWindow()->widget());
    std::vector<std::string> alerts;
    answerAlerts(alerts);
    QWidget* name = item("Statement Name").widget();
    name->setFocus();
    ASSERT_TRUE(spinUntil([&] { return name->hasFocus(); }, 2000));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "a \"x\"");
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(spinUntil([&] { return !alerts.empty(); }, 2000));
    EXPECT_TRUE(alerts[0].starts_with("Vellicor can't take this selector because browsers read no \u201C\"x\"\u201D "
                                      "where it stands in \u201Ca \"x\"\u201D:"))
        << alerts[0];
    QTest::keyClick(name, Qt::Key_Escape);

    alerts.clear();
    clickTab("Margin");
    typeInField("Margin Top Property", "Value", "\"", false);
    showPostedAlerts();
    EXPECT_EQ(alerts,
              std::vector<std::string>{"Vellicor can't take \u201C\"\u201D in this value. Type a number with at "
                                       "most one point, then a unit from the list beside it."});
    stopAnswering();
}

// Choosing the entry a chooser shows already writes nothing, the blank entry beside a value kept as
// written too; a kind of value chosen without its value (a unit without a number, "#" without
// digits, "url" without an address) leaves the declaration as it is until the value is given, which
// then changes the declaration where it stands.
TEST_F(PropertyControls, AChoiceWithoutAValueLeavesTheDeclarationUntilTheValueIsGiven)
{
    const std::string text = "p {background-color: rgba(0,0,0,.5); background-image: linear-gradient(red, blue); "
                             "color: red}\r\n\r\nh1 {margin-top: calc(1em + 2px); margin-left: 1px}\r\n\r\n"
                             "h2 {list-style-image: none; display: list-item}";
    open(text);
    const std::string original = saved();
    clickLine(1);
    clickTab("Background");
    choose(combo("Background Color Type Chooser"), " ");
    choose(chooser("Background Image Property", "URL Value Chooser"), " ");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(item("Background Color Property").getValue(), "rgba(0,0,0,.5)");
    EXPECT_EQ(item("Background Image Property").getValue(), "linear-gradient(red, blue)");

    struct Case {
        int line;
        QString tab;
        std::string popupEditor; // the chooser's editor; empty for a chooser found by its own name
        std::string popup;
        QString entry;
        std::string editor; // where the value is typed
        std::string field;
        QString keys;
        std::string declaration;
    };
    const std::vector<Case> cases{
        {2, "Margin", "Margin Top Property", "Unit", "em", "Margin Top Property", "Value", "3",
         "{margin-top: 3em;\r\nmargin-left: 1px}"},
        {1, "Text Style", "", "Color Type Chooser", "#", "Color Property", "# Color Value", "00f",
         "{background-color: rgba(0,0,0,.5);\r\nbackground-image: linear-gradient(red, blue);\r\ncolor: #00f}"},
        {1, "Background", "", "Background Color Type Chooser", "rgb", "Background Color Property", "RGB Color Value",
         "0,0,255",
         "{background-color: rgb(0,0,255);\r\nbackground-image: linear-gradient(red, blue);\r\ncolor: #00f}"},
        {3, "Display", "List Style Image Property", "URL Value Chooser", "url", "List Style Image Property",
         "URL Value", "a.png", "{list-style-image: url(a.png);\r\ndisplay: list-item}"},
    };
    for (const Case& c : cases) {
        clickLine(c.line);
        clickTab(c.tab);
        const std::string before = declaration(c.line);
        chooseFar(c.popupEditor.empty() ? combo(c.popup) : chooser(c.popupEditor, c.popup), c.entry);
        EXPECT_EQ(declaration(c.line), before) << c.popup;
        typeInField(c.editor, c.field, c.keys);
        EXPECT_EQ(declaration(c.line), c.declaration) << c.popup;
    }
    EXPECT_NE(saved(), original);
}

// Walked over the pages, a few rules one after another: each control shows the value its rule
// has for the property, or none, never the last rule's. (The Printing page edits @page rules only,
// and every other page none.)
TEST_F(PropertyControls, NoControlShowsAValueItsRuleLacks)
{
    struct Rule {
        std::string selector;
        std::map<std::string, std::string> values;
    };
    const std::vector<Rule> rules{
        {"r1",
         {{"vertical-align", "middle"},
          {"display", "inline-block"},
          {"text-align", "center"},
          {"color", "red"},
          {"background-repeat", "space"},
          {"background-image", "url(a.png)"},
          {"z-index", "-2"},
          {"margin-top", "2em"},
          {"font-size", "12px"},
          {"border-top-style", "solid"},
          {"float", "left"},
          {"page-break-after", "always"},
          {"line-height", "1.5"},
          {"font-family", "Arial"},
          {"padding-top", "4px"},
          {"cursor", "pointer"}}},
        {"r2", {{"color", "blue"}}},
        {"r3",
         {{"vertical-align", "10%"},
          {"text-align", "start"},
          {"margin-left", "calc(1px + 2px)"},
          {"border-top-width", "thick"},
          {"visibility", "hidden"},
          {"font-variant", "small-caps"},
          {"letter-spacing", "normal"}}},
        {"@page", {{"margin-top", "2cm"}, {"size", "A4"}}},
    };
    std::string text;
    for (const Rule& rule : rules) {
        text += rule.selector + " {";
        for (const auto& [name, value] : rule.values)
            text += name + ": " + value + "; ";
        text += "}\r\n\r\n";
    }
    open(text);
    for (const QString tab : {"Font", "Text Style", "Text Layout", "Background", "Border", "Margin", "Padding",
                              "Display", "Layout", "Interface", "Page Break", "Printing"}) {
        clickTab(tab);
        const views::PageTable& table = views::PageTable::of(page().getClassName());
        for (const int line : {1, 2, 3, 4, 2, 1, 3}) {
            clickLine(line);
            const Rule& rule = rules[static_cast<std::size_t>(line - 1)];
            const bool edited = (tab == "Printing") == (rule.selector == "@page");
            for (const views::PageTable::Row& row : table.rows()) {
                const platform::Item control = page().findWindowItem(row.itemName);
                if (!control || control == page() || qobject_cast<QAbstractButton*>(control.widget()))
                    continue;
                const auto held = rule.values.find(row.cssName);
                std::string shown = control.getValue();
                if (shown.find_first_not_of(' ') == std::string::npos)
                    shown.clear();
                EXPECT_EQ(shown, !edited || held == rule.values.end() ? "" : held->second)
                    << tab.toStdString() << ", " << rule.selector << ": " << row.itemName;
            }
        }
    }
    EXPECT_FALSE(sheet().isDirty());
}

// A pop-up shows a value its list lacks as written, an entry of its own: chosen again it writes
// nothing, and a listed entry chosen replaces the value.
TEST_F(PropertyControls, APopUpShowsAValueItsListLacksAsWritten)
{
    open("a {display: inline-block}\r\n\r\nb {display: flex}\r\n\r\nc {text-align: start}\r\n\r\n"
         "d {text-align: left; text-align: start; color: red}\r\n\r\ne {display: block; white-space: pre-wrap}"
         "\r\n\r\nf {background-image: url(a.png); background-repeat: space}\r\n\r\ng {border-collapse: inherit; "
         "display: table}\r\n\r\n"
         "@page {size: A4}");
    struct Case {
        int line;
        QString tab;
        std::string popup;
        QString shown;
        QString chosen;
        std::string declaration;
    };
    const std::vector<Case> cases{
        {1, "Display", "Display Property", "inline-block", "block", "{display: block}"},
        {2, "Display", "Display Property", "flex", "inline", "{display: inline}"},
        {3, "Text Layout", "Text Align Property", "start", "left", "{text-align: left}"},
        // What a browser applies: the later declaration, which the choice changes.
        {4, "Text Layout", "Text Align Property", "start", "center",
         "{text-align: left;\r\ntext-align: center;\r\ncolor: red}"},
        {5, "Display", "Whitespace Property", "pre-wrap", "pre", "{display: block;\r\nwhite-space: pre}"},
        {6, "Background", "Background Repeat Property", "space", "no-repeat",
         "{background-image: url(a.png);\r\nbackground-repeat: no-repeat}"},
        // A plain pop-up of a page likewise.
        {7, "Display", "Border Collapse Property", "inherit", "collapse",
         "{border-collapse: collapse;\r\ndisplay: table}"},
        {8, "Printing", "Size Property", "A4", "landscape", "{size: landscape}"},
    };
    for (const Case& c : cases) {
        clickLine(c.line);
        clickTab(c.tab);
        QComboBox& popup = combo(c.popup);
        const std::string before = declaration(c.line);
        EXPECT_EQ(popup.currentText(), c.shown) << c.popup;
        EXPECT_EQ(popup.currentIndex(), popup.count() - 1) << c.popup << ": an entry of its own, at the end";
        choose(popup, c.shown);
        EXPECT_EQ(declaration(c.line), before) << c.popup;
        EXPECT_FALSE(sheet().isDirty()) << c.popup;
        choose(popup, c.chosen);
        EXPECT_EQ(declaration(c.line), c.declaration) << c.popup;
        EXPECT_EQ(popup.findText(c.shown), popup.count() - 1) << c.popup << ": the value read stays to be chosen back";
        (void)saved();
    }
}

// CSS2 gives z-index any integer: a minus typed or read is the number's.
TEST_F(PropertyControls, AZIndexMayBeNegative)
{
    open("p {z-index: 1}\r\n\r\nh1 {z-index: -3}");
    clickTab("Layout");
    type("Z-Index Property", "-5");
    EXPECT_EQ(declaration(1), "{z-index: -5}");
    clickLine(2);
    EXPECT_EQ(shown("Z-Index Property"), " -|3|  ");
    type("Z-Index Property", "12");
    EXPECT_EQ(saved(), "p\r\n{z-index: -5}\r\n\r\nh1\r\n{z-index: -12}");
    choose(popup("Z-Index Property", "Sign"), " ");
    tabOut("Z-Index Property");
    EXPECT_EQ(declaration(2), "{z-index: 12}");
}

// A key a number or colour field cannot take is refused with a message and not taken: the field
// shows what was typed before it, and the rule holds what it held, since nothing is committed. A
// value committed with Return is written whole, or refused whole: never as another value.
TEST_F(PropertyControls, ANumberOrColourFieldRefusesWhatItCannotTakeWhole)
{
    open("p {margin-top: 2px; padding-top: 3px; color: #abcdef}");
    const std::string number =
        "in this value. Type a number with at most one point, then a unit from the list beside it.";
    const std::string hex = "in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 and a to f.";
    struct Case {
        QString tab;
        std::string editor;
        std::string field; // empty: the value editor's number
        QString keys;
        std::string alert; // empty: none
        std::string shown; // what the field shows once the keys are typed
        std::string declaration; // once Return is pressed, or Escape after a key refused
    };
    const std::string before = "{margin-top: 2px;\r\npadding-top: 3px;\r\ncolor: #abcdef}";
    const std::vector<Case> cases{
        // "e" begins two units: the list waits for the next letter, and a digit is no part of it.
        {"Margin", "Margin Top Property", "", "1e4", "Vellicor can't take \"e4\" " + number, "1", before},
        {"Margin", "Margin Top Property", "", "3.5.", "Vellicor can't take \".\" " + number, "3.5", before},
        {"Margin", "Margin Top Property", "", "1.2r", "Vellicor can't take \"r\" " + number, "1.2", before},
        {"Margin", "Margin Top Property", "", "-5", "", "5",
         "{margin-top: -5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        // A sign left from before goes with a number typed afresh.
        {"Margin", "Margin Top Property", "", "5", "", "5",
         "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        {"Padding", "Padding Top Property", "", "-",
         "Vellicor can't take \"-\" here because this value can't be negative.", "3",
         "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        {"Text Style", "Color Property", "# Color Value", "12345",
         "Vellicor can't take \"#12345\" as a color because a hexadecimal color has 3 or 6 digits. The rule stays "
         "as it was.",
         "12345", "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        {"Text Style", "Color Property", "# Color Value", "ff0z", "Vellicor can't take \"z\" " + hex, "ff0",
         "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        {"Text Style", "Color Property", "# Color Value", "1234567", "Vellicor can't take \"7\" " + hex, "123456",
         "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #abcdef}"},
        {"Text Style", "Color Property", "# Color Value", "123456", "", "123456",
         "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #123456}"},
        {"Text Style", "Color Property", "RGB Color Value", "0,12x",
         "Vellicor can't take \"x\" in an rgb() color. Type three numbers, or three percentages, separated by commas.",
         "0,12", "{margin-top: 5px;\r\npadding-top: 3px;\r\ncolor: #123456}"},
    };
    clickLine(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        clickTab(c.tab);
        if (c.field == "RGB Color Value")
            chooseFar(combo("Color Type Chooser"), "rgb");
        const std::string ruleBefore = declaration(1);
        std::string alert;
        if (!c.alert.empty())
            expectAlert(alert);
        if (c.field.empty())
            typeOnly(c.editor, c.keys);
        else
            typeInField(c.editor, c.field, c.keys, false);
        QLineEdit* field = c.field.empty() ? &PropertyPages::number(c.editor)
                                           : qobject_cast<QLineEdit*>(item(c.editor).findWindowItem(c.field).widget());
        const bool keyRefused = !c.alert.empty() && c.alert.find("as a color") == std::string::npos;
        showPostedAlerts();
        if (keyRefused) {
            EXPECT_EQ(alert, c.alert);
        }
        EXPECT_EQ(field->text().toStdString(), c.shown);
        EXPECT_EQ(declaration(1), ruleBefore) << "nothing is written before the typing is committed";
        QTest::keyClick(field, keyRefused ? Qt::Key_Escape : Qt::Key_Return);
        showPostedAlerts();
        EXPECT_EQ(alert, c.alert);
        EXPECT_EQ(declaration(1), c.declaration);
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    clickTab("Margin");
    EXPECT_EQ(shown("Margin Top Property"), " |5|px");
}

// A colour typed in the "#" or rgb() form is written only whole, in every colour editor, however
// the field is left: half typed, it leaves the rule as it was, border shorthands and every edge at
// once included, with a message. A whole one is written, one with a key refused as the field shows
// it, and Undo takes it back to the byte.
TEST_F(PropertyControls, AColourFieldLeftHalfTypedLeavesTheRuleAsItWasInEveryColourEditor)
{
    open(".ui-state-default {color: #1c94c4; background: #f6f6f6 url(bg.png) 50% 50% repeat-x; "
         "outline: 1px dotted #1c94c4; text-shadow: 0 1px 0 #ffffff}\r\n\r\n"
         ".btn {border: 1px solid #cccccc; border-bottom-color: #b3b3b3}\r\n\r\n"
         ".w3-border {border-top: 1px solid #ccc; border-right: 1px solid #ccc; border-bottom: 1px solid #ccc; "
         "border-left: 1px solid #ccc}");
    const std::string original = saved();
    enum class Leave { tab, enter, anotherRow };
    struct Editor {
        int line;
        QString tab;
        std::string selector; // the Border page's button of the edge
        std::string editor;
        Leave leave;
    };
    const std::vector<Editor> editors{
        {1, "Text Style", "", "Color Property", Leave::tab},
        {1, "Background", "", "Background Color Property", Leave::enter},
        {1, "Interface", "", "Outline Color Property", Leave::anotherRow},
        {1, "Text Shadow", "", "Text Shadow Color Property", Leave::tab},
        // The edges differ: every edge at once shows no colour, and takes border-color after them.
        {2, "Border", "All Border Selector", "Border All Color Property", Leave::tab},
        {2, "Border", "Bottom Border Selector", "Border Bottom Color Property", Leave::enter},
        {3, "Border", "All Border Selector", "Border All Color Property", Leave::anotherRow},
        {3, "Border", "Top Border Selector", "Border Top Color Property", Leave::tab},
        {3, "Border", "Left Border Selector", "Border Left Color Property", Leave::enter},
        {3, "Border", "Bottom Border Selector", "Border Bottom Color Property", Leave::tab},
        {3, "Border", "Right Border Selector", "Border Right Color Property", Leave::anotherRow},
    };
    struct Typing {
        QString form;
        QString keys;
        std::string alert; // empty: none
        std::string written; // the colour the file holds then; empty: the file as it was
    };
    const std::string hexRefused =
        "as a color because a hexadecimal color has 3 or 6 digits. The rule stays as it was.";
    const std::vector<Typing> typings{
        {"#", "12345", "Vellicor can't take \"#12345\" " + hexRefused, ""},
        {"#", "1", "Vellicor can't take \"#1\" " + hexRefused, ""},
        // The key refused is not taken: "ff0" is what the field shows, and what it writes.
        {"#", "ff0z", "Vellicor can't take \"z\" in a hexadecimal color. Type 3 or 6 of the digits 0 to 9 and a to f.",
         "#ff0"},
        {"rgb", "255,0",
         "Vellicor can't take \"rgb(255,0)\" as a color because an rgb() color has three numbers, or "
         "three percentages, separated by commas. The rule stays as it was.",
         ""},
        {"#", "123456", "", "#123456"},
    };
    QWidget* main = application->getMainWindow()->widget();
    for (const Editor& e : editors) {
        for (const Typing& t : typings) {
            SCOPED_TRACE(e.editor + ", line " + std::to_string(e.line) + ": " + t.form.toStdString() +
                         t.keys.toStdString());
            clickLine(e.line);
            clickTab(e.tab);
            if (!e.selector.empty())
                QTest::mouseClick(item(e.selector).widget(), Qt::LeftButton);
            const bool shadow = e.tab == "Text Shadow";
            if (shadow) {
                auto* list = static_cast<widgets::KelDragScrollList*>(item("All Text Shdow Effects").widget());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->getItemRect(1).center());
            }
            // "Color Property" has the "Color Type Chooser".
            const std::string stem = e.editor.substr(0, e.editor.rfind(" Property"));
            QComboBox& types = *qobject_cast<QComboBox*>(
                item(e.editor).findWindowItem(stem + " Type Chooser").widget());
            if (types.currentText() != t.form)
                chooseFar(types, t.form);
            auto* field = qobject_cast<QLineEdit*>(
                item(e.editor).findWindowItem(t.form == "#" ? "# Color Value" : "RGB Color Value").widget());
            ASSERT_TRUE(field && field->isVisible());
            // The keys go to the field as the user types them: into the window in front.
            main->activateWindow();
            ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
            field->setFocus();
            ASSERT_TRUE(spinUntil([&] { return field->hasFocus(); }, 2000));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            std::string alert;
            if (!t.alert.empty())
                expectAlert(alert);
            QTest::keyClicks(field, t.keys);
            if (e.leave == Leave::tab)
                QTest::keyClick(field, Qt::Key_Tab);
            else if (e.leave == Leave::enter)
                QTest::keyClick(field, Qt::Key_Return);
            else
                clickLine(e.line == 1 ? 2 : 1);
            showPostedAlerts();
            EXPECT_EQ(alert, t.alert);
            EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
            if (t.written.empty()) {
                EXPECT_EQ(saved(), original);
                continue;
            }
            if (shadow)
                QTest::mouseClick(item("Change").widget(), Qt::LeftButton);
            EXPECT_NE(saved().find(t.written), std::string::npos) << saved();
            ShellTest::choose("Undo");
            EXPECT_EQ(saved(), original);
        }
    }
}

// Closing the window with Ctrl+W while a colour field holds a half-typed colour leaves the field
// first, while the window still shows it: the refusal comes, then, for a changed sheet, the
// question whether to save it; the file saved holds every whole change and not the half one, and
// on Cancel the field takes the keyboard back.
TEST_F(PropertyControls, ClosingWithAHalfTypedColourTellsTheRefusalBeforeTheSaveQuestion)
{
    const std::string refusal = "Vellicor can't take \"#12\" as a color because a hexadecimal color has 3 or 6 "
                                "digits. The rule stays as it was.";
    struct Case {
        bool changed;
        std::string answer; // to the question whether to save
        std::vector<std::string> shown;
        std::string saved; // empty: the file as it was
    };
    const Case cases[] = {
        {true, "Yes", {refusal, "Save?"}, "p\r\n{color: #abcdef;\r\nmargin-top: 2px}"},
        {true, "Cancel", {refusal, "Save?"}, ""},
        {false, "", {refusal}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.changed ? "a changed sheet, " : "an unchanged sheet, ") + c.answer);
        open("p {color: #abcdef}");
        const std::string original = saved();
        clickLine(1);
        if (c.changed) {
            clickTab("Margin");
            type("Margin Top Property", "2");
        }
        clickTab("Text Style");
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        auto* field = qobject_cast<QLineEdit*>(item("Color Property").findWindowItem("# Color Value").widget());
        ASSERT_TRUE(field && field->isVisible());
        field->setFocus();
        ASSERT_TRUE(spinUntil([&] { return field->hasFocus(); }, 2000));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "12");

        // What each modal window said, and whether the field stood in the window behind it.
        std::vector<std::string> shown;
        for (std::size_t answer = 0; answer < c.shown.size(); ++answer) {
            platform::modal_answers::expect([&shown, &c, field](QWidget& up) {
                platform::Window* modal = platform::windowOf(&up);
                ASSERT_TRUE(modal);
                const bool question = modal->getTitle() == "Save?";
                const std::string what = question ? "Save?" : modal->findWindowItem("Verify Text").getValue();
                shown.push_back(what + (field->isVisible() ? "" : " (the window gone)"));
                modal->findWindowItem(question ? c.answer : "Yes").click();
            });
        }
        QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
        if (c.answer == "Cancel") {
            EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
            EXPECT_EQ(window().getTarget().widget(), field);
        } else {
            EXPECT_TRUE(windowTitles().empty());
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = text.str();
        EXPECT_EQ(file.substr(file.find("*/") + 6), c.saved.empty() ? original : c.saved);
        closeApplication();
    }
}

} // namespace
} // namespace vellicor::test
