/*
 * Checks what the shell does outside its style-sheet windows: handing a page to the desktop's
 * opener, telling whether two paths lead to one file, and keeping the toolbar and the main
 * window's place. Only the toolbar test runs the application; the others call the functions
 * directly.
 */
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include "support/ui/ui_support.h"
#include "ui/shell/css_application.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

TEST(OpenHtmlDocument, OpensOnlyAnExistingLocalFileAndSaysWhetherItDid)
{
    QTemporaryDir folder;
    // Spaces, ";" and "$(" would be split or run by a command shell, so the name arrives whole
    // only if none reads it.
    const QString page = folder.filePath("page; rm -rf ~ $(x).html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The desktop's opener, first on the path: the recording browser, which notes its arguments.
    QTemporaryDir bin;
    QTemporaryDir log;
    const QString opener = QDir(bin.path()).filePath("xdg-open");
    ASSERT_TRUE(QFile::copy(VELLICOR_FAKE_BROWSER, opener));
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Kept to be put back at the end, since the environment is shared by the whole test process.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    qputenv("VELLICOR_FAKE_BROWSER_LOG", QFile::encodeName(log.path()));
    auto noted = [&] { return QDir(log.path()).entryList({"*.args"}); };

    EXPECT_TRUE(openHtmlDocument(page.toStdString()));
    // The opener is a process of its own, so its note appears some time after the call returns.
    ASSERT_TRUE(test::spinUntil([&] { return !noted().isEmpty(); }));
    QFile args(QDir(log.path()).filePath(noted().front()));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The page reaches the opener whole, as its one argument.
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split('\n'), (QStringList{opener, page, ""}));
    for (const std::string& refused : {std::string(), folder.filePath("missing.html").toStdString(),
                                       std::string("http://www.tindermoor.invalid/"), folder.path().toStdString()})
        EXPECT_FALSE(openHtmlDocument(refused)) << refused;
    (void)test::spinUntil([] { return false; }, 300);
    // The pause gives an opener started by mistake time to write its note; the count must still be
    // that of the first call.
    EXPECT_EQ(noted().size(), 1);
    qputenv("PATH", path);
    qunsetenv("VELLICOR_FAKE_BROWSER_LOG");
}

TEST(SameFile, ComparesWhereThePathsLeadNotHowTheyAreSpelt)
{
    // Dropping "." and letting ".." undo "docs" leaves /web/site.css.
    EXPECT_TRUE(sameFile("/web/site.css", "/web/./docs/../site.css"));
    EXPECT_FALSE(sameFile("/web/site.css", "/web/Site.css"));
}

TEST_F(ShellTest, TheToolbarComesBackAsTheLastRunLeftIt)
{
    start();
    // isVisibleTo() asks whether the toolbar itself is hidden, whatever the state of the main
    // window.
    QToolBar* toolbar = application->getMainWindow()->getToolbar().widget();
    EXPECT_TRUE(toolbar->isVisibleTo(application->getMainWindow()->widget()));
    toolbar->toggleViewAction()->trigger();
    choose("Quit");
    closeApplication();

    // A new application object, so the hidden state can only come from the saved settings.
    start();
    EXPECT_FALSE(
        application->getMainWindow()->getToolbar().widget()->isVisibleTo(application->getMainWindow()->widget()));
}

TEST(MainWindowPlace, IsFittedToTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        QPoint location;
        QSize size;
        QRect fitted;
    };
    const std::vector<Case> cases{
        {{40, 10}, {700, 500}, {40, 10, 700, 500}}, // on the screen: kept
        {{5000, -3000}, {700, 500}, {324, 0, 700, 500}}, // off the screen: brought back
        {{-20, 30}, {3000, 2000}, {0, 0, 1024, 768}}, // larger than the screen: shrunk
    };
    for (const Case& c : cases) {
        const MainWindowPlace fitted = fitToScreen({false, c.location, c.size}, screen);
        EXPECT_EQ(QRect(fitted.location, fitted.size), c.fitted);
    }
    // A place with nothing set opens maximised.
    EXPECT_TRUE(fitToScreen({}, screen).maximised);
}

} // namespace
