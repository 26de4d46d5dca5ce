#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <string>

#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The property pages at the sizes a user gives the window: a large window's room goes to what
// can use it, and a small one scrolls the page rather than squeeze or cut its fields.
namespace vellicor::test {
namespace {

class PageRoom : public PropertyPages {
protected:
    // Sizes the style-sheet window as a user does with its frame.
    static void sizeWindow(QSize size)
    {
        window().setSize(size.height(), size.width());
        spinUntil([] { return false; }, 50);
    }
    static QWidget* pageArea() { return page().widget()->parentWidget(); }
};

TEST_F(PageRoom, TheValueTextAndTheContentListUseTheRoomOfALargeWindow)
{
    open("p {content: \"a\" \"b\"; color: red}");
    sizeWindow(QSize(2000, 2000));
    clickTab("Value");
    const QWidget* text = item("Statement Value").widget();
    ASSERT_TRUE(text);
    ASSERT_GT(pageArea()->width(), 500) << "the window grew";
    EXPECT_GE(text->width(), pageArea()->width() - 30);
    EXPECT_GE(text->height(), pageArea()->height() - 30);
    snapshot(window().widget(), "large window, value page");

    clickTab("Content");
    const QWidget* chooser = item("Content Value Chooser").widget();
    const QWidget* list = item("Content Property").widget();
    ASSERT_TRUE(chooser && list);
    const int gap = list->mapTo(page().widget(), QPoint()).y() -
                    (chooser->mapTo(page().widget(), QPoint()).y() + chooser->height());
    EXPECT_LT(gap, 30) << "the list stands right under the chooser";
    snapshot(window().widget(), "large window, content page");
}

TEST_F(PageRoom, ASmallWindowScrollsTheLayoutPageAndKeepsItsNumbersWhole)
{
    open("p {position: absolute; top: 999.99px; width: 999.99em; z-index: 3}");
    sizeWindow(QSize(593, 408));
    clickTab("Layout");
    spinUntil([] { return false; }, 50);
    for (const std::string editor :
         {"Top Property", "Left Property", "Bottom Property", "Right Property", "Height Property", "Width Property",
          "Min Width Property", "Max Width Property", "Z-Index Property"}) {
        auto* number = qobject_cast<QLineEdit*>(item(editor).findWindowItem("Value").widget());
        ASSERT_TRUE(number) << editor;
        // The room for text inside the field's frame, less the margin the field keeps either side.
        QStyleOptionFrame option;
        option.initFrom(number);
        option.lineWidth = number->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, number);
        const int room = number->style()->subElementRect(QStyle::SE_LineEditContents, &option, number).width() - 4;
        EXPECT_GE(room, number->fontMetrics().horizontalAdvance("999.99")) << editor;
        const QWidget* unit = item(editor).findWindowItem("Unit").widget();
        ASSERT_TRUE(unit) << editor;
        EXPECT_GE(unit->width(), unit->minimumSizeHint().width()) << editor;
    }
    auto* scrolling = qobject_cast<QScrollArea*>(pageArea()->parentWidget());
    ASSERT_TRUE(scrolling) << "the page scrolls";
    EXPECT_TRUE(scrolling->horizontalScrollBar()->maximum() > 0 || scrolling->verticalScrollBar()->maximum() > 0)
        << "the page does not fit the small window";
    // Scrolled to its end, the last field is there whole.
    scrolling->horizontalScrollBar()->setValue(scrolling->horizontalScrollBar()->maximum());
    scrolling->verticalScrollBar()->setValue(scrolling->verticalScrollBar()->maximum());
    const QWidget* last = item("Z-Index Property").widget();
    ASSERT_TRUE(last);
    const QRect shown(last->mapTo(scrolling->viewport(), QPoint()), last->size());
    EXPECT_TRUE(scrolling->viewport()->rect().contains(shown));
    snapshot(window().widget(), "small window, layout page");
}

} // namespace
} // namespace vellicor::test
