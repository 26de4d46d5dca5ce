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

Commander::~Commander() { drop(); }

void Commander::drop()
{
    if (held_)
        held_->dispose();
    held_.reset();
}

void Commander::dropTasksAbout(const void* subject)
{
    if (!held_ || !held_->isAbout(subject))
        return;
    if (undoing_)
        dropWhenUndone_ = true;
    else
        drop();
}

bool Commander::doCommand(std::unique_ptr<Task> task)
{
    if (!task)
        return true;
    const bool undoable = task->isUndoable();
    if (undoable)
        drop();
    if (!task->doIt()) {
        task->dispose();
        return false;
    }
    if (undoable) {
        held_ = std::move(task);
        redo_ = false;
    } else {
        task->dispose();
    }
    return true;
}

bool Commander::undo()
{
    if (!held_)
        return true;
    const bool wasRedo = redo_;
    redo_ = !redo_;
    undoing_ = true;
    const bool done = wasRedo ? held_->redo() : held_->undo();
    undoing_ = false;
    if (std::exchange(dropWhenUndone_, false))
        drop();
    return done;
}

std::string Commander::undoItemTitle() const
{
    if (!held_)
        return getMessage("Undo");
    const std::string_view key = redo_ ? "Redo Task" : "Undo Task";
    return stripTrailingWhitespace(substitute(getMessage(key), {"", held_->getName()}));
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
