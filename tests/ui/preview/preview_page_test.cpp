#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "document/preview_look.h"
#include "support/ui/ui_support.h"
#include "ui/preview/css_preview_view.h"
#include "ui/views/property_pages_fixture.h"

// The Preview page in the running application: rules selected in the statement list as a user
// selects them, and what the page then draws, read from its sample item and from its picture.
namespace vellicor::test {
namespace {

class PreviewPage : public PropertyPages {
protected:
    static preview::CssPreviewView& preview() { return dynamic_cast<preview::CssPreviewView&>(*page().widget()); }
    static preview::TextGraphic& sample()
    {
        return dynamic_cast<preview::TextGraphic&>(*item("Preview Text").widget());
    }
    // The container as the screen shows it, sample and border included.
    static QImage picture() { return item("Preview Container").widget()->grab().toImage(); }
    // How many pixels of the picture are near that colour.
    static int pixelsOf(const QImage& image, const QColor& color)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40 &&
                    std::abs(pixel.blue() - color.blue()) < 40)
                    ++count;
            }
        return count;
    }
};

TEST_F(PreviewPage, DrawsTheTextStylesOfTheSelectedRuleAndTheResetLookForNoRule)
{
    open("h1 {color: red; font-weight: bold; font-size: large; text-align: center; background-color: yellow}"
         "\r\n\r\n/* no rule */\r\n\r\n"
         "p {font-family: NoSuchFont, monospace; font-style: italic; text-decoration: underline; "
         "text-transform: uppercase; font-size: 2em}\r\n\r\n"
         "li {display: list-item; font-variant: small-caps; font-size: 150%; color: #12}");
    const std::string original = saved();
    ShellTest::choose("Preview Style");
    ASSERT_EQ(page().getName(), "Preview View");
    EXPECT_TRUE(page().isActive());
    EXPECT_EQ(item("Preview Text").getName(), "Preview Text");
    EXPECT_EQ(sample().accessibleName(), "Preview Text");

    // Line 1 was selected on opening: red, bold, large (14.4 points), centred, on yellow.
    EXPECT_EQ(sample().getTextColor(), QColor(Qt::red));
    EXPECT_EQ(sample().getTextFont().pixelSize(), 19);
    EXPECT_EQ(sample().getTextFont().weight(), QFont::Bold);
    EXPECT_EQ(sample().getTextAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(preview().getBackgroundColor(), QColor(Qt::yellow));
    EXPECT_EQ(sample().getText().toStdString(), document::getBlockPreviewString());
    QImage drawn = picture();
    EXPECT_EQ(drawn.pixelColor(2, drawn.height() / 2), QColor(Qt::yellow)) << "between the border and the sample";
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::black)) << "the border";
    EXPECT_GT(pixelsOf(drawn, Qt::red), 100) << "the sample is drawn in red";
    snapshot(window().widget(), "preview page, red bold large centred on yellow");

    // No rule: the sample in the reset font, black, on the near-white background.
    clickLine(2);
    EXPECT_EQ(sample().getTextFont().pixelSize(), 16);
    EXPECT_EQ(sample().getTextFont().weight(), QFont::Normal);
    EXPECT_EQ(sample().getTextColor(), QColor(Qt::black));
    EXPECT_EQ(sample().getTextAlignment(), Qt::AlignLeft);
    EXPECT_EQ(preview().getBackgroundColor().name(), "#fafafa");
    drawn = picture();
    EXPECT_EQ(pixelsOf(drawn, Qt::red), 0);
    EXPECT_EQ(pixelsOf(drawn, Qt::yellow), 0);

    // A family not installed gives way to the generic one; 2em is twice the 12-point base.
    clickLine(3);
    const QFont font = sample().getTextFont();
    EXPECT_EQ(QFontInfo(font).styleHint(), QFont::Monospace);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance('i'), QFontMetrics(font).horizontalAdvance('m'))
        << "a fixed-pitch font: " << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pixelSize(), 32);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(sample().getText().startsWith("NOTE THAT THIS SIMPLY PREVIEWS"));
    snapshot(window().widget(), "preview page, monospace italic underlined capitals 2em");

    // Small capitals are the font's; 150% of 12 points is 24 pixels; a colour that does not read
    // leaves black.
    clickLine(4);
    EXPECT_EQ(sample().getTextFont().capitalization(), QFont::SmallCaps);
    EXPECT_EQ(sample().getTextFont().pixelSize(), 24);
    EXPECT_EQ(sample().getTextColor(), QColor(Qt::black));
    EXPECT_EQ(sample().getText().toStdString(), document::getListPreviewString());
    snapshot(window().widget(), "preview page, small capitals 150%");

    // Entering the page again from another shows the selected rule anew.
    clickLine(1);
    clickTab("Value");
    clickTab("Preview");
    EXPECT_EQ(sample().getTextColor(), QColor(Qt::red));
    EXPECT_EQ(preview().getBackgroundColor(), QColor(Qt::yellow));

    EXPECT_FALSE(sheet().isDirty()) << "previewing writes nothing";
    EXPECT_EQ(saved(), original);
}

TEST_F(PreviewPage, AnInstalledFamilyIsDrawnInItsOwnFont)
{
    const QString family = QFontInfo(QFont("DejaVu Serif")).family();
    open("p {font-family: \"" + family.toStdString() + "\", sans-serif; font-weight: 900}");
    clickTab("Preview");
    EXPECT_EQ(QFontInfo(sample().getTextFont()).family(), family);
    EXPECT_EQ(sample().getTextFont().weight(), QFont::Black);
}

} // namespace
} // namespace vellicor::test
