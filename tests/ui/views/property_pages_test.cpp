#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "model/statements/css_rule_set.h"
#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/prototypes.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/views/base/property_views.h"
#include "ui/views/property_pages_fixture.h"

// The Margin and Padding pages of the style-sheet window in the running application, driven as a
// user drives them: a click on a statement, on a tab, keys typed into a number, a unit chosen with
// the mouse; then the declaration and the saved file.
namespace vellicor::test {
namespace {

const std::string editors[] = {"All", "Top", "Left", "Bottom", "Right"};

TEST_F(PropertyPages, AMarginChangedWithTheKeysAndTheMouseIsWhatTheDeclarationAndTheFileSay)
{
    open("p {margin-top: -5px; margin-left: 2em; margin-right: 0}\r\n\r\nh1 {margin: 10px}");
    clickTab("Margin");
    EXPECT_EQ(page().getName(), "Margin Properties");
    EXPECT_TRUE(page().isActive());
    EXPECT_EQ(shown("Margin Top Property"), " -|5|px");
    EXPECT_EQ(shown("Margin Left Property"), " |2|em");
    EXPECT_EQ(shown("Margin Right Property"), " |0|px") << "a bare number shows with the first unit";
    EXPECT_EQ(shown("Margin Bottom Property"), " ||px");
    EXPECT_EQ(shown("Margin All Property"), " ||px");
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "margin page");

    type("Margin Top Property", "7");
    EXPECT_EQ(declaration(1), "{margin-top: -7px;\r\nmargin-left: 2em;\r\nmargin-right: 0}");
    EXPECT_TRUE(sheet().isDirty());
    choose(popup("Margin Left Property", "Unit"), "%");
    EXPECT_EQ(declaration(1), "{margin-top: -7px;\r\nmargin-left: 2%;\r\nmargin-right: 0}");
    // A row the rule lacks: a unit alone is no value yet; the number adds the declaration.
    choose(popup("Margin Bottom Property", "Unit"), "em");
    EXPECT_EQ(declaration(1), "{margin-top: -7px;\r\nmargin-left: 2%;\r\nmargin-right: 0}");
    type("Margin Bottom Property", "1.5");
    EXPECT_EQ(declaration(1), "{margin-top: -7px;\r\nmargin-left: 2%;\r\nmargin-right: 0;\r\nmargin-bottom: 1.5em}");
    choose(popup("Margin Right Property", "Unit"), "auto");
    EXPECT_FALSE(number("Margin Right Property").isVisible()) << "a keyword hides the number";
    // Emptying a number, or choosing the blank unit, takes the declaration away.
    type("Margin Bottom Property", "");
    choose(popup("Margin Top Property", "Unit"), " ");
    EXPECT_EQ(declaration(1), "{margin-left: 2%;\r\nmargin-right: auto}");
    choose(popup("Margin Top Property", "Unit"), "inherit");
    EXPECT_EQ(declaration(1), "{margin-left: 2%;\r\nmargin-right: auto;\r\nmargin-top: inherit}");

    clickLine(2);
    EXPECT_EQ(shown("Margin All Property"), " |10|px");
    EXPECT_EQ(shown("Margin Top Property"), " |10|px") << "a side shows what the shorthand gives it";
    type("Margin All Property", "12");
    EXPECT_EQ(saved(),
              "p\r\n{margin-left: 2%;\r\nmargin-right: auto;\r\nmargin-top: inherit}\r\n\r\nh1\r\n{margin: 12px}");
}

TEST_F(PropertyPages, EveryUnitPopupOffersInheritFirstAndKeepsItsChoice)
{
    open("p {padding: 1px}");
    clickTab("Margin");
    EXPECT_EQ(item("Margin Top Property").findWindowItem("Unit").getItemList(),
              (std::vector<std::string>{"inherit", " ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"}));
    EXPECT_EQ(item("Margin Top Property").findWindowItem("Sign").getItemList(),
              (std::vector<std::string>{" ", " +", " -"}))
        << "a plain pop-up gets no inherit";
    clickTab("Padding");
    EXPECT_EQ(item("Padding Top Property").findWindowItem("Unit").getItemList(),
              (std::vector<std::string>{"inherit", " ", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"}));
    EXPECT_EQ(shown("Padding All Property"), "1|px");

    // A list that holds inherit already keeps it where it stands, once.
    QJsonObject data{{"class", "CSS Popup Menu"}, {"entries", QJsonArray{" ", "inherit", "px"}}, {"value", "px"}};
    QWidget owner;
    const platform::Item built(platform::buildItem(data, &owner));
    EXPECT_EQ(built.getItemList(), (std::vector<std::string>{" ", "inherit", "px"}));
    data["entries"] = QJsonArray{" ", "px"};
    const platform::Item added(platform::buildItem(data, &owner));
    EXPECT_EQ(added.getItemList(), (std::vector<std::string>{"inherit", " ", "px"}));
    EXPECT_EQ(added.getValue(), "px");
}

// What the file says goes back as it was, whatever else the user changes on the page: showing a
// rule writes nothing, and a change writes only its own declaration.
TEST_F(PropertyPages, DeclarationsTheUserLeavesAloneGoBackByteForByte)
{
    const std::string rule = "p {margin-left:8.33333333%;padding:0 15px;margin-right: 0;margin-top: calc(1em + 2px)}";
    open(rule + "\r\n\r\nh1 {color: red}");
    const std::string before = saved();
    clickTab("Margin");
    clickLine(2);
    clickLine(1);
    clickTab("Padding");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(saved(), before);

    type("Padding Top Property", "3");
    const std::string after = saved();
    EXPECT_EQ(after.substr(0, after.find("padding-top")), before.substr(0, before.find("padding-top")));
    EXPECT_NE(after.find("padding-top: 3px"), std::string::npos) << after;
    EXPECT_EQ(after.substr(after.find("padding-right")), before.substr(before.find("padding-right")));
}

// Of two declarations of one property the later is the one a browser applies: the page shows it and
// writes into it, and the earlier stays as written.
TEST_F(PropertyPages, APastedValueItsUndoAndRedoAndADeletionReachTheRuleAndTheFile)
{
    open("p {margin-top: 1px; margin-left: 2em}");
    clickTab("Margin");
    selectNumber("Margin Top Property");

    // Through the Edit menu, as the user pastes: the whole value, or nothing and a word why.
    QGuiApplication::clipboard()->setText("x7");
    std::string alert;
    answerAlert(alert);
    ShellTest::choose("Paste");
    EXPECT_EQ(alert, "Vellicor can't take \"x7\" in this value. Type a number with at most one point, then a unit "
                     "from the list beside it.");
    EXPECT_EQ(declaration(1), "{margin-top: 1px;\r\nmargin-left: 2em}");
    QGuiApplication::clipboard()->setText("7");
    selectNumber("Margin Top Property");
    ShellTest::choose("Paste");
    EXPECT_EQ(shown("Margin Top Property"), " |7|px");
    EXPECT_EQ(declaration(1), "{margin-top: 7px;\r\nmargin-left: 2em}");

    // Undone and done again, each time in the rule.
    ShellTest::choose("Undo");
    EXPECT_EQ(shown("Margin Top Property"), " |1|px");
    EXPECT_EQ(declaration(1), "{margin-top: 1px;\r\nmargin-left: 2em}");
    ShellTest::choose("Undo");
    EXPECT_EQ(shown("Margin Top Property"), " |7|px");
    EXPECT_EQ(declaration(1), "{margin-top: 7px;\r\nmargin-left: 2em}");

    // Rubbing the number out drops the declaration.
    QLineEdit& left = number("Margin Left Property");
    left.setFocus();
    ASSERT_TRUE(spinUntil([&] { return left.hasFocus(); }, 2000));
    QTest::keyClick(&left, Qt::Key_End);
    QTest::keyClick(&left, Qt::Key_Backspace);
    QTest::keyClick(&left, Qt::Key_Return);
    EXPECT_EQ(declaration(1), "{margin-top: 7px}");
    EXPECT_EQ(saved(), "p\r\n{margin-top: 7px}");
}

TEST_F(PropertyPages, OfTwoDeclarationsOfOnePropertyThePageEditsTheOneABrowserApplies)
{
    // The important one, and a change keeps its priority; without one, the later.
    open("p {margin-top: 1px !important; margin-top: 2px}\r\n\r\nh1 {margin-left: 4px; margin-left: calc(1em + 2px)}");
    clickTab("Margin");
    EXPECT_EQ(shown("Margin Top Property"), " |1|px");
    type("Margin Top Property", "3");
    EXPECT_EQ(declaration(1), "{margin-top: 3px !important;\r\nmargin-top: 2px}");

    // A fallback before a value the page cannot show: the page shows the later one as written and
    // writes into it once the user gives it a unit and a number.
    clickLine(2);
    EXPECT_EQ(popup("Margin Left Property", "Unit").currentText().toStdString(), "calc(1em + 2px)");
    choose(popup("Margin Left Property", "Unit"), "px");
    type("Margin Left Property", "5");
    EXPECT_EQ(declaration(2), "{margin-left: 4px;\r\nmargin-left: 5px}");
    // Typing changes nothing until the field is committed.
    typeOnly("Margin Left Property", ".");
    EXPECT_EQ(declaration(2), "{margin-left: 4px;\r\nmargin-left: 5px}");
    QTest::keyClick(&number("Margin Left Property"), Qt::Key_5);
    EXPECT_EQ(declaration(2), "{margin-left: 4px;\r\nmargin-left: 5px}");
    QTest::keyClick(&number("Margin Left Property"), Qt::Key_Return);
    EXPECT_EQ(declaration(2), "{margin-left: 4px;\r\nmargin-left: .5px}");
}

// A number whose point is its last character ("1." on the way to "1.5") is no number to a
// browser, which drops the whole declaration: the rule keeps what it said while the point is last,
// whether a unit follows it or not, and leaving the number and its unit list then refuses what was
// typed as it refuses a lone point, the rule as it was before the typing; a digit after the point
// writes the number.
TEST_F(PropertyPages, ANumberEndingInItsPointIsNeverWritten)
{
    open("body {font-family: \"Helvetica Neue\", Helvetica, Arial, sans-serif; font-size: 14px; "
         "line-height: 1.42857143; color: #333; background-color: #fff; margin: 0}");
    const std::string original = saved();
    const std::string declarations = declaration(1);
    struct Case {
        QString tab;
        std::string editor;
        QString keys;
        std::string onTheWay; // what the rule holds before the field is left
        std::string refused; // the text the alert quotes
        std::string property;
        std::string shownAgain;
    };
    const std::vector<Case> cases{
        {"Text Style", "Size Property", "1.", "font-size: 14px;", "1.", "font-size", "14|px"},
        {"Text Style", "Size Property", ".", "font-size: 14px;", ".", "font-size", "14|px"},
        {"Margin", "Margin Top Property", "2.", "margin: 0", "2.", "margin-top", " |0|px"},
        // The unit typed after the point, letter by letter.
        {"Margin", "Margin All Property", "3.em", "margin: 0", "3.em", "margin", " |0|px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor + " " + c.keys.toStdString());
        clickTab(c.tab);
        selectNumber(c.editor);
        QTest::keyClicks(&number(c.editor), c.keys);
        EXPECT_NE(declaration(1).find(c.onTheWay), std::string::npos) << declaration(1);
        std::string alert;
        answerAlert(alert);
        tabOut(c.editor);
        showPostedAlerts();
        ASSERT_FALSE(number(c.editor).hasFocus());
        EXPECT_EQ(alert, "Vellicor can't write \"" + c.refused + "\" for " + c.property +
                             " because it is not a value " + c.property +
                             " takes. The page shows the rule's value again.");
        EXPECT_EQ(declaration(1), declarations);
        EXPECT_EQ(shown(c.editor), c.shownAgain);
    }
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    EXPECT_EQ(saved(), original);

    // Pasted, such a number is refused whole.
    QGuiApplication::clipboard()->setText("3.");
    selectNumber("Margin Top Property");
    std::string alert;
    answerAlert(alert);
    ShellTest::choose("Paste");
    EXPECT_EQ(alert, "Vellicor can't take \"3.\" in this value because a point in a number must have a digit after "
                     "it. Type a number such as 3 or 3.5, then a unit from the list beside it.");
    EXPECT_EQ(declaration(1), declarations);

    // A digit after the point makes the number, which Undo takes back exactly.
    clickTab("Text Style");
    selectNumber("Size Property");
    QTest::keyClicks(&number("Size Property"), "1.5");
    tabOut("Size Property");
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    EXPECT_NE(declaration(1).find("font-size: 1.5px;"), std::string::npos) << declaration(1);
    ShellTest::choose("Undo");
    EXPECT_EQ(declaration(1), declarations);
    ShellTest::choose("Undo");
    const std::string written = saved();
    EXPECT_NE(written.find("font-size: 1.5px;"), std::string::npos) << written;
}

TEST_F(PropertyPages, ARuleNoLongerShownIsNeverChanged)
{
    open("p {margin-top: 1px}\r\n\r\n/* note */\r\n\r\n@page :first {margin-top: 1in}\r\n\r\nh1 {color: red}");
    clickTab("Margin");
    ASSERT_EQ(shown("Margin Top Property"), " |1|px");
    QWidget* top = item("Margin Top Property").widget();
    for (const int line : {2, 3}) {
        clickLine(line);
        // Cleared and disabled, every field; the Info buttons stay for the user to read.
        for (const std::string& row : editors) {
            const std::string editor = "Margin " + row + " Property";
            EXPECT_EQ(shown(editor), " ||px") << line << " " << editor;
            EXPECT_FALSE(number(editor).isEnabled()) << line << " " << editor;
            EXPECT_FALSE(popup(editor, "Unit").isEnabled()) << line << " " << editor;
            EXPECT_TRUE(item("Margin " + row + " Info").isActive()) << line << " " << row;
        }
        snapshot(window().widget(), line == 2 ? "margin page for a comment" : "margin page for an @page rule");
        // A change that still reaches the page changes nothing.
        view().updateProperty(top);
        EXPECT_FALSE(sheet().isDirty()) << line;
    }
    // Nothing selected.
    clickLine(1);
    item("The Selectors").setSelectList({});
    window().selectionChanged();
    EXPECT_FALSE(number("Margin Top Property").isEnabled());
    view().updateProperty(top);
    // The page still shows the first rule while the list selected another without telling it.
    clickLine(1);
    {
        auto* list = qobject_cast<QAbstractItemView*>(item("The Selectors").widget());
        const QSignalBlocker quiet(list->selectionModel());
        item("The Selectors").setSelectList({4});
    }
    ASSERT_EQ(window().getSelectedStatement(), 4);
    number("Margin Top Property").setText("9");
    view().updateProperty(top);
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(declaration(1), "{margin-top: 1px}");
    EXPECT_EQ(declaration(4), "{color: red}");
}

// Every item of the page shown, each by the names of the items that hold it, whether it shows
// and takes the user's changes, and what it holds.
std::vector<std::string> pageLook(QWidget* page)
{
    std::vector<std::string> look;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->property("vellicorItem").toBool())
            continue;
        std::string line = platform::Item(widget).getName();
        for (QWidget* owner = widget->parentWidget(); owner && owner != page; owner = owner->parentWidget())
            if (owner->property("vellicorItem").toBool())
                line.insert(0, platform::Item(owner).getName() + "/");
        line += std::string(widget->isVisible() ? "" : " hidden") + (widget->isEnabled() ? "" : " greyed") + ": " +
                platform::Item(widget).getValue();
        if (const auto* list = qobject_cast<QComboBox*>(widget))
            line += " of " + std::to_string(list->count());
        look.push_back(std::move(line));
    }
    // Showing a view brings it in front of its siblings, which reorders them.
    std::ranges::sort(look);
    return look;
}

// The lines of one look missing from the other, each marked with the look it belongs to.
std::string lookDifference(const std::vector<std::string>& shown, const std::vector<std::string>& expected)
{
    std::string difference;
    for (const std::string& line : shown)
        if (!std::ranges::binary_search(expected, line))
            difference += "\n+ " + line;
    for (const std::string& line : expected)
        if (!std::ranges::binary_search(shown, line))
            difference += "\n- " + line;
    return difference;
}

// Each page shows a rule alike whatever rule it showed before, as it shows it on items taken afresh,
// hidden items included, and what the user does next does the same. Before, a colour kept as written
// left the keyword field where the "#" and its field stand on the rules after it that give no
// colour, where six hexadecimal digits typed were refused; a width shown by its keyword kept the
// number of the rule before, hidden, which the unit "px" chosen then wrote; and for an @page rule
// the Display page kept the list-item controls of the rule before in view, the Font page its
// family list greyed by a system font.
TEST_F(PropertyPages, EachPageShowsARuleAlikeWhateverRuleItShowedBefore)
{
    const std::vector<std::string> rules{
        "a {color: var(--x); border: 1px solid red; outline: 2px dotted rgb(1,2,3); display: list-item; "
        "margin: 1.px; background: url(a.png) repeat-x fixed; content: \"x\" counter(c); quotes: \"<\" \">\"; "
        "text-shadow: 1px 1px red; width: calc(1px + 2px); font-family: Arial, var(--f)}",
        "b {font-weight: bold}",
        "c {background-color: rgba(0,0,0,.5); border-top-color: #123; margin-top: -2em; position: absolute; "
        "top: 3px; list-style: square inside; content: url(y.png); cursor: url(c.cur), auto; "
        "background-position: 10% 2px; text-shadow: 2px 3px 4px blue, 1px 1px red}",
        "@page :first {margin: 1in; size: landscape}",
        "e {color: red; border-style: dotted dashed; border-width: thin 3px; display: table; "
        "vertical-align: -2px; text-indent: 3%; font: caption}",
    };
    std::string text;
    for (const std::string& rule : rules)
        text += rule + "\r\n\r\n";
    open(text);
    const auto* tabs = qobject_cast<QTabWidget*>(item("Statement Values").widget());
    ASSERT_TRUE(tabs);
    const int count = static_cast<int>(rules.size());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString title = tabs->tabText(tab);
        // Each rule on items taken afresh.
        std::vector<std::vector<std::string>> fresh;
        for (int line = 1; line <= count; ++line) {
            clickLine(line);
            clickTab(tabs->tabText(tab == 0 ? 1 : 0));
            clickTab(title);
            fresh.push_back(pageLook(page().widget()));
        }
        for (int before = 1; before <= count; ++before)
            for (int line = 1; line <= count; ++line) {
                clickLine(before);
                clickLine(line);
                EXPECT_EQ(lookDifference(pageLook(page().widget()), fresh[line - 1]), "")
                    << title.toStdString() << ": line " << line << " after line " << before;
            }
    }

    std::vector<std::string> alerts;
    answerAlerts(alerts);
    clickLine(1);
    clickTab("Text Style");
    clickLine(2);
    auto* hex = qobject_cast<QLineEdit*>(item("Color Property").findWindowItem("# Color Value").widget());
    ASSERT_TRUE(hex && hex->isVisible());
    hex->setFocus();
    ASSERT_TRUE(spinUntil([&] { return hex->hasFocus(); }, 2000));
    QTest::keyClicks(hex, "123456");
    QTest::keyClick(hex, Qt::Key_Tab);
    EXPECT_EQ(declaration(2), "{font-weight: bold;\r\ncolor: #123456}");

    clickLine(1);
    clickTab("Border");
    clickLine(5);
    const std::string widths = declaration(5);
    choose(popup("Border Bottom Width Property", "Unit"), "px");
    EXPECT_EQ(number("Border Bottom Width Property").text().toStdString(), "");
    EXPECT_EQ(declaration(5), widths) << "a unit without its number";
    stopAnswering();
    EXPECT_EQ(alerts, std::vector<std::string>{});
}

TEST_F(PropertyPages, WarningButtonsFollowTheTargetedBrowsersAndInfoButtonsExplain)
{
    open("p {margin-top: 1px}\r\n\r\n/* note */", "NS4.0");
    clickTab("Margin");
    for (const std::string key : {"margin", "margin-top", "margin-left", "margin-bottom", "margin-right"}) {
        EXPECT_TRUE(item(key + " Warning").isVisible()) << key;
        EXPECT_TRUE(item(key + " Warning").isActive()) << key;
    }
    snapshot(window().widget(), "margin page targeting NS4.0");
    platform::Window* warnings = clickForPalette("margin-bottom Warning", "Browser Compatability");
    ASSERT_TRUE(warnings);
    EXPECT_EQ(warnings->findWindowItem("Compatability Aspect").getValue(), "margin-bottom");

    platform::Window* explanation = clickForPalette("Margin Left Info", "Property Explanation");
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->findWindowItem("Property").getValue(), "margin-left");
    EXPECT_FALSE(explanation->findWindowItem("Explanation").getValue().empty());

    // The warnings follow the targets while the page is cleared too.
    clickLine(2);
    auto* targets = qobject_cast<QComboBox*>(item("Targetted Browsers").widget());
    targets->setCurrentIndex(0);
    emit targets->activated(0);
    EXPECT_FALSE(item("margin-top Warning").isVisible());
    clickTab("Padding");
    EXPECT_FALSE(item("padding Warning").isVisible());
}

TEST_F(PropertyPages, EveryPageOfTheWindowHasItsClassAndThePropertiesMenuReachesIt)
{
    open("p {margin: 1px 2px}");
    const QJsonObject window = platform::findPrototype("CSS Style Sheet Window");
    std::vector<std::pair<std::string, std::string>> pages;
    // The tab control stands wherever the window's data puts it among its views.
    std::function<void(const QJsonObject&)> look = [&](const QJsonObject& item) {
        if (item.value("name") == "Statement Values") {
            for (const QJsonValue& page : item.value("items").toArray())
                if (views::findPropertyPageClass(page.toObject().value("class").toString().toStdString()))
                    pages.emplace_back(page.toObject().value("class").toString().toStdString(),
                                       page.toObject().value("name").toString().toStdString());
            return;
        }
        for (const QJsonValue& inner : item.value("items").toArray())
            look(inner.toObject());
    };
    look(window.value("view").toObject());
    ASSERT_EQ(pages.size(), views::propertyPageClasses().size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].first, views::propertyPageClasses()[i].className);
        EXPECT_EQ(pages[i].second, views::propertyPageClasses()[i].viewName);
    }

    // Each item of the Properties menu leads to a page of its own, and every page edits the rule.
    std::set<std::string> reached;
    for (const QJsonValue& command : platform::findPrototype("CSS Properties Menu").value("items").toArray()) {
        const std::string name = command.toObject().value("name").toString().toStdString();
        if (name.empty())
            continue; // a separator
        ShellTest::choose(name);
        EXPECT_TRUE(page().isActive()) << name;
        EXPECT_TRUE(reached.insert(page().getName()).second) << name << " leads to a page already reached";
    }
    EXPECT_EQ(reached.size(), views::propertyPageClasses().size());
    clickTab("Padding");
    EXPECT_EQ(shown("Padding Top Property"), "|px");
    clickTab("Margin");
    EXPECT_EQ(shown("Margin Top Property"), " |1|px");
    EXPECT_EQ(shown("Margin Right Property"), " |2|px");
    snapshot(frontStyleSheetWindow()->widget(), "margin page of a shorthand");
    clickTab("Padding");
    type("Padding Left Property", "4");
    EXPECT_EQ(declaration(1), "{margin-top: 1px;\r\nmargin-bottom: 1px;\r\nmargin-right: 2px;\r\nmargin-left: 2px;\r\n"
                              "padding-left: 4px}");
    snapshot(frontStyleSheetWindow()->widget(), "padding page");
}

} // namespace
} // namespace vellicor::test
