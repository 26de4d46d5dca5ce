#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "document/css_file.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "support/core/changed_at_step.h"
#include "support/core/killed_save.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
namespace fs = std::filesystem;

namespace {

// Saving from the real application: what the user is told when a save is refused, and where the
// save dialog starts.
class SavingTest : public test::ShellTest {
protected:
    // Opens the style sheet in its window and changes it as the user does, by picking a target.
    shell::CssStyleSheetWindow& openChanged(const std::string& path)
    {
        start(path);
        return changeFrontWindow();
    }
    shell::CssStyleSheetWindow& changeFrontWindow()
    {
        auto* window = dynamic_cast<shell::CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
        EXPECT_TRUE(window);
        auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        return *window;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The copies that interrupted saves of site.css kept in the test's folder.
    std::vector<std::string> keptCopies() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path().toStdString()))
            if (entry.path().filename().string().starts_with(".site.css.vellicor-interrupted-"))
                names.push_back(entry.path().filename().string());
        return names;
    }
    std::vector<std::string> selectors() const
    {
        return test::frontStyleSheetWindow()->findWindowItem("The Selectors").getItemList();
    }

    // A hard-linked style sheet whose save was cut off while it wrote the file in place: the
    // file holds the start of the new text and the end of the old one.
    std::string tornStyleSheet()
    {
        const std::string path = writeFile("site.css", "p { color: red }\r\n\r\nh1 { margin: 0 }\r\n");
        fs::create_hard_link(path, folder.filePath("other-name.css").toStdString());
        EXPECT_TRUE(test::saveKilledAt(path, keptText, "writing in place"));
        return path;
    }
    const std::string keptText = "em { color: blue }\r\n\r\nstrong { color: green }\r\n";
    // What opening asks of the copy, kept by a save whose time the copy gives.
    std::string interruptedMessage(const std::string& copy) const
    {
        return "An earlier save of site.css, at " + localTime(folder.filePath(QString::fromStdString(copy))) +
               ", was interrupted while it wrote the file, which may now hold only part of its text. Vellicor kept "
               "the whole text it was saving in " +
               copy +
               ".\r\n\r\nDo you want to open the kept text? Choose No to open the file as it is; the kept text is "
               "then set aside beside it as " +
               asideName(copy) + ".";
    }
    // The name a copy is set aside under: ".site.css.vellicor-interrupted-Ab12Cd" gives
    // "site.kept-Ab12Cd.css".
    static std::string asideName(const std::string& copy)
    {
        return "site.kept-" + copy.substr(copy.size() - 6) + ".css";
    }
    // The time the file was last changed, as the user reads it.
    static std::string localTime(const QString& path)
    {
        struct stat info { };
        EXPECT_EQ(::stat(path.toStdString().c_str(), &info), 0);
        std::tm local{};
        localtime_r(&info.st_mtime, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return text;
    }
    // Gives the file the local time, to the second: 2026-03-04 05:06:07 is {2026, 3, 4, 5, 6, 7}.
    static void setLocalTime(const std::string& path, std::array<int, 6> time)
    {
        std::tm local{};
        local.tm_year = time[0] - 1900;
        local.tm_mon = time[1] - 1;
        local.tm_mday = time[2];
        local.tm_hour = time[3];
        local.tm_min = time[4];
        local.tm_sec = time[5];
        local.tm_isdst = -1;
        const std::time_t seconds = std::mktime(&local);
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

TEST_F(SavingTest, OpeningAFileWhoseSaveWasCutOffOffersTheTextItKept)
{
    const std::string path = tornStyleSheet();
    ASSERT_EQ(keptCopies().size(), 1u);
    const std::string copy = keptCopies().front();
    start();
    std::string message;
    answerOpenDialog(path);
    answerQuestion(message, "Yes");
    choose("Open");
    EXPECT_EQ(message, interruptedMessage(copy));
    EXPECT_EQ(windowTitles(), (std::vector<std::string>{"untitled", "site.css"}));
    EXPECT_EQ(selectors(), (std::vector<std::string>{"em", "strong"}));
    EXPECT_TRUE(isEnabled("Save")) << "the kept text is not yet the file's";

    choose("Save");
    const std::string saved = read(path);
    EXPECT_NE(saved.find("em\r\n{color: blue}\r\n\r\nstrong\r\n{color: green}"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("margin"), std::string::npos) << saved;
    EXPECT_EQ(read(folder.filePath("other-name.css").toStdString()), saved) << "still one file";
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_TRUE(keptCopies().empty()) << "the file holds the kept text now";
}

// A page whose style sheet is edited is saved from the page the interrupted save kept, not from
// the torn file.
TEST_F(SavingTest, AKeptPageIsSavedWithItsStyleSheet)
{
    const std::string path = writeFile(
        "site.css", "<html><head><style>p { color: red }</style></head><body>the old page's long text</body></html>");
    fs::create_hard_link(path, folder.filePath("other-name.css").toStdString());
    const std::string page = "<html><head><style>em { color: blue }</style></head><body>the new page</body></html>";
    ASSERT_TRUE(test::saveKilledAt(path, page, "writing in place"));
    start();
    std::string interrupted, html;
    answerOpenDialog(path);
    answerQuestion(interrupted, "Yes");
    answerQuestion(html, "Yes");
    choose("Open");
    EXPECT_EQ(html, "This is an HTML Document. Do you want to edit the style sheet in its HEAD?");
    EXPECT_EQ(selectors(), std::vector<std::string>{"em"});
    choose("Save");
    const std::string saved = read(path);
    EXPECT_TRUE(saved.starts_with("<html><head>")) << saved;
    EXPECT_TRUE(saved.ends_with("</head><body>the new page</body></html>")) << saved;
    // The page has no line ends of its own: what goes into it takes LF.
    EXPECT_NE(saved.find("em\n{color: blue}"), std::string::npos) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
    EXPECT_TRUE(keptCopies().empty());
}

// A kept text the user does not open is set aside beside the file, where they can still find it,
// and is not offered again, though the file is saved meanwhile; a cancelled opening leaves it for
// the next.
TEST_F(SavingTest, AKeptTextTheUserDoesNotOpenIsSetAsideAndNotOfferedAgain)
{
    struct Case {
        std::string button;
        bool opens;
    };
    for (const Case& c : {Case{"No", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.button);
        const std::string path = tornStyleSheet();
        const std::string torn = read(path);
        const std::vector<std::string> copies = keptCopies();
        ASSERT_EQ(copies.size(), 1u);
        const std::string expected = interruptedMessage(copies.front());
        std::string message;
        answerQuestion(message, c.button);
        start(path);
        EXPECT_EQ(message, expected);
        const std::string aside = folder.filePath(QString::fromStdString(asideName(copies.front()))).toStdString();
        if (c.opens) {
            ASSERT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
            EXPECT_FALSE(isEnabled("Save")) << "the file as it is";
            EXPECT_TRUE(keptCopies().empty());
            EXPECT_EQ(read(aside), keptText);
            changeFrontWindow();
            choose("Save");
            const std::string saved = read(path);
            EXPECT_NE(saved, torn);

            start(path);
            EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0) << "nothing is asked";
            EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
            EXPECT_EQ(read(path), saved);
            EXPECT_EQ(read(aside), keptText);
            fs::remove(aside);
        } else {
            EXPECT_TRUE(windowTitles().empty());
            EXPECT_EQ(keptCopies(), copies);
            EXPECT_EQ(read(folder.filePath(QString::fromStdString(copies.front())).toStdString()), keptText);
            EXPECT_FALSE(fs::exists(aside));
            fs::remove(folder.filePath(QString::fromStdString(copies.front())).toStdString());
        }
        closeApplication();
        fs::remove(folder.filePath("other-name.css").toStdString());
    }
}

// A file saved again after the save that kept a copy holds the newer text: opening says so, with
// both times, so that Yes brings back the older text only knowingly.
TEST_F(SavingTest, ACopyOlderThanTheFileIsOfferedAsTheOlderText)
{
    const std::string path = tornStyleSheet();
    const std::string copy = keptCopies().front();
    setLocalTime(folder.filePath(QString::fromStdString(copy)).toStdString(), {2026, 3, 4, 5, 6, 7});
    // Another program saves the file later in place, so that it stays one file with its other name.
    {
        std::ofstream(path, std::ios::trunc) << "h2 { color: gray }\r\n";
    }
    setLocalTime(path, {2026, 3, 4, 6, 7, 8});
    std::string message;
    answerQuestion(message, "Yes");
    start(path);
    EXPECT_EQ(message, "An earlier save of site.css, at 2026-03-04 05:06:07, was interrupted while it wrote the file, "
                       "and Vellicor kept the whole text it was saving in " +
                           copy +
                           ". The file was changed later, at 2026-03-04 06:07:08: its text is newer than the kept "
                           "one.\r\n\r\nDo you want to open the older, kept text? Choose No to open the file as it "
                           "is; the kept text is then set aside beside it as " +
                           asideName(copy) + ".");
    EXPECT_EQ(selectors(), (std::vector<std::string>{"em", "strong"}));
    EXPECT_TRUE(isEnabled("Save")) << "the kept text is not the file's";
    EXPECT_EQ(read(path), "h2 { color: gray }\r\n");
}

// Another program that empties the file while a save writes it in place: the save says that the
// file did not take the text, the style sheet stays changed, and the next opening offers the
// whole text.
TEST_F(SavingTest, ASaveThatAnotherProgramCutsShortSaysSoAndKeepsTheText)
{
    const std::string path = writeFile("site.css", "p { color: red }\r\n");
    fs::create_hard_link(path, folder.filePath("other-name.css").toStdString());
    openChanged(path);
    std::string message;
    answerAlert(message);
    {
        test::ChangedAtStep emptied("written in place", [&] { (void)::truncate(path.c_str(), 0); });
        choose("Save");
        EXPECT_TRUE(emptied.changed());
    }
    EXPECT_EQ(message, "Vellicor can't save the selected style sheet because the file did not hold the text once it "
                       "was written, as another program may have changed it meanwhile; Vellicor kept the whole text "
                       "beside it, and opening the file again offers it.");
    EXPECT_EQ(read(path), "");
    EXPECT_TRUE(isEnabled("Save")) << "the style sheet is still changed";
    ASSERT_EQ(keptCopies().size(), 1u);
    const std::string copy = keptCopies().front();
    const std::string saved = read(folder.filePath(QString::fromStdString(copy)).toStdString());
    EXPECT_NE(saved.find("p\r\n{color: red}"), std::string::npos) << saved;

    closeApplication();
    const std::string expected = interruptedMessage(copy);
    answerQuestion(message, "Yes");
    start(path);
    EXPECT_EQ(message, expected);
    EXPECT_EQ(selectors(), std::vector<std::string>{"p"});
    choose("Save");
    EXPECT_EQ(read(path), saved);
    EXPECT_TRUE(keptCopies().empty());
}

// A file that another program keeps appending to while it is opened is read no further than the
// largest size Vellicor opens, and refused as a file of that size is.
TEST_F(SavingTest, AFileThatGrowsWhileItIsOpenedIsRefusedAsTooLarge)
{
    const std::string path = writeFile("growing.css", "p { color: red }\r\n");
    std::string message;
    answerAlert(message);
    {
        // Far past the largest size at once, as a hole that takes no disk, then a rule more.
        test::ChangedAtStep appended("reading", [&] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
            (void)::ftruncate(fd, static_cast<off_t>(document::largestTextFile() + (std::size_t(64) << 20)));
            (void)!::write(fd, "h1 { margin: 0 }\r\n", 18);
        });
        start(path);
        EXPECT_TRUE(appended.changed());
    }
    EXPECT_EQ(message, "Vellicor can't open the selected style sheet because it is too large to be a style sheet or "
                       "an HTML document (more than 256 MB).");
    EXPECT_TRUE(windowTitles().empty());
}

// A save cut off once the file held its new text leaves a copy of nothing more: the next opening
// says nothing of it and takes it away.
TEST_F(SavingTest, ACopyTheFileHoldsWholeIsRemovedWithoutAWord)
{
    const std::string path = writeFile("site.css", "p { color: red }\r\n");
    fs::create_hard_link(path, folder.filePath("other-name.css").toStdString());
    ASSERT_TRUE(test::saveKilledAt(path, keptText, "written in place"));
    ASSERT_EQ(keptCopies().size(), 1u);
    start(path);
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
    EXPECT_EQ(selectors(), (std::vector<std::string>{"em", "strong"}));
    EXPECT_FALSE(isEnabled("Save"));
    EXPECT_TRUE(keptCopies().empty());
}

// The file may be writable when its folder is not, and saving makes its new file there first.
TEST_F(SavingTest, AFolderThatTakesNoNewFileIsNamedAndSaveAsOffered)
{
    const std::string web = folder.filePath("web").toStdString();
    fs::create_directory(web);
    const std::string path = writeFile("web/site.css", "p { color: red }");
    openChanged(path);
    // The superuser may write in any folder: run as root, the test saves as another user.
    constexpr uid_t nobody = 65534;
    const bool asAnotherUser = ::geteuid() == 0;
    if (asAnotherUser) {
        for (const auto& at : {folder.path().toStdString(), web, path})
            ASSERT_EQ(::chown(at.c_str(), nobody, nobody), 0);
    }
    fs::permissions(web, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    std::string message;
    answerQuestion(message, "Yes");
    const std::string elsewhere = folder.filePath("elsewhere.css").toStdString();
    answerSaveDialog(elsewhere);
    if (asAnotherUser) {
        ASSERT_EQ(::seteuid(nobody), 0);
    }
    choose("Save");
    if (asAnotherUser) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    fs::permissions(web, fs::perms::owner_all);
    EXPECT_EQ(message, "Vellicor can't save the selected style sheet because it can't make a new file in the folder " +
                           web + ", which you may not write to. Do you want to save it somewhere else with Save As?");
    EXPECT_EQ(read(path), "p { color: red }");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"elsewhere.css"});
    EXPECT_NE(read(elsewhere).find("p\n{color: red}"), std::string::npos) << read(elsewhere);
    EXPECT_FALSE(isEnabled("Save"));
}

TEST_F(SavingTest, AReadOnlyStyleSheetIsNotReplacedAndTheUserIsToldWhy)
{
    const std::string path = writeFile("site.css", "p { color: red }");
    openChanged(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string message;
    answerAlert(message);
    choose("Save");
    EXPECT_EQ(message, "Vellicor can't save the selected style sheet because the file is read-only.");
    EXPECT_EQ(read(path), "p { color: red }");
    EXPECT_TRUE(isEnabled("Save")) << "the style sheet is still changed";
}

TEST_F(SavingTest, SaveAsStartsInTheStyleSheetsFolderAndNamesAFolderThatIsNotThere)
{
    fs::create_directory(folder.filePath("web").toStdString());
    const std::string path = writeFile("web/site.css", "p { color: red }");
    openChanged(path);
    QString openedIn;
    platform::modal_answers::expect([&](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        openedIn = dialog.directory().absolutePath();
        // Typed as the user types it, into the name field with the focus.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, folder.filePath("gone/site.css"));
        static_cast<QDialog&>(dialog).accept();
    });
    std::string message;
    answerAlert(message);
    choose("Save As");
    EXPECT_EQ(openedIn.toStdString(), folder.filePath("web").toStdString());
    EXPECT_EQ(message,
              "Vellicor can't save the selected style sheet because the folder it would go in does not exist.");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
    EXPECT_EQ(read(path), "p { color: red }");
}

} // namespace
