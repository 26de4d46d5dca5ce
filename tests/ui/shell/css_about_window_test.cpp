#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_about_window.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

TEST_F(ShellTest, TheAboutBoxTogglesBetweenCreditsAndThanks)
{
    start();
    std::vector<std::pair<std::string, std::string>> seen;
    platform::modal_answers::expect(test::snapshotThen("credits", [&](QWidget& shown) {
        platform::Window* box = platform::windowOf(&shown);
        EXPECT_TRUE(shown.windowFlags() & Qt::FramelessWindowHint);
        platform::Item panel = box->findWindowItem("Multiple View");
        platform::Item toggle = box->findWindowItem("Toggle");
        seen.emplace_back(panel.getCurrentView(), toggle.getTitle());
        for (int click = 0; click < 3; ++click) {
            toggle.click();
            seen.emplace_back(panel.getCurrentView(), toggle.getTitle());
            if (click == 0)
                test::snapshot(&shown, "thanks");
        }
        EXPECT_EQ(box->findWindowItem("Toggle").widget()->accessibleName(), "Toggle");
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_FALSE(box->isOpen());
    }));
    choose("About");
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Credits", "Thanks to"}, {"Thanks", "Credits"}, {"Credits", "Thanks"}, {"Thanks", "Credits"}}));

    // A new box shows the credits again; Enter presses "OK".
    platform::modal_answers::expect([&](QWidget& shown) {
        platform::Window* box = platform::windowOf(&shown);
        EXPECT_EQ(box->findWindowItem("Multiple View").getCurrentView(), "Credits");
        QTest::keyClick(&shown, Qt::Key_Return);
        EXPECT_FALSE(box->isOpen());
    });
    choose("About");
}

TEST_F(ShellTest, TheSplashIsTheBoxCutBelowTheAddressAndEventsGoOnMeanwhile)
{
    start();
    CssAboutWindow splash;
    bool handled = false;
    QSize shownSize;
    bool buttonsShown = true;
    QSize picture;
    QTimer::singleShot(20, [&] {
        handled = true;
        shownSize = splash.widget()->size();
        buttonsShown = splash.findWindowItem("Button").widget()->visibleRegion().isEmpty() == false;
    });
    // The picture is drawn with the splash's first paint, which a busy machine may put off: it is
    // looked for as long as the splash stands.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* label = qobject_cast<QLabel*>(splash.findWindowItem("Graphic Item").widget());
        if (!label || !picture.isEmpty() || label->pixmap().isNull())
            return;
        picture = label->pixmap().size();
        test::snapshot(splash.widget(), "splash");
    });
    look.start();
    QElapsedTimer clock;
    clock.start();
    splash.splash(std::chrono::milliseconds(200));
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_TRUE(handled);
    EXPECT_EQ(shownSize, QSize(383, 233));
    EXPECT_FALSE(buttonsShown);
    EXPECT_EQ(picture, QSize(350, 162)) << "the product picture shows while the splash stands";
    EXPECT_FALSE(splash.isOpen());
}

} // namespace
