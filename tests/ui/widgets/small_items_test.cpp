#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/message_catalogue.h"
#include "platform/window.h"
#include "support/ui/recording_window.h"
#include "support/ui/ui_support.h"
#include "ui/widgets/widgets.h"

using namespace vellicor;
using namespace vellicor::widgets;

namespace {

QJsonObject prototypeWith(const QJsonArray& items)
{
    return QJsonObject{{"class", "Test Editor Window"},
                       {"size", QJsonObject{{"width", 260}, {"height", 90}}},
                       {"view", QJsonObject{{"items", items}}}};
}

TEST(KelNotifyingEditText, TellsItsWindowOfEveryChange)
{
    registerWidgets();
    // An editor window re-evaluates its controls when a field changes; its document notes any
    // operation it gets.
    test::RecordingWindow window(prototypeWith({QJsonObject{{"name", "Current Selector"},
                                                            {"class", "Kel Notifying Edit Text"},
                                                            {"frame", QJsonArray{10, 10, 28, 190}}}}),
                                 {"Field Has Changed"}, {"Make Dirty"});
    window.open();
    QWidget* field = window.findWindowItem("Current Selector").widget();
    window.setTarget(window.findWindowItem("Current Selector"));

    QTest::keyClicks(field, "P");
    QApplication::clipboard()->setText(" EM");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_End); // moves, changes nothing
    window.findWindowItem("Current Selector").setValue("H1");
    EXPECT_EQ(window.notes, (std::vector<std::string>{"Field Has Changed from Current Selector: P",
                                                      "Field Has Changed from Current Selector: P EM",
                                                      "Field Has Changed from Current Selector: P E",
                                                      "Field Has Changed from Current Selector:  E",
                                                      "Field Has Changed from Current Selector: H1"}));

    // A window without the operation lets the change pass.
    platform::Window plain(prototypeWith(
        {QJsonObject{{"name", "URL"}, {"class", "Kel Notifying Edit Text"}, {"frame", QJsonArray{10, 10, 28, 190}}}}));
    plain.open();
    QTest::keyClicks(plain.findWindowItem("URL").widget(), "a.png");
    EXPECT_EQ(plain.findWindowItem("URL").getValue(), "a.png");
}

TEST(SelfLoadingItems, CaptionsAreCatalogueKeys)
{
    registerWidgets();
    struct Case {
        const char* itemClass;
        const char* caption;
        std::string shown;
    };
    QJsonArray items;
    const std::vector<Case> cases{
        {"Kel Self Loading Push Button", "Other Selector...", foundation::getMessage("OtherSelector")},
        {"Kel Self Loading Push Button", "OK", "OK"},
        {"Kel Self Loading Push Button", "All Width", "Width"},
        {"Kel Self Loading Text", "Background Color", "Color"},
        {"Kel Self Loading Text", "page:", "page"}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        items.append(
            QJsonObject{{"name", QString("Caption %1").arg(i)},
                        {"class", cases[i].itemClass},
                        {"title", cases[i].caption},
                        {"frame", QJsonArray{10 + 22 * static_cast<int>(i), 10, 30 + 22 * static_cast<int>(i), 150}}});
    platform::Window window(QJsonObject{{"class", "Test Caption Window"},
                                        {"size", QJsonObject{{"width", 170}, {"height", 130}}},
                                        {"view", QJsonObject{{"items", items}}}});
    window.open();
    test::snapshot(window.widget(), "captions");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(window.findWindowItem("Caption " + std::to_string(i)).getTitle(), cases[i].shown) << cases[i].caption;
}

} // namespace
