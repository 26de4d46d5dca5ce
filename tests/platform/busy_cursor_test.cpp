#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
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
    EXPECT_EQ(cursorShown(), "ordinary");

    seen.clear();
    asks = true;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"working: busy", "asking: ordinary", "working again: busy"}));
    EXPECT_EQ(cursorShown(), "ordinary");
    application.close();
}

} // namespace
