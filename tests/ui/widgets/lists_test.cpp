#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "support/ui/recording_window.h"
#include "support/ui/ui_support.h"
#include "ui/widgets/kel_drag_scroll_list.h"
#include "ui/widgets/kel_type_ahead_scroll_list.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using namespace vellicor::widgets;

namespace {

using Entries = std::vector<std::string>;
using Positions = std::vector<int>;

QJsonArray jsonList(const Entries& entries)
{
    QJsonArray list;
    for (const auto& entry : entries)
        list.append(platform::toQString(entry));
    return list;
}

// A window holding one list of that class, which notes the clicks the list reports.
class ListWindow : public test::RecordingWindow {
public:
    ListWindow(const char* listClass, const Entries& entries)
        : RecordingWindow(
              QJsonObject{
                  {"class", "Test List Window"},
                  {"size", QJsonObject{{"width", 240}, {"height", 220}}},
                  {"view", QJsonObject{{"items", QJsonArray{QJsonObject{
                                                     {"name", "The List"},
                                                     {"class", listClass},
                                                     {"frame", QJsonArray{20, 20, 200, 140}},
                                                     {"entries", jsonList(entries)},
                                                     {"click", QJsonObject{{"operation", "Click in List"}}}}}}}}},
              {"Click in List"})
    { }
    platform::Item list() const { return findWindowItem("The List"); }
};

class TypeAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerWidgets();
        window = std::make_unique<ListWindow>("Kel Type Ahead Scroll List",
                                              Entries{"A (Anchor)", "ABBR (Abbreviated Form)",
                                                      "ADDRESS (Information on Author)", "B (Bold)",
                                                      "BODY (Document Body)", "BODY (Document Body)", "em (Emphasis)"});
        window->open();
        list = dynamic_cast<KelTypeAheadScrollList*>(window->list().widget());
        ASSERT_TRUE(list);
    }
    std::unique_ptr<ListWindow> window;
    KelTypeAheadScrollList* list = nullptr;
};

TEST_F(TypeAheadTest, TypingSelectsTheFirstEntryThatBeginsWithTheTypedText)
{
    struct Case {
        const char* typed;
        Positions before;
        Positions after;
    };
    for (const Case& c : {Case{"a", {}, {1}}, Case{"ab", {}, {2}}, Case{"Ad", {}, {3}}, Case{"AB", {}, {2}},
                          Case{"E", {}, {7}}, Case{"bo", {}, {5}}, Case{"a", {2, 4}, {1}},
                          // Only a match at the first character counts; no match keeps the selection.
                          Case{"(", {4}, {4}}, Case{"z", {3}, {3}}}) {
        list->idle();
        window->list().setSelectList(c.before);
        QTest::keyClicks(list, c.typed);
        EXPECT_EQ(window->list().getSelectList(), c.after) << c.typed;
        EXPECT_EQ(list->getTypeAheadBuffer(), c.typed);
    }
    test::snapshot(window->widget(), "after typing z");
    EXPECT_EQ(window->count("Click in List"), 0);
}

TEST_F(TypeAheadTest, TheBufferEmptiesAtTheNextIdleTick)
{
    platform::Application application;
    application.open();
    window->setTarget(window->list());
    ASSERT_TRUE(test::spinUntil([&] { return platform::getTarget() == window->list(); }));

    QTest::keyClicks(list, "a");
    EXPECT_EQ(window->list().getSelectList(), Positions{1});
    ASSERT_TRUE(test::spinUntil([&] { return list->getTypeAheadBuffer().empty(); }));
    QTest::keyClicks(list, "b");
    EXPECT_EQ(window->list().getSelectList(), Positions{4});

    // Other keys move through the list as usual and leave the buffer alone.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window->list().getSelectList(), Positions{5});
    EXPECT_EQ(list->getTypeAheadBuffer(), "b");
    application.close();
}

// Drives a list's viewport with the mouse as a user's hand would.
class Mouse {
public:
    Mouse() = default;
    explicit Mouse(QListView* list) : list_(list) { }

    // The centre of a line, and points given in the list's own coordinates, in the viewport.
    QPoint line(int position) const { return list_->visualRect(list_->model()->index(position - 1, 0)).center(); }
    QPoint inList(int h, int v) const { return list_->viewport()->mapFrom(list_, QPoint(h, v)); }

    void press(QPoint where, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonPress, where, Qt::LeftButton, modifiers);
    }
    void moveTo(QPoint where) { send(QEvent::MouseMove, where, Qt::NoButton, {}); }
    void release(QPoint where) { send(QEvent::MouseButtonRelease, where, Qt::LeftButton, {}); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        press(from, modifiers);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }

private:
    void send(QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        QWidget* viewport = list_->viewport();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                         : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, where, viewport->mapToGlobal(where), button, held, modifiers);
        QApplication::sendEvent(viewport, &event);
    }

    QListView* list_ = nullptr;
};

class DragListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerWidgets();
        window = std::make_unique<ListWindow>("Kel Drag & Scroll List", Entries{"A", "B", "C", "D", "E"});
        window->open();
        QApplication::processEvents();
        list = dynamic_cast<KelDragScrollList*>(window->list().widget());
        ASSERT_TRUE(list);
        mouse = Mouse(list);
    }
    std::unique_ptr<ListWindow> window;
    KelDragScrollList* list = nullptr;
    Mouse mouse;
};

TEST_F(DragListTest, ALineLandsExactlyWhereItIsDropped)
{
    struct Case {
        const char* what;
        int pressed;
        std::function<QPoint()> release;
        Entries order;
        Positions selection;
    };
    const int right = list->width();
    const std::vector<Case> cases{
        {"down", 2, [&] { return mouse.line(4); }, {"A", "C", "D", "B", "E"}, {4}},
        {"up", 4, [&] { return mouse.line(2); }, {"A", "D", "B", "C", "E"}, {2}},
        {"a little above the list", 2, [&] { return mouse.inList(40, -6); }, {"B", "A", "C", "D", "E"}, {1}},
        {"back on itself", 2, [&] { return mouse.line(2) + QPoint(0, 3); }, {"A", "B", "C", "D", "E"}, {2}},
        {"below the last line", 2, [&] { return mouse.inList(40, 160); }, {"A", "B", "C", "D", "E"}, {2}},
        {"far above the list", 4, [&] { return mouse.inList(40, -20); }, {"A", "B", "C", "D", "E"}, {4}},
        {"beside the list", 4, [&] { return mouse.inList(right + 4, 10); }, {"A", "B", "C", "D", "E"}, {4}},
    };
    for (const Case& c : cases) {
        window->list().setItemList({"A", "B", "C", "D", "E"});
        window->list().setSelectList({c.pressed});
        mouse.drag(mouse.line(c.pressed), c.release());
        EXPECT_EQ(window->list().getItemList(), c.order) << c.what;
        EXPECT_EQ(window->list().getSelectList(), c.selection) << c.what;
    }
    // The click behaviour ran at every press.
    EXPECT_EQ(window->count("Click in List"), static_cast<int>(cases.size()));

    // A press with Shift, or in the scroll bar's columns, starts no drag.
    window->list().setSelectList({2});
    mouse.drag(mouse.line(4), mouse.line(1), Qt::ShiftModifier);
    mouse.drag(QPoint(list->viewport()->mapFrom(list, QPoint(right - 8, 0)).x(), mouse.line(2).y()), mouse.line(4));
    EXPECT_EQ(window->list().getItemList(), (Entries{"A", "B", "C", "D", "E"}));
}

TEST_F(DragListTest, SelectedLinesMoveTogetherInTheirOrder)
{
    struct Case {
        Positions selection;
        int pressed;
        int dropped;
        Entries order;
        Positions moved;
        Positions permutation;
    };
    for (const Case& c : {Case{{2, 4}, 4, 5, {"A", "C", "E", "B", "D"}, {4, 5}, {1, 3, 5, 2, 4}},
                          Case{{3, 4}, 3, 1, {"C", "D", "A", "B", "E"}, {1, 2}, {3, 4, 1, 2, 5}},
                          Case{{1, 3}, 3, 4, {"B", "D", "A", "C", "E"}, {3, 4}, {2, 4, 1, 3, 5}}}) {
        window->list().setItemList({"A", "B", "C", "D", "E"});
        window->list().setSelectList(c.selection);
        mouse.press(mouse.line(c.pressed));
        mouse.moveTo(mouse.line(c.dropped));
        test::snapshot(window->widget(),
                       "dragging " + std::to_string(c.selection.size()) + " lines to " + std::to_string(c.dropped));
        mouse.release(mouse.line(c.dropped));
        EXPECT_EQ(window->list().getItemList(), c.order);
        EXPECT_EQ(window->list().getSelectList(), c.moved);
        EXPECT_EQ(list->getDragPermutation(), c.permutation);
    }
    // A plain click on one of several selected lines selects it alone and forgets the last move.
    mouse.drag(mouse.line(3), mouse.line(3));
    EXPECT_EQ(window->list().getSelectList(), Positions{3});
    EXPECT_TRUE(list->getDragPermutation().empty());
}

TEST_F(DragListTest, LinesAreFoundByHeightInAScrolledOrEmptyList)
{
    Entries many;
    for (int i = 1; i <= 40; ++i)
        many.push_back("Line " + std::to_string(i));
    window->list().setItemList(many);
    list->scrollTo(list->model()->index(24, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const int firstVisible = list->indexAt(QPoint(2, 2)).row() + 1;
    ASSERT_GT(firstVisible, 1);
    EXPECT_EQ(list->whichItem(list->getItemRect(firstVisible).center().y()), firstVisible);

    window->list().setItemList({});
    EXPECT_EQ(list->whichItem(5), -1);
    Mouse(list).drag(QPoint(20, 5), QPoint(20, 40));
    EXPECT_TRUE(window->list().getItemList().empty());
}

} // namespace
