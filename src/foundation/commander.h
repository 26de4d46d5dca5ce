#pragma once

#include <memory>
#include <string>

#include "foundation/operations.h"

namespace vellicor::foundation {

// A command posted to the commander: a statement task, a text edit, a periodic clean-up. It runs
// once (doIt); an undoable task can then be undone and redone while the commander holds it.
class Task {
public:
    virtual ~Task() = default;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Posting a task that is not enabled does nothing.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // An undoable task takes the commander's one undo slot once it has run.
    bool isUndoable() const { return undoable_; }
    void setUndoable(bool undoable) { undoable_ = undoable; }

    // The work. A task that fails is dropped and not kept for undo.
    virtual bool doIt() { return true; }
    virtual bool undo() { return true; }
    // Doing again what undo took back; by default the work itself.
    virtual bool redo() { return doIt(); }
    // Sent when the commander lets go of the task.
    virtual void dispose() { }
    // Whether the task works on that object (a document, a field): when the object goes away or
    // changes under the task, the commander drops the task (see dropTasksAbout).
    virtual bool isAbout(const void* /*subject*/) const { return false; }

private:
    std::string name_;
    bool enabled_ = true;
    bool undoable_ = true;
};

// Runs the program's tasks and keeps the last undoable one: one level of undo and redo for the
// whole application, whatever window or document the task worked on. Choosing "Undo" again and
// again alternates undo and redo.
class Commander : public OperationTarget {
public:
    // Registers "Undo", the Edit menu's operation.
    Commander();
    ~Commander() override;

    // Runs the task at once. An undoable task first makes the commander drop the task it holds and,
    // once it has run, becomes the held one; other tasks leave the held one as it was.
    bool doCommand(std::unique_ptr<Task> task);
    // Undoes the held task, or redoes it when the last choice undid it; nothing without one.
    bool undo();

    // Drops the held task when it works on `subject`: its undo would reach an object that is gone,
    // or put back a state that no longer fits it. Asked while the task itself is being undone or
    // redone (its work changed the subject), the task goes once that is over.
    void dropTasksAbout(const void* subject);

    bool canUndo() const { return held_ != nullptr; }
    // Lets go of the held task when it answers true: a document that goes drops its tasks.
    template <typename Predicate>
    void dropHeldTaskIf(Predicate&& matches)
    {
        if (held_ && matches(*held_))
            drop();
    }
    // True when the next choice of "Undo" redoes.
    bool isRedo() const { return redo_; }
    const Task* getHeldTask() const { return held_.get(); }
    // The Undo item's title: "Undo", or "Undo" or "Redo" followed by the held task's name.
    std::string undoItemTitle() const;

private:
    void drop();

    std::unique_ptr<Task> held_;
    bool redo_ = false;
    bool undoing_ = false;
    bool dropWhenUndone_ = false;
};

// The application's commander; a built-in one until the application installs its own.
Commander& getCommander();
void setCommander(Commander* commander);

// Posts the task to the commander when it is enabled; false when it ran and failed.
bool postTask(std::unique_ptr<Task> task);

} // namespace vellicor::foundation
