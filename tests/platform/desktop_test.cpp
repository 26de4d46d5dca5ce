#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"

using namespace vellicor::platform;

namespace {

TEST(Desktop, KeepsTheWindowsInOpeningOrderAndKnowsTheFrontOne)
{
    Application application;
    application.open();
    Desktop& desktop = getDesktop();
    ASSERT_EQ(&desktop, &application.getDesktop());

    Window main("Test Plain Window"), first("Test Plain Window"), palette("Test Palette");
    auto second = std::make_unique<Window>("Test Plain Window");
    desktop.setMainWindow(&main);
    for (Window* window : {&main, &first, &palette, second.get()})
        window->open();
    EXPECT_EQ(desktop.getAllWindows(), (std::vector<Window*>{&main, &first, &palette, second.get()}));
    EXPECT_EQ(desktop.getAllFloating(), std::vector<Window*>{&palette});
    EXPECT_EQ(desktop.getFrontWindow(), second.get()); // neither the palette nor the main window

    first.bringToFront();
    EXPECT_EQ(desktop.getFrontWindow(), &first);
    first.close();
    EXPECT_EQ(desktop.getFrontWindow(), second.get());
    second.reset(); // a window that goes away leaves the desktop
    EXPECT_EQ(desktop.getFrontWindow(), nullptr);
    EXPECT_EQ(desktop.getAllWindows(), (std::vector<Window*>{&main, &palette}));

    // Opening an open window only brings it forward.
    first.open();
    first.open();
    EXPECT_EQ(desktop.getAllWindows().size(), 3u);
    application.close();
}

TEST(Desktop, AModalScopeGivesTheFlagBackAsItWas)
{
    Desktop& desktop = getDesktop();
    desktop.setModal(false);
    {
        const ModalScope outer;
        {
            const ModalScope inner;
            EXPECT_TRUE(desktop.isModal());
        }
        EXPECT_TRUE(desktop.isModal());
    }
    EXPECT_FALSE(desktop.isModal());
}

} // namespace

namespace {

TEST(Desktop, ChildWindowsOpenInsideTheMainWindow)
{
    Application application;
    application.open();
    Window main("Test Main Window"), first("Test Child Window"), second("Test Child Window");
    getDesktop().setMainWindow(&main);
    main.open();
    first.open();
    second.open();
    auto* area = qobject_cast<QMdiArea*>(main.getView().widget());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(first.getSize(), QSize(300, 200)); // the window's content, as its data gives it
    EXPECT_EQ(first.getLocation(), QPoint(30, 20));
    EXPECT_EQ(windowOf(first.findWindowItem("Statement Name").widget()), &first);
    EXPECT_FALSE(main.findWindowItem("Statement Name")); // a child's items are its own
    vellicor::test::snapshot(main.widget(), "main window");

    first.bringToFront();
    EXPECT_EQ(area->activeSubWindow()->widget(), first.widget());
    EXPECT_EQ(getDesktop().getFrontWindow(), &first);
    first.close();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(getDesktop().getFrontWindow(), &second);
    application.close();
}

} // namespace

namespace {

TEST(Desktop, WindowsHeldByAMainWindowThatGoesOutliveIt)
{
    Application application;
    application.open();
    auto main = std::make_unique<Window>("Test Main Window");
    Window palette("Test Palette"), child("Test Child Window");
    getDesktop().setMainWindow(main.get());
    main->open();
    palette.open();
    child.open();
    main.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Each is closed, and a window still: it opens again, on its own now.
    for (Window* window : {&palette, &child}) {
        EXPECT_FALSE(window->isOpen());
        window->open();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->getTitle().empty());
    }
    EXPECT_EQ(getDesktop().getAllWindows(), (std::vector<Window*>{&palette, &child}));
    application.close();
}

} // namespace
