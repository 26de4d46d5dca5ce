#include "document/statement_lines.h"

#include "model/statements/css_at_media_rule.h"

namespace vellicor::document {

using statements::StatementPtr;

namespace {

const statements::CssAtMediaRule* asMedia(const StatementPtr& statement)
{
    // The class information tells an @media rule (a final class) far more cheaply than a cast that
    // searches the class tree; a sheet has a million statements to ask.
    return &statement->classInfo() == &statements::CssAtMediaRule::kClassInfo
               ? static_cast<const statements::CssAtMediaRule*>(statement.get())
               : nullptr;
}

// Visits the listed statements in order, each with whether an @media rule holds it.
template <typename Visit>
void visitListedStatements(const std::vector<StatementPtr>& mainStatements, Visit visit)
{
    for (const StatementPtr& statement : mainStatements) {
        visit(statement, false);
        if (const auto* media = asMedia(statement))
            for (const StatementPtr& nested : media->getStatements())
                visit(nested, true);
    }
}

std::size_t countListed(const std::vector<StatementPtr>& mainStatements)
{
    std::size_t rows = mainStatements.size();
    for (const StatementPtr& statement : mainStatements)
        if (const auto* media = asMedia(statement))
            rows += media->getStatements().size();
    return rows;
}

} // namespace

std::vector<StatementPtr> listStatements(const std::vector<StatementPtr>& mainStatements)
{
    std::vector<StatementPtr> listed;
    listed.reserve(countListed(mainStatements));
    visitListedStatements(mainStatements, [&](const StatementPtr& statement, bool) { listed.push_back(statement); });
    return listed;
}

StatementPtr findListedStatement(const std::vector<StatementPtr>& mainStatements, int row)
{
    // The statements an @media rule holds are passed over by their number.
    for (const StatementPtr& statement : mainStatements) {
        if (row < 1)
            break;
        if (--row == 0)
            return statement;
        if (const auto* media = asMedia(statement)) {
            const auto held = static_cast<int>(media->getStatements().size());
            if (row <= held)
                return media->getStatements()[static_cast<std::size_t>(row - 1)];
            row -= held;
        }
    }
    return nullptr;
}

StatementLines::StatementLines(const std::vector<StatementPtr>& mainStatements)
{
    const std::size_t rows = countListed(mainStatements);
    listed_.reserve(rows);
    nested_.reserve(rows);
    visitListedStatements(mainStatements, [&](const StatementPtr& statement, bool nested) {
        listed_.push_back(statement);
        nested_.push_back(nested);
    });
}

std::string StatementLines::getLine(int row) const
{
    if (row < 1 || row > count())
        return "";
    const auto at = static_cast<std::size_t>(row - 1);
    return nested_[at] ? statements::CssAtMediaRule::getNestedLine(*listed_[at]) : listed_[at]->getName();
}

std::vector<std::string> StatementLines::getLines() const
{
    std::vector<std::string> lines;
    lines.reserve(listed_.size());
    for (int row = 1; row <= count(); ++row)
        lines.push_back(getLine(row));
    return lines;
}

} // namespace vellicor::document
