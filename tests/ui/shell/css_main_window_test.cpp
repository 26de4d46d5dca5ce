#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "platform/window_builder.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

QImage picture(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); }

TEST_F(ShellTest, TheMainWindowAndTheStyleSheetWindowsShowTheProgramsOwnIcon)
{
    start(writeFile("site.css", "a { color: blue }"));
    const QIcon own = platform::iconNamed("Vellicor");
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(picture(application->getMainWindow()->widget()->windowIcon()), picture(own));
    const auto subs = application->getMainWindow()->getDocumentArea()->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(picture(subs.front()->windowIcon()), picture(own));
    QWidget* main = application->getMainWindow()->widget();
    main->showNormal();
    main->resize(800, 560);
    test::snapshot(main, "main window");
}

TEST_F(ShellTest, OnASmallScreenTheWindowAreaScrollsToAWindowThatDoesNotFit)
{
    start(writeFile("site.css", "a { color: blue }"));
    QWidget* main = application->getMainWindow()->widget();
    main->showNormal();
    main->resize(640, 480);
    QMdiArea* area = application->getMainWindow()->getDocumentArea();
    QMdiSubWindow* sub = area->subWindowList().front();
    ASSERT_TRUE(test::spinUntil([&] { return area->viewport()->height() < sub->height(); }, 2000));

    ASSERT_TRUE(test::spinUntil([&] { return area->verticalScrollBar()->isVisible(); }, 2000));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LE(sub->geometry().bottom(), area->viewport()->height());
    EXPECT_LE(sub->geometry().right(), area->viewport()->width());
    test::snapshot(main, "scrolled to the bottom");
}

} // namespace
