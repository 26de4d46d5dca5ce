/*
 * Drives bevel buttons and their group inside a window built from JSON, with Qt's test mouse
 * events standing in for the user. The tests describe items, open them in a window that records
 * operations, then look widgets up by name and compare their state with the recorded notes, the
 * group's value or grabbed pixels. Frames are written as top, left, bottom, right, so the buttons
 * here stand in a column. Widget pointers are taken from the window and are good only while it is
 * alive.
 */
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/window.h"
#include "support/ui/recording_window.h"
#include "support/ui/ui_support.h"
#include "ui/widgets/kel_bevel_button_group.h"
#include "ui/widgets/kel_gs_bevel_button.h"
#include "ui/widgets/widgets.h"
#include "widget_checks.h"

using namespace vellicor;
using namespace vellicor::widgets;

namespace {

// A window that notes the clicks its buttons send it.
std::unique_ptr<test::RecordingWindow> openButtons(const QJsonArray& items)
{
    // The items name their widget classes as strings, so the classes are registered before a
    // window is built from them.
    registerWidgets();
    auto window = std::make_unique<test::RecordingWindow>(
        QJsonObject{{"class", "Test Button Window"},
                    {"size", QJsonObject{{"width", 200}, {"height", 160}}},
                    {"view", QJsonObject{{"items", items}}}},
        std::initializer_list<const char*>{"Explain Property"});
    window->open();
    // Lets Qt handle the events queued by opening, so the window is settled before a test clicks
    // or grabs it.
    QApplication::processEvents();
    return window;
}

QJsonObject infoButton(const char* name, QJsonArray frame)
{
    // With the frame {10, 10, 26, 26} the button is 16 by 16, so (8, 8) inside it is its middle.
    // Tests insert further keys into the returned object to vary it.
    return QJsonObject{{"name", name},
                       {"class", "Kel GS Bevel Button"},
                       {"frame", frame},
                       {"icon", "Question"},
                       {"border", "Kel GS Small Bevel Border"},
                       {"transparent", false},
                       {"click", QJsonObject{{"operation", "Explain Property"}}}};
}

// Compares an ordinary button with one whose "button" is false and one whose "active" is false.
// All three send the same operation, so the notes tell them apart by the sender's name.
TEST(KelGsBevelButton, InvertsItsIconWhilePressedAndActsOnReleaseOverIt)
{
    QJsonObject early = infoButton("At Once", {40, 10, 56, 26});
    early.insert("button", false);
    QJsonObject inactive = infoButton("Inactive", {70, 10, 86, 26});
    inactive.insert("active", false);
    auto window = openButtons({infoButton("background color Info", {10, 10, 26, 26}), early, inactive});
    auto* info = dynamic_cast<KelGsBevelButton*>(window->findWindowItem("background color Info").widget());
    ASSERT_TRUE(info);

    // Taken before the press as the reference for the pixel comparisons. The button starts at (10,
    // 10), so its point (8, 8) is pixel (18, 18) of the grabbed view.
    const QImage rest = test::grabView(*window);
    const QColor restCentre = rest.pixelColor(18, 18);
    QTest::mousePress(info, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(info->isInverted());
    test::snapshot(window->widget(), "pressed");
    // The exclusive or below flips the red, green and blue bits and leaves alpha alone: 0xffffffff
    // becomes 0xff000000.
    const QImage pressed = test::grabView(*window);
    // The icon's colours turn over; the small bevel border shows no edge.
    EXPECT_EQ(pressed.pixelColor(18, 18).rgb(), restCentre.rgb() ^ 0x00ffffffu);
    // (9, 9) is one pixel outside the button's top left corner, so a change here would mean that
    // the pressed state draws beyond the frame.
    EXPECT_EQ(pressed.pixelColor(9, 9), rest.pixelColor(9, 9));
    EXPECT_TRUE(window->notes.empty());

    // Released away from it: nothing. Released over it: one click.
    QTest::mouseRelease(info, Qt::LeftButton, {}, QPoint(60, 60));
    // (60, 60) is well outside the 16 by 16 button, so this release cancels the press, yet it
    // still has to turn the icon back.
    EXPECT_FALSE(info->isInverted());
    EXPECT_TRUE(window->notes.empty());
    QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(test::grabView(*window).pixelColor(18, 18), restCentre);

    // One that is not a button acts on the press; an inactive one ignores it.
    QTest::mousePress(window->findWindowItem("At Once").widget(), Qt::LeftButton, {}, QPoint(8, 8));
    // This sends a press and a release, so the inactive button is tried with both. "At Once" got a
    // press alone, so its note cannot come from a release.
    QTest::mouseClick(window->findWindowItem("Inactive").widget(), Qt::LeftButton, {}, QPoint(8, 8));
    // Comparing the whole list checks order and number too: a note from the cancelled press, a
    // second one for the click or one from the inactive button would fail here.
    EXPECT_EQ(window->notes, (std::vector<std::string>{"Explain Property from background color Info",
                                                       "Explain Property from At Once"}));
}

// The border selector of the border view: five select buttons in a group, each telling the group
// of its click.
QJsonObject borderSelector(QJsonValue value, bool withButtons = true)
{
    // Stays empty when withButtons is false, which gives a group with no items.
    QJsonArray buttons;
    const char* names[] = {"All Border Selector", "Top Border Selector", "Left Border Selector",
                           "Bottom Border Selector", "Right Border Selector"};
    const char* icons[] = {"border_all", "border_top", "border_left", "border_bottom", "border_right"};
    // Each button is 20 high with a gap of 4 to the next: i = 1 gives {26, 2, 46, 22}, and i = 4
    // ends at 118, inside the group's height of 132.
    for (int i = 0; withButtons && i < 5; ++i)
        buttons.append(QJsonObject{{"name", names[i]},
                                   {"class", "Kel GS Select Button"},
                                   {"frame", QJsonArray{2 + 24 * i, 2, 22 + 24 * i, 22}},
                                   {"icon", icons[i]},
                                   {"click", QJsonObject{{"operation", "Update Value"}, {"item", "Border Selector"}}}});
    QJsonObject group{{"name", "Border Selector"},
                      {"class", "Kel Bevel Button Group"},
                      {"frame", QJsonArray{14, 0, 146, 41}},
                      {"items", buttons}};
    // Undefined means that the data has no "value" key, which is tested apart from a key holding
    // an empty string.
    if (!value.isUndefined())
        group.insert("value", value);
    return group;
}

// Lists the buttons that are down, in the fixed order of the names. Asking the buttons rather than
// the group shows whether they agree with the group's value.
std::vector<std::string> selected(const platform::Window& window)
{
    std::vector<std::string> down;
    for (const char* name : {"All Border Selector", "Top Border Selector", "Left Border Selector",
                             "Bottom Border Selector", "Right Border Selector"})
        if (window.findWindowItem(name).isChecked())
            down.push_back(name);
    return down;
}

// Checks what wins when a group opens: a value naming a button beats a button preset in the data,
// and a preset button beats the default, which is the first button. With no buttons the value
// stays empty.
TEST(KelBevelButtonGroup, OpensWithItsValueOrItsFirstButtonDown)
{
    struct Case {
        QJsonValue value;
        const char* preselected; // a button the data puts down
        bool withButtons;
        std::string chosen;
    };
    for (const Case& c : {Case{QJsonValue::Undefined, nullptr, true, "All Border Selector"},
                          Case{"", nullptr, true, "All Border Selector"},
                          Case{"", "Left Border Selector", true, "Left Border Selector"},
                          Case{"Top Border Selector", "Left Border Selector", true, "Top Border Selector"},
                          Case{"", nullptr, false, ""}}) {
        QJsonObject group = borderSelector(c.value, c.withButtons);
        if (c.preselected) {
            // Qt's JSON types are values, so toArray and toObject give copies. The changed button
            // has to go back into the array and the array back into the group, or the preset would
            // be lost.
            QJsonArray items = group.value("items").toArray();
            for (int i = 0; i < items.size(); ++i) {
                QJsonObject button = items[i].toObject();
                if (button.value("name") == c.preselected)
                    button.insert("value", true);
                items[i] = button;
            }
            group.insert("items", items);
        }
        auto window = openButtons({group});
        platform::Item selector = window->findWindowItem("Border Selector");
        EXPECT_EQ(selector.getValue(), c.chosen) << c.chosen;
        // A group without buttons must give an empty list, not a list holding the empty name.
        EXPECT_EQ(selected(*window), c.withButtons ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
    }
}

TEST(KelBevelButtonGroup, KeepsExactlyOneButtonDown)
{
    auto window = openButtons({borderSelector(QJsonValue::Undefined)});
    platform::Item selector = window->findWindowItem("Border Selector");
    auto* group = dynamic_cast<KelBevelButtonGroup*>(selector.widget());
    test::snapshot(window->widget(), "opened");

    // A click makes the clicked button the one.
    QTest::mouseClick(window->findWindowItem("Left Border Selector").widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(selector.getValue(), "Left Border Selector");
    EXPECT_EQ(selected(*window), std::vector<std::string>{"Left Border Selector"});
    test::snapshot(window->widget(), "left chosen");

    // Setting the value from code has to move the down state just as a click does, so the left
    // button comes up.
    selector.setValue("Right Border Selector");
    EXPECT_EQ(selected(*window), std::vector<std::string>{"Right Border Selector"});
    // A name that no button has puts them all up and is kept.
    selector.setValue("Middle Border Selector");
    EXPECT_EQ(selector.getValue(), "Middle Border Selector");
    EXPECT_TRUE(selected(*window).empty());

    // Closed, every button is up and the value empty; opened again, the first is down.
    group->close();
    EXPECT_EQ(group->getValue(), "");
    // The data gave no value, so reopening falls back to the first button; neither the earlier
    // choices nor the unknown name survive the close.
    group->open();
    EXPECT_EQ(selected(*window), std::vector<std::string>{"All Border Selector"});
}

} // namespace
