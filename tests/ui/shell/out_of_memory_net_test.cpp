#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <utility>

#include "document/css_style_sheet.h"
#include "foundation/commander.h"
#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/modal_answers.h"
#include "platform/window.h"
#include "support/core/limited_memory.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;

namespace {

// Commands and events that run out of memory where nothing nearer catches it, in the program run
// in a process of its own (this test program started again, running the disabled test below)
// whose address space is limited: the program stays up, tells the user once for each thing asked
// of it, and the sheet stays as it was. The limited program writes down what the user saw.
class OutOfMemoryNetTest : public test::ShellTest {
protected:
    // What the limited program saw, or that it ended.
    std::string runLimited()
    {
        const std::string sheet = writeFile("small.css", "a {color: red}\n\nb {color: red}\n");
        const std::string report = folder.filePath("report.txt").toStdString();
        QProcess limited;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", "offscreen"},
                                          {"VELLICOR_NET_SHEET", sheet.c_str()},
                                          {"VELLICOR_NET_REPORT", report.c_str()}})
            environment.insert(name, value);
        limited.setProcessEnvironment(environment);
        limited.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // What escapes a test ends the program, as it ends the program itself.
        limited.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=OutOfMemoryNetTest.DISABLED_LimitedProgram", "--gtest_also_run_disabled_tests",
                       "--gtest_catch_exceptions=0"});
        const bool finished = limited.waitForFinished(120'000);
        std::ifstream in(report, std::ios::binary);
        std::stringstream seen;
        seen << in.rdbuf();
        if (!finished || limited.exitStatus() != QProcess::NormalExit || limited.exitCode() != 0)
            seen << "the limited program ended";
        return seen.str();
    }
};

// Asks for far more memory than the limited program has left: in the program's own code, and in
// Qt's, as a command given a large input would.
void runOutHere()
{
    // Called as a function, not made by a new-expression, which the compiler may leave out.
    ::operator delete(::operator new(std::size_t(16) << 30));
}
void runOutInQt() { (void)QByteArray(qsizetype(16) << 30, 'x'); }

class RunningOutTask : public foundation::Task {
public:
    RunningOutTask() { setUndoable(false); }
    bool doIt() override
    {
        runOutInQt();
        return true;
    }
};

// Runs out the first time it runs, as the program's own timers do their work.
class RunningOutOnceTask : public foundation::Task {
public:
    RunningOutOnceTask() { setUndoable(false); }
    bool doIt() override
    {
        if (std::exchange(first_, false))
            runOutInQt();
        return true;
    }

private:
    bool first_ = true;
};

// Runs out as the key reaches the item it is typed into.
class RunningOutKey : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
            runOutInQt();
        return false;
    }
};

TEST_F(OutOfMemoryNetTest, DISABLED_LimitedProgram)
{
    if (qgetenv("VELLICOR_NET_REPORT").isEmpty())
        GTEST_SKIP() << "started only by the test below";
    std::ofstream report(qgetenv("VELLICOR_NET_REPORT").toStdString(), std::ios::binary);
    start(qgetenv("VELLICOR_NET_SHEET").toStdString());
    auto* window = test::frontStyleSheetWindow();
    ASSERT_TRUE(window);
    auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QWidget* list = window->findWindowItem("The Selectors").widget();
    window->setSelectedStatements({1});
    const std::string text = window->getStyleSheet()->getValue();

    application->addOperation("About", [](const foundation::OperationInputs&) {
        runOutHere();
        return true;
    });
    application->addOperation("Run Out", [](const foundation::OperationInputs&) {
        runOutInQt();
        return true;
    });
    RunningOutKey key;
    list->installEventFilter(&key);

    struct rlimit space { };
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
    space.rlim_cur = test::addressSpaceInUse() + (std::size_t(256) << 20);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);

    // Each way in, how many alerts the user saw, and what the one answered said: what could not be
    // done, where the program knows what was asked ("can't show the about box"), otherwise only that
    // it could not be done ("can't do it"). An editor that the command opens is answered first.
    const auto told = [&](const std::string& way, const std::function<void()>& runs,
                          const std::function<void()>& whileUp = {},
                          const platform::modal_answers::Answer& editor = {}) {
        int alerts = 0;
        std::string said;
        if (editor)
            platform::modal_answers::expect(editor);
        platform::modal_answers::expect(test::snapshotThen("out of memory alert", [&](QWidget& shown) {
            ++alerts;
            platform::Window* alert = platform::windowOf(&shown);
            said = alert->findWindowItem("Verify Text").getValue();
            if (whileUp)
                whileUp();
            alert->findWindowItem("Yes").click();
        }));
        runs();
        // An alert beyond the one answered is dismissed at once, and counted.
        const std::string general = "Vellicor can't do what was asked because there is not enough memory for it "
                                    "(close other windows or programs and try again).";
        const std::string named = "Vellicor can't ";
        const std::string because = " because there is not enough memory for it (close other windows or "
                                    "programs and try again).";
        if (said == general)
            said = "can't do it";
        else if (said.starts_with(named) && said.ends_with(because))
            said = "can't " + said.substr(named.size(), said.size() - named.size() - because.size());
        report << way << ": " << alerts + platform::modal_answers::takeUnanswered() << ", " << said << "\n";
        platform::modal_answers::clear();
    };
    // The user presses a key that does nothing: what runs out next is something new asked.
    const auto press = [&] { QTest::keyClick(list, Qt::Key_Shift); };
    told("a menu command", [&] { choose("About"); });
    told("a task posted to the commander", [&] {
        press();
        application->getCommander().postDeferred(std::make_unique<RunningOutTask>());
        test::spinUntil([] { return false; }, 200);
    });
    // Told once the key is over.
    told("a key", [&] {
        QTest::keyClick(list, Qt::Key_F12);
        test::spinUntil([] { return false; }, 200);
    });
    told("a command that runs out in the command it sends, then in itself", [&] {
        application->addOperation("About", [](const foundation::OperationInputs&) {
            platform::Behaviour runOut;
            runOut.operation = "Run Out";
            runOut.receiver = platform::Receiver::Application;
            (void)platform::dispatch(runOut, {});
            runOutHere();
            return true;
        });
        choose("About");
    });
    told(
        "running out while the alert is up", [&] { choose("About"); },
        [] {
            QTimer::singleShot(0, [] { runOutInQt(); });
            test::spinUntil([] { return false; }, 100);
        });
    // The Statement menu's Edit Statement opens the rule's editor, which runs out while it is up
    // (and is then cancelled).
    told(
        "the editor of Edit Statement", [&] { choose("Edit Statement…"); }, {},
        [](QWidget& editor) {
            QTimer::singleShot(0, &editor, [shown = QPointer<QWidget>(&editor)] {
                if (shown)
                    platform::windowOf(shown)->findWindowItem("Cancel").click();
            });
            runOutInQt();
        });
    // What a command left to do runs out once it is over: the command's; what the program's own timer
    // does is nobody's.
    application->addOperation("Edit Statement", [](const foundation::OperationInputs&) { return true; });
    platform::Behaviour edit;
    edit.operation = "Edit Statement";
    edit.receiver = platform::Receiver::Application;
    told("a task that a command left to do", [&] {
        (void)platform::dispatch(edit, {});
        application->getCommander().postDeferred(std::make_unique<RunningOutTask>());
        test::spinUntil([] { return false; }, 200);
    });
    told("a timer of the program's own after a command", [&] {
        (void)platform::dispatch(edit, {});
        application->getCommander().postPeriodic(std::make_unique<RunningOutOnceTask>(), std::chrono::hours(1));
        test::spinUntil([] { return false; }, 200);
    });

    space.rlim_cur = space.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);
    report << "rows:";
    for (const std::string& line : window->findWindowItem("The Selectors").getItemList())
        report << " " << line;
    report << "\nsheet as it was: " << (window->getStyleSheet()->getValue() == text)
           << ", changed: " << window->getStyleSheet()->isDirty() << "\n";
    // The program goes on: the sheet saves.
    choose("Save");
    report << "saved: " << !window->getStyleSheet()->isDirty() << "\n";
}

TEST_F(OutOfMemoryNetTest, WhatRunsOutOfMemoryIsToldOnceAndTheProgramGoesOn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory: the address space cannot be limited";
#endif
    EXPECT_EQ(runLimited(), "a menu command: 1, can't show the about box\n"
                            "a task posted to the commander: 1, can't do it\n"
                            "a key: 1, can't do it\n"
                            "a command that runs out in the command it sends, then in itself: 1, can't show the "
                            "about box\n"
                            "running out while the alert is up: 1, can't show the about box\n"
                            "the editor of Edit Statement: 1, can't edit the statement\n"
                            "a task that a command left to do: 1, can't edit the statement\n"
                            "a timer of the program's own after a command: 1, can't do it\n"
                            "rows: a b\n"
                            "sheet as it was: 1, changed: 1\n"
                            "saved: 1\n");
}

} // namespace
