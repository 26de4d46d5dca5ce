#include <QApplication>
#include <gtest/gtest.h>

#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"

// The UI tests run on Qt's offscreen platform: real windows, no display. Every modal window is
// answered by the test that opens it (or dismissed at once), never by a person.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vellicor::platform::modal_answers::setEnabled(true);
    vellicor::test::loadFixturePrototypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
