#include "foundation/commander.h"

#include <utility>

#include "foundation/installed_service.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

namespace vellicor::foundation {

Commander::Commander()
{
    addOperation("Undo", [this](const OperationInputs&) { return undo(); });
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

Commander::Slots::iterator Commander::drop(Slots::iterator slot)
{
    if (undoing_ && slot->second.held.get() == undoing_) {
        dropWhenUndone_ = true;
        return std::next(slot);
    }
    Slot dropped = std::move(slot->second);
    slot = slots_.erase(slot);
    dispose(std::move(dropped.held), std::move(dropped.parts));
    return slot;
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
        const bool done = task->doIt();
        if (done && undoable && parts_)
            parts_->push_back(std::move(task));
        else
            task->dispose();
        return done;
    }
    const OperationTarget* scope = task->getScope();
    if (undoable)
        dropScope(scope);
    Parts parts;
    parts_ = &parts;
    const bool done = task->doIt();
    parts_ = nullptr;
    if (!done || !undoable) {
        dispose(std::move(task), std::move(parts));
        return done;
    }
    slots_[scope] = Slot{std::move(task), std::move(parts), false};
    lastScope_ = scope;
    return true;
}

bool Commander::undo()
{
    const OperationTarget* scope = getFrontScope();
    const auto slot = slots_.find(scope);
    if (slot == slots_.end() || !slot->second.canUndoNow())
        return true;
    Slot& held = slot->second;
    const bool redo = std::exchange(held.redo, !held.redo);
    undoing_ = held.held.get();
    bool done = true;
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
    undoing_ = nullptr;
    if (std::exchange(dropWhenUndone_, false))
        dropScope(scope);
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
    const Slot* slot = frontSlot();
    return slot && slot->canUndoNow();
}

bool Commander::isRedo() const { return canUndo() && frontSlot()->redo; }

std::string Commander::undoItemTitle() const
{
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
