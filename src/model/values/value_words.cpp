#include "model/values/value_words.h"

#include <array>

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::values {

namespace {

// Where the word that starts at `at` ends, and what kind it is, when it is no string or comma: a
// run of bytes up to white space, a comma or a quote, escapes and comments taken whole; a "(" or
// an unquoted url(...) makes it a function, which runs through its closing bracket.
ValueWord::Kind readWord(std::string_view text, std::size_t& at, bool& closed)
{
    // The bytes that end a word, make it a function or may start an opaque piece; every other byte
    // is passed over at once.
    static constexpr auto stops = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<char>(c);
            table[static_cast<std::size_t>(c)] = syntax::isWhitespace(byte) || byte == ',' ||
                                                 syntax::opensString(byte) || byte == '(' || byte == 'u' ||
                                                 byte == 'U' || syntax::mayStartOpaque(byte);
        }
        return table;
    }();
    for (std::size_t i = at; i < text.size();) {
        const char c = text[i];
        if (!stops[static_cast<unsigned char>(c)]) {
            ++i;
            continue;
        }
        if (syntax::isWhitespace(c) || c == ',' || syntax::opensString(c)) {
            at = i;
            return ValueWord::Kind::Plain;
        }
        if (c == '(') {
            const syntax::Extent group = syntax::groupExtent(text, i);
            at = group.end;
            closed = group.closed;
            return ValueWord::Kind::Function;
        }
        if (c == 'u' || c == 'U') {
            if (const syntax::Extent url = syntax::unquotedUrlExtent(text, i); url.end > i) {
                at = url.end;
                closed = url.closed;
                return ValueWord::Kind::Function;
            }
        }
        const std::size_t end = syntax::mayStartOpaque(c) ? syntax::opaqueEnd(text, i) : i;
        i = end > i ? end : i + 1;
    }
    at = text.size();
    return ValueWord::Kind::Plain;
}

} // namespace

bool nextValueWord(std::string_view text, std::size_t& at, ValueWordView& word)
{
    std::size_t i = at;
    while (i < text.size() && syntax::isWhitespace(text[i]))
        ++i;
    if (i >= text.size()) {
        at = i;
        return false;
    }
    const char c = text[i];
    const std::size_t start = i;
    word.closed = true;
    if (c == ',') {
        word.kind = ValueWord::Kind::Comma;
        ++i;
    } else if (syntax::opensString(c)) {
        word.kind = ValueWord::Kind::String;
        const syntax::Extent string = syntax::stringExtent(text, i);
        i = string.end;
        word.closed = string.closed;
    } else {
        word.kind = readWord(text, i, word.closed);
    }
    word.text = text.substr(start, i - start);
    at = i;
    return true;
}

std::vector<ValueWord> splitValueWords(std::string_view text)
{
    std::vector<ValueWord> words;
    forEachValueWord(text, [&](const ValueWordView& word) {
        words.push_back({.kind = word.kind, .text = std::string(word.text), .closed = word.closed});
    });
    return words;
}

bool isFunctionCall(const ValueWord& word, std::string_view name)
{
    return isFunctionCall(ValueWordView{word.kind, word.text, word.closed}, name);
}

bool isFunctionCall(const ValueWordView& word, std::string_view name)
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
    std::vector<std::string> pieces;
    forEachCommaPiece(text, [&pieces](std::string piece) { pieces.push_back(std::move(piece)); });
    return pieces;
}

PrioritisedValue splitPriority(std::string_view valueText)
{
    // The last "!" that stands outside strings and functions ('content: "!" !important').
    std::size_t bang = std::string_view::npos;
    for (std::size_t at = syntax::findOutsideGroups(valueText, 0, "!"); at != std::string_view::npos;
         at = syntax::findOutsideGroups(valueText, at + 1, "!"))
        bang = at;
    if (bang == std::string_view::npos ||
        !foundation::equalsIgnoringAsciiCase(syntax::trimCssWhitespace(valueText.substr(bang + 1)), "important"))
        return {syntax::trimCssWhitespace(valueText), {}};
    return {syntax::trimCssWhitespace(valueText.substr(0, bang)), syntax::trimCssWhitespace(valueText.substr(bang))};
}

} // namespace vellicor::values
