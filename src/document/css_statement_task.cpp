#include "document/css_statement_task.h"

#include <array>
#include <new>
#include <optional>
#include <string>

#include "document/css_style_sheet_1_2.h"
#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"

namespace vellicor::document {

namespace {

struct TaskRow {
    std::string_view command;
    CssStatementTask::Kind kind;
    std::string_view name;
    bool undoable;
};

const std::array<TaskRow, 5>& taskRows()
{
    using Kind = CssStatementTask::Kind;
    static const std::array<TaskRow, 5> rows{{
        {"Copy Statement", Kind::Copy, "Copy Statement", false},
        {"Cut Statement", Kind::Cut, "Cut Statement", true},
        {"Duplicate Statement", Kind::Duplicate, "Duplicate Statement", true},
        {"Paste Statement", Kind::Paste, "Paste Statement", true},
        {"Remove Statement", Kind::Remove, "Remove Statement", true},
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

} // namespace

StatementListSnapshot StatementListSnapshot::of(const CssStyleSheet12& document)
{
    StatementListSnapshot snapshot;
    snapshot.main = document.getMainStatements();
    for (const auto& statement : snapshot.main)
        if (auto media = std::dynamic_pointer_cast<statements::CssAtMediaRule>(statement))
            snapshot.nested.emplace_back(media, media->getStatements());
    return snapshot;
}

void StatementListSnapshot::restore(CssStyleSheet12& document) const
{
    for (const auto& [media, held] : nested)
        media->setStatements(held);
    document.setStatements(main);
    document.makeDirty();
}

CssStatementTask::CssStatementTask(Kind kind, CssStyleSheet12& document) : kind_(kind), document_(&document)
{
    const TaskRow& row = rowOf(kind);
    setName(std::string(row.name));
    setUndoable(row.undoable);
}

CssStatementTask::CssStatementTask(CssStyleSheet12& document, std::vector<statements::StatementPtr> pasted)
    : CssStatementTask(Kind::Paste, document)
{
    pasted_ = std::move(pasted);
}

bool CssStatementTask::doIt()
{
    if (kind_ == Kind::Copy) {
        document_->copySelectedStatements();
        return true;
    }
    before_ = StatementListSnapshot::of(*document_);
    switch (kind_) {
    case Kind::Cut:
        document_->cutSelectedStatements();
        break;
    case Kind::Duplicate:
        document_->duplicateStatements();
        break;
    case Kind::Paste:
        if (!paste())
            return false;
        break;
    case Kind::Remove:
        document_->removeSelectedStatements();
        break;
    case Kind::Copy:
        break;
    }
    after_ = StatementListSnapshot::of(*document_);
    return true;
}

bool CssStatementTask::paste()
{
    const bool wasDirty = document_->isDirty();
    try {
        document_->pasteBatch(std::move(pasted_));
        return true;
    } catch (const std::bad_alloc&) {
        // The pasted statements went as the work unwound; the statements stand again as they did,
        // and the document is as clean as it was.
        before_.restore(*document_);
        document_->setDirty(wasDirty);
        return false;
    }
}

bool CssStatementTask::undo()
{
    before_.restore(*document_);
    std::swap(before_, after_);
    return true;
}

const foundation::OperationTarget* CssStatementTask::getScope() const { return document_; }

bool postStatementTask(std::string_view command, CssStyleSheet12& document)
{
    for (const TaskRow& row : taskRows()) {
        if (row.command != command)
            continue;
        if (row.kind != CssStatementTask::Kind::Paste) {
            foundation::postTask(std::make_unique<CssStatementTask>(row.kind, document));
            return true;
        }
        // Read before the task is posted, since posting it lets go of the step that Undo takes back.
        std::optional<std::vector<statements::StatementPtr>> pasted;
        try {
            pasted = document.readPasteBatch();
        } catch (const std::bad_alloc&) {
            // What was read went as the reading unwound.
        }
        if (pasted && foundation::postTask(std::make_unique<CssStatementTask>(document, std::move(*pasted))))
            return true;
        foundation::showError(foundation::getMessage("Can't Paste (Not Enough Memory)"));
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
