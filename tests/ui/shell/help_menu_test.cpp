#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include "foundation/help_folders.h"
#include "platform/menus.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;

// Stands in for the desktop's program for HTML files: notes the pages it was asked to open.
class HelpPageOpener : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void openPage(const QUrl& url) { opened.push_back(url); }
};

namespace {

class HelpMenu : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QDesktopServices::setUrlHandler("file", &opener, "openPage");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        foundation::setProgramFolder("");
        ShellTest::TearDown();
    }

    HelpPageOpener opener;
};

TEST_F(HelpMenu, EachItemOpensItsPageFromBesideTheProgramInTheBuildTree)
{
    start(writeFile("site.css", "p {color: red}"));
    const QString program = QFileInfo(VELLICOR_PROGRAM).absolutePath();
    foundation::setProgramFolder(program.toStdString());
    const std::pair<const char*, const char*> pages[] = {
        {"Contents", "vl_manual/Welcome.html"},
        {"Overview", "vl_manual/Intoduction_to_Vellicor.html"},
        {"Creating Style Sheets", "vl_manual/Creating_and_Opening_Style.html"},
        {"Editing Selectors", "vl_manual/Working_with_Selectors.html"},
        {"Editing Properties", "vl_manual/Working_with_Properties.html"},
        {"Previewing", "vl_manual/Previewing.html"},
        {"Linking", "vl_manual/Linking_and_Embedding.html"},
        {"Tutorial Contents", "hands_on_tutorial_vl/index.html"},
    };
    for (const auto& [item, page] : pages) {
        ASSERT_TRUE(isEnabled(item)) << item;
        choose(item);
        ASSERT_FALSE(opener.opened.empty()) << item;
        EXPECT_EQ(opener.opened.back(), QUrl::fromLocalFile(QDir(program).filePath(page))) << item;
        EXPECT_TRUE(QFileInfo(opener.opened.back().toLocalFile()).isFile()) << page;
    }
    EXPECT_EQ(opener.opened.size(), std::size(pages));
}

TEST_F(HelpMenu, ThePreviewingPageTellsOfEveryCommandOfThePreviewMenu)
{
    start(writeFile("site.css", "p {color: red}"));
    foundation::setProgramFolder(QFileInfo(VELLICOR_PROGRAM).absolutePath().toStdString());
    choose("Previewing");
    ASSERT_EQ(opener.opened.size(), 1u);
    QFile page(opener.opened.front().toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const std::string text = page.readAll().toStdString();
    // The menu and its two submenus, as the menu bar holds them before any browser or document
    // is listed.
    std::vector<std::string> titles;
    for (const char* menu : {"Preview", "Preview Browsers", "Preview Documents"})
        for (platform::MenuItem* item : application->getMenuBar()->findMenu(menu)->getBehaviors())
            titles.push_back(item->getTitle());
    ASSERT_EQ(titles.size(), 8u);
    for (const std::string& title : titles)
        EXPECT_NE(text.find(title), std::string::npos) << title;
}

TEST_F(HelpMenu, AMissingPageIsReportedAndNothingIsOpened)
{
    start();
    // An installation whose share folder has lost one page of the manual.
    QDir prefix(folder.path());
    ASSERT_TRUE(prefix.mkpath("bin"));
    const QString manual =
        QDir(prefix.filePath("bin"))
            .filePath(QString::fromStdString(std::string(foundation::getInstalledDataFromProgram())) + "/vl_manual");
    ASSERT_TRUE(QDir().mkpath(manual));
    QFile welcome(QDir(manual).filePath("Welcome.html"));
    ASSERT_TRUE(welcome.open(QIODevice::WriteOnly));
    welcome.close();
    foundation::setProgramFolder(prefix.filePath("bin").toStdString());

    choose("Contents");
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(), QUrl::fromLocalFile(QDir::cleanPath(QDir(manual).filePath("Welcome.html"))));

    std::string message;
    answerAlert(message);
    choose("Previewing");
    const std::string missing = QDir::cleanPath(QDir(manual).filePath("Previewing.html")).toStdString();
    EXPECT_EQ(message, "Vellicor can't show the help page " + missing +
                           " because it is missing. Reinstall Vellicor to put its help pages back.");
    EXPECT_EQ(opener.opened.size(), 1u);
}

} // namespace

#include "help_menu_test.moc"
