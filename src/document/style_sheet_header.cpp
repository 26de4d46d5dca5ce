/*
 * Writes and reads the comment that carries a style sheet's target codes and window rectangle
 * ahead of its statements. The written order is an optional byte order mark, an @charset rule if
 * it may stay first, the header, then the remaining statements. addVellicorComments() works from
 * finished text, while printWithVellicorComments() lets a callback append the statements and moves
 * the rule afterwards; their layouts must stay alike. readVellicorComments() undoes this: it takes
 * off mark and header and puts the @charset rule back in front of the rest.
 */
#include "document/style_sheet_header.h"

#include <charconv>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

namespace vellicor::document {

namespace {

using foundation::getStatementSeparator;
using syntax::skipWhitespace;

// Compared byte for byte at the very start of the text, so neither "@CHARSET" nor a rule after
// white space counts.
constexpr std::string_view charsetKeyword = "@charset";
// Written for a style sheet that has no window.
constexpr std::string_view windowlessRectangle = "{0 0 451 409 }";

// The part of a header template before its target codes: what recognises a header.
std::string_view templatePrefix(const std::string& pattern)
{
    // A pattern without "^0" would be its own prefix, as substr() then takes all of it.
    return std::string_view(pattern).substr(0, pattern.find("^0"));
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t at = skipWhitespace(text, 0);
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !syntax::isWhitespace(text[end]))
            ++end;
        out.emplace_back(text.substr(at, end - at));
        at = skipWhitespace(text, end);
    }
    return out;
}

// Accepts a word only if the whole of it is a 32-bit decimal number: "12px", a lone "+" and a
// value out of range all give nullopt.
std::optional<std::int32_t> readInteger(std::string_view word)
{
    // from_chars() refuses a leading "+", so it is taken off here. In "+-5" it stays, or that word
    // would be read as -5.
    if (word.size() > 1 && word.front() == '+' && word[1] != '-')
        word.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace

const std::string& getVellicorComment()
{
    static const std::string comment = "/* Created using Vellicor from Tindermoor ^0 ^1 */";
    return comment;
}

const std::string& getVellicorCommentOld()
{
    static const std::string comment = "/*Created using Vellicor from Tindermoor ^0 ^1*/";
    return comment;
}

std::string_view byteOrderMark() { return "\xEF\xBB\xBF"; }

std::string printRectangle(const Rectangle& r)
{
    return "{ " + std::to_string(r.top) + " " + std::to_string(r.left) + " " + std::to_string(r.bottom) + " " +
           std::to_string(r.right) + " }";
}

std::optional<Rectangle> readRectangle(std::string_view text)
{
    text = syntax::trimCssWhitespace(text);
    // The size test comes first because front() and back() must not be called on an empty view.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    // Splitting at white space makes the blanks inside the braces optional, so "{0 0 451 409 }"
    // and "{ 0 0 451 409 }" read alike.
    const auto numbers = words(text.substr(1, text.size() - 2));
    if (numbers.size() != 4)
        return std::nullopt;
    std::int32_t values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = readInteger(numbers[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return Rectangle{values[0], values[1], values[2], values[3]};
}

namespace {

std::string vellicorHeader(const std::vector<std::string>& targettedBrowsers, const std::optional<Rectangle>& window)
{
    return foundation::substitute(getVellicorComment(),
                                  {foundation::listToString(targettedBrowsers, getStatementSeparator()),
                                   window ? printRectangle(*window) : std::string(windowlessRectangle)});
}

// Where the @charset rule that the statements begin with ends, when it ends with its ";" and so
// stays before the header; npos otherwise.
std::size_t charsetRuleEnd(std::string_view statementsText, bool withByteOrderMark,
                           const std::optional<TextEncoding>& encoding)
{
    // A browser honours @charset only as the file's very first statement, and only ended by its
    // ";": one without it runs on over the header, which reading then no longer finds. So does one
    // whose last ";" a backslash escapes.
    const auto stop = statementsText.starts_with(charsetKeyword) ? syntax::findOutsideOpaque(statementsText, 0, "{;")
                                                                 : std::string_view::npos;
    // For `@charset "utf-8"; a{}` the stop is at 16 and 17 is returned. Where a "{" comes before
    // any ";", the rule has no end of its own and the header goes first.
    if (stop == std::string_view::npos || statementsText[stop] != ';')
        return std::string_view::npos;
    // First in the file, a rule that names another encoding than the file's would turn its
    // characters into others: it was not first, or not written as browsers obey it, when the
    // file was read.
    if (encoding && !withByteOrderMark) {
        // The test is skipped with a byte order mark, since browsers let the mark outrank
        // @charset. A rule whose encoding is not recognised keeps its place.
        const auto named = charsetRuleEncoding(statementsText);
        if (named && *named != *encoding)
            return std::string_view::npos;
    }
    return stop + 1;
}

} // namespace

std::string addVellicorComments(std::string_view statementsText, const std::vector<std::string>& targettedBrowsers,
                                const std::optional<Rectangle>& window, bool withByteOrderMark,
                                std::optional<TextEncoding> encoding)
{
    const std::string header = vellicorHeader(targettedBrowsers, window);
    std::string out;
    out.reserve(statementsText.size() + header.size() + 64);
    if (withByteOrderMark)
        out += byteOrderMark();
    if (const std::size_t charsetEnd = charsetRuleEnd(statementsText, withByteOrderMark, encoding);
        charsetEnd != std::string_view::npos) {
        out += statementsText.substr(0, charsetEnd);
        out += getStatementSeparator();
        // White space after the rule is dropped, as a separator has just been written in its
        // stead.
        statementsText = statementsText.substr(skipWhitespace(statementsText, charsetEnd));
    }
    out += header;
    out += getStatementSeparator();
    out += statementsText;
    return out;
}

// Gives the layout of addVellicorComments() without a second full copy of the statements. The
// callback must only append: the offsets taken before it runs are used afterwards. The size given
// serves just to reserve room.
std::string printWithVellicorComments(const std::function<void(std::string&)>& printStatements,
                                      std::size_t statementsSize, const std::vector<std::string>& targettedBrowsers,
                                      const std::optional<Rectangle>& window, bool withByteOrderMark,
                                      std::optional<TextEncoding> encoding)
{
    const std::string header = vellicorHeader(targettedBrowsers, window);
    std::string out;
    out.reserve(byteOrderMark().size() + header.size() + getStatementSeparator().size() + statementsSize);
    if (withByteOrderMark)
        out += byteOrderMark();
    out += header;
    out += getStatementSeparator();
    // This is 3 behind a byte order mark and 0 without one, so the replacement below leaves the
    // mark alone.
    const std::size_t headerStart = out.size() - header.size() - getStatementSeparator().size();
    const std::size_t statementsStart = out.size();
    printStatements(out);
    // An @charset rule that the statements begin with goes before the header, in its place.
    const std::string_view statementsText = std::string_view(out).substr(statementsStart);
    if (const std::size_t charsetEnd = charsetRuleEnd(statementsText, withByteOrderMark, encoding);
        charsetEnd != std::string_view::npos) {
        // The rule is copied before replace(), which overwrites the characters that statementsText
        // views; that view must not be used afterwards.
        std::string head(statementsText.substr(0, charsetEnd));
        head += getStatementSeparator();
        head += header;
        head += getStatementSeparator();
        const std::size_t restStart = statementsStart + skipWhitespace(statementsText, charsetEnd);
        // Header, separator, rule and the white space after it give way to rule, separator,
        // header, separator, in one replacement, so the rest of the statements moves at most once.
        out.replace(headerStart, restStart - headerStart, head);
    }
    return out;
}

StyleSheetHead readVellicorComments(std::string_view text)
{
    StyleSheetHead head;
    if (text.starts_with(byteOrderMark())) {
        head.byteOrderMark = true;
        text.remove_prefix(byteOrderMark().size());
    }
    // An end of 0 also stands for "no @charset rule" further down.
    const std::size_t charsetEnd = text.starts_with(charsetKeyword) ? syntax::statementEnd(text, 0) : 0;
    const std::size_t at = skipWhitespace(text, charsetEnd);

    std::size_t prefixEnd = std::string_view::npos;
    for (const auto* pattern : {&getVellicorComment(), &getVellicorCommentOld()}) {
        const auto prefix = templatePrefix(*pattern);
        if (text.compare(at, prefix.size(), prefix) == 0) {
            prefixEnd = at + prefix.size();
            break;
        }
    }
    const auto close = prefixEnd == std::string_view::npos ? prefixEnd : text.find("*/", prefixEnd);
    if (close == std::string_view::npos) {
        head.statementsText = syntax::SharedText::of(text);
        return head;
    }

    head.hasHeader = true;
    const auto content = text.substr(prefixEnd, close - prefixEnd);
    const auto brace = content.find('{');
    // Without a brace the whole content is read as codes. For "a b { 0 0 451 409 }" the codes are
    // "a" and "b", and the rest goes to readRectangle().
    head.targettedBrowsers = words(content.substr(0, brace));
    if (brace != std::string_view::npos) {
        const auto closingBrace = content.find('}', brace);
        // A rectangle that cannot be read leaves the window unset, yet the codes and the header
        // still count.
        if (closingBrace != std::string_view::npos)
            head.windowLocation = readRectangle(content.substr(brace, closingBrace - brace + 1));
    }

    // The writer puts white space after the header; a statement written right against it keeps
    // its first character.
    std::size_t restStart = close + 2;
    // Just one white space character is dropped; any further ones stay in the statements' text.
    if (restStart < text.size() && syntax::isWhitespace(text[restStart]))
        ++restStart;
    const auto rest = text.substr(restStart);
    if (charsetEnd == 0) {
        head.statementsText = syntax::SharedText::of(rest);
    } else {
        std::string joined;
        joined.reserve(charsetEnd + 1 + rest.size());
        joined += text.substr(0, charsetEnd);
        // The blank takes the header's place between the rule and the statements. The writers skip
        // it again, so it does not pile up over repeated reading and writing.
        joined += ' ';
        joined += rest;
        head.statementsText = syntax::SharedText::owning(std::move(joined));
    }
    return head;
}

} // namespace vellicor::document
