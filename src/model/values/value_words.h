#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a property value as CSS reads them, for the properties whose values are lists of
// strings, functions and comma-separated parts. Splitting at blanks alone would cut a string that
// holds a blank ('"a  b"', '"« "') or a function with blanks inside ('rgb(0, 0, 0)').
namespace vellicor::values {

struct ValueWord {
    enum class Kind {
        Plain, // a keyword, length, number or any other run of characters
        String, // a quoted string, either quote, with its quotes and escapes as written
        Function, // a name, "(" and everything to its matching ")", as 'url("a b.png")'
        Comma,
    };
    Kind kind = Kind::Plain;
    std::string text; // as written
    // False for a string or function that runs to the end of the value without its closing
    // quote or bracket, and for a string that a line end ends.
    bool closed = true;
};

// The words of `text` in order. White space separates words and is not kept; a string, a
// function and a comma are words of their own even without white space around them. Strings,
// escapes, comments, brackets and white space are what the syntax layer says they are: '\31 0' is
// one word, a comma inside a comment separates nothing.
std::vector<ValueWord> splitValueWords(std::string_view text);

// A word as splitValueWords() gives it, its text a view into the text split.
struct ValueWordView {
    ValueWord::Kind kind = ValueWord::Kind::Plain;
    std::string_view text;
    bool closed = true;
};
// The next word of `text` at or after `at`, which moves past it; false when only white space is
// left. For a reader that takes each word as it comes, without a list of copies.
bool nextValueWord(std::string_view text, std::size_t& at, ValueWordView& word);
// Calls `take(word)` for each word of `text` in order, as splitValueWords() gives them.
template <typename Take>
void forEachValueWord(std::string_view text, Take take)
{
    ValueWordView word;
    for (std::size_t at = 0; nextValueWord(text, at, word);)
        take(word);
}

// A closed function word of that name, in any letter case: 'URL(a.png)' is a call of "url".
bool isFunctionCall(const ValueWord& word, std::string_view name);
bool isFunctionCall(const ValueWordView& word, std::string_view name);

// The texts of those words: strings and functions stay whole ('rgb(0, 0, 0)' is one word) and a
// comma is a word of its own.
std::vector<std::string> valueWords(std::string_view text);

// The text between the commas that stand outside strings and functions, each piece's words joined
// with single blanks; the empty text gives one empty piece.
std::vector<std::string> splitValueAtCommas(std::string_view text);
// Calls `take(piece)` for each of those pieces in order, without a list of them: a value may be a
// list of a million names.
template <typename Take>
void forEachCommaPiece(std::string_view text, Take take)
{
    std::string piece;
    forEachValueWord(text, [&](const ValueWordView& word) {
        if (word.kind == ValueWord::Kind::Comma) {
            take(std::move(piece));
            piece.clear();
            return;
        }
        if (!piece.empty())
            piece += ' ';
        piece += word.text;
    });
    take(std::move(piece));
}

// A declaration's value text taken apart from its priority: the "!important" that ends it, as CSS
// reads it ("!" and the keyword may stand apart, the keyword in any letter case). Both are views
// into the text, without the white space around them; the priority is as written, or empty.
struct PrioritisedValue {
    std::string_view value;
    std::string_view priority;
    bool isImportant() const { return !priority.empty(); }
};
PrioritisedValue splitPriority(std::string_view valueText);

} // namespace vellicor::values
