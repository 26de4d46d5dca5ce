#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "document/browser_preview.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "foundation/message_catalogue.h"
#include "foundation/operations.h"
#include "platform/modal_answers.h"
#include "platform/preview_services.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/preview/css_list_editor.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/shell/toolbar.h"

using namespace vellicor;
namespace fs = std::filesystem;

namespace {

constexpr auto npos = std::string::npos;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string pathOfUrl(const std::string& url)
{
    return platform::pathFromQString(QUrl(QString::fromStdString(url)).toLocalFile());
}

// The address that the LINK element of the page names.
std::string linkedStyleSheet(const std::string& page)
{
    const std::string link = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"";
    const auto start = page.find(link);
    if (start == npos)
        return {};
    const auto from = start + link.size();
    return page.substr(from, page.find('"', from) - from);
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BrowserPreviewTest : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        root = folder.path().toStdString();
        log = root / "launches";
        fs::create_directory(log);
        qputenv("VELLICOR_FAKE_BROWSER_LOG", QFile::encodeName(QString::fromStdString(log.string())));
        // Blanks, quotes and leading dashes in the browser's path: it still starts as a program.
        const fs::path odd = root / "-my \"odd\" browsers";
        fs::create_directory(odd);
        browser = (odd / "-fake browser").string();
        fs::copy_file(VELLICOR_FAKE_BROWSER, browser);
        fs::permissions(browser, fs::perms::owner_all, fs::perm_options::replace);
        sheet = writeFile("site.css",
                          "UL LI { color: red; background: url(img/dot.png) }\r\n\r\nH1 { color: blue }\r\n");
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        qunsetenv("VELLICOR_FAKE_BROWSER_LOG");
    }

    static std::shared_ptr<foundation::CssPreferences> settings()
    {
        return std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    }

    // Lists the browsers and chooses them all, as the list editor leaves them.
    void chooseBrowsers(const std::vector<std::string>& paths)
    {
        settings()->setPreviewBrowsers(foundation::recordsAt<foundation::CssWindowsProcess>(paths));
        settings()->setCurrentPreviewBrowsers(paths);
        application->setUpPreviewMenu();
    }

    // Every start of the fake browser so far: the program as called, then its arguments.
    std::vector<std::vector<std::string>> readLaunches() const
    {
        std::vector<std::vector<std::string>> found;
        for (const auto& entry : fs::directory_iterator(log)) {
            if (entry.path().extension() != ".args")
                continue;
            std::ifstream in(entry.path());
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            found.push_back(lines);
        }
        return found;
    }
    // Waits until `count` starts were noted.
    std::vector<std::vector<std::string>> launches(std::size_t count) const
    {
        std::vector<std::vector<std::string>> found;
        test::spinUntil([&] {
            found = readLaunches();
            return found.size() >= count;
        });
        return found;
    }
    // The starts noted once a start that was due has had time to be noted.
    std::size_t settledLaunches() const
    {
        (void)test::spinUntil([] { return false; }, 500);
        return readLaunches().size();
    }
    void forgetLaunches() const
    {
        for (const auto& entry : fs::directory_iterator(log))
            fs::remove(entry.path());
    }

    static std::string previewFolder() { return *document::getPreviewPort()->getPreviewFolder(); }

    // A program of the test's own in its folder.
    std::string writeProgram(const std::string& name, const std::string& script)
    {
        const std::string path = writeFile(name, script);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
        return path;
    }
    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return test::spinUntil([window] { return QApplication::activeWindow() == window; });
    }

    // The next modal window is an alert or question: its text is noted and `button` pressed.
    void answer(const std::string& button)
    {
        ++expected;
        platform::modal_answers::expect(
            test::snapshotThen("alert " + std::to_string(expected), [this, button](QWidget& shown) {
                platform::Window* alert = platform::windowOf(&shown);
                ASSERT_TRUE(alert);
                alerts.push_back(alert->findWindowItem("Verify Text").getValue());
                alert->findWindowItem(button).click();
            }));
    }

    fs::path root;
    fs::path log;
    std::string browser;
    std::string sheet;
    std::vector<std::string> alerts;
    int expected = 0;
};

TEST_F(BrowserPreviewTest, PreviewNowShowsTheCurrentRuleOnItsSamplePageInTheChosenBrowser)
{
    start(sheet);
    chooseBrowsers({browser});
    for (const char* name : {"Preview in Browser", "Edit Preview Browser List", "Current Properties", "All Properties",
                             "Preview Using Document", "Edit Preview Document List", browser.c_str()})
        EXPECT_TRUE(isEnabled(name)) << name;
    ASSERT_TRUE(test::frontStyleSheetWindow());
    test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({1});
    choose("Preview Now");
    auto runs = launches(1);
    ASSERT_EQ(runs.size(), 1u);
    // The program itself, and the page's address as its one argument.
    ASSERT_EQ(runs[0].size(), 2u);
    EXPECT_EQ(runs[0][0], browser);
    const std::string url = runs[0][1];
    ASSERT_TRUE(url.starts_with("file:///")) << url;
    const std::string page = pathOfUrl(url);
    EXPECT_EQ(fs::path(page).parent_path(), previewFolder());
    EXPECT_EQ(fs::status(previewFolder()).permissions() & fs::perms::all, fs::perms::owner_all);

    const std::string text = readFile(page);
    EXPECT_NE(text.find("<TITLE>Preview of UL LI Selector of Style Sheet site.css</TITLE>"), npos) << text;
    EXPECT_NE(text.find("<BODY> <UL> <LI>Various browsers display"), npos) << text;
    EXPECT_NE(text.find("</LI> </UL> </BODY>"), npos) << text;
    EXPECT_NE(text.find("<BASE HREF=\"" + document::fileUrl(root.string()) + "/\">"), npos) << text;
    const std::string css = pathOfUrl(linkedStyleSheet(text));
    EXPECT_EQ(fs::path(css).parent_path(), previewFolder());
    // Mode "All Properties": the whole style sheet, its image where the style sheet keeps it.
    const std::string cssText = readFile(css);
    EXPECT_NE(cssText.find("url(" + document::fileUrl(root.string()) + "/img/dot.png)"), npos) << cssText;
    EXPECT_NE(cssText.find("H1"), npos) << cssText;
    // Nothing was written beside the user's style sheet.
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"-my \"odd\" browsers", "launches", "site.css"}));

    // Mode "Current Properties", from the toolbar's button: the current statement alone.
    forgetLaunches();
    choose("Current Properties");
    QToolButton* button = application->getMainWindow()->getToolbar().widget()->findChild<QToolButton*>("Preview Now");
    ASSERT_TRUE(button);
    application->getMenuBar()->updateMenus();
    ASSERT_TRUE(button->isEnabled());
    button->click();
    runs = launches(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::string current = readFile(pathOfUrl(linkedStyleSheet(readFile(pathOfUrl(runs[0].at(1))))));
    EXPECT_NE(current.find("UL LI"), npos) << current;
    EXPECT_EQ(current.find("H1"), npos) << current;
    EXPECT_TRUE(alerts.empty());
}

// A style sheet read as windows-1252 reaches the browsers in the UTF-8 that the preview declares,
// as every other does.
TEST_F(BrowserPreviewTest, ASheetNotInUtf8ReachesTheBrowsersAsUtf8)
{
    start(writeFile("latin.css", "P:before { content: \"caf\xE9\" }\n"));
    chooseBrowsers({browser});
    ASSERT_TRUE(test::frontStyleSheetWindow());
    test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({1});
    choose("Preview Now");
    const auto runs = launches(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::string css = readFile(pathOfUrl(linkedStyleSheet(readFile(pathOfUrl(runs[0].at(1))))));
    EXPECT_TRUE(css.starts_with("@charset \"utf-8\";")) << css;
    EXPECT_NE(css.find("{content: \"caf\xC3\xA9\"}"), npos) << css;
}

TEST_F(BrowserPreviewTest, TheSamplePageHoldsAnElementThatTheRuleSelects)
{
    const std::string kinds = writeFile("kinds.css", "UL > LI { color: red }\r\n\r\nH1+P { color: green }\r\n\r\n"
                                                     "A[href] { color: blue }\r\n\r\n* { color: gray }\r\n\r\n"
                                                     "LI:nth-child(2) { color: red }\r\n");
    start(kinds);
    chooseBrowsers({browser});
    struct Case {
        int row;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {1, "<BODY> <UL> <LI>Various browsers", "</LI> </UL> </BODY>"},
        {2, "<BODY> <H1>H1</H1> <P>Various browsers", "</P> </BODY>"},
        {3, "<BODY> <A href=\"\">Various browsers", "</A> </BODY>"},
        {4, "<BODY> <DIV>Various browsers", "</DIV> </BODY>"},
        {5, "<BODY> <P>This sample page has no element that LI:nth-child(2) selects.</P> Various browsers", " </BODY>"},
    };
    for (const Case& c : cases) {
        forgetLaunches();
        test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({c.row});
        choose("Preview Now");
        const auto runs = launches(1);
        ASSERT_EQ(runs.size(), 1u) << c.row;
        const std::string text = readFile(pathOfUrl(runs[0].at(1)));
        EXPECT_NE(text.find(c.start), npos) << text;
        EXPECT_NE(text.find(c.end + "\r\r</HTML>"), npos) << text;
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(BrowserPreviewTest, WithoutBrowsersTheUserMaySetThemUpAndThePreviewGoesOn)
{
    start(sheet);
    // "No" previews nothing. "Yes" opens the browser list editor, which left with no browser chosen
    // previews nothing either, and the user is told where to choose one: before, nothing was said.
    const std::string question = "Vellicor can't preview because there are no preview browsers specified. Would "
                                 "you like to set up your preview browsers now?";
    const std::string noneChosen = "Vellicor can't preview because no browser is chosen to show it. Choose one in "
                                   "Preview > Preview in Browser, then try again.";
    for (const bool setUp : {false, true}) {
        alerts.clear();
        answer(setUp ? "Yes" : "No");
        if (setUp) {
            platform::modal_answers::expect([](QWidget& shown) {
                auto* editor = dynamic_cast<preview::CssListEditor*>(platform::windowOf(&shown));
                ASSERT_TRUE(editor);
                editor->findWindowItem("Cancel").click();
            });
            answer("Yes");
        }
        choose("Preview Now");
        EXPECT_EQ(alerts, (setUp ? std::vector{question, noneChosen} : std::vector{question}));
        EXPECT_TRUE(document::getPreviewFiles().getPreviewFiles().empty());
    }

    // The browser added there is chosen and shows the page.
    // (The open dialog reads quotes as its own, so this one's name has none.)
    const std::string added = (root / "added browser").string();
    fs::copy_file(browser, added);
    answer("Yes");
    platform::modal_answers::expect([added](QWidget& shown) {
        auto* editor = dynamic_cast<preview::CssListEditor*>(platform::windowOf(&shown));
        ASSERT_TRUE(editor);
        platform::modal_answers::expect([added](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.findChild<QLineEdit*>("fileNameEdit")->setText(platform::pathToQString(added));
            static_cast<QDialog&>(files).accept();
        });
        editor->findWindowItem("Add Browser").click();
        editor->findWindowItem("OK").click();
    });
    choose("Preview Now");
    EXPECT_EQ(alerts.size(), 3u);
    const auto runs = launches(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].at(0), added);
    EXPECT_EQ(settings()->getCurrentPreviewBrowserNames(), std::vector<std::string>{added});
}

TEST_F(BrowserPreviewTest, ABrowserThatCannotStartIsNamedWithTheCauseAndTheOthersStillStart)
{
    const std::string missing = (root / "no such browser").string();
    const std::string plain = writeFile("not a program", "text");
    // A program the system cannot run: its interpreter is not there.
    const std::string broken = writeFile("broken browser", "#!/no/such/interpreter\n");
    fs::permissions(broken, fs::perms::owner_all, fs::perm_options::replace);
    start(sheet);
    chooseBrowsers({missing, plain, broken, browser});
    answer("Yes");
    answer("Yes");
    answer("Yes");
    choose("Preview Now");
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0], "Vellicor can't start the browser " + missing + " because there is no program at that path.");
    EXPECT_EQ(alerts[1], "Vellicor can't start the browser " + plain + " because it is not a program you can run.");
    EXPECT_TRUE(alerts[2].starts_with("Vellicor can't start the browser " + broken +
                                      " because the system could not start it ("))
        << alerts[2];
    EXPECT_EQ(launches(1).size(), 1u);
}

TEST_F(BrowserPreviewTest, AFailedWriteIsToldAndNoBrowserStarts)
{
    start(sheet);
    chooseBrowsers({browser});
    fs::remove_all(previewFolder());
    answer("Yes");
    choose("Preview Now");
    EXPECT_EQ(alerts, std::vector<std::string>{"Vellicor can't preview the selected statement because " +
                                               foundation::getMessage("File Not Found") + "."});
    EXPECT_TRUE(readLaunches().empty());
}

TEST_F(BrowserPreviewTest, TheStyleSheetIsShownOnTheChosenPreviewDocument)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("pages"));
    const std::string page = writeFile("pages/page.html", "<html><head><title>Page</title>"
                                                          "<link rel=\"stylesheet\" href=\"own.css\"></head>"
                                                          "<body><p>Text</p><img src=\"pic.png\"></body></html>");
    const std::string notes = writeFile("pages/notes.html", "just text");
    start(sheet);
    chooseBrowsers({browser});
    settings()->setPreviewDocuments({foundation::KelWindowsFileAlias(page), foundation::KelWindowsFileAlias(notes)});
    application->setUpPreviewMenu();

    // The mode without a chosen document is told, and nothing starts.
    settings()->setPreviewModeName("Show Document");
    answer("Yes");
    choose("Preview Now");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Vellicor can't preview the current style sheet using the selected document because no "
                         "preview document is chosen: choose one in Preview > Preview Using Document.");

    // A document that is no HTML is refused, and the mode stays as it was.
    choose("Current Properties");
    answer("Yes");
    choose(notes);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1], "Vellicor can't preview this document because it is not an HTML document.");
    EXPECT_EQ(settings()->getPreviewModeName(), "Current Properties");
    EXPECT_EQ(settings()->getCurrentPreviewDocumentName(), "");
    EXPECT_TRUE(test::spinUntil([&] { return item("Current Properties").isChecked(); }));

    choose(page);
    EXPECT_EQ(settings()->getPreviewModeName(), "Show Document");
    EXPECT_EQ(settings()->getCurrentPreviewDocumentName(), page);
    EXPECT_TRUE(test::spinUntil([&] { return item(page).isChecked() && !item("Current Properties").isChecked(); }));
    EXPECT_TRUE(readLaunches().empty()); // live preview is off
    choose("Preview Now");
    const auto runs = launches(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::string text = readFile(pathOfUrl(runs[0].at(1)));
    EXPECT_NE(text.find("<p>Text</p><img src=\"pic.png\">"), npos) << text;
    EXPECT_EQ(text.find("own.css"), npos) << text;
    EXPECT_NE(text.find("<BASE HREF=\"" + document::fileUrl((root / "pages").string()) + "/\">"), npos) << text;
    const std::string css = readFile(pathOfUrl(linkedStyleSheet(text)));
    EXPECT_NE(css.find("UL LI"), npos);
    EXPECT_NE(css.find("H1"), npos);
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(namesIn(root / "pages"), (std::vector<std::string>{"notes.html", "page.html"}));

    // Choosing the current document again only brings its mode back.
    choose("All Properties");
    choose(page);
    EXPECT_EQ(settings()->getPreviewModeName(), "Show Document");
    EXPECT_EQ(alerts.size(), 2u);
}

// A browser not told reads a page in an encoding of its own guess, and the style sheet in the
// page's: 'é →' would show as 'Ã© â†’'.
TEST_F(BrowserPreviewTest, EveryCharacterOfTheSheetAndItsNameReachesTheBrowserAsUtf8)
{
    const std::string accented = writeFile(
        "caf\xC3\xA9.css", "P:before { content: \"\xC3\xA9 \xE2\x86\x92 \" }\r\n\r\nH1 { color: blue }\r\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir("pages"));
    // A page of the user's in another encoding, which it names.
    const std::string latin = writeFile("pages/latin.html", "<html><head><meta charset=\"windows-1252\">"
                                                            "<title>Caf\xE9</title></head><body><p>Caf\xE9</p>"
                                                            "</body></html>");
    start(accented);
    chooseBrowsers({browser});
    settings()->setPreviewDocuments({foundation::KelWindowsFileAlias(latin)});
    application->setUpPreviewMenu();
    test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({1});

    const auto shown = [&](const std::string& mode) {
        forgetLaunches();
        choose(mode);
        choose("Preview Now");
        const auto runs = launches(1);
        EXPECT_EQ(runs.size(), 1u) << mode;
        return runs.empty() ? std::string() : readFile(pathOfUrl(runs[0].at(1)));
    };
    for (const std::string mode : {"All Properties", "Current Properties"}) {
        const std::string page = shown(mode);
        // First in the head, before any text a browser would have to read without knowing.
        const auto head = page.find("<HEAD>");
        ASSERT_NE(head, npos) << page;
        const auto first = page.find_first_not_of("\r\n", head + 6);
        EXPECT_EQ(page.substr(first, 22), "<meta charset=\"utf-8\">") << page;
        EXPECT_NE(page.find("Selector of Style Sheet caf\xC3\xA9.css</TITLE>"), npos) << page;
        const std::string css = readFile(pathOfUrl(linkedStyleSheet(page)));
        EXPECT_TRUE(css.starts_with("@charset \"utf-8\";\r\n\r\nP:before")) << css;
        EXPECT_NE(css.find("content: \"\xC3\xA9 \xE2\x86\x92 \""), npos) << css;
    }

    // The user's page keeps its own encoding, and the style sheet still reads as UTF-8 in it.
    const std::string page = shown(latin);
    EXPECT_EQ(page.find("utf-8"), npos) << page;
    EXPECT_NE(page.find("<meta charset=\"windows-1252\"><title>Caf\xE9</title>"), npos) << page;
    EXPECT_TRUE(readFile(pathOfUrl(linkedStyleSheet(page))).starts_with("@charset \"utf-8\";")) << page;
    EXPECT_TRUE(alerts.empty());
}

TEST_F(BrowserPreviewTest, LivePreviewFollowsTheSelection)
{
    start(sheet);
    chooseBrowsers({browser});
    settings()->setLivePreview(true);
    // Without a selected statement a live preview shows nothing and asks nothing.
    test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({});
    choose("New");
    EXPECT_TRUE(readLaunches().empty());
    EXPECT_TRUE(alerts.empty());
    choose("Close");
    test::frontStyleSheetWindow()->findWindowItem("The Selectors").setSelectList({2});
    const auto runs = launches(1);
    ASSERT_GE(runs.size(), 1u);
    const std::string text = readFile(pathOfUrl(runs.back().at(1)));
    EXPECT_NE(text.find("<BODY> <H1>"), npos) << text;
}

// Each live preview starts the browsers, whose window then takes the front: one started again for
// what they already show would keep the user from the editor.
TEST_F(BrowserPreviewTest, LivePreviewStartsTheBrowsersOnlyWhenWhatTheyWouldShowChanges)
{
    start();
    chooseBrowsers({browser});
    settings()->setLivePreview(true);
    choose("Close");
    answerOpenDialog(sheet);
    choose("Open");
    EXPECT_EQ(settledLaunches(), 1u) << "the opened sheet's first rule, once";

    // The same at a start with the sheet on the command line, live preview on.
    ASSERT_TRUE(settings()->savePreferences());
    forgetLaunches();
    start(sheet);
    EXPECT_EQ(settledLaunches(), 1u) << "a start with the sheet";
    shell::CssStyleSheetWindow* sheetWindow = test::frontStyleSheetWindow();
    ASSERT_TRUE(sheetWindow);

    // Back from the browser's window, and from another style sheet's.
    QWidget browserWindow;
    browserWindow.show();
    QWidget* main = application->getMainWindow()->widget();
    ASSERT_TRUE(activate(&browserWindow));
    ASSERT_TRUE(activate(main));
    choose("New");
    ASSERT_NE(test::frontStyleSheetWindow(), sheetWindow);
    QWidget* sub = sheetWindow->widget()->parentWidget();
    QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, 4));
    ASSERT_TRUE(test::spinUntil([&] { return test::frontStyleSheetWindow() == sheetWindow; }));
    EXPECT_EQ(settledLaunches(), 1u) << "a window coming to the front";

    // One paste: one start.
    platform::Item list = sheetWindow->findWindowItem("The Selectors");
    list.widget()->setFocus();
    choose("Copy");
    choose("Paste");
    EXPECT_EQ(settledLaunches(), 2u) << "one paste";
    EXPECT_EQ(list.getItemList().size(), 3u);

    // The pasted copy shows what the browser shows already; another rule, and the first again,
    // are shown.
    list.setSelectList({2});
    EXPECT_EQ(settledLaunches(), 2u);
    list.setSelectList({3});
    EXPECT_EQ(settledLaunches(), 3u);
    list.setSelectList({1});
    EXPECT_EQ(settledLaunches(), 4u);
    // Another mode shows the same rule otherwise; choosing it again shows nothing new.
    choose("Current Properties");
    EXPECT_EQ(settledLaunches(), 5u);
    choose("Current Properties");
    EXPECT_EQ(settledLaunches(), 5u);
    // Preview Now always shows.
    choose("Preview Now");
    EXPECT_EQ(settledLaunches(), 6u);
    EXPECT_TRUE(alerts.empty());
}

// The browser's window comes up a moment after its start and takes the front: the editor comes
// back then, once, with an alert that is up in front of it.
TEST_F(BrowserPreviewTest, TheEditorComesBackOnceTheBrowserHasTakenTheFront)
{
    start(sheet);
    chooseBrowsers({browser});
    QWidget* main = application->getMainWindow()->widget();
    ASSERT_TRUE(activate(main));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    QWidget browserWindow;
    browserWindow.show();
    // Stands in for the browser's window taking the front from the program.
    auto browserTakesTheFront = [&] {
        EXPECT_TRUE(activate(&browserWindow));
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    };

    choose("Preview Now");
    ASSERT_EQ(launches(1).size(), 1u);
    browserTakesTheFront();
    EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }));
    // Once only: the user who goes to the browser afterwards stays there.
    browserTakesTheFront();
    (void)test::spinUntil([] { return false; }, 300);
    EXPECT_EQ(QApplication::activeWindow(), &browserWindow);

    // One browser starts, the next is missing: the alert that says so is up when the first's
    // window takes the front, and comes back over it with the editor.
    const std::string missing = (root / "no such browser").string();
    chooseBrowsers({browser, missing});
    ASSERT_TRUE(activate(main));
    int broughtBack = 0;
    foundation::getUniversals().addOperation("Bring Vellicor to Front", [&](const foundation::OperationInputs&) {
        ++broughtBack;
        application->getMainWindow()->bringApplicationToFront();
        return true;
    });
    platform::modal_answers::expect(test::snapshotThen("missing browser", [&](QWidget& shown) {
        platform::Window* alert = platform::windowOf(&shown);
        ASSERT_TRUE(alert);
        alerts.push_back(alert->findWindowItem("Verify Text").getValue());
        EXPECT_EQ(broughtBack, 0);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(broughtBack, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), shown.window());
        EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == shown.window(); }));
        alert->findWindowItem("Yes").click();
    }));
    choose("Preview Now");
    EXPECT_EQ(alerts, std::vector<std::string>{"Vellicor can't start the browser " + missing +
                                               " because there is no program at that path."});
    EXPECT_EQ(broughtBack, 1);
}

// A browser that refuses to run (Chromium started by root) ends at once with an error: the user
// reads what it said. One that ends well, or only writes warnings, is left alone.
TEST_F(BrowserPreviewTest, ABrowserThatEndsAtOnceWithAnErrorIsToldWithWhatItSaid)
{
    const std::string refusing = writeProgram(
        "refusing browser", "#!/bin/sh\necho 'Running as root without --no-sandbox is not supported.' >&2\n"
                            "exit 1\n");
    const std::string warning = writeProgram("warning browser", "#!/bin/sh\necho 'Fontconfig warning' >&2\n");
    const std::string killed = writeProgram("killed browser", "#!/bin/sh\nkill -9 $$\n");
    start(sheet);
    chooseBrowsers({warning, refusing, killed});
    answer("Yes");
    answer("Yes");
    choose("Preview Now");
    ASSERT_TRUE(test::spinUntil([&] { return alerts.size() == 2; }));
    std::sort(alerts.begin(), alerts.end());
    EXPECT_EQ(alerts[0], "Vellicor started the browser " + killed + ", but it ended at once with signal 9.");
    EXPECT_EQ(alerts[1], "Vellicor started the browser " + refusing +
                             ", but it ended at once with exit status 1.\n\nIt said: Running as root without "
                             "--no-sandbox is not supported.");
    (void)test::spinUntil([] { return false; }, 500);
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(BrowserPreviewTest, PreviewFilesGoAfterTheirGracePeriodAndTheLastOnesAtQuit)
{
    start(sheet);
    chooseBrowsers({browser});
    choose("Preview Now");
    choose("Preview Now");
    ASSERT_EQ(launches(2).size(), 2u);
    const std::vector<std::string> files = document::getPreviewFiles().getPreviewFiles();
    ASSERT_EQ(files.size(), 4u);
    const std::string run = previewFolder();

    // A pass a minute on deletes the first preview's style sheet and page, not the latest's.
    document::getPreviewFiles().deletePreviewFiles(document::PreviewFiles::Clock::now() + std::chrono::seconds(61));
    EXPECT_FALSE(fs::exists(files[0]));
    EXPECT_FALSE(fs::exists(files[1]));
    EXPECT_TRUE(fs::exists(files[2]));
    EXPECT_TRUE(fs::exists(files[3]));

    choose("Quit");
    EXPECT_FALSE(fs::exists(files[2]));
    EXPECT_FALSE(fs::exists(files[3]));
    EXPECT_TRUE(document::getPreviewFiles().getPreviewFiles().empty());
    closeApplication();
    EXPECT_FALSE(fs::exists(run));
}

// A process number that no process has.
pid_t endedProcess()
{
    pid_t pid = 4'000'000;
    while (::kill(pid, 0) == 0 || errno != ESRCH)
        --pid;
    return pid;
}

TEST(PreviewServicesTest, FoldersThatEndedRunsLeftAreRemovedAtStart)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const fs::path root = base.path().toStdString();
    // A run that ended without cleaning up: its lock names a process that is gone.
    fs::create_directory(root / "vellicor-preview-ended");
    std::ofstream(root / "vellicor-preview-ended" / "run.lock") << endedProcess() << "\nvellicor\n"
                                                                << QSysInfo::machineHostName().toStdString() << "\n";
    // A folder without a lock, long ago, and one that a starting run has only just made.
    fs::create_directory(root / "vellicor-preview-old");
    fs::last_write_time(root / "vellicor-preview-old", fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::create_directory(root / "vellicor-preview-new");
    // A run that still lives, and what is no run's folder.
    platform::PreviewServices living(base.path());
    const auto livingFolder = living.getPreviewFolder();
    ASSERT_TRUE(livingFolder);
    std::ofstream(root / "vellicor-preview-file") << "not a folder";
    fs::create_directory(root / "other");

    platform::PreviewServices starting(base.path());
    starting.removeStaleFolders();
    std::vector<std::string> expected{"other", "vellicor-preview-file", "vellicor-preview-new",
                                      fs::path(*livingFolder).filename().string()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(root), expected);
}

TEST(PreviewServicesTest, APageInAFolderWithBlanksQuotesAndDashesReachesTheBrowserAsOneArgument)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const fs::path odd = fs::path(base.path().toStdString()) / "-a \"b\" 'c' d";
    fs::create_directory(odd);
    const fs::path log = fs::path(base.path().toStdString()) / "launches";
    fs::create_directory(log);
    qputenv("VELLICOR_FAKE_BROWSER_LOG", QFile::encodeName(QString::fromStdString(log.string())));

    platform::PreviewServices services(QString::fromStdString(odd.string()));
    const auto folder = services.getPreviewFolder();
    ASSERT_TRUE(folder);
    const auto page = document::PreviewFiles().writeNewFile(*folder, "-page one", ".html", "<html></html>");
    ASSERT_TRUE(page);
    EXPECT_EQ(services.startBrowser(VELLICOR_FAKE_BROWSER, document::fileUrl(*page)), "");
    std::vector<std::string> lines;
    test::spinUntil([&] {
        lines.clear();
        for (const auto& entry : fs::directory_iterator(log))
            if (entry.path().extension() == ".args") {
                std::ifstream in(entry.path());
                for (std::string line; std::getline(in, line);)
                    lines.push_back(line);
                return true;
            }
        return false;
    });
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(pathOfUrl(lines[1]), *page);
    EXPECT_TRUE(lines[1].starts_with("file:///"));
    qunsetenv("VELLICOR_FAKE_BROWSER_LOG");
}

} // namespace
