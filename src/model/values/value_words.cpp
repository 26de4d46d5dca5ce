#include "model/values/value_words.h"

#include <algorithm>

#include "foundation/text_routines.h"

namespace vellicor::values {

namespace {

bool isSpace(char c) { return foundation::isWhitespaceByte(static_cast<unsigned char>(c)); }
bool isQuote(char c) { return c == '"' || c == '\''; }

// Past the escape that starts at `at` (a backslash and the character after it).
std::size_t pastEscape(std::string_view text, std::size_t at) { return std::min(at + 2, text.size()); }

// Past the string that opens at `at`; `closed` tells whether its closing quote was found.
std::size_t pastString(std::string_view text, std::size_t at, bool& closed)
{
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size();) {
        if (text[i] == '\\') {
            i = pastEscape(text, i);
        } else if (text[i] == quote) {
            closed = true;
            return i + 1;
        } else {
            ++i;
        }
    }
    closed = false;
    return text.size();
}

// Past the bracket that matches the "(" at `at`, over nested brackets and strings.
std::size_t pastBrackets(std::string_view text, std::size_t at, bool& closed)
{
    int depth = 0;
    for (std::size_t i = at; i < text.size();) {
        const char c = text[i];
        if (c == '\\') {
            i = pastEscape(text, i);
        } else if (isQuote(c)) {
            bool stringClosed = false;
            i = pastString(text, i, stringClosed);
        } else {
            ++i;
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0) {
                closed = true;
                return i;
            }
        }
    }
    closed = false;
    return text.size();
}

} // namespace

std::vector<ValueWord> splitValueWords(std::string_view text)
{
    std::vector<ValueWord> words;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        ValueWord word;
        const std::size_t start = i;
        if (c == ',') {
            word.kind = ValueWord::Kind::Comma;
            ++i;
        } else if (isQuote(c)) {
            word.kind = ValueWord::Kind::String;
            i = pastString(text, i, word.closed);
        } else {
            while (i < text.size() && !isSpace(text[i]) && text[i] != ',' && !isQuote(text[i]) && text[i] != '(')
                i = text[i] == '\\' ? pastEscape(text, i) : i + 1;
            if (i < text.size() && text[i] == '(') {
                word.kind = ValueWord::Kind::Function;
                i = pastBrackets(text, i, word.closed);
            }
        }
        word.text = std::string(text.substr(start, i - start));
        words.push_back(std::move(word));
    }
    return words;
}

bool isFunctionCall(const ValueWord& word, std::string_view name)
{
    return word.kind == ValueWord::Kind::Function && word.closed && word.text.size() > name.size() &&
           word.text[name.size()] == '(' && foundation::equalsIgnoringAsciiCase(word.text.substr(0, name.size()), name);
}

std::vector<std::string> valueWords(std::string_view text)
{
    std::vector<std::string> texts;
    for (ValueWord& word : splitValueWords(text))
        texts.push_back(std::move(word.text));
    return texts;
}

std::vector<std::string> splitValueAtCommas(std::string_view text)
{
    std::vector<std::string> pieces(1);
    for (const ValueWord& word : splitValueWords(text)) {
        if (word.kind == ValueWord::Kind::Comma) {
            pieces.emplace_back();
            continue;
        }
        if (!pieces.back().empty())
            pieces.back() += ' ';
        pieces.back() += word.text;
    }
    return pieces;
}

} // namespace vellicor::values
