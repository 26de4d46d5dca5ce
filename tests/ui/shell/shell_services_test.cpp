#include <QDesktopServices>
#include <QFile>
#include <QMainWindow>
#include <QObject>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/ui/ui_support.h"
#include "ui/shell/css_application.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

// Stands in for the desktop's program for local files: notes what it was asked to open.
class FileOpener : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void openFile(const QUrl& url) { opened.push_back(url); }
};

namespace {

using test::ShellTest;

TEST(OpenHtmlDocument, OpensOnlyAnExistingLocalFileAndSaysWhetherItDid)
{
    QTemporaryDir folder;
    const QString page = folder.filePath("page; rm -rf ~ $(x).html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FileOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "openFile");

    EXPECT_TRUE(openHtmlDocument(page.toStdString()));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(), QUrl::fromLocalFile(page));
    for (const std::string& refused : {std::string(), folder.filePath("missing.html").toStdString(),
                                       std::string("http://www.tindermoor.invalid/"), folder.path().toStdString()})
        EXPECT_FALSE(openHtmlDocument(refused)) << refused;
    EXPECT_EQ(opener.opened.size(), 1u);
    QDesktopServices::unsetUrlHandler("file");
}

TEST(SameFile, ComparesWhereThePathsLeadNotHowTheyAreSpelt)
{
    EXPECT_TRUE(sameFile("/web/site.css", "/web/./docs/../site.css"));
    EXPECT_FALSE(sameFile("/web/site.css", "/web/Site.css"));
}

TEST_F(ShellTest, TheToolbarComesBackAsTheLastRunLeftIt)
{
    start();
    QToolBar* toolbar = application->getMainWindow()->getToolbar().widget();
    EXPECT_TRUE(toolbar->isVisibleTo(application->getMainWindow()->widget()));
    toolbar->toggleViewAction()->trigger();
    choose("Quit");
    closeApplication();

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
    EXPECT_TRUE(fitToScreen({}, screen).maximised);
}

} // namespace

#include "shell_services_test.moc"
