#include <gtest/gtest.h>

#include "foundation/commander.h"

using namespace vellicor::foundation;

namespace {

struct Log {
    std::vector<std::string> lines;
};

// A task that writes what happens to it into a log.
class LoggingTask : public Task {
public:
    LoggingTask(Log& log, std::string name, bool undoable, bool succeeds = true) : log_(log), succeeds_(succeeds)
    {
        setName(std::move(name));
        setUndoable(undoable);
    }
    bool doIt() override { return note("do", succeeds_); }
    bool undo() override { return note("undo", true); }
    bool redo() override { return note("redo", true); }
    void dispose() override { note("dispose", true); }

private:
    bool note(const std::string& what, bool result)
    {
        log_.lines.push_back(what + " " + getName());
        return result;
    }
    Log& log_;
    bool succeeds_;
};

class CommanderTest : public ::testing::Test {
protected:
    void SetUp() override { setCommander(&commander); }
    void TearDown() override { setCommander(nullptr); }
    Log log; // outlives the commander, which disposes of its held task
    Commander commander;
};

TEST_F(CommanderTest, UndoAndRedoAlternateOnTheHeldTask)
{
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(commander.undoItemTitle(), "Undo");
    EXPECT_TRUE(commander.undo()); // nothing held: nothing happens

    ASSERT_TRUE(postTask(std::make_unique<LoggingTask>(log, "Cut Statement", true)));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Cut Statement");
    EXPECT_TRUE(commander.perform("Undo"));
    EXPECT_EQ(commander.undoItemTitle(), "Redo Cut Statement");
    EXPECT_TRUE(commander.undo());
    EXPECT_TRUE(commander.undo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Cut Statement", "undo Cut Statement", "redo Cut Statement",
                                                   "undo Cut Statement"}));
}

TEST_F(CommanderTest, OneSlotForTheWholeApplication)
{
    postTask(std::make_unique<LoggingTask>(log, "Cut", true));
    commander.undo();
    // A task that cannot be undone leaves the held one and its state alone.
    postTask(std::make_unique<LoggingTask>(log, "Copy", false));
    EXPECT_EQ(commander.getHeldTask()->getName(), "Cut");
    EXPECT_TRUE(commander.isRedo());
    // An undoable one replaces it, and the next choice undoes the new one.
    postTask(std::make_unique<LoggingTask>(log, "Paste", true));
    EXPECT_EQ(commander.getHeldTask()->getName(), "Paste");
    EXPECT_FALSE(commander.isRedo());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"do Cut", "undo Cut", "do Copy", "dispose Copy", "dispose Cut", "do Paste"}));
}

TEST_F(CommanderTest, AFailedOrDisabledTaskIsNotHeld)
{
    postTask(std::make_unique<LoggingTask>(log, "Cut", true));
    EXPECT_FALSE(postTask(std::make_unique<LoggingTask>(log, "Remove", true, false)));
    EXPECT_FALSE(commander.canUndo()); // the undoable failure had dropped the slot first

    auto disabled = std::make_unique<LoggingTask>(log, "Duplicate", true);
    disabled->setEnabled(false);
    EXPECT_TRUE(postTask(std::move(disabled)));
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Cut", "dispose Cut", "do Remove", "dispose Remove"}));
}

// A task whose undo changes its subject in a way that drops tasks about it (a page shown afresh)
// finishes its undo and goes after it; asked at any other time, the drop is at once.
TEST_F(CommanderTest, ATaskDroppedByItsOwnUndoGoesOnceTheUndoIsOver)
{
    struct SelfDropping : LoggingTask {
        using LoggingTask::LoggingTask;
        bool undo() override
        {
            getCommander().dropTasksAbout(this);
            return LoggingTask::undo();
        }
        bool isAbout(const void* subject) const override { return subject == this; }
    };
    ASSERT_TRUE(postTask(std::make_unique<SelfDropping>(log, "Paste Value", true)));
    EXPECT_TRUE(commander.undo());
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Paste Value", "undo Paste Value", "dispose Paste Value"}));

    ASSERT_TRUE(postTask(std::make_unique<SelfDropping>(log, "Cut", true)));
    commander.dropTasksAbout(commander.getHeldTask());
    EXPECT_FALSE(commander.canUndo());
}

} // namespace
