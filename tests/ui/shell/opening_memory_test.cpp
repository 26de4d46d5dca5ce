#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <tuple>

#include "document/css_style_sheet.h"
#include "document/palette_port.h"
#include "foundation/commander.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "foundation/memory_within_reach.h"
#include "platform/desktop.h"
#include "platform/item.h"
#include "platform/window.h"
#include "support/core/limited_memory.h"
#include "support/ui/ui_support.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

using namespace vellicor;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening, pasting or reverting a style sheet in a program that runs short of memory, as a machine
// with little free memory or a limit on the process makes it. The program runs in a process of its
// own (this test program started again, running one of the disabled tests below), whose address
// space is limited to what it uses once its windows are open and a few hundred megabytes more; it
// writes down what the user saw for the test to read.
class OpeningMemoryTest : public test::ShellTest {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
        test::ShellTest::SetUp();
    }

    // What the limited program saw, a line for each thing: the alert, the windows then open, the
    // text saved. `run` is the disabled test below that the limited program runs; `how` is
    // "estimate" for the program as it is, "allocation" for one told that memory is plentiful.
    // `megabytes`, where given, is what the limited program leaves its work.
    std::string runInLimitedProcess(const std::string& run, const std::string& how, int megabytes = 0)
    {
        const std::string other = writeFile("other.css", "p { color: red }");
        const std::string small = writeFile("small.css", "a {color: red}\n\nb {color: red}\n\nc {color: red}\n");
        std::string rules;
        rules.reserve(3'000'000);
        for (int i = 0; i < 1'500'000; ++i)
            rules += "{}";
        const std::string big = writeFile("rules.css", rules);
        const std::string report = folder.filePath("report.txt").toStdString();
        QProcess limited;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("VELLICOR_LIMITED_OPEN", QString::fromStdString(how));
        environment.insert("VELLICOR_LIMITED_OTHER", QString::fromStdString(other));
        environment.insert("VELLICOR_LIMITED_SMALL", QString::fromStdString(small));
        environment.insert("VELLICOR_LIMITED_BIG", QString::fromStdString(big));
        environment.insert("VELLICOR_LIMITED_REPORT", QString::fromStdString(report));
        environment.insert("VELLICOR_LIMITED_FOLDER", folder.path());
        environment.insert("VELLICOR_LIMITED_MEGABYTES", QString::number(megabytes));
        limited.setProcessEnvironment(environment);
        limited.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        limited.start(QCoreApplication::applicationFilePath(),
                      {QString::fromStdString("--gtest_filter=OpeningMemoryTest.DISABLED_" + run),
                       "--gtest_also_run_disabled_tests"});
        if (!limited.waitForFinished(180'000))
            return "the limited program did not finish";
        std::string seen = readFile(report);
        if (limited.exitStatus() != QProcess::NormalExit || limited.exitCode() != 0)
            seen += "the limited program ended: " + limited.readAllStandardOutput().right(2000).toStdString();
        return seen;
    }

    // The same, in the program as it is and in one told that memory is plentiful: what it saw,
    // either way.
    void expectSeenEitherWay(const std::string& run, const std::string& seen)
    {
        for (const char* how : {"estimate", "allocation"})
            EXPECT_EQ(runInLimitedProcess(run, how), seen) << run << ", " << how;
    }

    // Some 32 MB of rules unless fewer are asked for, each a long value on a line of its own.
    static std::string longRules(int count = 4096)
    {
        std::string rules;
        for (int i = 0; i < count; ++i)
            rules += "p {x: " + std::string(8000, 'a') + "}\n";
        return rules;
    }

    // Rules ".r0", ".r1" and on, each of a few declarations on a line of its own.
    static std::string numberedRules(int count)
    {
        std::string rules;
        for (int i = 0; i < count; ++i)
            rules += ".r" + std::to_string(i) + " {color: red; margin: 1px 2px; font-family: a, b; padding: 3px}\n";
        return rules;
    }

    // A short rule, then one whose font-family list is some 16 MB long.
    static std::string familyRules()
    {
        std::string family = "h1 {color: red}\n\np {text-align: center; font-family: F0";
        for (int i = 1; family.size() < 16'000'000; ++i)
            family += ", F" + std::to_string(i);
        return family + "}\n";
    }

    static std::string expected()
    {
        return "alert: Vellicor can't open the selected style sheet because there is not enough memory to open "
               "this style sheet (close other windows or programs and try again).\n"
               "windows: other.css\n"
               "saved: \n\np\n{color: red}\n";
    }

    // In the limited program: its report opened, the other window started, changed and not saved,
    // and, unless `withSmall` is false, the small sheet opened in front of it.
    void startLimited(bool withSmall = true)
    {
        report.open(qgetenv("VELLICOR_LIMITED_REPORT").toStdString(), std::ios::binary);
        start(other());
        auto* window = test::frontStyleSheetWindow();
        ASSERT_TRUE(window);
        auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        if (!withSmall)
            return;
        answerOpenDialog(small());
        choose("Open");
        ASSERT_EQ(test::frontStyleSheetWindow()->getTitle(), "small.css");
    }
    static std::string other() { return qgetenv("VELLICOR_LIMITED_OTHER").toStdString(); }
    static std::string small() { return qgetenv("VELLICOR_LIMITED_SMALL").toStdString(); }
    static std::string big() { return qgetenv("VELLICOR_LIMITED_BIG").toStdString(); }
    // A file that the test that started the limited program wrote into its folder.
    static std::string fileOfTheTest(const std::string& name)
    {
        return (qgetenv("VELLICOR_LIMITED_FOLDER") + "/").toStdString() + name;
    }

    // From here on the process can take `megabytes` more than it uses now, a few hundred unless
    // said otherwise; the test that started it says whether the program estimates what it can take.
    // The first time, the room left free among the heap's small blocks is taken, as the program's
    // other work takes it: the limit then says what the program's work can take.
    static void limitAddressSpace(rlim_t megabytes = 256)
    {
        if (qgetenv("VELLICOR_LIMITED_OPEN") == "allocation")
            foundation::setMemoryWithinReachSource([] { return std::optional<std::size_t>(); });
        static std::vector<std::unique_ptr<char[]>> heldElsewhere;
        if (heldElsewhere.empty())
            for (std::size_t blocks = ::mallinfo2().fordblks / 48; heldElsewhere.size() < blocks;)
                heldElsewhere.push_back(std::make_unique<char[]>(40));
        struct rlimit space { };
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
        space.rlim_cur = test::addressSpaceInUse() + (megabytes << 20);
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);
    }
    // Takes blocks of every size, down to the smallest the heap gives, until none is left, as the
    // copies of a larger sheet would; then gives `megabytes` of them back.
    static void takeTheMemoryLeftBut(std::size_t megabytes)
    {
        std::vector<std::unique_ptr<char[]>>& taken = memoryTaken();
        taken.reserve(std::size_t(1) << 20);
        for (std::size_t block = std::size_t(1) << 20; block >= 32; block /= 2) {
            try {
                while (taken.size() < taken.capacity())
                    taken.emplace_back(new char[block]);
            } catch (const std::bad_alloc&) { }
        }
        for (std::size_t block = 0; block < megabytes; ++block)
            taken[block].reset();
    }
    static void giveTheMemoryBack() { memoryTaken().clear(); }
    static std::vector<std::unique_ptr<char[]>>& memoryTaken()
    {
        static std::vector<std::unique_ptr<char[]>> taken;
        return taken;
    }
    // The limit taken away again, for the test's own reading of what the program did.
    static void liftAddressSpaceLimit()
    {
        struct rlimit space { };
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
        space.rlim_cur = space.rlim_max;
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);
    }

    // Reports the alert and the windows then open, and the lines of the small sheet's list.
    void reportWhatIsShown(const std::string& alert, bool withSmall = true)
    {
        report << "alert: " << alert << "\nwindows:";
        for (const std::string& title : windowTitles())
            report << " " << title;
        report << "\n";
        if (withSmall) {
            report << "rows:";
            reportRows();
        }
    }
    void reportRows()
    {
        for (platform::Window* window : platform::getDesktop().getAllWindows())
            if (auto* sheet = dynamic_cast<shell::CssStyleSheetWindow*>(window);
                sheet && sheet->getTitle() == "small.css")
                for (const std::string& line : sheet->findWindowItem("The Selectors").getItemList())
                    report << " " << line;
        report << "\n";
        report.flush();
    }

    // Saves the other window, whose text goes to the report.
    void saveOther()
    {
        for (platform::Window* window : platform::getDesktop().getAllWindows())
            if (auto* sheet = dynamic_cast<shell::CssStyleSheetWindow*>(window);
                sheet && sheet->getTitle() == "other.css")
                sheet->bringToFront();
        ASSERT_TRUE(test::spinUntil([] { return test::frontStyleSheetWindow()->getTitle() == "other.css"; }));
        choose("Save");
        foundation::setMemoryWithinReachSource({});
        const std::string saved = readFile(other());
        report << "saved: " << saved.substr(std::min(saved.find("*/") + 2, saved.size())) << "\n";
    }

    // Opens the file and gives the statement list the keyboard, as a click in it does.
    shell::CssStyleSheetWindow* openWithListInFront(const std::string& path)
    {
        answerOpenDialog(path);
        choose("Open");
        auto* window = test::frontStyleSheetWindow();
        if (window)
            giveListTheKeyboard(*window);
        return window;
    }
    // Opens a copy of its own of the test's file, which it saves, with the list in front.
    shell::CssStyleSheetWindow* openOwnCopy(const std::string& name)
    {
        return openWithListInFront(writeFile(name, readFile(fileOfTheTest(name))));
    }
    // Chooses the command and answers its alert: the alert's text, "none" when none came.
    std::string chooseAnswering(std::string_view command)
    {
        std::string alert;
        answerAlert(alert);
        choose(command);
        if (platform::modal_answers::pending() > 0) {
            platform::modal_answers::clear();
            return "none";
        }
        return alert;
    }
    // Whether the window's file holds, after its header comment, what the sheet shows. The sheet
    // prints in CR LF unless it is saved; the file holds LF, as read.
    static bool savedAsShown(shell::CssStyleSheetWindow& window)
    {
        std::string shown = window.getStyleSheet()->getValue();
        std::erase(shown, '\r');
        const std::string saved = readFile(*window.getStyleSheet()->getFullName());
        return saved.substr(std::min(saved.find("*/") + 2, saved.size())) == "\n\n" + shown;
    }
    // Saves the window's sheet under the limit, reporting the alert, whether the sheet stays changed
    // and, the limit lifted, whether the file holds what it shows; then saves the other window.
    void saveUnderTheLimit(shell::CssStyleSheetWindow& window)
    {
        report << "alert: " << chooseAnswering("Save") << "\nchanged: " << isEnabled("Save");
        liftAddressSpaceLimit();
        report << ", saved as shown: " << savedAsShown(window) << "\n";
        saveOther();
    }
    static int rowsOf(shell::CssStyleSheetWindow& window)
    {
        return qobject_cast<QAbstractItemView*>(window.findWindowItem("The Selectors").widget())->model()->rowCount();
    }
    void giveListTheKeyboard(shell::CssStyleSheetWindow& window)
    {
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        platform::Item list = window.findWindowItem("The Selectors");
        window.setTarget(list);
        EXPECT_TRUE(test::spinUntil([&] { return list.widget()->hasFocus(); }, 2000));
    }

    // Pastes the big file's text, put on the system's clipboard as another program puts it, into the
    // small sheet, whose last step was the removal of a statement with `step` ("Clear" or "Cut").
    void pasteBigTextAfter(std::string_view step)
    {
        startLimited();
        auto* window = test::frontStyleSheetWindow();
        giveListTheKeyboard(*window);
        platform::Item list = window->findWindowItem("The Selectors");
        list.setSelectList({2});
        choose(step);
        list.setSelectList({1});
        QGuiApplication::clipboard()->setText(QString::fromLatin1(readFile(big())));

        limitAddressSpace();
        std::string alert;
        answerAlert(alert);
        choose("Paste");
        reportWhatIsShown(alert);
        report << foundation::getCommander().undoItemTitle() << ":";
        choose("Undo");
        reportRows();
        QGuiApplication::clipboard()->clear();
        saveOther();
    }

    std::ofstream report;
};

// The limited programs: they do nothing unless the tests below start them. The file of 1.5
// million empty rules takes some 600 MB to open or paste, where cutting its text takes less than
// 100 MB.
#define SKIP_UNLESS_LIMITED()                                                                                          \
    if (qgetenv("VELLICOR_LIMITED_OPEN").isEmpty())                                                                    \
    GTEST_SKIP() << "started only by the tests of memory limits"

TEST_F(OpeningMemoryTest, DISABLED_LimitedProcess)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    limitAddressSpace();
    answerOpenDialog(big());
    std::string alert;
    answerAlert(alert);
    choose("Open");
    reportWhatIsShown(alert, false);
    saveOther();
}

TEST_F(OpeningMemoryTest, DISABLED_LimitedPaste)
{
    SKIP_UNLESS_LIMITED();
    pasteBigTextAfter("Clear");
}

TEST_F(OpeningMemoryTest, DISABLED_LimitedPasteAfterCut)
{
    SKIP_UNLESS_LIMITED();
    pasteBigTextAfter("Cut");
}

// Reverts the small sheet, whose file now holds the big one's text.
TEST_F(OpeningMemoryTest, DISABLED_LimitedRevert)
{
    SKIP_UNLESS_LIMITED();
    startLimited();
    auto* window = test::frontStyleSheetWindow();
    std::filesystem::copy_file(big(), small(), std::filesystem::copy_options::overwrite_existing);

    limitAddressSpace();
    std::string alert;
    answerAlert(alert);
    // The File menu's item stays disabled: the window's command is sent as the item would send it.
    window->perform("Revert");
    reportWhatIsShown(alert);
    saveOther();
}

// Saves a sheet of rules whose values are long texts, each rule duplicated twice over since it was
// read, then every rule cleared and brought back by Undo once the memory left is too little to keep
// back the room to save them again; then saves it once there is room.
TEST_F(OpeningMemoryTest, DISABLED_LimitedSave)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    // A copy of its own, which it saves.
    const std::string read = readFile(fileOfTheTest("long.css"));
    const std::string long_ = writeFile("long.css", read);
    auto* window = openWithListInFront(long_);
    ASSERT_TRUE(window);
    for (const char* command : {"Duplicate", "Duplicate", "Clear"}) {
        choose("Select All");
        choose(command);
        giveListTheKeyboard(*window);
    }

    limitAddressSpace(24);
    choose("Undo");
    std::string alert;
    answerAlert(alert);
    choose("Save");
    reportWhatIsShown(alert, false);
    report << "changed: " << isEnabled("Save");

    liftAddressSpaceLimit();
    report << ", file as read: " << (readFile(long_) == read) << "\n";
    limitAddressSpace();
    choose("Save");
    liftAddressSpaceLimit();
    // The file holds rules "p {x: aaa...a}", a line each, four times over.
    std::string rules;
    for (std::size_t end = 0, start = 0; (end = read.find('\n', start)) != std::string::npos; start = end + 1)
        rules += "\n\np\n{" + read.substr(start + 3, end - start - 3);
    const std::string printed = rules + rules + rules + rules;
    const std::string saved = readFile(long_);
    report << "changed: " << isEnabled("Save")
           << ", saved whole: " << (saved.substr(std::min(saved.find("*/") + 2, saved.size())) == printed) << "\n";
    saveOther();
}

// Duplicates, then copies, every statement of a sheet of many rules, whose last step was the
// removal of a statement.
TEST_F(OpeningMemoryTest, DISABLED_LimitedDuplicate)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(fileOfTheTest("many.css"));
    ASSERT_TRUE(window);
    platform::Item list = window->findWindowItem("The Selectors");
    const auto rows = [&] { return qobject_cast<QAbstractItemView*>(list.widget())->model()->rowCount(); };
    list.setSelectList({1});
    choose("Copy");
    choose("Clear");
    choose("Select All");

    limitAddressSpace(32);
    std::string duplicating;
    answerAlert(duplicating);
    choose("Duplicate");
    giveListTheKeyboard(*window);
    std::string copying;
    answerAlert(copying);
    choose("Copy");
    reportWhatIsShown(duplicating, false);
    report << "alert: " << copying << "\nrows: " << rows() << ", " << foundation::getCommander().undoItemTitle()
           << ": ";
    choose("Undo");
    report << rows() << ", pasted: ";
    giveListTheKeyboard(*window);
    list.setSelectList({1});
    choose("Paste");
    report << rows() << "\n";
    saveOther();
}

// With too little memory left for what each takes, copies, duplicates and takes back, and cuts
// every statement of a sheet of many rules, whose work runs out of memory or is refused; then
// duplicates one rule and saves.
TEST_F(OpeningMemoryTest, DISABLED_LimitedSmallChange)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openOwnCopy("many.css");
    ASSERT_TRUE(window);
    platform::Item list = window->findWindowItem("The Selectors");

    limitAddressSpace(qEnvironmentVariableIntValue("VELLICOR_LIMITED_MEGABYTES"));
    for (const char* command : {"Select All", "Copy", "Select All", "Duplicate", "Undo", "Select All", "Cut"}) {
        giveListTheKeyboard(*window);
        if (isEnabled(command))
            (void)chooseAnswering(command);
    }
    // One rule more, or, where every rule was cut, other browsers targeted.
    giveListTheKeyboard(*window);
    if (rowsOf(*window) > 0) {
        list.setSelectList({1});
        choose("Duplicate");
    } else {
        auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
        combo->setCurrentIndex(2);
        emit combo->activated(2);
    }
    saveUnderTheLimit(*window);
}

// Duplicates every rule of a sheet of many twice over, then, with little memory left, a third
// time, which runs out of memory or is refused; then duplicates one rule and saves.
TEST_F(OpeningMemoryTest, DISABLED_LimitedGrownSave)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openOwnCopy("many.css");
    ASSERT_TRUE(window);
    for (int twice = 0; twice < 2; ++twice) {
        choose("Select All");
        choose("Duplicate");
        giveListTheKeyboard(*window);
    }

    limitAddressSpace(qEnvironmentVariableIntValue("VELLICOR_LIMITED_MEGABYTES"));
    choose("Select All");
    report << "alert: " << chooseAnswering("Duplicate") << "\nrows: " << rowsOf(*window) << "\n";
    giveListTheKeyboard(*window);
    window->findWindowItem("The Selectors").setSelectList({1});
    choose("Duplicate");
    saveUnderTheLimit(*window);
}

// Copies every rule of a sheet of many, then takes all but a little of the memory left, as the
// copies of a larger sheet would; then duplicates a rule, clears another, takes that back and
// saves.
TEST_F(OpeningMemoryTest, DISABLED_LimitedChangesWithNoMemoryLeft)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openOwnCopy("rows.css");
    ASSERT_TRUE(window);

    limitAddressSpace(160);
    choose("Select All");
    report << "Copy: " << chooseAnswering("Copy") << "\n";
    giveListTheKeyboard(*window);
    // Enough for a click and a copy of one rule, not for the change.
    takeTheMemoryLeftBut(4);
    for (const auto& [row, command] :
         {std::pair{1, "Duplicate"}, std::pair{3, "Clear"}, std::pair{0, "Undo"}, std::pair{0, "Save"}}) {
        if (row > 0)
            window->findWindowItem("The Selectors").setSelectList({row});
        report << command << ": " << chooseAnswering(command) << "\n";
    }
    liftAddressSpaceLimit();
    giveTheMemoryBack();
    report << "rows: " << rowsOf(*window) << ", changed: " << isEnabled("Save")
           << ", saved as shown: " << savedAsShown(*window) << "\n";
    saveOther();
}

// Copies every rule of a sheet of many, then takes all but a megabyte of the memory left; then drags
// the third rule onto the first, types a selector over the first rule's and declarations over the
// second rule's, leaving each field for the list, and saves.
TEST_F(OpeningMemoryTest, DISABLED_LimitedDragAndFieldEditsWithNoMemoryLeft)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openOwnCopy("rows.css");
    ASSERT_TRUE(window);
    window->findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window->perform("On Notify");
    platform::Item list = window->findWindowItem("The Selectors");
    auto& lines = *static_cast<widgets::KelDragScrollList*>(list.widget());
    // The alert the steps bring, "none" without one: what runs out under an event is told once the
    // event is over.
    const auto alertOf = [](const std::function<void()>& steps) {
        std::vector<std::string> alerts;
        answerAlerts(alerts);
        steps();
        (void)test::spinUntil([&] { return !alerts.empty(); }, 500);
        platform::modal_answers::clear();
        return alerts.empty() ? std::string("none") : alerts.front();
    };

    limitAddressSpace(160);
    choose("Select All");
    report << "Copy: " << chooseAnswering("Copy") << "\n";
    giveListTheKeyboard(*window);
    // Enough for a click and the keys, not for listing the rows.
    takeTheMemoryLeftBut(1);
    list.setSelectList({3});
    report << "drag: " << alertOf([&] {
        const QPoint from = lines.getItemRect(3).center();
        const QPoint to = lines.getItemRect(1).center();
        QTest::mousePress(lines.viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, lines.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(lines.viewport(), &move);
        QTest::mouseRelease(lines.viewport(), Qt::LeftButton, {}, to);
    }) << "\n";
    for (const auto& [row, field, keys] :
         {std::tuple{1, "Statement Name", "h1.first"}, std::tuple{2, "Statement Value", "{color: blue}"}}) {
        list.setSelectList({row});
        const platform::Item item = window->findWindowItem(field);
        window->setTarget(item);
        ASSERT_TRUE(test::spinUntil([&] { return item.widget()->hasFocus(); }, 2000));
        auto* edit = qobject_cast<QPlainTextEdit*>(item.widget());
        ASSERT_TRUE(edit);
        edit->selectAll();
        report << field << ": " << alertOf([&] {
            QTest::keyClicks(edit, keys);
            giveListTheKeyboard(*window);
        }) << "\n";
    }
    report << "Save: " << chooseAnswering("Save") << "\n";
    liftAddressSpaceLimit();
    giveTheMemoryBack();
    const auto& sheet = *window->getStyleSheet();
    report << "rows: " << sheet.getStatementName(1) << " " << sheet.getStatementName(2) << " "
           << sheet.getStatementFieldValue(2) << ", lines: " << list.getItemList().front() << " "
           << list.getItemList()[1] << ", changed: " << isEnabled("Save")
           << ", saved as shown: " << savedAsShown(*window) << "\n";
    saveOther();
}

// Pastes a long text into the field "Statement Value" of the small sheet's first rule, a text the
// rule does not take as its declarations; then leaves the field once the memory left is too little
// to hand the text over.
TEST_F(OpeningMemoryTest, DISABLED_LimitedValueEdit)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(small());
    ASSERT_TRUE(window);
    window->findWindowItem("The Selectors").setSelectList({1});
    window->findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window->perform("On Notify");
    QString text = "{color: blue} b {color: blue} /*\n";
    for (int i = 0; i < 100'000; ++i)
        text += QString(79, QChar('x')) + "\n";
    QGuiApplication::clipboard()->setText(text + "*/");
    text.clear();
    auto* field = qobject_cast<QPlainTextEdit*>(window->findWindowItem("Statement Value").widget());
    ASSERT_TRUE(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();

    limitAddressSpace(16);
    std::string alert;
    answerAlert(alert);
    window->findWindowItem("The Selectors").widget()->setFocus();
    showPostedAlerts();
    reportWhatIsShown(alert);
    report << "changed: " << isEnabled("Save") << "\n";
    saveOther();
}

// Shows the Paste item of the Edit menu while the system's clipboard holds more text than the
// memory left would hold again.
TEST_F(OpeningMemoryTest, DISABLED_LimitedPasteItem)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    ASSERT_TRUE(openWithListInFront(small()));
    QGuiApplication::clipboard()->setText(QString(40'000'000, QChar('a')));

    limitAddressSpace(48);
    report << "paste: " << isEnabled("Paste") << "\n";
    QGuiApplication::clipboard()->clear();
    report << "paste: " << isEnabled("Paste") << "\n";
    saveOther();
}

// Previews the first rule of a sheet whose whole text the memory left would not hold, with a
// browser set up, on demand and then live as another rule is selected; asks for the sheet's text
// in the text palette; then opens the palette on the small sheet and brings the large one to the
// front.
TEST_F(OpeningMemoryTest, DISABLED_LimitedPreview)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    const std::string browser = fileOfTheTest("browser");
    qputenv("VELLICOR_FAKE_BROWSER_LOG", QByteArray::fromStdString(fileOfTheTest("launches")));
    const auto settings = std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
    settings->setPreviewBrowsers(foundation::recordsAt<foundation::CssWindowsProcess>({browser}));
    settings->setCurrentPreviewBrowsers({browser});
    application->setUpPreviewMenu();
    auto* small = openWithListInFront(this->small());
    ASSERT_TRUE(small);
    auto* window = openWithListInFront(fileOfTheTest("long.css"));
    ASSERT_TRUE(window);
    window->findWindowItem("The Selectors").setSelectList({1});

    limitAddressSpace(24);
    std::string previewing;
    answerAlert(previewing);
    choose("Preview Now");
    std::string showing;
    answerAlert(showing);
    choose("Show Text Palette");
    settings->setLivePreview(true);
    std::string live;
    answerAlert(live);
    window->findWindowItem("The Selectors").setSelectList({2});
    report << "alert: " << previewing << "\nalert: " << showing << "\nalert: " << live
           << "\npalette: " << (palettes::findPalette(document::textPaletteName) != nullptr)
           << item("Show Text Palette").action()->isChecked() << "\n";
    settings->setLivePreview(false);

    small->bringToFront();
    choose("Show Text Palette");
    platform::Window* palette = palettes::findPalette(document::textPaletteName);
    ASSERT_TRUE(palette);
    report << palette->getTitle() << "\n";
    window->bringToFront();
    ASSERT_TRUE(test::spinUntil([&] { return palette->getTitle() == "long.css"; }));
    report << palette->getTitle() << ": " << palette->findWindowItem("Text").getValue() << "\nbrowsers started: "
           << std::distance(std::filesystem::directory_iterator(fileOfTheTest("launches")), {}) << "\n";
    saveOther();
}

// Selects, with the page "Text Layout" in front, a rule whose font-family list is larger than the
// memory left.
TEST_F(OpeningMemoryTest, DISABLED_LimitedLongDeclaration)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(fileOfTheTest("family.css"));
    ASSERT_TRUE(window);
    window->findWindowItem("Statement Values").tabToNamedPage("Text Property");
    window->perform("On Notify");

    limitAddressSpace(8);
    std::string alert;
    answerAlert(alert);
    window->findWindowItem("The Selectors").setSelectList({2});
    if (platform::modal_answers::pending() > 0) {
        platform::modal_answers::clear();
        alert = "none";
    }
    reportWhatIsShown(alert, false);
    report << "text-align: " << window->findWindowItem("Text Align Property").getValue() << "\n";
    saveOther();
}

// Selects, on the Value page, a rule whose one line is longer than the field ever shows, a short
// one, then one of short lines whose text the field could not lay out in the memory left;
// then, with too little memory left to print the long rule, the short one and the long one again.
TEST_F(OpeningMemoryTest, DISABLED_LimitedValuePage)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(fileOfTheTest("value.css"));
    ASSERT_TRUE(window);
    window->findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window->perform("On Notify");
    platform::Item list = window->findWindowItem("The Selectors");
    const auto show = [&](int row) {
        list.setSelectList({row});
        auto* field = qobject_cast<QPlainTextEdit*>(window->findWindowItem("Statement Value").widget());
        ASSERT_TRUE(field);
        report << row << ": \"" << field->toPlainText().toStdString() << "\" " << field->isEnabled() << " "
               << field->placeholderText().toStdString() << "\n";
    };

    // Room to print each statement's text, not to lay out the last one's lines.
    limitAddressSpace(160);
    for (const int row : {2, 1, 3})
        show(row);
    test::snapshot(window->widget(), "statement too large");
    liftAddressSpaceLimit();
    limitAddressSpace(8);
    show(1);
    show(2);
    report << "changed: " << isEnabled("Save") << "\n";
    saveOther();
}

// Selects a rule whose font-family list the pages "Font" and "Preview" could not show in the
// memory left, then a short rule, on each page in turn.
TEST_F(OpeningMemoryTest, DISABLED_LimitedPages)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(fileOfTheTest("family.css"));
    ASSERT_TRUE(window);
    platform::Item list = window->findWindowItem("The Selectors");

    limitAddressSpace(96);
    for (const char* page : {"Font Property", "Preview View"}) {
        list.setSelectList({1});
        window->findWindowItem("Statement Values").tabToNamedPage(page);
        window->perform("On Notify");
        for (const int row : {2, 1}) {
            std::string alert;
            answerAlert(alert);
            list.setSelectList({row});
            if (platform::modal_answers::pending() > 0) {
                platform::modal_answers::clear();
                alert = "none";
            }
            report << page << " " << row << ": " << alert << "\n";
            if (const platform::Item families = window->findWindowItem("Font Family List"))
                report << "families: " << families.getItemList().size() << ", active: " << families.isActive() << "\n";
        }
    }
    report << "changed: " << isEnabled("Save") << "\n";
    saveOther();
}

// Pastes a text larger than the memory left could lay out into the field "Statement Value", from
// the Edit menu and with Ctrl+V, then into the number field of the page "Text Layout", where there
// is no room to read it and then where there is.
TEST_F(OpeningMemoryTest, DISABLED_LimitedFieldPaste)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    auto* window = openWithListInFront(fileOfTheTest("indent.css"));
    ASSERT_TRUE(window);
    window->findWindowItem("The Selectors").setSelectList({1});
    window->findWindowItem("Statement Values").tabToNamedPage("Value Page");
    window->perform("On Notify");
    QGuiApplication::clipboard()->setText(QString(16'000'000, QChar('a')));
    const auto pasteInto = [&](const std::string& name, bool withKeys) {
        platform::Item field = name == "Value" ? window->findWindowItem("Text Indent Property").findWindowItem(name)
                                               : window->findWindowItem(name);
        QWidget* main = application->getMainWindow()->widget();
        main->activateWindow();
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
        window->setTarget(field);
        ASSERT_TRUE(test::spinUntil([&] { return field.widget()->hasFocus(); }, 2000));
        std::string alert;
        answerAlert(alert);
        if (withKeys)
            QTest::keyClick(field.widget(), Qt::Key_V, Qt::ControlModifier);
        else
            choose("Paste");
        showPostedAlerts();
        report << name << ": " << alert << "\n" << field.getValue() << "\n";
    };

    limitAddressSpace(48);
    pasteInto("Statement Value", false);
    pasteInto("Statement Value", true);
    window->findWindowItem("Statement Values").tabToNamedPage("Text Property");
    window->perform("On Notify");
    pasteInto("Value", false);
    // Room to read the text, which the number field refuses.
    liftAddressSpaceLimit();
    limitAddressSpace(160);
    pasteInto("Value", false);
    QGuiApplication::clipboard()->clear();
    report << "changed: " << isEnabled("Save") << "\n";
    saveOther();
}

// Opens a sheet larger than the memory left, then, with less memory left than a file dialog takes,
// chooses Open again.
TEST_F(OpeningMemoryTest, DISABLED_LimitedOpenLarge)
{
    SKIP_UNLESS_LIMITED();
    startLimited(false);
    ASSERT_TRUE(openWithListInFront(small()));

    limitAddressSpace(112);
    const std::size_t before = std::max(test::addressSpacePeak(), test::addressSpaceInUse());
    answerOpenDialog(fileOfTheTest("large.css"));
    std::string alert;
    answerAlert(alert);
    choose("Open");
    reportWhatIsShown(alert, false);
    report << "took the file's size: " << (test::addressSpacePeak() - before > (std::size_t(16) << 20)) << "\n";

    // The alert comes where the dialog would: with too little memory left for the dialog's windows,
    // and with too little for the thread it starts, whose heap, in a process that has not limited
    // the allocator to one heap, takes 64 MB.
    for (const rlim_t megabytes : {16, 64}) {
        liftAddressSpaceLimit();
        limitAddressSpace(megabytes);
        answerAlert(alert);
        choose("Open");
        if (platform::modal_answers::pending() > 0) {
            platform::modal_answers::clear();
            alert = "none";
        }
        report << "alert: " << alert << "\n";
    }
    saveOther();
}

TEST_F(OpeningMemoryTest, ASheetThatWouldNotFitIsRefusedAndTheOtherWindowsStay)
{
    EXPECT_EQ(runInLimitedProcess("LimitedProcess", "estimate"), expected());
}

TEST_F(OpeningMemoryTest, AnOpenThatRunsOutOfMemoryIsUndoneAndTheOtherWindowsStay)
{
    EXPECT_EQ(runInLimitedProcess("LimitedProcess", "allocation"), expected());
}

// A paste of a text, or a revert to a file, too big for the memory left is refused as an open is,
// whether the estimate tells it or the memory runs out while the statements are read: the sheet
// keeps its statements, and its undo step after a paste, and the other window is saved.
TEST_F(OpeningMemoryTest, APasteOrRevertThatWouldNotFitIsRefusedAndTheSheetStays)
{
    struct Case {
        const char* run;
        std::string shown;
    };
    const Case cases[] = {
        {"LimitedPaste", "alert: Vellicor can't paste because there is not enough memory for the pasted statements "
                         "(close other windows or programs and try again).\n"
                         "windows: other.css small.css\n"
                         "rows: a c\n"
                         "Undo Remove Statement: a b c\n"},
        // Another program's text, put there after a cut, is what is pasted, within the same check.
        {"LimitedPasteAfterCut", "alert: Vellicor can't paste because there is not enough memory for the pasted "
                                 "statements (close other windows or programs and try again).\n"
                                 "windows: other.css small.css\n"
                                 "rows: a c\n"
                                 "Undo Cut Statement: a b c\n"},
        {"LimitedRevert", "alert: Vellicor can't open the selected style sheet because there is not enough memory to "
                          "open this style sheet (close other windows or programs and try again).\n"
                          "windows: other.css small.css\n"
                          "rows: a b c\n"},
    };
    for (const Case& c : cases)
        for (const char* how : {"estimate", "allocation"})
            EXPECT_EQ(runInLimitedProcess(c.run, how), c.shown + "saved: \n\np\n{color: red}\n")
                << c.run << ", " << how;
}

// A save that would not fit in the memory left, or that runs out of it as it prints, writes
// nothing, leaves the sheet changed and says how to make room; with room for the text the sheet
// saves. The room kept back to save a sheet follows it as far as the memory left allows: a sheet
// that Undo brought back beyond the room it has may not fit.
TEST_F(OpeningMemoryTest, ASaveThatWouldNotFitIsRefusedAndTheSheetStaysChanged)
{
    writeFile("long.css", longRules(2048));
    expectSeenEitherWay("LimitedSave",
                        "alert: Vellicor can't save the selected style sheet because there is not enough memory to "
                        "save it (close other style sheets, windows or programs, then try again).\n"
                        "windows: other.css long.css\n"
                        "changed: 1, file as read: 1\n"
                        "changed: 0, saved whole: 1\n"
                        "saved: \n\np\n{color: red}\n");
}

// A sheet that opened is saved after a small change, whatever the commands before it took of the
// memory left and let go of when they ran out of it or were refused: the room to save it is kept
// back from them all.
TEST_F(OpeningMemoryTest, ASheetThatOpenedIsSavedAfterASmallChange)
{
    writeFile("many.css", numberedRules(20'000));
    // The commands run out of memory as they take the copies, or are refused, or some are done.
    for (const int megabytes : {12, 24, 48})
        for (const char* how : {"estimate", "allocation"})
            EXPECT_EQ(runInLimitedProcess("LimitedSmallChange", how, megabytes),
                      "alert: none\nchanged: 0, saved as shown: 1\nsaved: \n\np\n{color: red}\n")
                << megabytes << " MB, " << how;
}

// A sheet that could be saved before a command that ran out of memory part-way, or was refused, is
// saved after it, with a change more: the room kept back to save it follows it as it grows, and is
// held from the command.
TEST_F(OpeningMemoryTest, ASheetThatCouldBeSavedIsSavedAfterACommandThatRanOut)
{
    writeFile("many.css", numberedRules(20'000));
    for (const char* how : {"estimate", "allocation"})
        EXPECT_EQ(runInLimitedProcess("LimitedGrownSave", how, 16),
                  "alert: Vellicor can't duplicate because there is not enough memory for the duplicated statements "
                  "(close other windows or programs and try again).\n"
                  "rows: 80000\nalert: none\nchanged: 0, saved as shown: 1\nsaved: \n\np\n{color: red}\n")
            << how;
}

// A small change of a sheet is made whatever took the memory left before it (a Copy of every row):
// the room it takes is kept back from every command, and held.
TEST_F(OpeningMemoryTest, ASmallChangeIsMadeWhenNoMemoryIsLeft)
{
    writeFile("rows.css", numberedRules(100'000));
    expectSeenEitherWay("LimitedChangesWithNoMemoryLeft",
                        "Copy: none\nDuplicate: none\nClear: none\nUndo: none\nSave: none\n"
                        "rows: 100001, changed: 0, saved as shown: 1\n"
                        "saved: \n\np\n{color: red}\n");
}

// A drag in the statement list, and a selector or declarations typed into a field of a rule, are
// taken whatever took the memory left before (a Copy of every row): each takes the room kept back
// to change the sheet, where listing its rows ran out of memory and the user was told only that the
// selector could not be changed.
TEST_F(OpeningMemoryTest, ADragOrFieldEditIsMadeWhenNoMemoryIsLeft)
{
    writeFile("rows.css", numberedRules(100'000));
    expectSeenEitherWay("LimitedDragAndFieldEditsWithNoMemoryLeft",
                        "Copy: none\ndrag: none\nStatement Name: none\nStatement Value: none\nSave: none\n"
                        "rows: h1.first .r0 {color: blue}, lines: h1.first .r0, changed: 0, saved as shown: 1\n"
                        "saved: \n\np\n{color: red}\n");
}

// Duplicating or copying every statement of a sheet, when the copies would not fit in the memory
// left or run out of it, is refused: the statements, the step that Undo takes back and the
// statement the clipboard held stay.
TEST_F(OpeningMemoryTest, ADuplicateOrCopyThatWouldNotFitIsRefusedAndTheSheetStays)
{
    std::string rules;
    for (int i = 0; i < 50'000; ++i)
        rules += "a {color: red; margin: 1px 2px; font-family: a, b, c; background: red url(a.png); padding: 1em 2em; "
                 "border: 1px solid blue; width: 50%; text-align: center}\n";
    writeFile("many.css", rules);
    expectSeenEitherWay("LimitedDuplicate",
                        "alert: Vellicor can't duplicate because there is not enough memory for the duplicated "
                        "statements (close other windows or programs and try again).\n"
                        "windows: other.css many.css\n"
                        "alert: Vellicor can't copy because there is not enough memory for the copied statements "
                        "(close other windows or programs and try again).\n"
                        "rows: 49999, Undo Remove Statement: 50000, pasted: 50001\n"
                        "saved: \n\np\n{color: red}\n");
}

// A preview or a text palette of a sheet whose text would not fit in the memory left, or runs out
// of it as it is printed, is refused: on demand and live the user is told and no browser starts;
// the palette does not open, or, open already, says that the text is too large to show.
TEST_F(OpeningMemoryTest, APreviewOrTextPaletteThatWouldNotFitIsRefused)
{
    writeFile("long.css", longRules());
    const std::filesystem::path browser = folder.filePath("browser").toStdString();
    std::filesystem::copy_file(VELLICOR_FAKE_BROWSER, browser);
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(folder.filePath("launches").toStdString());
    expectSeenEitherWay("LimitedPreview",
                        "alert: Vellicor can't preview the selected statement because there is not enough memory to "
                        "write the style sheet for the browsers (close other windows or programs and try again).\n"
                        "alert: Vellicor can't show the style sheet's text because there is not enough memory for it "
                        "(close other windows or programs and try again).\n"
                        "alert: Vellicor can't preview the selected statement because there is not enough memory to "
                        "write the style sheet for the browsers (close other windows or programs and try again).\n"
                        "palette: 00\n"
                        "small.css\n"
                        "long.css: This style sheet's text is too large to show here in the memory left. Close other "
                        "windows or programs, then select a statement again.\n"
                        "browsers started: 0\n"
                        "saved: \n\np\n{color: red}\n");
}

// A page that shows none of a rule's long declaration reads only the declaration's name, which it
// learns without printing the value: selecting the rule needs none of the memory the value would.
TEST_F(OpeningMemoryTest, APageReadsOnlyTheNameOfALongDeclarationItDoesNotShow)
{
    writeFile("family.css", familyRules());
    EXPECT_EQ(runInLimitedProcess("LimitedLongDeclaration", "estimate"),
              "alert: none\nwindows: other.css family.css\ntext-align: center\nsaved: \n\np\n{color: red}\n");
}

// The field of the Value page shows no statement whose text it could not lay out in the memory
// left: it is empty and inactive, says why, and the statement stays as it was. A line longer than
// the field ever shows is told as such whatever the memory left, printed or not: no memory would
// show it.
TEST_F(OpeningMemoryTest, TheValuePageShowsNoStatementTooLargeForTheMemoryLeft)
{
    // A rule of some 16 MB whose declarations print a line each.
    std::string rule = "q {";
    for (int i = 0; i < 2000; ++i)
        rule += "x" + std::to_string(i) + ": " + std::string(8000, 'a') + "; ";
    writeFile("value.css", familyRules() + "\n" + rule + "}\n");
    const std::string tooLong = "\"\" 0 This statement holds a line too long to show here.\n";
    const std::string tooLarge = "\"\" 0 This statement is too large to show here in the memory left. Close other "
                                 "windows or programs, then select it again.\n";
    EXPECT_EQ(runInLimitedProcess("LimitedValuePage", "estimate"),
              "2: " + tooLong + "1: \"{color: red}\" 1 \n3: " + tooLarge + "1: \"{color: red}\" 1 \n2: " + tooLong +
                  "changed: 0\nsaved: \n\np\n{color: red}\n");
}

// A page that cannot show a rule's values in the memory left, or runs out of it as it reads them,
// shows no rule and says why; the next rule it can show it shows again.
TEST_F(OpeningMemoryTest, APageThatCannotShowARuleInTheMemoryLeftShowsNone)
{
    writeFile("family.css", familyRules());
    const std::string refused = "Vellicor can't show the selected rule on this page because there is not enough "
                                "memory for its values (close other windows or programs and try again).\n";
    EXPECT_EQ(runInLimitedProcess("LimitedPages", "estimate"),
              "Font Property 2: " + refused +
                  "families: 0, active: 0\nFont Property 1: none\nfamilies: 0, active: 1\n" +
                  "Preview View 2: " + refused + "Preview View 1: none\nchanged: 0\nsaved: \n\np\n{color: red}\n");
}

// A text that a field could not take in the memory left is not pasted there, from the Edit menu or
// with the keys, and the user is told why; a number field that refuses a long text quotes only its
// beginning.
TEST_F(OpeningMemoryTest, AFieldRefusesAPasteThatWouldNotFitAndSaysWhy)
{
    writeFile("indent.css", "p {text-indent: 2em}\n");
    const std::string refused = "Vellicor can't paste because there is not enough memory for the pasted text (close "
                                "other windows or programs and try again).\n{text-indent: 2em}\n";
    EXPECT_EQ(runInLimitedProcess("LimitedFieldPaste", "estimate"),
              "Statement Value: " + refused + "Statement Value: " + refused +
                  "Value: " + refused.substr(0, refused.find('\n') + 1) + "2\nValue: Vellicor can't take \"" +
                  std::string(80, 'a') +
                  "\xE2\x80\xA6\" in this value. Type a number with at most one point, then a unit from the list "
                  "beside it.\n2\nchanged: 0\nsaved: \n\np\n{color: red}\n");
}

// A file that would not fit in the memory left is refused before it is read, or before its copy is
// made: the memory left never runs out under the program's other work. With less memory left than
// a file dialog and the thread it starts take, Open says so rather than showing the dialog.
TEST_F(OpeningMemoryTest, AnOpenThatWouldNotFitIsRefusedBeforeTheFileIsRead)
{
    writeFile("large.css", std::string(64'000'000, ' ') + "p {color: red}\n");
    const std::string dialogRefused = "alert: Vellicor can't show the file dialog because there is not enough memory "
                                      "for it (close other windows or programs and try again).\n";
    EXPECT_EQ(runInLimitedProcess("LimitedOpenLarge", "estimate"),
              "alert: Vellicor can't open the selected style sheet because there is not enough memory to open this "
              "style sheet (close other windows or programs and try again).\n"
              "windows: other.css small.css\n"
              "took the file's size: 0\n" +
                  dialogRefused + dialogRefused + "saved: \n\np\n{color: red}\n");
}

// The Edit menu asks whether the system's clipboard holds text, without taking the text.
TEST_F(OpeningMemoryTest, PasteIsOfferedForAClipboardTextLargerThanTheMemoryLeft)
{
    EXPECT_EQ(runInLimitedProcess("LimitedPasteItem", "estimate"), "paste: 1\npaste: 0\nsaved: \n\np\n{color: red}\n");
}

// A text in the field "Statement Value" that the memory left cannot hand over to the sheet when the
// field is left is refused as a text too large to read is: the sheet stays as it was, and so does
// the program.
TEST_F(OpeningMemoryTest, AFieldsTextTooLargeToHandOverIsRefusedAndTheSheetStays)
{
    // Two sheets are open: the alert names the one it speaks of.
    expectSeenEitherWay("LimitedValueEdit",
                        "alert: In small.css: Vellicor can't take this text because there is not enough memory to "
                        "read it (close other windows or programs and try again).\n"
                        "windows: other.css small.css\n"
                        "rows: a b c\n"
                        "changed: 0\n"
                        "saved: \n\np\n{color: red}\n");
}

} // namespace
