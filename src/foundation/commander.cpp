#include "foundation/commander.h"

#include <new>
#include <utility>

#include "foundation/installed_service.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

namespace vellicor::foundation {

namespace {

// Gives a member a value for as long as it stands, and the member its former value back however
// the work in between ends: memory that runs out in a task leaves the commander ready for the next.
template <typename Value>
class During {
public:
    During(Value& member, Value value) : member_(member), former_(std::exchange(member, value)) { }
    ~During() { member_ = former_; }
    During(const During&) = delete;
    During& operator=(const During&) = delete;

private:
    Value& member_;
    Value former_;
};

} // namespace

Commander::Commander()
{
    addOperation("Undo", [this](const OperationInputs&) { return undo(); });
    keepRoom();
}

Commander::Slots::node_type Commander::takeRoom(const OperationTarget* scope)
{
    Slots::node_type room = std::move(room_);
    if (room.empty()) {
        Slots made;
        room = made.extract(made.try_emplace(nullptr).first);
    }
    room.key() = scope;
    return room;
}

void Commander::keepRoom()
{
    try {
        if (room_.empty())
            room_ = takeRoom(nullptr);
    } catch (const std::bad_alloc&) {
        // The next task takes its room before its work.
    }
}

Commander::~Commander()
{
    while (!slots_.empty())
        drop(slots_.begin());
}

void Commander::dispose(std::unique_ptr<Task> task, Parts parts)
{
    for (auto& part : parts)
        part->dispose();
    if (task)
        task->dispose();
}

void Commander::dispose(Slot slot)
{
    if (slot.replaced)
        dispose(std::move(*slot.replaced));
    dispose(std::move(slot.held), std::move(slot.parts));
}

Commander::Slots::iterator Commander::drop(Slots::iterator slot)
{
    if (undoing_ && slot->second.held.get() == undoing_) {
        dropWhenUndone_ = true;
        return std::next(slot);
    }
    Slot dropped = std::move(slot->second);
    slot = slots_.erase(slot);
    dispose(std::move(dropped));
    return slot;
}

void Commander::forgetStepReplaced(Slot& slot)
{
    if (std::unique_ptr<Slot> replaced = std::move(slot.replaced))
        dispose(std::move(*replaced));
}

void Commander::forgetStepReplaced(const Task& task)
{
    if (const auto slot = slots_.find(task.getScope()); slot != slots_.end() && slot->second.held.get() == &task)
        forgetStepReplaced(slot->second);
}

bool Commander::withdraw(const Task& task)
{
    const auto slot = slots_.find(task.getScope());
    if (slot == slots_.end() || slot->second.held.get() != &task || undoing_ == &task)
        return false;
    std::unique_ptr<Slot> replaced = std::move(slot->second.replaced);
    Slot withdrawn = std::move(slot->second);
    if (replaced)
        slot->second = std::move(*replaced);
    else
        slots_.erase(slot);
    dispose(std::move(withdrawn));
    return true;
}

std::unique_ptr<Commander::Slot> Commander::keepReplaced(const Task& task, const OperationTarget* scope)
{
    const auto slot = slots_.find(scope);
    if (!task.keepsStepReplaced() || slot == slots_.end())
        return nullptr;
    std::unique_ptr<Slot> kept;
    try {
        kept = std::make_unique<Slot>();
    } catch (const std::bad_alloc&) {
        // Without room to keep it, the step goes as any replaced step does.
        return nullptr;
    }
    *kept = std::move(slot->second);
    slots_.erase(slot);
    // Only the step just before the task comes back.
    forgetStepReplaced(*kept);
    return kept;
}

void Commander::dropTasksAbout(const void* subject)
{
    dropHeldTaskIf([subject](const Task& task) { return task.isAbout(subject); });
}

void Commander::dropScope(const OperationTarget* scope)
{
    if (const auto slot = slots_.find(scope); slot != slots_.end())
        drop(slot);
}

bool Commander::doCommand(std::unique_ptr<Task> task)
{
    if (!task)
        return true;
    const bool undoable = task->isUndoable();
    if (parts_ || undoing_) {
        // A part is kept without asking for memory once its work is done.
        if (undoable && parts_ && parts_->size() == parts_->capacity())
            parts_->reserve(2 * parts_->size() + 1);
        const bool done = task->doIt();
        if (done && undoable && parts_)
            parts_->push_back(std::move(task));
        else
            task->dispose();
        return done;
    }
    const OperationTarget* scope = task->getScope();
    // The room to hold the task is had before its work, so that nothing that can run out of memory
    // follows a work that was done: a change made before its task is posted (a page's) then never
    // stands without its step.
    Slots::node_type held = undoable ? takeRoom(scope) : Slots::node_type();
    std::unique_ptr<Slot> replaced = undoable ? keepReplaced(*task, scope) : nullptr;
    if (undoable)
        dropScope(scope);
    Parts parts;
    bool done = false;
    {
        const During<Parts*> during(parts_, &parts);
        const RoomKeptBack::Taken changing(RoomKeptBack::For::Changing);
        done = task->doIt();
    }
    if (!done || !undoable) {
        dispose(std::move(task), std::move(parts));
        // Nothing took the place of the step kept: it is offered as it was.
        if (replaced && !slots_.contains(scope)) {
            held.mapped() = std::move(*replaced);
            slots_.insert(std::move(held));
        } else if (replaced) {
            dispose(std::move(*replaced));
        }
        if (!done)
            keepRoom();
        return done;
    }
    if (replaced && !task->keepsStepReplaced()) {
        dispose(std::move(*replaced));
        replaced.reset();
    }
    held.mapped() = Slot{std::move(task), std::move(parts), false, std::move(replaced)};
    // The work may have left a task of its own in the slot: the one done now takes its place.
    if (const auto slot = slots_.find(scope); slot != slots_.end())
        drop(slot);
    slots_.insert(std::move(held));
    lastScope_ = scope;
    ++stepsTaken_;
    keepRoom();
    return true;
}

std::optional<std::string> Commander::typingInFront() const
{
    return typing_ ? typing_->typingIn(getFrontScope()) : std::nullopt;
}

bool Commander::undo()
{
    const OperationTarget* scope = getFrontScope();
    if (typingInFront()) {
        const std::uint64_t before = stepsTaken_;
        typing_->commitTyping(scope);
        // Refused, or changing nothing, the typing was all there was to take back: the step
        // before it stays, to be undone next.
        if (stepsTaken_ == before)
            return true;
    }
    const auto slot = slots_.find(scope);
    if (slot == slots_.end() || !slot->second.canUndoNow())
        return true;
    Slot& held = slot->second;
    const bool redo = std::exchange(held.redo, !held.redo);
    bool done = true;
    try {
        const During<const Task*> during(undoing_, held.held.get());
        const RoomKeptBack::Taken changing(RoomKeptBack::For::Changing);
        if (held.parts.empty()) {
            done = redo ? held.held->redo() : held.held->undo();
            // A step that could not be taken changed nothing: it is offered as it was.
            if (!done)
                held.redo = redo;
        } else if (redo) {
            for (auto& part : held.parts)
                done = part->redo() && done;
        } else {
            for (auto part = held.parts.rbegin(); part != held.parts.rend(); ++part)
                done = (*part)->undo() && done;
        }
    } catch (...) {
        // Memory ran out in the step, which did not say how far it got: it goes, rather than be
        // offered as a step it may no longer be.
        dropWhenUndone_ = false;
        dropScope(scope);
        throw;
    }
    if (std::exchange(dropWhenUndone_, false))
        dropScope(scope);
    // Undone or redone, the step is no longer one the user is typing: the step before it goes.
    else if (done)
        forgetStepReplaced(slot->second);
    return done;
}

bool Commander::Slot::canUndoNow() const
{
    if (!held)
        return false;
    if (parts.empty())
        return held->canUndoNow();
    for (const auto& part : parts)
        if (!part->canUndoNow())
            return false;
    return true;
}

Task* Commander::getHeldTask(const OperationTarget* scope) const
{
    const auto slot = slots_.find(scope);
    return slot == slots_.end() ? nullptr : slot->second.held.get();
}

bool Commander::isRedo(const OperationTarget* scope) const
{
    const auto slot = slots_.find(scope);
    return slot != slots_.end() && slot->second.redo;
}

const Commander::Slot* Commander::frontSlot() const
{
    const auto slot = slots_.find(getFrontScope());
    return slot == slots_.end() ? nullptr : &slot->second;
}

bool Commander::canUndo() const
{
    if (typingInFront())
        return true;
    const Slot* slot = frontSlot();
    return slot && slot->canUndoNow();
}

bool Commander::isRedo() const
{
    const Slot* slot = frontSlot();
    return !typingInFront() && slot && slot->canUndoNow() && slot->redo;
}

std::string Commander::undoItemTitle() const
{
    if (const std::optional<std::string> typing = typingInFront())
        return stripTrailingWhitespace(substitute(getMessage("Undo Task"), {"", *typing}));
    if (!canUndo())
        return getMessage("Undo");
    const Slot& slot = *frontSlot();
    return stripTrailingWhitespace(
        substitute(getMessage(slot.redo ? "Redo Task" : "Undo Task"), {"", slot.held->getName()}));
}

namespace {
InstalledService<Commander> commanderService;
}

Commander& getCommander() { return commanderService.get(); }

void setCommander(Commander* commander) { commanderService.install(commander); }

bool postTask(std::unique_ptr<Task> task)
{
    if (!task || !task->isEnabled())
        return true;
    return getCommander().doCommand(std::move(task));
}

} // namespace vellicor::foundation
