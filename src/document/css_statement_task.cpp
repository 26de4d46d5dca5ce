#include "document/css_statement_task.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string>

#include "document/css_clipboard.h"
#include "document/css_style_sheet_1_2.h"
#include "foundation/alerts.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"

namespace vellicor::document {

namespace {

struct TaskRow {
    std::string_view command;
    CssStatementTask::Kind kind;
    std::string_view name;
    bool undoable;
    // The message that refuses the command for want of memory.
    std::string_view outOfMemory;
};

const std::array<TaskRow, 5>& taskRows()
{
    using Kind = CssStatementTask::Kind;
    static const std::array<TaskRow, 5> rows{{
        {"Copy Statement", Kind::Copy, "Copy Statement", false, "Can't Copy (Not Enough Memory)"},
        {"Cut Statement", Kind::Cut, "Cut Statement", true, "Can't Cut (Not Enough Memory)"},
        {"Duplicate Statement", Kind::Duplicate, "Duplicate Statement", true, "Can't Duplicate (Not Enough Memory)"},
        {"Paste Statement", Kind::Paste, "Paste Statement", true, "Can't Paste (Not Enough Memory)"},
        {"Remove Statement", Kind::Remove, "Remove Statement", true, "Can't Remove (Not Enough Memory)"},
    }};
    return rows;
}

const TaskRow& rowOf(CssStatementTask::Kind kind)
{
    for (const TaskRow& row : taskRows())
        if (row.kind == kind)
            return row;
    return taskRows().front();
}

// What a copy, a cut, a duplicate or a paste takes: made before its task is posted, since posting it
// lets go of the step that Undo takes back. A duplicate or a paste makes the sheet larger: the rooms
// kept back for it grow first, so that the copies are made within what is left beside them, and
// the sheet with them can still be saved and changed. Nothing when they would not fit in memory or
// ran out of it.
std::optional<std::vector<statements::StatementPtr>> readBatch(CssStatementTask::Kind kind, CssStyleSheet12& document)
{
    try {
        return kind == CssStatementTask::Kind::Paste
                   ? document.readPasteBatch()
                   : document.readCopyBatch(kind == CssStatementTask::Kind::Duplicate);
    } catch (const std::bad_alloc&) {
        // What was made went as the making unwound.
        return std::nullopt;
    }
}

} // namespace

StatementListSnapshot StatementListSnapshot::of(const CssStyleSheet12& document)
{
    StatementListSnapshot snapshot;
    snapshot.main = document.getMainStatements();
    // The class information tells an @media rule (a final class) far more cheaply than a cast that
    // searches the class tree, asked of every statement of a large sheet.
    for (const auto& statement : snapshot.main)
        if (&statement->classInfo() == &statements::CssAtMediaRule::kClassInfo)
            snapshot.nested.emplace_back(std::static_pointer_cast<statements::CssAtMediaRule>(statement),
                                         static_cast<const statements::CssAtMediaRule&>(*statement).getStatements());
    return snapshot;
}

void StatementListSnapshot::restore(CssStyleSheet12& document) const
{
    for (const auto& [media, held] : nested)
        media->setStatements(held);
    // Dirty first: the text palette that setStatements() shows the sheet in then shows it as the
    // change leaves it, and is not given it once more after.
    document.makeDirty();
    document.setStatements(main);
}

bool StatementListSnapshot::standsIn(const CssStyleSheet12& document) const
{
    if (document.getMainStatements() != main)
        return false;
    return std::ranges::all_of(nested, [](const auto& rule) { return rule.first->getStatements() == rule.second; });
}

CssStatementTask::CssStatementTask(Kind kind, CssStyleSheet12& document) : kind_(kind), document_(&document)
{
    const TaskRow& row = rowOf(kind);
    setName(std::string(row.name));
    setUndoable(row.undoable);
}

CssStatementTask::CssStatementTask(Kind kind, CssStyleSheet12& document, std::vector<statements::StatementPtr> batch)
    : CssStatementTask(kind, document)
{
    batch_ = std::move(batch);
}

bool CssStatementTask::doIt()
{
    const bool wasDirty = document_->isDirty();
    const bool undoable = kind_ != Kind::Copy;
    const bool fillsClipboard = kind_ == Kind::Copy || kind_ == Kind::Cut;
    std::vector<statements::StatementPtr> formerClipboard;
    CssClipboard::Source formerSource;
    bool begun = false;
    try {
        if (fillsClipboard) {
            formerClipboard = getCssClipboard().getStatements();
            formerSource = getCssClipboard().getSource();
        }
        if (undoable)
            before_ = StatementListSnapshot::of(*document_);
        begun = true;
        work();
        if (undoable)
            after_ = StatementListSnapshot::of(*document_);
        // A duplicate or a paste kept the rooms for what it adds before it made it.
        if (undoable && kind_ != Kind::Duplicate && kind_ != Kind::Paste)
            document_->keepRoomsAsTheyStand();
        return true;
    } catch (const std::bad_alloc&) {
        // What the work made went as it unwound; the statements stand again as they did, the
        // document is as clean as it was and the clipboard holds what it held.
        if (!begun)
            return false;
        if (fillsClipboard)
            getCssClipboard().setStatements(std::move(formerClipboard), std::move(formerSource));
        if (undoable) {
            before_.restore(*document_);
            document_->setDirty(wasDirty);
            document_->keepRoomsAsTheyStand();
        }
        return false;
    }
}

void CssStatementTask::work()
{
    switch (kind_) {
    case Kind::Copy:
        document_->copyBatch(std::move(batch_));
        break;
    case Kind::Cut:
        document_->cutBatch(std::move(batch_));
        break;
    case Kind::Duplicate:
        document_->duplicateBatch(std::move(batch_));
        break;
    case Kind::Paste:
        document_->pasteBatch(std::move(batch_));
        break;
    case Kind::Remove:
        document_->removeSelectedStatements();
        break;
    }
}

bool showOtherStatements(CssStyleSheet12& document, const std::function<void()>& show,
                         const std::function<void()>& showAgain, std::string_view outOfMemory)
{
    const bool wasDirty = document.isDirty();
    try {
        show();
        return true;
    } catch (const std::bad_alloc&) {
        // What the filling made went as it unwound: the list shown before takes no more room, and
        // what the heap holds free at its end goes back before the user is told.
        showAgain();
        document.setDirty(wasDirty);
        document.keepRoomsAsTheyStand();
        foundation::giveBackFreedMemory();
        foundation::showError(foundation::getMessage(outOfMemory));
        return false;
    }
}

bool CssStatementTask::putBackOther(std::string_view outOfMemory)
{
    if (!showOtherStatements(
            *document_, [this] { before_.restore(*document_); }, [this] { after_.restore(*document_); }, outOfMemory))
        return false;
    std::swap(before_, after_);
    document_->keepRoomsAsTheyStand();
    return true;
}

bool CssStatementTask::canUndoNow() const { return after_.standsIn(*document_); }

const foundation::OperationTarget* CssStatementTask::getScope() const { return document_; }

bool postStatementTask(std::string_view command, CssStyleSheet12& document)
{
    for (const TaskRow& row : taskRows()) {
        if (row.command != command)
            continue;
        std::unique_ptr<CssStatementTask> task;
        if (row.kind == CssStatementTask::Kind::Remove) {
            task = std::make_unique<CssStatementTask>(row.kind, document);
        } else if (auto batch = readBatch(row.kind, document)) {
            task = std::make_unique<CssStatementTask>(row.kind, document, std::move(*batch));
        }
        if (task && foundation::postTask(std::move(task)))
            return true;
        // The rooms are those of the sheet as it stands again, and what the work took, which the
        // heap holds free at its end, goes back before the user is told.
        document.keepRoomsAsTheyStand();
        foundation::giveBackFreedMemory();
        foundation::showError(foundation::getMessage(row.outOfMemory));
        return false;
    }
    return true;
}

const std::vector<std::string_view>& statementTaskCommands()
{
    static const std::vector<std::string_view> commands = [] {
        std::vector<std::string_view> names;
        for (const TaskRow& row : taskRows())
            names.push_back(row.command);
        return names;
    }();
    return commands;
}

} // namespace vellicor::document
