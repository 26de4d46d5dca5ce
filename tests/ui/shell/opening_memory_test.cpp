#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>

#include "foundation/memory_within_reach.h"
#include "platform/window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;

namespace {

// What the process has mapped now: what a limit on its address space is counted against.
std::size_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            return std::stoul(line.substr(7)) * 1024;
    return 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening a style sheet in a program that runs short of memory, as a machine with little free
// memory or a limit on the process makes it. The program runs in a process of its own (this test
// program started again, running the disabled test below), whose address space is limited to what
// it uses once its first window is open and a few hundred megabytes more; it writes down what the
// user saw for the test to read.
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
    // text saved. `how` is "estimate" for the program as it is, "allocation" for one told that
    // memory is plentiful.
    std::string openInLimitedProcess(const std::string& how)
    {
        const std::string other = writeFile("other.css", "p { color: red }");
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
        environment.insert("VELLICOR_LIMITED_BIG", QString::fromStdString(big));
        environment.insert("VELLICOR_LIMITED_REPORT", QString::fromStdString(report));
        limited.setProcessEnvironment(environment);
        limited.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        limited.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=OpeningMemoryTest.DISABLED_LimitedProcess", "--gtest_also_run_disabled_tests"});
        if (!limited.waitForFinished(180'000))
            return "the limited program did not finish";
        std::string seen = readFile(report);
        if (limited.exitStatus() != QProcess::NormalExit || limited.exitCode() != 0)
            seen += "the limited program ended: " + limited.readAllStandardOutput().right(2000).toStdString();
        return seen;
    }

    static std::string expected()
    {
        return "alert: Vellicor can't open the selected style sheet because there is not enough memory to open "
               "this style sheet (close other windows or programs and try again).\n"
               "windows: other.css\n"
               "saved: \r\n\r\np\r\n{color: red}\n";
    }
};

// The limited program: does nothing unless the tests below start it. Its file of 1.5 million
// empty rules takes some 600 MB to open, where cutting its text takes less than 100 MB.
TEST_F(OpeningMemoryTest, DISABLED_LimitedProcess)
{
    const QByteArray how = qgetenv("VELLICOR_LIMITED_OPEN");
    if (how.isEmpty())
        GTEST_SKIP() << "started only by the tests of opening under a memory limit";
    const std::string other = qgetenv("VELLICOR_LIMITED_OTHER").toStdString();
    const std::string big = qgetenv("VELLICOR_LIMITED_BIG").toStdString();
    std::ofstream report(qgetenv("VELLICOR_LIMITED_REPORT").toStdString(), std::ios::binary);

    // The other window, changed and not saved.
    start(other);
    auto* window = test::frontStyleSheetWindow();
    ASSERT_TRUE(window);
    auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
    combo->setCurrentIndex(1);
    emit combo->activated(1);

    if (how == "allocation")
        foundation::setMemoryWithinReachSource([] { return std::optional<std::size_t>(); });
    struct rlimit space { };
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
    space.rlim_cur = addressSpaceInUse() + (rlim_t(256) << 20);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);

    answerOpenDialog(big);
    std::string alert;
    answerAlert(alert);
    choose("Open");
    report << "alert: " << alert << "\nwindows:";
    for (const std::string& title : windowTitles())
        report << " " << title;
    report << "\n";
    report.flush();
    choose("Save");
    foundation::setMemoryWithinReachSource({});
    const std::string saved = readFile(other);
    report << "saved: " << saved.substr(std::min(saved.find("*/") + 2, saved.size())) << "\n";
}

TEST_F(OpeningMemoryTest, ASheetThatWouldNotFitIsRefusedAndTheOtherWindowsStay)
{
    EXPECT_EQ(openInLimitedProcess("estimate"), expected());
}

TEST_F(OpeningMemoryTest, AnOpenThatRunsOutOfMemoryIsUndoneAndTheOtherWindowsStay)
{
    EXPECT_EQ(openInLimitedProcess("allocation"), expected());
}

} // namespace
