/*
 * Runs the application object against a real event loop: its start and end, its deferred and
 * periodic tasks, files dropped on a window, and the clipboard. Order is checked with logs, to
 * which tasks and overridden methods append as they run. Deferred work does not happen inside the
 * call that posts it, so the tests spin the event loop before they look at the result.
 */
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "foundation/application.h"
#include "foundation/kel_clipboard.h"
#include "platform/application.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

using Log = std::vector<std::string>;

// Leaves its name in the log when it runs. It holds the log by reference, so the log must still
// exist at that time.
class CountingTask : public foundation::Task {
public:
    CountingTask(Log& log, std::string name, bool undoable = false) : log_(log)
    {
        setName(std::move(name));
        setUndoable(undoable);
    }
    bool doIt() override
    {
        log_.push_back(getName());
        return true;
    }

private:
    Log& log_;
};

// Notes the steps of its run; its opening behaviour quits from the event loop.
class SequenceApplication : public Application {
public:
    void open() override
    {
        Application::open();
        // Noted after the base class has opened, when both ways to reach the current application
        // must give this one.
        log.push_back(current() == this && &foundation::getApplication() == this ? "open" : "open, not current");
    }
    void postInitial() override
    {
        log.push_back("post initial");
        getCommander().postDeferred(std::make_unique<CountingTask>(log, "deferred"));
        // Stands in the log before "deferred", which shows that posting a task does not run it.
        log.push_back("after posting");
        auto quitting = std::make_unique<CountingTask>(log, "quit");
        getCommander().postDeferred(std::move(quitting));
        // Posted last, so the two counting tasks before it have run by the time the loop is told
        // to end. The one named "quit" only leaves its name in the log.
        getCommander().postDeferred(std::make_unique<QuitTask>(*this));
    }
    void close() override
    {
        // Noted before the base class closes, so the entry marks the start of closing.
        log.push_back("close");
        Application::close();
    }
    Log log;

private:
    struct QuitTask : foundation::Task {
        explicit QuitTask(Application& application) : application_(application) { setUndoable(false); }
        bool doIt() override
        {
            application_.quit();
            return true;
        }
        Application& application_;
    };
};

TEST(ApplicationRun, OpensRunsAndClosesInOrder)
{
    SequenceApplication application;
    EXPECT_EQ(application.initial(), 0);
    EXPECT_EQ(application.log, (Log{"open", "post initial", "after posting", "deferred", "quit", "close"}));
    // After the run the application is no longer current, and foundation's accessor has let go of
    // it too, though the object itself still exists.
    EXPECT_EQ(Application::current(), nullptr);
    EXPECT_NE(&foundation::getApplication(), &application);
}

class OpenApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands in for opening a document: it notes the path and reports failure for any that
        // contains "unreadable". It is added before the application opens.
        application.addOperation("Open One Document", [this](const foundation::OperationInputs& inputs) {
            opened.push_back(inputs.texts.at(0));
            return inputs.texts.at(0).find("unreadable") == std::string::npos;
        });
        application.open();
    }
    void TearDown() override { application.close(); }

    // Drops the files on the window as the user would.
    void drop(Window& window, const QStringList& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        // A path with a leading slash becomes a file URL; other texts are read as URLs, which lets
        // a test drop a web address among the files.
        for (const QString& file : files)
            urls.append(file.startsWith('/') ? QUrl::fromLocalFile(file) : QUrl(file));
        data.setUrls(urls);
        // The drag enters before the drop, as it would with a real mouse. sendEvent returns only
        // when the event is handled, so the data on the stack lives long enough for both.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.widget(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.widget(), &dropped);
    }

    Application application;
    Log opened;
};

TEST_F(OpenApplicationTest, DroppedFilesOpenInTheOrderOfTheDrop)
{
    Window window("Test Plain Window");
    window.setAcceptsDroppedFiles(true);
    window.open();
    // Three items are dropped but two are opened: the web address is not a local file and is
    // passed over, while the others keep their order and are not sorted.
    drop(window, {"/web/b.css", "https://example.org/c.css", "/web/a.htm"});
    EXPECT_TRUE(opened.empty()); // they open from the event loop, once the drop is over
    ASSERT_TRUE(test::spinUntil([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened, (Log{"/web/b.css", "/web/a.htm"}));

    // A file that fails to open leaves the rest unopened.
    opened.clear();
    drop(window, {"/web/unreadable.css", "/web/d.css"});
    // The condition is never true, so the loop spins for the full 100 milliseconds and gives the
    // second file time to open if it were going to.
    test::spinUntil([] { return false; }, 100);
    EXPECT_EQ(opened, Log{"/web/unreadable.css"});
}

TEST_F(OpenApplicationTest, PeriodicTasksRepeatFromTheEventLoop)
{
    Log log;
    application.getCommander().postPeriodic(std::make_unique<CountingTask>(log, "clean up"),
                                            std::chrono::milliseconds(5));
    EXPECT_TRUE(log.empty());
    // One run could come from a deferred task; three show that the task repeats.
    EXPECT_TRUE(test::spinUntil([&] { return log.size() >= 3; }));
}

TEST_F(OpenApplicationTest, TheClipboardIsTheSystemsWithTextAsBytes)
{
    // A byte that is no part of a UTF-8 character goes out as a browser shows it, the rest as it reads.
    foundation::getClipboard().putText("P { content: \"caf\xE9 \xC3\xA9\" }");
    // The lone byte E9 is not valid UTF-8 and becomes U+FFFD, while the pair C3 A9 is read as é.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("P { content: \"caf\uFFFD é\" }"));
    QApplication::clipboard()->setText(QStringLiteral("EM { color: \"ré\" }"));
    // On the way back the text comes as UTF-8, so é is two bytes again.
    EXPECT_EQ(foundation::getClipboard().getText(), "EM { color: \"r\xC3\xA9\" }");
    QApplication::clipboard()->clear();
    EXPECT_FALSE(foundation::getClipboard().getText());
}

} // namespace
