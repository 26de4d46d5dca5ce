#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "support/ui/ui_support.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using namespace vellicor::widgets;

namespace {

// Every widget of the library in one window as the program's windows use them, in the system's
// own colours: the pictures the tests write show them together.
TEST(WidgetGallery, TheWindowDataNamesEveryWidgetOfTheLibrary)
{
    registerWidgets();
    platform::Application application;
    application.open();
    KelWindowsContextualMenuWindow window("Test Widget Gallery");
    window.open();
    QApplication::processEvents();
    test::snapshot(window.widget(), "at rest");

    const std::vector<std::pair<std::string, std::string>> items{
        {"Background Group", "Group Box Fake"},         {"Color Label", "Kel Self Loading Text"},
        {"Color Field", "Kel Notifying Edit Text"},     {"background color Info", "Kel GS Bevel Button"},
        {"Element List", "Kel Type Ahead Scroll List"}, {"Separator", "Kel 3D Line"},
        {"Border Selector", "Kel Bevel Button Group"},  {"Top Border Selector", "Kel GS Select Button"},
        {"Font Family List", "Kel Drag & Scroll List"}, {"Add", "Kel Self Loading Push Button"}};
    for (const auto& [name, itemClass] : items)
        EXPECT_EQ(window.findWindowItem(name).getClassName(), itemClass) << name;
    EXPECT_EQ(window.findWindowItem("Border Selector").getValue(), "All Border Selector");
    EXPECT_EQ(window.findWindowItem("Color Label").getTitle(), "Color");

    // A second border chosen, a bevel button held down and the menu of a right click.
    QTest::mouseClick(window.findWindowItem("Left Border Selector").widget(), Qt::LeftButton, {}, QPoint(10, 10));
    QWidget* info = window.findWindowItem("background color Info").widget();
    QTest::mousePress(info, Qt::LeftButton, {}, QPoint(8, 8));
    test::snapshot(window.widget(), "in use");
    QTest::mouseRelease(info, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(window.findWindowItem("Border Selector").getValue(), "Left Border Selector");

    QWidget* top = window.widget();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, QPoint(100, 200));
    QMenu* menu = window.getContextualMenu()->widget();
    ASSERT_TRUE(test::spinUntil([&] { return menu->isVisible(); }));
    test::snapshot(menu, "contextual menu");
    menu->close();
    window.close();
    application.close();
}

} // namespace
