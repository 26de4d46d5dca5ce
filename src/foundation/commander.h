#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // An undoable task takes its document's undo slot once it has run.
    bool isUndoable() const { return undoable_; }
    void setUndoable(bool undoable) { undoable_ = undoable; }

    // The work. A task that fails is dropped and not kept for undo.
    virtual bool doIt() { return true; }
    // Undoing and redoing fail only having changed nothing: the task is then offered as it was.
    virtual bool undo() { return true; }
    // Doing again what undo took back; by default the work itself.
    virtual bool redo() { return doIt(); }
    // Sent when the commander lets go of the task.
    virtual void dispose() { }
    // Whether the task works on that object (a document, a field): when the object goes away or
    // changes under the task, the commander drops the task (see dropTasksAbout).
    virtual bool isAbout(const void* /*subject*/) const { return false; }
    // The document whose undo slot the task takes: the Edit menu offers it only while that
    // document's window is in front. Null for a task of no document (a field of an editor window).
    virtual const OperationTarget* getScope() const { return nullptr; }
    // Whether undoing (or redoing) now would take back exactly what the task did: false once what
    // it worked on is gone or was changed since by something else. The Edit menu then offers
    // nothing rather than a step that would do nothing, or more than the step.
    virtual bool canUndoNow() const { return true; }
    // Whether the commander, holding the task, keeps the step it replaced, to offer it again should
    // the task be withdrawn: keys typed that Escape takes back leave the step before them to undo.
    // Asked before the work and again once it is done: a task may keep the step only until its work
    // is known to take its place, a work that fails leaving that step to undo as it was.
    virtual bool keepsStepReplaced() const { return false; }

private:
    std::string name_;
    bool enabled_ = true;
    bool undoable_ = true;
};

// What a document's window holds typed into a field and not committed: no step holds it yet.
// "Undo" commits it and takes back the step it made, which "Redo" brings again; typing that makes
// no step (refused, or typed back to what the rule held) is all that Undo takes back then.
class TypingPort {
public:
    virtual ~TypingPort() = default;
    // The name of the change the typing would make ("Change Font Size"); nothing without typing.
    virtual std::optional<std::string> typingIn(const OperationTarget* scope) const = 0;
    virtual void commitTyping(const OperationTarget* scope) = 0;
};

// Runs the program's tasks and keeps, for each document, the last undoable task done on it: one
// level of undo and redo per document. Undo works on the document whose window is in front (see
// getFrontScope), never on one the user cannot see. Choosing "Undo" again and again alternates
// undo and redo.
//
// A task posted while another is being done is part of that one: it runs at once, is never held
// on its own and drops nothing. An undoable part is kept with the task, and is what undoing the
// task takes back: a paste into a field of a property page is the change of the rule that the
// page wrote, undone in the rule whatever the field shows by then.
class Commander : public OperationTarget {
public:
    // Registers "Undo", the Edit menu's operation.
    Commander();
    ~Commander() override;

    // Runs the task at once. An undoable task first makes the commander drop the task its document
    // holds and, once it has run, becomes the held one; other tasks leave the held ones as they
    // were. A task posted while another runs is part of that one (see above). The task's work, and
    // an undo's or a redo's, takes the room kept back to change a document (RoomKeptBack): a small
    // change stays possible whatever the commands before it left of the memory.
    bool doCommand(std::unique_ptr<Task> task);
    // Undoes the front document's held task (its parts, the last first, when it has some), or
    // redoes it when the last choice undid it; nothing without one, or when it can no longer be
    // undone exactly. Typing its window holds is committed first, and the step it made undone.
    bool undo();
    // Installs the port that tells of typing held; nullptr takes it away.
    void setTypingPort(TypingPort* port) { typing_ = port; }

    // Drops the held tasks that work on `subject`: their undo would reach an object that is gone,
    // or put back a state that no longer fits it. Asked while such a task is itself being undone
    // or redone (its work changed the subject), the task goes once that is over.
    void dropTasksAbout(const void* subject);
    // Drops what the document holds: its window closed.
    void dropScope(const OperationTarget* scope);

    // Whether the Edit menu's "Undo" does something now: the front document holds a task that can
    // be undone exactly.
    bool canUndo() const;
    // Lets go of every held task that answers true: a document that goes drops its tasks.
    // A task with parts answers through them: its undo reaches what they worked on.
    // A step kept behind the held task that answers true goes alone.
    template <typename Predicate>
    void dropHeldTaskIf(Predicate&& matches)
    {
        for (auto slot = slots_.begin(); slot != slots_.end();) {
            if (slot->second.matches(matches)) {
                slot = drop(slot);
                continue;
            }
            if (slot->second.replaced && slot->second.replaced->matches(matches))
                forgetStepReplaced(slot->second);
            ++slot;
        }
    }
    // Drops the task its document holds, which took back all it did, and offers again the step it
    // replaced, undone or not as it was (see Task::keepsStepReplaced); the document then holds
    // nothing when none was kept. False when the document holds another task.
    bool withdraw(const Task& task);
    // The task its document holds will not be withdrawn: the step it replaced goes.
    void forgetStepReplaced(const Task& task);
    // True when the next choice of "Undo" redoes.
    bool isRedo() const;
    // The front document's held task.
    const Task* getHeldTask() const { return getHeldTask(getFrontScope()); }
    // The task that document holds, and whether its next choice redoes; null and false for none.
    Task* getHeldTask(const OperationTarget* scope) const;
    bool isRedo(const OperationTarget* scope) const;
    // The Undo item's title: "Undo", or "Undo" or "Redo" followed by the held task's name.
    std::string undoItemTitle() const;
    // Whether a task is being undone or redone now: what changes then puts back a state a task
    // holds, and is no step of its own.
    bool isUndoing() const { return undoing_ != nullptr; }

    // The document whose window is in front: its slot is the one the Edit menu works on. Here,
    // without windows to ask (a program of one document, the model's tests), the document of the
    // last task posted; the program's commander asks its desktop.
    virtual const OperationTarget* getFrontScope() const { return lastScope_; }

private:
    using Parts = std::vector<std::unique_ptr<Task>>;
    struct Slot {
        std::unique_ptr<Task> held;
        Parts parts;
        bool redo = false;
        // The slot as it stood before the held task took it, when the task keeps it.
        std::unique_ptr<Slot> replaced;

        template <typename Predicate>
        bool matches(Predicate& predicate) const
        {
            if (parts.empty())
                return held && predicate(*held);
            for (const auto& part : parts)
                if (predicate(*part))
                    return true;
            return false;
        }
        bool canUndoNow() const;
    };
    using Slots = std::map<const OperationTarget*, Slot>;

    // The room to hold a task for that scope: the room kept, or, when there is none, new room.
    Slots::node_type takeRoom(const OperationTarget* scope);
    // Keeps room for the next task, when memory allows.
    void keepRoom();
    Slots::iterator drop(Slots::iterator slot);
    const Slot* frontSlot() const;
    static void dispose(std::unique_ptr<Task> task, Parts parts);
    static void dispose(Slot slot);
    // The slot as the task about to take it found it, kept aside when the task keeps it and memory
    // allows; the slot is then taken out of the held ones.
    std::unique_ptr<Slot> keepReplaced(const Task& task, const OperationTarget* scope);
    static void forgetStepReplaced(Slot& slot);

    Slots slots_;
    Slots::node_type room_;
    const OperationTarget* lastScope_ = nullptr;
    // The parts of the task being done, while it runs.
    Parts* parts_ = nullptr;
    // The task being undone or redone, and whether it goes once that is over.
    const Task* undoing_ = nullptr;
    bool dropWhenUndone_ = false;
    TypingPort* typing_ = nullptr;
    // Counts the tasks that took a document's slot, to tell whether committing typing made a step.
    std::uint64_t stepsTaken_ = 0;
    std::optional<std::string> typingInFront() const;
};

// The application's commander; a built-in one until the application installs its own.
Commander& getCommander();
void setCommander(Commander* commander);

// Posts the task to the commander when it is enabled; false when it ran and failed.
bool postTask(std::unique_ptr<Task> task);

} // namespace vellicor::foundation
