#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_statement.h"
#include "model/syntax/style_sheet_tokenizer.h"

// Making statement objects from text: one statement text, or a whole style sheet's text (also the
// inside of an @media block).
namespace vellicor::statements {

// The statement that a text is, decided by how it begins: "/*" a comment, "@media", "@page" and
// "@font-face" those rules (unless a ";" ends the text before its block: '@media print;' is kept
// as read), any other "@" an @rule kept as read, "<!--" or "-->" an HTML comment token, anything
// else a rule set ('{color: red}' one for every element). Null for the empty text.
StatementPtr parseStatement(std::string_view text);

// The statements of a style sheet's text, in order: the text cut as extractStatementTexts() cuts
// it, each piece parsed; pieces that make no statement are left out. The statements share one
// copy of the text (see syntax::SharedText).
std::vector<StatementPtr> extractStatements(std::string_view text);

// Asked while a style sheet is read, before its first statement is made and again every so many
// statements: whether `statements` more statements (those an @media rule holds counted), made from
// `bytes` more bytes of its text, still fit.
using RoomToRead = std::function<bool(std::size_t statements, std::size_t bytes)>;
// extractStatements(), asking `room` as it goes: std::nullopt, with what it made freed, when the
// answer is no. It is asked first for as many statements as the text has blocks: `blocks`, where
// the caller counted them as it folded the text, else the text's every "{".
std::optional<std::vector<StatementPtr>> extractStatements(std::string_view text, const RoomToRead& room,
                                                           std::optional<std::size_t> blocks = std::nullopt);

// The statements that cutting a text whole found (see syntax::cutStatements()), made from its
// records, in order: those of a text being read (see syntax::ReadingFrom), or an @media rule's.
std::vector<StatementPtr> readCutStatements(std::span<const syntax::CutStatement> cut);

// The explanation of the statement that a text makes; "" when it makes none.
std::string getStatementExplanation(std::string_view text);

} // namespace vellicor::statements
