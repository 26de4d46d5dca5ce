#include <functional>
#include <gtest/gtest.h>
#include <new>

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
    bool doIt() override
    {
        note("do", succeeds_);
        if (during)
            during();
        return succeeds_;
    }
    bool undo() override { return note("undo", true); }
    bool redo() override { return note("redo", true); }
    void dispose() override { note("dispose", true); }
    const OperationTarget* getScope() const override { return scope; }
    bool canUndoNow() const override { return current; }

    const OperationTarget* scope = nullptr;
    bool current = true;
    std::function<void()> during;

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

TEST_F(CommanderTest, AnUndoableTaskTakesTheSlotAndOthersLeaveIt)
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

// Each document keeps its own last step, and the Edit menu offers the step of the document in
// front only: undoing never reaches a document the user cannot see.
TEST_F(CommanderTest, EachDocumentKeepsItsOwnStepAndUndoWorksOnTheFrontOne)
{
    struct FrontCommander : Commander {
        const OperationTarget* getFrontScope() const override { return front; }
        const OperationTarget* front = nullptr;
    } commander;
    setCommander(&commander);
    OperationTarget first, second;
    const auto post = [&](const char* name, const OperationTarget& document) {
        auto task = std::make_unique<LoggingTask>(log, name, true);
        task->scope = &document;
        LoggingTask* posted = task.get();
        postTask(std::move(task));
        return posted;
    };
    post("New Statement", first);
    commander.front = &second;
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(commander.undoItemTitle(), "Undo");
    EXPECT_TRUE(commander.undo()); // nothing of the first document's
    LoggingTask* cut = post("Cut", second);
    EXPECT_EQ(commander.undoItemTitle(), "Undo Cut");
    commander.undo();
    EXPECT_EQ(commander.undoItemTitle(), "Redo Cut");

    commander.front = &first;
    EXPECT_EQ(commander.undoItemTitle(), "Undo New Statement");
    commander.undo();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do New Statement", "do Cut", "undo Cut", "undo New Statement"}));

    // A step that can no longer be undone exactly is not offered; closing a document drops its own.
    commander.front = &second;
    cut->current = false;
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(commander.undoItemTitle(), "Undo");
    commander.dropScope(&second);
    EXPECT_EQ(commander.getHeldTask(&second), nullptr);
    EXPECT_NE(commander.getHeldTask(&first), nullptr);
    setCommander(nullptr);
}

// A task posted while another is being done is part of it: the running one stays the step, and
// undoing it takes back its part, the work that it did.
TEST_F(CommanderTest, ATaskPostedWhileAnotherIsDoneIsPartOfIt)
{
    postTask(std::make_unique<LoggingTask>(log, "Change Display", true));
    auto outer = std::make_unique<LoggingTask>(log, "Paste Value", true);
    outer->during = [&] { postTask(std::make_unique<LoggingTask>(log, "Change Margin", true)); };
    postTask(std::move(outer));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Paste Value");
    commander.undo();
    commander.undo();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Change Display", "dispose Change Display", "do Paste Value",
                                                   "do Change Margin", "undo Change Margin", "redo Change Margin"}));
}

// Memory that runs out inside a task's work, or inside its undo, leaves the task to the caller's
// last resort, and the commander ready for the next command: a task posted then is held on its own.
// An undo that ran out may have taken part of its step, which is then no longer offered.
TEST_F(CommanderTest, ATaskThatRunsOutOfMemoryLeavesTheCommanderReady)
{
    auto outer = std::make_unique<LoggingTask>(log, "Paste Value", true);
    outer->during = [&] {
        postTask(std::make_unique<LoggingTask>(log, "Change Margin", true));
        throw std::bad_alloc();
    };
    EXPECT_THROW(postTask(std::move(outer)), std::bad_alloc);
    ASSERT_TRUE(postTask(std::make_unique<LoggingTask>(log, "Cut", true)));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Cut");

    struct RunningOut : LoggingTask {
        using LoggingTask::LoggingTask;
        bool undo() override { throw std::bad_alloc(); }
    };
    ASSERT_TRUE(postTask(std::make_unique<RunningOut>(log, "Remove", true)));
    EXPECT_THROW(commander.undo(), std::bad_alloc);
    EXPECT_FALSE(commander.isUndoing());
    EXPECT_FALSE(commander.canUndo());
    ASSERT_TRUE(postTask(std::make_unique<LoggingTask>(log, "Paste", true)));
    EXPECT_TRUE(commander.undo());
    EXPECT_EQ(commander.undoItemTitle(), "Redo Paste");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Paste Value", "do Change Margin", "do Cut", "dispose Cut",
                                                   "do Remove", "dispose Remove", "do Paste", "undo Paste"}));
}

// A task that keeps the step it replaced gives it back, undone or not as it was, when it is
// withdrawn; the kept step goes once the task is committed, undone, or about a subject dropped, and
// a withdrawal finds nothing to give back then.
TEST_F(CommanderTest, AWithdrawnTaskGivesBackTheStepItReplaced)
{
    struct Typing : LoggingTask {
        using LoggingTask::LoggingTask;
        bool keepsStepReplaced() const override { return true; }
        bool isAbout(const void* subject) const override { return subject == about; }
        const void* about = nullptr;
    };
    const auto type = [&](const std::string& name) {
        auto typing = std::make_unique<Typing>(log, name, true);
        const Task& held = *typing;
        EXPECT_TRUE(postTask(std::move(typing)));
        return &held;
    };
    postTask(std::make_unique<LoggingTask>(log, "Change Size", true));
    commander.undo();
    const Task* typed = type("Type 1");
    EXPECT_TRUE(commander.withdraw(*typed));
    EXPECT_EQ(commander.undoItemTitle(), "Redo Change Size");

    // Only the step just before the typing is kept, and only the task held is withdrawn.
    commander.undo();
    const Task* earlier = type("Type 2");
    typed = type("Type 3");
    EXPECT_FALSE(commander.withdraw(*earlier));
    EXPECT_TRUE(commander.withdraw(*typed));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Type 2");
    EXPECT_TRUE(commander.withdraw(*commander.getHeldTask()));
    EXPECT_FALSE(commander.canUndo());

    // Committed, undone, or dropped with its subject, the kept step goes.
    postTask(std::make_unique<LoggingTask>(log, "Change Color", true));
    typed = type("Type 4");
    commander.forgetStepReplaced(*typed);
    postTask(std::make_unique<LoggingTask>(log, "Change Weight", true));
    typed = type("Type 5");
    commander.undo();
    EXPECT_TRUE(commander.withdraw(*typed));
    EXPECT_FALSE(commander.canUndo());
    const int field = 0;
    auto about = std::make_unique<Typing>(log, "Type 6", true);
    about->about = &field;
    postTask(std::move(about));
    typed = type("Type 7");
    commander.dropTasksAbout(&field);
    EXPECT_EQ(commander.undoItemTitle(), "Undo Type 7");
    EXPECT_TRUE(commander.withdraw(*typed));
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"do Change Size",
                                                   "undo Change Size",
                                                   "do Type 1",
                                                   "dispose Type 1",
                                                   "redo Change Size",
                                                   "do Type 2",
                                                   "dispose Change Size",
                                                   "do Type 3",
                                                   "dispose Type 3",
                                                   "dispose Type 2",
                                                   "do Change Color",
                                                   "do Type 4",
                                                   "dispose Change Color",
                                                   "dispose Type 4",
                                                   "do Change Weight",
                                                   "do Type 5",
                                                   "undo Type 5",
                                                   "dispose Change Weight",
                                                   "dispose Type 5",
                                                   "do Type 6",
                                                   "do Type 7",
                                                   "dispose Type 6",
                                                   "dispose Type 7"}));
}

// A task that keeps the step it replaced only until its work is done leaves that step to undo when
// the work fails, and lets it go once the work succeeds: nothing is kept behind it then.
TEST_F(CommanderTest, ATaskMayKeepTheStepItReplacesOnlyUntilItsWorkIsDone)
{
    struct Rename : LoggingTask {
        using LoggingTask::LoggingTask;
        bool doIt() override { return done = LoggingTask::doIt(); }
        bool keepsStepReplaced() const override { return !done; }
        bool done = false;
    };
    postTask(std::make_unique<LoggingTask>(log, "Change Weight", true));
    EXPECT_FALSE(postTask(std::make_unique<Rename>(log, "Refused", true, false)));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Change Weight");
    auto renamed = std::make_unique<Rename>(log, "Change Selector", true);
    const Task& held = *renamed;
    EXPECT_TRUE(postTask(std::move(renamed)));
    EXPECT_EQ(commander.undoItemTitle(), "Undo Change Selector");
    EXPECT_TRUE(commander.withdraw(held));
    EXPECT_FALSE(commander.canUndo());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"do Change Weight", "do Refused", "dispose Refused", "do Change Selector",
                                        "dispose Change Weight", "dispose Change Selector"}));
}

} // namespace
