#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <sys/stat.h>

#include "document/css_style_sheet.h"
#include "platform/single_instance.h"
#include "support/ui/ui_support.h"
#include "ui/shell/command_line.h"
#include "ui/shell/css_application.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

TEST(CommandLine, ReadsOneStyleSheetMadeAbsoluteAndRefusesTheRest)
{
    struct Case {
        std::vector<std::string> arguments;
        CommandLine::Action action;
        std::optional<std::string> document;
    };
    const std::vector<Case> cases{
        {{"vellicor"}, CommandLine::Action::Run, std::nullopt},
        {{"vellicor", "site.css"}, CommandLine::Action::Run, "/start/site.css"},
        {{"vellicor", "/web/\"quoted\" name.css"}, CommandLine::Action::Run, "/web/\"quoted\" name.css"},
        {{"vellicor", "caf\xE9.css"}, CommandLine::Action::Run, "/start/caf\xE9.css"},
        {{"vellicor", "--help"}, CommandLine::Action::Help, std::nullopt},
        {{"/usr/bin/vellicor", "--help-all"}, CommandLine::Action::Help, std::nullopt},
        {{"vellicor", "--version"}, CommandLine::Action::Version, std::nullopt},
        {{"vellicor", "--colour"}, CommandLine::Action::Error, std::nullopt},
        {{"vellicor", "one.css", "two.css"}, CommandLine::Action::Error, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine read = readCommandLine(c.arguments, "/start");
        EXPECT_EQ(read.action, c.action) << c.arguments.back();
        EXPECT_EQ(read.document, c.document) << c.arguments.back();
    }
    EXPECT_NE(readCommandLine({"vellicor", "--colour"}, "/").text.find("\n\nUsage: vellicor [options]"),
              std::string::npos);
}

// The built program, run as a user runs it.
struct ProgramRun {
    int status;
    QString output;
};

ProgramRun runProgram(const QStringList& arguments, const QString& folder = {},
                      const QProcessEnvironment& environment = {})
{
    QProcess program;
    if (!folder.isEmpty())
        program.setWorkingDirectory(folder);
    if (!environment.isEmpty())
        program.setProcessEnvironment(environment);
    program.start(VELLICOR_PROGRAM, arguments);
    EXPECT_TRUE(test::spinUntil([&] { return program.state() == QProcess::NotRunning; }, 20000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError())};
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay)
{
    QProcessEnvironment bare;
    bare.insert("PATH", qEnvironmentVariable("PATH"));
    for (const char* asked : {"--help", "-h", "--help-all"}) {
        const ProgramRun help = runProgram({asked}, {}, bare);
        EXPECT_EQ(help.status, 0) << asked;
        EXPECT_TRUE(help.output.startsWith("Usage: vellicor [options] [style-sheet]\n")) << help.output.toStdString();
        EXPECT_TRUE(help.output.contains("style sheet or HTML document")) << asked;
    }
    const ProgramRun version = runProgram({"--version"}, {}, bare);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "Vellicor 1.5\n");
    const ProgramRun wrong = runProgram({"--colour"}, {}, bare);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.output.contains("Usage"));
}

TEST_F(ShellTest, ASecondStartHandsItsStyleSheetToTheRunningCopy)
{
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    platform::SingleInstance running(std::string(CssApplication::name) + "MainWindow", runtime.path());
    ASSERT_EQ(running.start(std::nullopt), platform::SingleInstance::Outcome::Running);
    start();

    // A real file whose path is over a thousand bytes long.
    QString deep = folder.path();
    while (deep.size() < 1100)
        deep += "/" + QString(200, 'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    const std::string longPath = (deep + "/long.css").toStdString();
    writeFile(QDir(folder.path()).relativeFilePath(deep + "/long.css").toStdString(), "a { color: blue }");
    writeFile("relative.css", "b { color: red }");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A minimised main window comes back as it was, maximised, and in front.
    QWidget* main = application->getMainWindow()->widget();
    ASSERT_TRUE(main->isMaximized());
    QWidget other;
    other.show();
    other.activateWindow();
    main->showMinimized();
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == &other; }, 2000));
    EXPECT_EQ(runProgram({"relative.css"}, folder.path(), environment).status, 0);
    EXPECT_TRUE(test::spinUntil([&] { return windowTitles().size() == 2; }));
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(main->isMaximized());
    EXPECT_TRUE(test::spinUntil([&] { return QApplication::activeWindow() == main; }, 2000));
    EXPECT_EQ(runProgram({QString::fromStdString(longPath)}, {}, environment).status, 0);
    ASSERT_TRUE(test::spinUntil([&] { return windowTitles().size() == 3; }));
    EXPECT_EQ(windowTitles(), (std::vector<std::string>{"untitled", "relative.css", "long.css"}));
    EXPECT_EQ(application->getAllStyleSheets().back()->getFile().getFileSpecification(), longPath);
}

} // namespace
