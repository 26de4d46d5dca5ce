#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "foundation/help_folders.h"
#include "platform/menus.h"
#include "support/ui/ui_support.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
namespace fs = std::filesystem;

namespace {

// The desktop's program for files is a script of the test's own, found first on the path as the
// real one is: the recording browser, which notes the page it was given.
class HelpMenu : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(log.isValid());
        opener = QDir(bin.path()).filePath("xdg-open").toStdString();
        fs::copy_file(VELLICOR_FAKE_BROWSER, opener);
        fs::permissions(opener, fs::perms::owner_all, fs::perm_options::replace);
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
        qputenv("VELLICOR_FAKE_BROWSER_LOG", QFile::encodeName(log.path()));
    }
    void TearDown() override
    {
        foundation::setProgramFolder("");
        ShellTest::TearDown();
        qputenv("PATH", path);
        qunsetenv("VELLICOR_FAKE_BROWSER_LOG");
    }

    // The page the opener was last started on, once it has noted it; the note is then forgotten.
    std::string nextOpened() const
    {
        std::string page;
        test::spinUntil([&] {
            for (const auto& entry : fs::directory_iterator(log.path().toStdString()))
                if (entry.path().extension() == ".args") {
                    std::ifstream in(entry.path());
                    std::string program;
                    std::getline(in, program);
                    std::getline(in, page);
                    in.close();
                    fs::remove(entry.path());
                    return true;
                }
            return false;
        });
        return page;
    }
    // The text of the page that the Help menu's item opens, from beside the program.
    std::string pageOpenedBy(std::string_view item)
    {
        foundation::setProgramFolder(QFileInfo(VELLICOR_PROGRAM).absolutePath().toStdString());
        choose(item);
        QFile page(QString::fromStdString(nextOpened()));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << item;
        return page.readAll().toStdString();
    }
    std::size_t notedOpens() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(log.path().toStdString()), {}));
    }

    QTemporaryDir bin;
    QTemporaryDir log;
    std::string opener;
    QByteArray path;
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
        const std::string opened = nextOpened();
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(opened)), QDir::cleanPath(QDir(program).filePath(page)))
            << item;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(opened)).isFile()) << page;
    }
    EXPECT_EQ(notedOpens(), 0u);
}

TEST_F(HelpMenu, ThePreviewingPageTellsOfEveryCommandOfThePreviewMenu)
{
    start(writeFile("site.css", "p {color: red}"));
    const std::string text = pageOpenedBy("Previewing");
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

// Only a drag or a paste puts a rule inside an @media rule: the page on statements says so.
TEST_F(HelpMenu, TheEditingSelectorsPageTellsHowARuleGoesInsideAnAtMediaRule)
{
    start(writeFile("site.css", "p {color: red}"));
    const std::string text = QString::fromStdString(pageOpenedBy("Editing Selectors")).simplified().toStdString();
    for (const char* says :
         {"<h2>Statements inside @media</h2>", "goes after the whole <code>@media</code> rule, outside it.",
          "To put a rule inside an <code>@media</code> rule, drag its line onto the rule's line",
          "Or cut the rule, select the <code>@media</code> rule's line and choose Edit &gt; Paste.",
          "To take a statement out, drag its line onto a line outside"})
        EXPECT_NE(text.find(says), std::string::npos) << says;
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
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(nextOpened())),
              QDir::cleanPath(QDir(manual).filePath("Welcome.html")));

    std::string message;
    answerAlert(message);
    choose("Previewing");
    const std::string missing = QDir::cleanPath(QDir(manual).filePath("Previewing.html")).toStdString();
    EXPECT_EQ(message, "Vellicor can't show the help page " + missing +
                           " because it is missing. Reinstall Vellicor to put its help pages back.");
    (void)test::spinUntil([] { return false; }, 300);
    EXPECT_EQ(notedOpens(), 0u);
}

// The desktop's opener runs, finds nothing to open the page with and ends with an error: the user
// reads what it said, where the page would have been.
TEST_F(HelpMenu, AnOpenerThatEndsAtOnceWithAnErrorIsToldWithWhatItSaid)
{
    fs::remove(opener);
    std::ofstream(opener) << "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 4\n";
    fs::permissions(opener, fs::perms::owner_all, fs::perm_options::replace);
    start();
    const QString program = QFileInfo(VELLICOR_PROGRAM).absolutePath();
    foundation::setProgramFolder(program.toStdString());
    const std::string page = QDir::cleanPath(QDir(program).filePath("vl_manual/Previewing.html")).toStdString();

    std::string message;
    answerAlert(message);
    choose("Previewing");
    ASSERT_TRUE(test::spinUntil([&] { return !message.empty(); }));
    EXPECT_EQ(message, "Vellicor can't show the help page " + page + " because " + opener +
                           ", which opens it for the desktop, ended at once with exit status 4. Make a web browser "
                           "the desktop's program for HTML files, then try again.\n\nIt said: xdg-open: no method "
                           "available for opening '" +
                           page + "'");
}

} // namespace
