#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/file_form.h"
#include "model/statements/css_statement.h"

namespace vellicor::document {

// Every listed statement: row n of the window's statement list stands for element n - 1.
std::vector<statements::StatementPtr> listStatements(const std::vector<statements::StatementPtr>& mainStatements);
// How many statements are listed: each main statement, and each that an @media rule among them
// holds.
std::size_t countListedStatements(const std::vector<statements::StatementPtr>& mainStatements);

// Where each listed statement stands, so that the statement of a row is found at the cost of a
// search among the main statements' rows instead of a walk over the sheet: a click on a row of a
// large sheet asks for it several times. It is made on the first question after forget(), which
// whoever changes the main statements, or what an @media rule holds, must call.
class ListedRows {
public:
    // The listed statement of the row (from 1); null off the list.
    statements::StatementPtr find(const std::vector<statements::StatementPtr>& mainStatements, int row) const;
    void forget() { known_ = false; }

private:
    // The row of each main statement, ascending; empty while no @media rule holds anything, when
    // a row is its main statement's place.
    mutable std::vector<int> firstRows_;
    mutable bool known_ = false;
};

// The lines of the window's statement list "The Selectors", one per listed statement: a
// statement's name, or for one that an @media rule holds its name indented under the rule's line,
// each byte that the sheet's file `form` holds as it came shown as browsers read it
// (withUndefinedBytesReplaced()). They hold the statements that were listed when they were made,
// and make the text of a line only when it is asked for, so that a list shows a sheet of a million
// statements at the cost of the lines it draws.
class StatementLines {
public:
    StatementLines() = default;
    explicit StatementLines(const std::vector<statements::StatementPtr>& mainStatements, const FileForm& form = {});

    int count() const { return static_cast<int>(listed_.size()); }
    // The line of the row, from 1; "" off the list.
    std::string getLine(int row) const;
    std::vector<std::string> getLines() const;

private:
    std::vector<statements::StatementPtr> listed_;
    std::vector<bool> nested_;
    TextEncoding encoding_ = TextEncoding::utf8;
    std::shared_ptr<const MultibyteForm> multibyte_;
};

} // namespace vellicor::document
