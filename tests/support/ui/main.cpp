#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "foundation/memory_within_reach.h"
#include "platform/application.h"
#include "platform/modal_answers.h"
#include "support/ui/ui_support.h"

// The UI tests run on Qt's offscreen platform: real windows, no display. Every modal window is
// answered by the test that opens it (or dismissed at once), never by a person.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings are never read or written by a test: the configuration folder is a
    // private one of this run.
    char configuration[] = "/tmp/vellicor-ui-tests-XXXXXX";
    if (!mkdtemp(configuration))
        return 1;
    qputenv("XDG_CONFIG_HOME", configuration);
    // As the program does, before Qt starts its threads.
    vellicor::foundation::allocateFromOneHeap();
    vellicor::platform::QtApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vellicor::platform::modal_answers::setEnabled(true);
    vellicor::test::loadFixturePrototypes();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(configuration).removeRecursively();
    return result;
}
