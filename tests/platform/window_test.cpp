/*
 * Drives windows built from data through Window and Item, and checks the answers against the Qt
 * widgets underneath. Tests on the fixture share the layout of "Test Sample Window": the names,
 * values and rectangles expected here come from its data, and the two must change together. An
 * item is found by name in the window or inside another item, then asked or changed. The
 * WindowData tests need no fixture: they build small windows from JSON written in place, or check
 * fonts alone.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "foundation/message_catalogue.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

// Each test gets a new window and a counter at zero, so a test may rename, delete or refill items
// without touching the next one.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Added before the window opens, so that a page change reported during opening would be
        // counted too.
        window.addOperation("Page Changed", [this](const foundation::OperationInputs&) {
            ++pagesChanged;
            return true;
        });
        window.open();
    }
    Window window{"Test Sample Window"};
    int pagesChanged = 0;
};

TEST_F(WindowTest, ItemsAreMadeFromTheDataAndFoundByName)
{
    test::snapshot(window.widget(), "window");
    EXPECT_EQ(window.getTitle(), "Sample");
    EXPECT_EQ(window.getSize(), QSize(420, 320));

    Item name = window.findWindowItem("Statement Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name.getClassName(), "Edit Text");
    EXPECT_EQ(name.getValue(), "P");
    // QRect takes left, top, width and height, while the data gives edges: top 10, left 10, bottom
    // 30, right 240 become 10, 10, 230, 20.
    EXPECT_EQ(name.widget()->geometry(), QRect(10, 10, 230, 20)); // top, left, bottom, right

    EXPECT_EQ(window.findWindowItem("The Selectors").getItemList(), (std::vector<std::string>{"P", "H1", "EM"}));
    Item browsers = window.findWindowItem("Targetted Browsers");
    // The separator "-" is an entry like the others in this list, so it takes up a position when
    // entries are counted.
    EXPECT_EQ(browsers.getItemList(), (std::vector<std::string>{"CSS1 & CSSP", "-", "CSS2"}));
    EXPECT_EQ(browsers.getValue(), "CSS2");
    browsers.setValue("Opera"); // not an entry: the shown entry stays
    EXPECT_EQ(browsers.getValue(), "CSS2");

    Item prompt = window.findWindowItem("Prompt");
    // Compared with the catalogue's text rather than a literal, so a new wording there does not
    // break the test.
    EXPECT_EQ(prompt.getTitle(), foundation::getMessage("Save Changes"));
    // Captions show as written: no markup, no access keys.
    prompt.setTitle("Selects <P> & <EM>");
    // Left to itself a QLabel guesses the format from the text and could take "<P>" for markup.
    EXPECT_EQ(static_cast<QLabel*>(prompt.widget())->textFormat(), Qt::PlainText);
    window.findWindowItem("Create").setTitle("Link & Embed");
    // Qt takes a single "&" in a button's text for the mark of an access key; the title must still
    // be answered with its one ampersand.
    EXPECT_EQ(window.findWindowItem("Create").getTitle(), "Link & Embed");
    EXPECT_TRUE(window.findWindowItem("Live Preview?").isChecked());
    EXPECT_FALSE(window.findWindowItem("Create").isActive());
    EXPECT_EQ(window.findWindowItem("Selector Type Chooser").getValue(), "Class");
    // The chooser answers with the chosen member, so clicking "Solitary" changes the value of the
    // group and not just that of the button.
    window.findWindowItem("Solitary").click();
    EXPECT_EQ(window.findWindowItem("Selector Type Chooser").getValue(), "Solitary");

    // Depth first in content order: the shown sub-view does not matter.
    Item views = window.findWindowItem("Link Type Views");
    EXPECT_EQ(views.getCurrentView(), "Class View");
    EXPECT_EQ(window.findWindowItem("Inner").getTitle(), "simple");
    // A search that starts from an item stays inside it, and so reaches the second "Inner", which
    // the search from the window passes over.
    EXPECT_EQ(views.findWindowItem("Class View").findWindowItem("Inner").getTitle(), "class");
}

// Qt's mark of a changed window stands where the title holds "[*]": a title's own "[*]" stays text.
TEST_F(WindowTest, AChangedWindowIsMarkedInItsTitleAlone)
{
    // An ordinary title, one holding Qt's own placeholder, and an empty one: getTitle must answer
    // each unchanged with the mark on and off.
    for (const char* title : {"site.css", "odd[*].css", ""}) {
        window.setTitle(title);
        window.setModified(true);
        EXPECT_EQ(window.getTitle(), title);
        EXPECT_TRUE(window.widget()->isWindowModified());
        window.setModified(false);
        EXPECT_EQ(window.getTitle(), title);
    }
    EXPECT_FALSE(window.widget()->isWindowModified());
}

// A name that finds nothing gives an Item that is false. Its setters do nothing and its getters
// answer empty values, so calling code need not test each lookup first.
TEST_F(WindowTest, AMissingItemIgnoresEveryCall)
{
    Item missing = window.findWindowItem("No Such Item");
    EXPECT_FALSE(missing);
    missing.setValue("x");
    missing.setActive(false);
    missing.setVisible(true);
    missing.setItemList({"a"});
    missing.setSelectList({1});
    missing.attachR("b");
    missing.detachSelection();
    missing.click();
    missing.tabToNamedPage("Margin Properties");
    // Unlike the other answers this one is true: a behaviour run on nothing does not stop a caller
    // that goes on only after success.
    EXPECT_TRUE(missing.runBehaviour("click"));
    EXPECT_EQ(missing.getValue(), "");
    EXPECT_TRUE(missing.getItemList().empty());
    EXPECT_FALSE(missing.isActive());
    // The answer is again an empty Item, so a chain of calls on a missing item stays harmless.
    EXPECT_FALSE(missing.getCurrentPage());
    // Names compare exactly.
    EXPECT_FALSE(window.findWindowItem("statement name"));
    EXPECT_FALSE(window.findWindowItem("Statement Name "));
}

TEST_F(WindowTest, EdgesThatFollowTheWindowMoveWithIt)
{
    // The window opens at 420 by 320, so it grows by 100 and 50. An edge tied to the right or
    // bottom moves by that much and the others stay: the name field keeps its left edge at 10 and
    // widens from 230 to 330.
    window.setSize(QSize(520, 370));
    QApplication::processEvents();
    test::snapshot(window.widget(), "grown");
    EXPECT_EQ(window.findWindowItem("Statement Name").widget()->geometry(), QRect(10, 10, 330, 20));
    EXPECT_EQ(window.findWindowItem("The Selectors").widget()->geometry(), QRect(10, 40, 140, 290));
    // Both pairs of edges follow here, so the button moves without growing: 430 + 80 and 340 + 20
    // leave 10 pixels to the right and bottom of the window.
    EXPECT_EQ(window.findWindowItem("Create").widget()->geometry(), QRect(430, 340, 80, 20));
    EXPECT_EQ(window.findWindowItem("Targetted Browsers").widget()->geometry(), QRect(250, 10, 160, 20));
    EXPECT_EQ(window.findWindowItem("Statement Values").widget()->geometry(), QRect(160, 170, 350, 160));
}

// The items of a page can be found only while it is the current one, and entering it again starts
// from the prototype's values. That is why the "4px" set below is gone at the end, and why an item
// has to be looked up again after a change of page.
TEST_F(WindowTest, ATabPageStartsFromItsPrototypeEachTimeItIsEntered)
{
    Item tabs = window.findWindowItem("Statement Values");
    EXPECT_EQ(tabs.getCurrentPage().getName(), "Statement Value");
    EXPECT_FALSE(window.findWindowItem("Margin Top Property")); // only the current page is open

    tabs.tabToNamedPage("Margin Properties");
    Item margin = window.findWindowItem("Margin Top Property");
    ASSERT_TRUE(margin);
    test::snapshot(window.widget(), "margin page");
    margin.setValue("4px");

    tabs.tabToNamedPage("Statement Value");
    EXPECT_FALSE(window.findWindowItem("Margin Top Property"));
    // The user's choice of a tab is reported; the code's choices above were not.
    static_cast<QTabWidget*>(tabs.widget())->setCurrentIndex(1);
    // Setting the index on the Qt widget goes round tabToNamedPage, and so counts as the user's
    // choice. Index 1, counted from zero, is the margin page.
    EXPECT_EQ(pagesChanged, 1);
    EXPECT_EQ(window.findWindowItem("Margin Top Property").getValue(), "0");
}

TEST_F(WindowTest, ListsCountTheirPositionsFromOne)
{
    Item list = window.findWindowItem("The Selectors");
    list.setSelectList({1, 3});
    EXPECT_EQ(list.getSelectedEntries(), (std::vector<std::string>{"P", "EM"}));
    // Starts from P, H1, EM with 1 and 3 selected. Replacing entry 3 keeps it selected, BODY put
    // in front shifts the selection to 2 and 4, and A is added at the end unselected.
    list.setNth(3, "STRONG");
    list.attachNth(1, "BODY");
    list.attachR("A");
    list.detachNth(9); // off the list: nothing
    EXPECT_EQ(list.getItemList(), (std::vector<std::string>{"BODY", "P", "H1", "STRONG", "A"}));
    EXPECT_EQ(list.getSelectList(), (std::vector<int>{2, 4}));
    // Takes out positions 2 and 4, P and STRONG. Removing one must not shift the other out of
    // reach.
    list.detachSelection();
    EXPECT_EQ(list.getItemList(), (std::vector<std::string>{"BODY", "H1", "A"}));
    EXPECT_TRUE(list.getSelectList().empty());

    // Rows selected in ranges that overlap, come in any order or lose a row again are each listed
    // once, in order.
    for (const char* line : {"B", "C", "D", "E"})
        list.attachR(line);
    auto* selection = static_cast<QAbstractItemView*>(list.widget())->selectionModel();
    const QAbstractItemModel* lines = selection->model();
    // Qt counts rows from zero, and the list now has seven. Rows 4 to 6 and then 0 to 5 select
    // everything, with 4 and 5 covered twice; the toggle takes out row 2. Rows 0, 1, 3, 4, 5, 6
    // are positions 1, 2, 4, 5, 6, 7.
    selection->select(QItemSelection(lines->index(4, 0), lines->index(6, 0)), QItemSelectionModel::Select);
    selection->select(QItemSelection(lines->index(0, 0), lines->index(5, 0)), QItemSelectionModel::Select);
    selection->select(lines->index(2, 0), QItemSelectionModel::Toggle);
    EXPECT_EQ(list.getSelectList(), (std::vector<int>{1, 2, 4, 5, 6, 7}));

    Item browsers = window.findWindowItem("Targetted Browsers");
    browsers.setSelectList({1});
    EXPECT_EQ(browsers.getValue(), "CSS1 & CSSP");
    // "-" put in at a position is a separator line there too, which nobody can choose.
    browsers.attachNth(2, "-");
    EXPECT_EQ(browsers.getItemList(), (std::vector<std::string>{"CSS1 & CSSP", "-", "-", "CSS2"}));
    const auto* combo = static_cast<QComboBox*>(browsers.widget());
    // Row 1 in Qt's count is position 2, the separator just put in.
    EXPECT_FALSE(combo->model()->flags(combo->model()->index(1, 0)) & Qt::ItemIsEnabled);
}

// A name asked for once and again finds the item that bears it then: the items may have been made,
// deleted, renamed or moved in between.
TEST_F(WindowTest, ANameFindsTheItemThatBearsItNow)
{
    // Two items are called "Inner", and the one in the Simple View comes first in content order. A
    // lookup that held on to its first answer would go wrong in the steps below.
    QWidget* simple = window.findWindowItem("Simple View").widget();
    QWidget* simpleInner = window.findWindowItem("Inner").widget();
    QWidget* classInner = window.findWindowItem("Class View").findWindowItem("Inner").widget();
    ASSERT_TRUE(simple && simpleInner && classInner);
    // Asked for before it exists, so that a remembered "not found" would show up as well.
    EXPECT_FALSE(window.findWindowItem("Later"));

    auto* later = new QLabel(simple);
    later->setObjectName("Later");
    EXPECT_FALSE(window.findWindowItem("Later")) << "a widget of no item";
    // A matching object name is not enough: the lookup takes only widgets that carry this
    // property, and must notice it being set after a failed search.
    later->setProperty("vellicorItem", true);
    EXPECT_EQ(window.findWindowItem("Later").widget(), later);

    simpleInner->setObjectName("Outer");
    EXPECT_EQ(window.findWindowItem("Inner").widget(), classInner);
    EXPECT_EQ(window.findWindowItem("Outer").widget(), simpleInner);
    simpleInner->setObjectName("Inner");
    EXPECT_EQ(window.findWindowItem("Inner").widget(), simpleInner);

    // Moved ahead of the other in content order, then given another parent.
    classInner->setParent(simple);
    // stackUnder works between siblings only, so the new parent has to be set first. It moves the
    // widget ahead in the parent's list of children, which is the order the search follows.
    classInner->stackUnder(simpleInner);
    EXPECT_EQ(window.findWindowItem("Inner").widget(), classInner);
    classInner->setParent(later);
    // "Later" was added to the Simple View after simpleInner, so the search meets simpleInner
    // before it goes down into "Later".
    EXPECT_EQ(window.findWindowItem("Inner").widget(), simpleInner);
    EXPECT_EQ(Item(later).findWindowItem("Inner").widget(), classInner);

    delete simpleInner;
    EXPECT_EQ(window.findWindowItem("Inner").widget(), classInner);
    // classInner is a child of this label and is deleted with it; the pointer must not be used
    // from here on, and only names are asked for.
    delete later;
    EXPECT_FALSE(window.findWindowItem("Inner"));
    EXPECT_FALSE(window.findWindowItem("Later"));
}

// Within one step only the state each item was given last counts, and only the items whose state
// then differs change.
TEST_F(WindowTest, ItemsMadeActiveInOneStepChangeOnlyWhereTheirStateDiffers)
{
    Item name = window.findWindowItem("Statement Name");
    Item create = window.findWindowItem("Create");
    Item views = window.findWindowItem("Link Type Views");
    Item inner = window.findWindowItem("Inner");
    ASSERT_TRUE(name.isActive());
    ASSERT_FALSE(create.isActive());

    struct Changes : QObject {
        std::vector<QObject*> changed;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Qt sends this event when a widget's effective state turns, also to the children of a
            // parent that changed, so the list shows real changes and not calls.
            if (event->type() == QEvent::EnabledChange)
                changed.push_back(watched);
            // False passes the event on to the widget; the filter only records.
            return false;
        }
    } changes;
    qApp->installEventFilter(&changes);
    {
        // Until the outermost step ends, setActive only notes the state. isActive already answers
        // from the notes, parents included, while the widgets keep their old state.
        const ActiveStatesInOneStep step;
        name.setActive(false);
        name.setActive(true);
        create.setActive(true);
        views.setActive(false);
        EXPECT_TRUE(name.isActive());
        EXPECT_TRUE(create.isActive());
        EXPECT_FALSE(inner.isActive()) << "in a view made inactive";
        {
            // The end of an inner step applies nothing; its state joins those of the outer step,
            // where the later setActive(false) on the same item overrides it.
            const ActiveStatesInOneStep inside;
            views.setActive(true);
        }
        EXPECT_TRUE(changes.changed.empty()) << "nothing changes before the step ends";
        EXPECT_FALSE(create.widget()->isEnabled());
        views.setActive(false);
    }
    qApp->removeEventFilter(&changes);
    EXPECT_TRUE(name.widget()->isEnabled());
    EXPECT_TRUE(create.widget()->isEnabled());
    EXPECT_FALSE(views.widget()->isEnabled());
    EXPECT_FALSE(inner.widget()->isEnabled());
    // Set to false and back to true, the name field ends as it began and gets no event. "Create"
    // goes from inactive to active and gets exactly one.
    EXPECT_EQ(std::count(changes.changed.begin(), changes.changed.end(), name.widget()), 0);
    EXPECT_EQ(std::count(changes.changed.begin(), changes.changed.end(), create.widget()), 1);
}

// Those who follow a list hear of a new selection once, as of a click, and not at all of the same
// selection again.
TEST_F(WindowTest, ANewSelectionIsToldOnce)
{
    Item list = window.findWindowItem("The Selectors");
    auto* view = qobject_cast<QAbstractItemView*>(list.widget());
    ASSERT_TRUE(view);
    std::vector<std::vector<int>> told;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [&] { told.push_back(list.getSelectList()); });
    list.setSelectList({1});
    list.setSelectList({3});
    list.setSelectList({3});
    list.setSelectList({1, 2});
    list.setSelectList({});
    // Five calls give four reports, since the second {3} changes nothing. Going from {1} to {3} is
    // one report without an empty selection in between, and the list already answers with the new
    // selection while it is being told.
    EXPECT_EQ(told, (std::vector<std::vector<int>>{{1}, {3}, {1, 2}, {}}));
}

TEST_F(WindowTest, AMultiLineFieldSpeaksCarriageReturnLineFeed)
{
    Item declaration = window.findWindowItem("Declaration");
    declaration.setValue("{\r\n  color: red\r\n}");
    // The widget holds bare line feeds; the item converts on the way in and back on the way out,
    // so code above it sees just the carriage return and line feed pairs.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(declaration.widget())->toPlainText(), "{\n  color: red\n}");
    EXPECT_EQ(declaration.getValue(), "{\r\n  color: red\r\n}");
    // A value set by code does not count as a change, and clears an earlier one; only what is
    // typed does, as the name field shows below.
    EXPECT_FALSE(declaration.isModified());

    Item name = window.findWindowItem("Statement Name");
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(name.widget(), &typed);
    EXPECT_TRUE(name.isModified());
    EXPECT_EQ(name.getValue(), "P1");
    name.setValue("H1");
    EXPECT_FALSE(name.isModified());
}

// A word longer than any line (a selector of thousands of classes) is laid out where it can break
// anywhere, as it does anyway: the items still show and answer the very text they were given.
TEST_F(WindowTest, AWordLongerThanAnyLineIsAnsweredAsGiven)
{
    std::string chain;
    for (int i = 0; i < 3000; ++i)
        chain += ".a";
    // The chain is 6000 characters without a space; dropping its first dot leaves 5999 inside an
    // otherwise ordinary sentence, so one text holds both a long word and short ones.
    const std::string text = "Selects any element with a class=\"" + chain.substr(1) + "\", and no other.";
    for (const char* name : {"Prompt", "Declaration"}) {
        SCOPED_TRACE(name);
        Item item = window.findWindowItem(name);
        // The short text comes second, so that whatever the long word made necessary must not
        // affect an ordinary value after it.
        for (const std::string& value : {text, std::string("Selects paragraphs.")}) {
            item.setValue(value);
            EXPECT_EQ(item.getValue(), value);
        }
    }
    Item declaration = window.findWindowItem("Declaration");
    declaration.setValue(chain);
    // Read from the widget itself: break characters slipped into the word for layout would show
    // here even if getValue took them out again.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(declaration.widget())->toPlainText().toStdString(), chain);
    EXPECT_FALSE(declaration.isModified());
}

// Qt's text fields take the first format of what is pasted for granted: a paste from a clipboard
// that holds nothing (as after a login, or once another program emptied it) pastes nothing.
TEST_F(WindowTest, APasteFromAnEmptyClipboardPastesNothing)
{
    Item declaration = window.findWindowItem("Declaration");
    declaration.setValue("{color: red}");
    auto* field = static_cast<QPlainTextEdit*>(declaration.widget());
    // What the desktop's clipboard gives when nothing is on it: data of no format at all.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    field->setFocus();
    // Tried by the shortcut and then by a direct call, so that both ways into the field are
    // covered.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    field->paste();
    EXPECT_EQ(declaration.getValue(), "{color: red}");
}

TEST(WindowData, AnUnknownItemClassIsRefused)
{
    QJsonObject prototype{{"class", "Test Broken Window"},
                          {"view", QJsonObject{{"items", QJsonArray{QJsonObject{{"class", "No Such Class"}}}}}}};
    // Other top-level widgets may be alive in the test program, so the count is compared with this
    // one and not with zero.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    // When a constructor throws, the destructor of its class does not run, so the widgets made up
    // to that point have to be released some other way.
    EXPECT_THROW(Window{prototype}, std::runtime_error);
    EXPECT_THROW(Window{"No Such Window"}, std::runtime_error);
    // The half-built window leaves nothing behind.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(WindowData, AGridLinesItsItemsUpInRowsAndColumns)
{
    // Rows and columns count from zero, unlike the positions in lists. The name also serves as the
    // title, which gives the labels a text to show.
    const auto cell = [](const char* name, const char* className, int row, int column) {
        return QJsonObject{{"name", name}, {"class", className}, {"title", name}, {"cell", QJsonArray{row, column}}};
    };
    QJsonObject view{
        {"layout", "grid"},
        {"items", QJsonArray{cell("Top", "Static Text", 0, 0), cell("Top Field", "Edit Text", 0, 1),
                             cell("Bottom Line", "Static Text", 1, 0), cell("Bottom Field", "Edit Text", 1, 1)}}};
    Window window(QJsonObject{
        {"class", "Test Grid Window"}, {"size", QJsonObject{{"width", 300}, {"height", 200}}}, {"view", view}});
    // The layout places the items when the window is shown; geometry read earlier would not be
    // settled. No item has a rectangle of its own, so the checks below compare positions rather
    // than exact numbers.
    window.open();
    const QRect top = window.findWindowItem("Top Field").widget()->geometry();
    const QRect bottom = window.findWindowItem("Bottom Field").widget()->geometry();
    const QRect label = window.findWindowItem("Bottom Line").widget()->geometry();
    EXPECT_EQ(top.left(), bottom.left()) << "a column";
    EXPECT_GT(top.left(), label.right());
    EXPECT_GT(bottom.top(), top.bottom());
    // One pixel is allowed because a centre is rounded to whole pixels, and a label and a field
    // may differ in height.
    EXPECT_NEAR(label.center().y(), bottom.center().y(), 1) << "a label stands level with its field";
    // The window asks for a height of 200, so both rows end in its upper half and the spare height
    // stays below them.
    EXPECT_LT(bottom.bottom(), 100) << "the rows keep to the top";

    // The view is still a grid, but its item names no cell, which is refused and not placed
    // somewhere by default.
    view["items"] = QJsonArray{QJsonObject{{"name", "Lost"}, {"class", "Edit Text"}}};
    EXPECT_THROW(Window(QJsonObject{{"class", "Test Broken Grid Window"}, {"view", view}}), std::runtime_error);
}

} // namespace

namespace {

TEST(WindowData, FontsAreNamedAsTheProgramNamesThem)
{
    struct Case {
        std::string name;
        int size;
        QString family;
        int pixels;
    };
    // Size 0 gives the named font's own size, 11 pixels for both, and a negative size counts by
    // its magnitude, -9 as 9. The first two names are mapped to general families, while "Arial" is
    // passed through.
    for (const Case& c : {Case{"Application Font", 0, "Sans Serif", 11}, Case{"System Font", 0, "Sans", 11},
                          Case{"Arial", 12, "Arial", 12}, Case{"Arial", -9, "Arial", 9}}) {
        const QFont font = itemFont(c.name, c.size);
        // QFont answers with the family asked for, not the one found on the system, so the check
        // does not depend on the fonts installed.
        EXPECT_EQ(font.family(), c.family) << c.name;
        // pixelSize is -1 for a font sized in points, so this also shows that the size was set in
        // pixels.
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.name;
    }
}

} // namespace
