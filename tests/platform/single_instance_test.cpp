#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/single_instance.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "support/core/temporary_folder.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.addOperation("Open One Document", [this](const foundation::OperationInputs& inputs) {
            opened.push_back(inputs.texts.at(0));
            return true;
        });
        application.open();
    }
    void TearDown() override { application.close(); }

    // A second start of the program, with or without a document, on the platform and display that
    // `environment` sets over the test's own; answers its exit code.
    int secondStart(const std::optional<std::string>& document, const QStringList& environment = {})
    {
        QProcess second;
        if (!environment.isEmpty()) {
            QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
            for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                own.remove(variable);
            for (const QString& setting : environment)
                own.insert(setting.section('=', 0, 0), setting.section('=', 1));
            second.setProcessEnvironment(own);
        }
        QStringList arguments{folderPath, "Vellicor 1.5MainWindow"};
        if (document)
            arguments << pathToQString(*document);
        second.start(VELLICOR_HANDOVER_HELPER, arguments);
        // The running copy answers from its event loop, so the loop runs while the second waits.
        EXPECT_TRUE(test::spinUntil([&] { return second.state() == QProcess::NotRunning; }));
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    test::TemporaryFolder folder; // private to the user, as the runtime folder is
    const QString folderPath = pathToQString(folder.path().string());
    Application application;
    std::vector<std::string> opened;
};

TEST_F(HandOverTest, ASecondStartHandsItsDocumentOverWhole)
{
    SingleInstance running("Vellicor 1.5MainWindow", folderPath);
    ASSERT_EQ(running.start(std::nullopt), SingleInstance::Outcome::Running);

    std::string longPath = "/web";
    while (longPath.size() < 5000)
        longPath += "/docs \xC3\xA9 \"quoted\"";
    longPath += "/site.css";
    EXPECT_EQ(secondStart(longPath), 0);
    ASSERT_TRUE(test::spinUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<std::string>{longPath});

    // Without a document the running copy only comes to the front.
    Window main("Test Plain Window"), other("Test Plain Window");
    getDesktop().setMainWindow(&main);
    main.open();
    other.open();
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == other.widget(); }));
    EXPECT_EQ(secondStart(std::nullopt), 0);
    EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main.widget(); }));
    EXPECT_EQ(opened.size(), 1u);
}

// A start hands over only to the copy that shows its windows on the same display: one on another
// X display or Wayland session opens its own, where the user sees it. Without a display (the
// offscreen platform) the copies share one name as before.
TEST_F(HandOverTest, AStartHandsOverOnlyToTheCopyOnItsDisplay)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    struct Case {
        QStringList second; // the second start's environment
        int exitCode; // 0: handed over, 1: runs on its own
    };
    const Case cases[] = {
        {{"QT_QPA_PLATFORM=offscreen", "DISPLAY=:7"}, 0},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=:7"}, 1},
        {{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-1"}, 1},
        {{"DISPLAY=:7"}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.second.join(' ').toStdString());
        opened.clear();
        SingleInstance running("Vellicor 1.5MainWindow", folderPath);
        ASSERT_EQ(running.start(std::nullopt), SingleInstance::Outcome::Running);
        EXPECT_EQ(secondStart("/web/site.css", each.second), each.exitCode);
        test::spinUntil([] { return false; }, 100);
        EXPECT_EQ(opened.size(), each.exitCode == 0 ? 1u : 0u);
    }
}

TEST_F(HandOverTest, AStartOnTheSameDisplayHandsOver)
{
    struct Case {
        QString running; // the running copy's display
        QStringList second;
        int exitCode;
    };
    const Case cases[] = {
        {":5", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:5"}, 0},
        {":5", {"DISPLAY=:5"}, 0},
        {":5", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:7"}, 1},
        {":5", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=:5"}, 0},
        {"/run/user/1000/a-wayland-socket-with-a-long-name-of-its-own",
         {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=/run/user/1000/a-wayland-socket-with-a-long-name-of-its-own"},
         0},
        {"wayland-1", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-2"}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.second.join(' ').toStdString());
        opened.clear();
        SingleInstance running("Vellicor 1.5MainWindow", folderPath, each.running);
        ASSERT_EQ(running.start(std::nullopt), SingleInstance::Outcome::Running);
        EXPECT_EQ(secondStart("/web/site.css", each.second), each.exitCode);
        test::spinUntil([] { return false; }, 100);
        EXPECT_EQ(opened.size(), each.exitCode == 0 ? 1u : 0u);
    }
}

TEST_F(HandOverTest, ANameLeftByACrashedCopyIsTakenOver)
{
    SingleInstance instance("Vellicor 1.5MainWindow", folderPath);
    // A socket file that nobody listens on any more, as a crash leaves it.
    const QByteArray path = QFile::encodeName(instance.serverPath());
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    ASSERT_TRUE(QFile::exists(instance.serverPath()));

    EXPECT_EQ(instance.start(std::nullopt), SingleInstance::Outcome::Running);
    EXPECT_EQ(secondStart("/web/site.css"), 0);
    ASSERT_TRUE(test::spinUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<std::string>{"/web/site.css"});
}

TEST_F(HandOverTest, NoServerInAFolderOthersCanUse)
{
    ::chmod(folder.path().c_str(), 0777);
    SingleInstance instance("Vellicor 1.5MainWindow", folderPath);
    EXPECT_EQ(instance.start("/web/site.css"), SingleInstance::Outcome::Alone);
    EXPECT_FALSE(QFile::exists(instance.serverPath()));
}

} // namespace
