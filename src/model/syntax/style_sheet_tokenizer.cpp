#include "model/syntax/style_sheet_tokenizer.h"

#include "model/syntax/css_text_scanner.h"

namespace vellicor::syntax {

namespace {

constexpr auto npos = std::string_view::npos;

enum class Cutting { css2, css1 };

// Where one statement ends, and whether a terminator ended it (or a construct that always counts
// as one, such as an @rule or a comment left open): only then does an empty text follow the last
// statement.
struct Cut {
    std::size_t end;
    bool terminated;
    // The "}" matching the statement's first "{" ended it.
    bool blockClosed = false;
};

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix)
{
    return text.compare(at, prefix.size(), prefix) == 0;
}

Cut cutStatement(std::string_view text, std::size_t start, Cutting cutting)
{
    std::size_t p = start;
    while (p < text.size() && isWhitespace(text[p]))
        ++p;
    if (p == text.size())
        return {text.size(), false};

    if (startsWith(text, p, "/*"))
        return {opaqueEnd(text, p), true};
    if (startsWith(text, p, "<!--"))
        return {p + 4, true};
    if (startsWith(text, p, "-->"))
        return {p + 3, true};
    if (text[p] == '}' && cutting == Cutting::css1)
        return {p + 1, true};

    if (text[p] == '@') {
        if (cutting == Cutting::css1 &&
            (startsWith(text, p, "@media") || startsWith(text, p, "@page") || startsWith(text, p, "@font-face"))) {
            const auto semicolon = findOutsideOpaque(text, p, ";");
            return {semicolon == npos ? text.size() : semicolon + 1, true};
        }
        const auto stop = findOutsideOpaque(text, p + 1, "{;");
        if (stop == npos)
            return {text.size(), true};
        if (text[stop] == ';')
            return {stop + 1, true};
        const auto end = blockEnd(text, stop);
        return {end == npos ? text.size() : end, true, end != npos};
    }

    // A "}" before the rule's "{" is part of its selector, as a browser reads it (which then
    // ignores the rule): cut apart, a stray "}" would print as a rule of its own.
    const auto stop = findOutsideOpaque(text, p, cutting == Cutting::css1 ? "{}" : "{");
    if (stop == npos)
        return {text.size(), false};
    if (text[stop] == '}')
        return {stop + 1, true};
    const auto end = blockEnd(text, stop);
    if (end == npos)
        return {text.size(), false};
    return {end, true, true};
}

// Calls `take` with each piece of the text in order.
template <typename Take>
void cutText(std::string_view text, Cutting cutting, Take&& take)
{
    std::size_t start = 0;
    for (;;) {
        if (start == text.size()) {
            take(std::string_view{});
            return;
        }
        const Cut cut = cutStatement(text, start, cutting);
        take(text.substr(start, cut.end - start));
        if (!cut.terminated)
            return;
        start = cut.end;
    }
}

std::vector<std::string> tokenize(std::string_view text, Cutting cutting)
{
    std::vector<std::string> pieces;
    cutText(text, cutting, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

// Form feed counts too, as it does where cutting looks for a statement's start: a piece left
// beginning with one would not begin as its statement does ('\f@import ...' reads as a rule set).
std::string_view withoutLeadingWhitespace(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && isWhitespace(text[first]))
        ++first;
    return text.substr(first);
}

// The next non-empty statement text from `start` on, as cutText() cuts the text (which the caller
// trimmed), without its leading white space; false after the last. `done` is set once nothing
// follows.
bool nextText(std::string_view text, std::size_t& start, bool& done, Cutting cutting, StatementText& statement)
{
    while (!done && start < text.size()) {
        const Cut cut = cutStatement(text, start, cutting);
        const std::string_view piece = withoutLeadingWhitespace(text.substr(start, cut.end - start));
        if (cut.terminated)
            start = cut.end;
        else
            done = true;
        if (!piece.empty()) {
            statement = {piece, cut.blockClosed};
            return true;
        }
    }
    done = true;
    return false;
}

std::vector<std::string> extractTexts(std::string_view text, Cutting cutting)
{
    text = trimCssWhitespace(text);
    std::vector<std::string> texts;
    std::size_t start = 0;
    bool done = false;
    for (StatementText statement; nextText(text, start, done, cutting, statement);)
        texts.emplace_back(statement.text);
    return texts;
}

// Whether the @rule whose text runs from its "@" through its "{" is an @media rule, as reading
// tells one: '@mediaprint' is another @rule.
bool isMediaRuleHead(std::string_view head) { return head.starts_with("@media") && !continuesName(head, 6); }

// The end of `piece` brought back to `end` when it runs past it.
void endPieceBy(CutStatement& piece, const char* end)
{
    const char* first = piece.text.data();
    if (first < end && first + piece.text.size() > end)
        piece.text = std::string_view(first, static_cast<std::size_t>(end - first));
}

// Cuts the statements of `text` from `from` on into `out`, as nextText() cuts them, and the
// insides of @media rules with them. Inside a block (`nested`), a "}" where a statement, a rule's
// selector or an @rule's head would go on closes the block, as the "}" that blockEnd() matches
// with its "{": where cutting stopped, at that "}" or at the end of the text.
std::size_t cutLevel(std::string_view text, std::size_t from, bool nested, std::size_t mediaDepth,
                     std::vector<CutStatement>& out)
{
    std::size_t start = from;
    for (;;) {
        std::size_t p = start;
        while (p < text.size() && isWhitespace(text[p]))
            ++p;
        if (p == text.size() || (nested && text[p] == '}'))
            return p;
        std::size_t end = 0;
        if (startsWith(text, p, "/*")) {
            end = opaqueEnd(text, p);
        } else if (startsWith(text, p, "<!--")) {
            end = p + 4;
        } else if (startsWith(text, p, "-->")) {
            end = p + 3;
        } else {
            const bool atRule = text[p] == '@';
            const std::string_view stops = atRule ? (nested ? "{;}" : "{;") : (nested ? "{}" : "{");
            const auto stop = findOutsideOpaque(text, atRule ? p + 1 : p, stops);
            if (stop == npos) {
                out.push_back({text.substr(p)});
                return text.size();
            }
            if (text[stop] == '}') {
                out.push_back({text.substr(p, stop - p)});
                return stop;
            }
            if (text[stop] == '{') {
                const std::size_t at = out.size();
                out.push_back({text.substr(p), stop - p});
                bool closed = false;
                if (atRule && mediaDepth > 0 && isMediaRuleHead(text.substr(p, stop + 1 - p))) {
                    const std::size_t close = cutLevel(text, stop + 1, true, mediaDepth - 1, out);
                    closed = close < text.size();
                    end = closed ? close + 1 : text.size();
                    out[at].insideCut = true;
                    out[at].nested = out.size() - at - 1;
                    // The inside is read without the white space at its end, as the rule reads
                    // it: the statement that runs to the end of the inside ends before it.
                    std::string_view rule = trimCssWhitespace(text.substr(p, end - p));
                    if (closed)
                        rule.remove_suffix(1);
                    const std::string_view inside = trimCssWhitespace(rule.substr(stop - p + 1));
                    for (std::size_t i = at + 1; i < out.size(); ++i)
                        endPieceBy(out[i], inside.data() + inside.size());
                } else {
                    const auto blockStop = blockEnd(text, stop);
                    closed = blockStop != npos;
                    end = closed ? blockStop : text.size();
                }
                out[at].text = text.substr(p, end - p);
                out[at].blockClosed = closed;
                if (!closed)
                    return text.size();
                start = end;
                continue;
            }
            end = stop + 1;
        }
        out.push_back({text.substr(p, end - p)});
        start = end;
    }
}

} // namespace

std::vector<CutStatement> cutStatements(std::string_view text, std::size_t mediaDepth)
{
    std::vector<CutStatement> statements;
    // Room for a statement in every 32 bytes, more than style sheets hold: growing the list as it
    // goes would copy it and touch fresh memory for each larger copy. Room never written costs
    // nothing but address space.
    statements.reserve(text.size() / 32 + 1);
    cutLevel(trimCssWhitespace(text), 0, false, mediaDepth, statements);
    return statements;
}

StatementTexts::StatementTexts(std::string_view text) : text_(trimCssWhitespace(text)) { }

bool StatementTexts::next(StatementText& statement) { return nextText(text_, start_, done_, Cutting::css2, statement); }

std::size_t findNextToken(std::string_view text, std::string_view token)
{
    const auto at = text.find(token);
    return at == npos ? 0 : at + 1;
}

std::size_t statementEnd(std::string_view text, std::size_t start)
{
    return cutStatement(text, start, Cutting::css2).end;
}

std::vector<std::string> tokenizeStyleSheet(std::string_view text) { return tokenize(text, Cutting::css2); }

std::vector<std::string> tokenizeCss1StyleSheet(std::string_view text) { return tokenize(text, Cutting::css1); }

std::vector<std::string> extractStatementTexts(std::string_view text) { return extractTexts(text, Cutting::css2); }

std::vector<std::string> extractCss1StatementTexts(std::string_view text) { return extractTexts(text, Cutting::css1); }

std::vector<std::string> extractAllPropertiesOnly(std::string_view text)
{
    std::vector<std::string> blocks;
    std::size_t start = 0;
    for (;;) {
        const auto open = findOutsideOpaque(text, start, "{");
        const auto end = open == npos ? npos : blockEnd(text, open);
        if (end == npos) {
            blocks.emplace_back(text.substr(start));
            return blocks;
        }
        blocks.emplace_back(text.substr(open, end - open));
        start = end;
    }
}

} // namespace vellicor::syntax
