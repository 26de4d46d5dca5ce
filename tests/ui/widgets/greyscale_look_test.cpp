#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ui/ui_support.h"
#include "ui/widgets/group_box_fake.h"
#include "ui/widgets/kel_3d_line.h"
#include "ui/widgets/kel_gs_bevel_button.h"
#include "widget_checks.h"

using namespace vellicor;
using namespace vellicor::widgets;
using vellicor::test::ExpectedPixels;

namespace {

// The colours of the look, by the role each plays.
struct Look {
    QPalette palette = test::distinctPalette();
    QColor background = palette.color(QPalette::Window);
    QColor face = palette.color(QPalette::Button);
    QColor highlight = palette.color(QPalette::Light);
    QColor shadow = palette.color(QPalette::Dark);
    QColor dark = palette.color(QPalette::Shadow);
};

// A window of one item, drawn in the distinct colours.
std::unique_ptr<platform::Window> windowOf(const QJsonObject& item, int width, int height, const Look& look)
{
    auto window = test::openWindowWith(QJsonArray{item}, width, height);
    window->widget()->setPalette(look.palette);
    return window;
}

void expectPicture(const platform::Window& window, const ExpectedPixels& expected, std::string_view what)
{
    test::snapshot(window.widget(), what);
    const std::vector<std::string> wrong = expected.differences(test::grabView(window));
    EXPECT_TRUE(wrong.empty()) << what << ":\n"
                               << [&] {
                                      std::string all;
                                      for (const auto& line : wrong)
                                          all += "  " + line + "\n";
                                      return all;
                                  }();
}

TEST(GreyscaleBorders, AnEtchedBorderEngravesTheFrameAroundItsItem)
{
    const Look look;
    struct Case {
        const char* border;
        bool etched;
    };
    for (const Case& c : {Case{"Kel GS Primary Border", true}, Case{"Kel GS Box Border", true},
                          Case{"Kel GS Small Bevel Border", true}, Case{"Kel GS Secondary Border", false}}) {
        auto window = windowOf(
            QJsonObject{
                {"name", "Owner"}, {"class", "View"}, {"frame", QJsonArray{10, 20, 30, 120}}, {"border", c.border}},
            160, 50, look);
        ExpectedPixels expected({160, 50}, look.background);
        if (c.etched) {
            // Grey on the frame outset by one, white just inside its top and left sides and just
            // outside its bottom and right ones.
            expected.row(9, 19, 120, look.shadow).row(30, 19, 120, look.shadow);
            expected.column(19, 9, 30, look.shadow).column(120, 9, 30, look.shadow);
            expected.column(20, 10, 29, look.highlight).row(10, 20, 119, look.highlight);
            expected.row(31, 19, 121, look.highlight).column(121, 9, 30, look.highlight);
        }
        expectPicture(*window, expected, c.border);
    }
}

TEST(GreyscaleBorders, AnEditTextWithABorderShowsItInPlaceOfItsOwnFrameAndFollowsIt)
{
    const Look look;
    auto window = windowOf(QJsonObject{{"name", "Field"},
                                       {"class", "Edit Text"},
                                       {"frame", QJsonArray{10, 20, 28, 120}},
                                       {"border", "Kel GS Box Border"},
                                       {"value", "color: red"}},
                           160, 50, look);
    platform::Item field = window->findWindowItem("Field");
    test::snapshot(window->widget(), "box border");
    QImage view = test::grabView(*window);
    EXPECT_EQ(view.pixelColor(19, 9), look.shadow); // top-left corner of the outline
    EXPECT_EQ(view.pixelColor(121, 29), look.highlight); // outside the bottom-right corner

    field.setVisible(false);
    view = test::grabView(*window);
    EXPECT_EQ(view.pixelColor(19, 9), look.background);
    field.setVisible(true);
    field.widget()->move(30, 20);
    view = test::grabView(*window);
    EXPECT_EQ(view.pixelColor(29, 19), look.shadow);
    EXPECT_EQ(view.pixelColor(19, 9), look.background);
}

TEST(GreyscaleBorders, AnUnknownBorderClassIsRefused)
{
    EXPECT_THROW(test::openWindowWith(QJsonArray{QJsonObject{{"name", "Owner"},
                                                             {"class", "View"},
                                                             {"frame", QJsonArray{0, 0, 10, 10}},
                                                             {"border", "Kel GS Fancy Border"}}},
                                      40, 40),
                 std::runtime_error);
}

TEST(GroupBoxFake, FramesItsItemsWithTheTitleOverTheTopEdge)
{
    const Look look;
    auto window = windowOf(QJsonObject{{"name", "Background Group"},
                                       {"class", "Group Box Fake"},
                                       {"frame", QJsonArray{0, 6, 124, 377}},
                                       {"title", "Background"},
                                       {"font", QJsonObject{{"name", "Application Font"}, {"size", 0}}}},
                           390, 130, look);
    auto* box = dynamic_cast<GroupBoxFake*>(window->findWindowItem("Background Group").widget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->borderFrame(), (Rectangle{9, 6, 124, 376}));
    EXPECT_EQ(box->getTextBox(), (Rectangle{0, 12, 124, 377}));

    // The engraved frame on (9, 6, 124, 376): grey on rows 9 and 123 and columns 6 and 375, white
    // on column 7, row 124, row 10 and column 376.
    ExpectedPixels expected({390, 130}, look.background);
    expected.row(9, 6, 375, look.shadow).row(123, 6, 375, look.shadow);
    expected.column(6, 9, 123, look.shadow).column(375, 9, 123, look.shadow);
    expected.column(7, 10, 122, look.highlight).row(124, 6, 376, look.highlight);
    expected.row(10, 7, 374, look.highlight).column(376, 9, 123, look.highlight);
    const ExpectedPixels frameOnly = expected;
    const QFontMetrics metrics(box->font());
    const int titleRight = 14 + metrics.horizontalAdvance("Background") - 1;
    expected.ignore(2, 14, 2 + metrics.height() - 1, titleRight);
    expectPicture(*window, expected, "titled");

    // The title starts 8 pixels right of the left edge and 2 below the top, and the frame's top
    // edge stops where it is.
    const QImage view = test::grabView(*window);
    int left = 390, top = 130;
    for (int v = 0; v < 9; ++v)
        for (int h = 0; h < 100; ++h)
            if (view.pixelColor(h, v) != look.background) {
                left = std::min(left, h);
                top = std::min(top, v);
            }
    EXPECT_GE(left, 14);
    EXPECT_LE(left, 16);
    EXPECT_GE(top, 2);
    EXPECT_NE(view.pixelColor(titleRight - 2, 9), look.shadow);

    // Without a title, only the frame.
    platform::Item(box).setTitle("");
    expectPicture(*window, frameOnly, "untitled");
}

TEST(Kel3DLine, DrawsGreyWithWhiteOneRowBelow)
{
    const Look look;
    {
        auto window = windowOf(QJsonObject{{"name", "Separator"},
                                           {"class", "Kel 3D Line"},
                                           {"frame", QJsonArray{29, 10, 30, 579}},
                                           {"endPoints", QJsonArray{QJsonArray{29, 10}, QJsonArray{29, 579}}}},
                               600, 40, look);
        expectPicture(
            *window,
            ExpectedPixels({600, 40}, look.background).row(29, 10, 578, look.shadow).row(30, 10, 578, look.highlight),
            "horizontal");
    }
    {
        // On a vertical line the white lies on the grey one pixel lower: only the grey top shows.
        auto window = windowOf(QJsonObject{{"name", "Divider"},
                                           {"class", "Kel 3D Line"},
                                           {"frame", QJsonArray{4, 145, 53, 146}},
                                           {"endPoints", QJsonArray{QJsonArray{4, 145}, QJsonArray{53, 145}}}},
                               160, 60, look);
        expectPicture(*window,
                      ExpectedPixels({160, 60}, look.background)
                          .column(145, 4, 4, look.shadow)
                          .column(145, 5, 53, look.highlight),
                      "vertical");
    }
}

TEST(Kel3DLine, EndPointsMoveWithTheEdgesThatFollowTheWindow)
{
    auto window = test::openWindowWith(
        QJsonArray{QJsonObject{{"name", "Separator"},
                               {"class", "Kel 3D Line"},
                               {"frame", QJsonArray{29, 10, 30, 190}},
                               {"follows", QJsonArray{"right"}},
                               {"endPoints", QJsonArray{QJsonArray{29, 10}, QJsonArray{29, 190}}}}},
        200, 40);
    window->setSize(QSize(300, 40));
    QApplication::processEvents();
    auto* line = dynamic_cast<Kel3DLine*>(window->findWindowItem("Separator").widget());
    EXPECT_EQ(line->getStart(), QPoint(10, 29));
    EXPECT_EQ(line->getEnd(), QPoint(290, 29));
}

// A select button's edge at Frame (2, 2, 22, 22). Its icon names nothing the program draws, so
// that only the edge and the face show.
QJsonObject selectButton(QJsonValue icon = "Test Blank")
{
    QJsonObject button{{"name", "Select"}, {"class", "Kel GS Select Button"}, {"frame", QJsonArray{2, 2, 22, 22}}};
    if (!icon.isNull())
        button.insert("icon", icon);
    return button;
}

TEST(KelGsSelectButton, RaisedAndSunkenEdges)
{
    const Look look;
    auto window = windowOf(selectButton(), 30, 30, look);
    platform::Item button = window->findWindowItem("Select");

    ExpectedPixels raised({30, 30}, look.background);
    raised.area(3, 3, 20, 20, look.face);
    raised.row(2, 2, 21, look.highlight).column(2, 2, 21, look.highlight);
    raised.row(3, 3, 21, look.face).column(3, 3, 21, look.face);
    raised.row(22, 3, 22, look.shadow).column(22, 3, 22, look.shadow);
    raised.row(23, 2, 22, look.dark).column(23, 2, 23, look.dark);
    expectPicture(*window, raised, "raised");

    button.setChecked(true);
    ExpectedPixels sunken({30, 30}, look.background);
    sunken.area(3, 3, 20, 20, look.face);
    sunken.row(3, 3, 22, look.shadow)
        .row(22, 3, 22, look.shadow)
        .column(3, 3, 22, look.shadow)
        .column(22, 3, 22, look.shadow);
    sunken.row(2, 2, 23, look.dark).row(23, 2, 23, look.dark).column(2, 2, 23, look.dark).column(23, 2, 23, look.dark);
    expectPicture(*window, sunken, "sunken");
    EXPECT_EQ(dynamic_cast<KelGsSelectButton*>(button.widget())->getGraphicRect(), QRect(3, 3, 20, 20));

    // A change of colour scheme shows at the next drawing.
    QPalette changed = look.palette;
    changed.setColor(QPalette::Shadow, QColor(90, 0, 0));
    window->widget()->setPalette(changed);
    EXPECT_EQ(test::grabView(*window).pixelColor(2, 2), QColor(90, 0, 0));
}

TEST(KelGsSelectButton, WithoutAGraphicOnlyTheFaceShows)
{
    const Look look;
    auto window = windowOf(selectButton(QJsonValue::Null), 30, 30, look);
    expectPicture(*window, ExpectedPixels({30, 30}, look.background).area(3, 3, 20, 20, look.face), "no graphic");
}

TEST(KelGsSelectButton, PressedItLooksSunkenWithItsIconMovedDownAndRight)
{
    const Look look;
    auto window = windowOf(selectButton("border_top"), 30, 30, look);
    auto* button = dynamic_cast<KelGsSelectButton*>(window->findWindowItem("Select").widget());
    EXPECT_EQ(button->getGraphicRect(), QRect(2, 2, 20, 20));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(button->isInverted());
    EXPECT_EQ(button->getGraphicRect(), QRect(3, 3, 20, 20));
    const QImage pressed = test::grabView(*window);
    test::snapshot(window->widget(), "pressed");
    EXPECT_EQ(pressed.pixelColor(2, 2), look.dark);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(button->isInverted());
    EXPECT_FALSE(button->isSelected()); // its click behaviour decides, and it has none
    EXPECT_EQ(test::grabView(*window).pixelColor(2, 2), look.highlight);
}

} // namespace
