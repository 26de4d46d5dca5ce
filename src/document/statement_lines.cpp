/*
 * Flattens a sheet's main statements and those its @media rules hold into one list of rows,
 * numbered from 1, and answers what stands on a row or how its line reads. A rule comes directly
 * before what it holds, and the walk goes one level deep. ListedRows::find() works a row out from
 * an index kept between calls, while StatementLines stores the flattened list itself. Counting,
 * walking and indexing must keep to the same order, or a row's line and its statement would part.
 */
#include "document/statement_lines.h"

#include <algorithm>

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

} // namespace

std::size_t countListedStatements(const std::vector<StatementPtr>& mainStatements)
{
    std::size_t rows = mainStatements.size();
    for (const StatementPtr& statement : mainStatements)
        if (const auto* media = asMedia(statement))
            rows += media->getStatements().size();
    return rows;
}

std::vector<StatementPtr> listStatements(const std::vector<StatementPtr>& mainStatements)
{
    std::vector<StatementPtr> listed;
    listed.reserve(countListedStatements(mainStatements));
    visitListedStatements(mainStatements, [&](const StatementPtr& statement, bool) { listed.push_back(statement); });
    return listed;
}

StatementPtr ListedRows::find(const std::vector<StatementPtr>& mainStatements, int row) const
{
    // A list of another length than the main statements' is an old one, whoever forgot to say so.
    if (!known_ || (!firstRows_.empty() && firstRows_.size() != mainStatements.size())) {
        firstRows_.clear();
        // The index is filled only when some @media rule holds a statement. For a plain statement,
        // a rule that holds two and another plain one, the count is 5 against 3 and the index
        // becomes 1, 2, 5.
        if (countListedStatements(mainStatements) != mainStatements.size()) {
            firstRows_.reserve(mainStatements.size());
            int next = 1;
            for (const StatementPtr& statement : mainStatements) {
                firstRows_.push_back(next);
                ++next;
                if (const auto* media = asMedia(statement))
                    next += static_cast<int>(media->getStatements().size());
            }
        }
        known_ = true;
    }
    // Row 0 would pass the size test below and then turn into a huge index.
    if (row < 1)
        return nullptr;
    if (firstRows_.empty())
        return static_cast<std::size_t>(row) <= mainStatements.size()
                   ? mainStatements[static_cast<std::size_t>(row - 1)]
                   : nullptr;
    // The first entry is 1 and the row is at least 1, so the bound is never the beginning and the
    // subtraction cannot wrap. With 1, 2, 5, row 4 gives index 1 and held 2: the rule's second
    // statement.
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end(), row);
    const auto index = static_cast<std::size_t>(after - firstRows_.begin() - 1);
    const int held = row - firstRows_[index];
    if (held == 0)
        return mainStatements[index];
    const auto* media = asMedia(mainStatements[index]);
    // A row past the end lands on the last main statement, so held needs its own check: row 6 of
    // that example finds a plain statement and gives null.
    return media && static_cast<std::size_t>(held) <= media->getStatements().size()
               ? media->getStatements()[static_cast<std::size_t>(held - 1)]
               : nullptr;
}

StatementLines::StatementLines(const std::vector<StatementPtr>& mainStatements, const FileForm& form)
    : encoding_(form.encoding), multibyte_(form.multibyte)
{
    const std::size_t rows = countListedStatements(mainStatements);
    listed_.reserve(rows);
    nested_.reserve(rows);
    // The two vectors grow in step, so that one index serves both in getLine().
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
    std::string line = nested_[at] ? statements::CssAtMediaRule::getNestedLine(*listed_[at]) : listed_[at]->getName();
    if (mayHoldBytesAsTheyCame(line))
        line = withUndefinedBytesReplaced(line, encoding_, multibyte_.get());
    return line;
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
