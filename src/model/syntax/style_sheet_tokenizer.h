#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Cutting a style sheet's text into the texts of its statements, without interpreting them.
//
// A statement starts where the previous one ended; its text keeps the white space before it.
// Where a statement starts, "/*" opens a comment (through its "*/"), "<!--" and "-->" are HTML
// comment tokens, and "@" opens an @rule, which ends at its first ";" unless a "{" comes first,
// and then at the "}" that matches that "{". Anything else is a rule set, which ends at the "}"
// that matches its first "{"; a "}" before that "{" is part of its selector, as a browser reads
// it ('} P {a: b}' is one rule, which a browser ignores).
// Blocks nest to any depth, and quoted strings, comments and the inside of url(...) are opaque:
// nothing inside them starts or ends a statement. A construct left open runs to the end of the
// text. The pieces, joined, give back the text exactly. Each call reads the text once.
namespace vellicor::syntax {

// The 1-based position of the first occurrence of `token` in `text`, 0 when there is none.
// A plain, case-sensitive search.
std::size_t findNextToken(std::string_view text, std::string_view token);

// Where the statement that starts at offset `start` of `text` ends (one past its last byte).
std::size_t statementEnd(std::string_view text, std::size_t start);

// The statement texts of a style sheet, in order. After the last statement that a terminator
// ended comes one empty text; text after the last statement that nothing could end (white space,
// a rule without its "}") is the last piece instead. "" gives [""].
std::vector<std::string> tokenizeStyleSheet(std::string_view text);

// The older cutting used for text pasted from the clipboard. It knows only the statements of
// CSS1: an @rule named @media, @page or @font-face is cut through its first ";" wherever that
// stands, so that '@page {margin: 1in; padding: 0}' gives '@page {margin: 1in;' and
// ' padding: 0}'. A "}" ends a rule set wherever it stands, so that the rest of the block forms
// further statements. Everything else is cut as tokenizeStyleSheet cuts it.
std::vector<std::string> tokenizeCss1StyleSheet(std::string_view text);

// One statement text as StatementTexts gives it: a view into the text being cut, and whether the
// "}" that matches the statement's first "{" ends it (an @rule or rule set whose block is closed).
struct StatementText {
    std::string_view text;
    bool blockClosed;
};

// What the statements of a style sheet are made from: the text without white space at its ends,
// cut by tokenizeStyleSheet, each piece without its leading white space, empty pieces left out.
// Given one at a time, as views into the text, which must outlive them.
class StatementTexts {
public:
    explicit StatementTexts(std::string_view text);
    // The next statement text; false after the last.
    bool next(StatementText& statement);

private:
    std::string_view text_;
    std::size_t start_ = 0;
    bool done_ = false;
};

// One statement of a text cut whole by cutStatements(): its text as StatementTexts gives it, and
// what cutting found in it, so that reading it need not look again.
struct CutStatement {
    std::string_view text;
    // The offset in `text` of the "{" that opens its block (a rule set's or @rule's first one
    // outside opaque pieces); npos when it has none.
    std::size_t open = std::string_view::npos;
    // The "}" that matches that "{" ends the text.
    bool blockClosed = false;
    // An @media rule whose inside was cut with it: the next `nested` records are the statements
    // inside its block and theirs, in order, as StatementTexts would give them from the inside.
    bool insideCut = false;
    std::size_t nested = 0;
};

// The statements that StatementTexts gives of `text`, in one pass: the inside of an @media rule
// is cut as the rule is, down to `mediaDepth` rules one inside the other (deeper ones are cut
// whole, their insides left to be cut when they are read).
std::vector<CutStatement> cutStatements(std::string_view text, std::size_t mediaDepth);

// All of them, copied.
std::vector<std::string> extractStatementTexts(std::string_view text);
// The same for pasted text, cut by tokenizeCss1StyleSheet.
std::vector<std::string> extractCss1StatementTexts(std::string_view text);

// The brace blocks of an edited rule's text, each from its "{" through its matching "}"; the text
// before each "{" is left out. What follows the last block (all of the text when it has none) is
// the last item; a block left open makes the last item the rest of the text from where that
// block's search began. "" gives [""]; 'P {a: b} xyz' gives ['{a: b}', ' xyz'].
std::vector<std::string> extractAllPropertiesOnly(std::string_view text);

} // namespace vellicor::syntax
