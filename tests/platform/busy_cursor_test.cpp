#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/alerts.h"
#include "platform/application.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

// The cursor the program shows over its windows now: "busy", or "ordinary" without a busy one.
std::string cursorShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    if (!cursor)
        return "ordinary";
    return cursor->shape() == Qt::WaitCursor ? "busy" : "other";
}

// The work a click sets off shows the busy cursor while it runs, and an alert it shows meanwhile
// the ordinary one; nothing is left of either once the work is over.
TEST(BusyCursor, TheWorkOfAClickShowsItAndAnAlertItAsksDoesNot)
{
    Application application;
    application.open();
    QPushButton button("Work");
    button.show();
    std::vector<std::string> seen;
    bool asks = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        seen.push_back("working: " + cursorShown());
        if (!asks)
            return;
        modal_answers::expect([&](QWidget& shown) {
            seen.push_back("asking: " + cursorShown());
            windowOf(&shown)->findWindowItem("Yes").click();
        });
        foundation::showError("Vellicor can't do that.");
        seen.push_back("working again: " + cursorShown());
    });

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"working: busy"}));
    EXPECT_TRUE(test::spinUntil([] { return cursorShown() == "ordinary"; }, 2000));

    seen.clear();
    asks = true;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"working: busy", "asking: ordinary", "working again: busy"}));
    EXPECT_TRUE(test::spinUntil([] { return cursorShown() == "ordinary"; }, 2000));
    application.close();
}

// A widget that notes the cursor shown while it works: at a tooltip's coming, or when called.
class Worker : public QWidget {
public:
    std::vector<std::string> seen;

    // Work that Qt runs later, as a layout or a resize a click left behind: it takes a while, and
    // leaves more work behind it.
    void postWork(const std::string& what, int milliseconds, std::function<void()> then = {})
    {
        QMetaObject::invokeMethod(
            this,
            [this, what, milliseconds, then] {
                seen.push_back(what + ": " + cursorShown());
                QThread::msleep(static_cast<unsigned long>(milliseconds));
                if (then)
                    then();
            },
            Qt::QueuedConnection);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            seen.push_back("tooltip: " + cursorShown());
        return QWidget::event(event);
    }
};

// The busy cursor stands for as long as the window does not answer: through the work a click
// leaves for Qt to run later, and while a tooltip is made; once the window waits for the user
// again, the ordinary cursor is back.
TEST(BusyCursor, ItStandsThroughTheWorkQtRunsLaterAndWhileATooltipIsMade)
{
    Application application;
    application.open();
    Worker worker;
    QPushButton button("Work", &worker);
    worker.show();
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { worker.postWork("laid out", 150, [&] { worker.postWork("drawn", 0); }); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(test::spinUntil([&] { return worker.seen.size() == 2 && cursorShown() == "ordinary"; }, 2000));

    QHelpEvent rest(QEvent::ToolTip, QPoint(1, 1), worker.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&worker, &rest);
    EXPECT_TRUE(test::spinUntil([] { return cursorShown() == "ordinary"; }, 2000));
    EXPECT_EQ(worker.seen, (std::vector<std::string>{"laid out: busy", "drawn: busy", "tooltip: busy"}));
    application.close();
}

} // namespace
