#include "model/statements/selector_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include <unordered_set>

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/pseudo_names.h"
#include "model/statements/selector_editor_table.h"
#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

namespace {

// The tokens of CSS's syntax that a selector is read in. A comment is no token: browsers read
// 'html>/**/body' as 'html>body', and 'a/**/b' as two names with nothing between them.
enum class Kind {
    Ident,
    Function,
    AtKeyword,
    Hash,
    String,
    BadString,
    Url,
    Delim,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Cdo,
    Cdc,
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
};

struct Token {
    Kind kind;
    std::size_t begin;
    std::size_t end;
    std::size_t unit = 0; // where a dimension's unit begins
    bool idHash = false; // a hash whose name is an identifier, as an ID's must be
    bool integer = false; // a number written without a fraction or exponent
    bool sign = false; // a number written with its "+" or "-"
    bool closed = true; // a string or url that its own closer ends, not the end of the text
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsName(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || byte >= 0x80;
}

// A backslash that escapes something. One at the end of the text escapes nothing: printed, the
// rule's selector is followed by a line end, which a backslash escapes nowhere outside a string.
bool escapeAt(std::string_view text, std::size_t at)
{
    return at + 1 < text.size() && text[at] == '\\' && !syntax::isLineEnd(text[at + 1]);
}

bool identifierAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return false;
    if (text[at] == '-')
        return at + 1 < text.size() && (startsName(text[at + 1]) || text[at + 1] == '-' || escapeAt(text, at + 1));
    return startsName(text[at]) || escapeAt(text, at);
}

bool numberAt(std::string_view text, std::size_t at)
{
    const auto digitAt = [&](std::size_t i) { return i < text.size() && isDigit(text[i]); };
    if (at >= text.size())
        return false;
    const char c = text[at];
    if (c == '+' || c == '-')
        return digitAt(at + 1) || (at + 1 < text.size() && text[at + 1] == '.' && digitAt(at + 2));
    if (c == '.')
        return digitAt(at + 1);
    return isDigit(c);
}

std::size_t nameEnd(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        if (syntax::isNameByte(text[at]))
            ++at;
        else if (escapeAt(text, at))
            at = syntax::escapeEnd(text, at);
        else
            break;
    }
    return at;
}

struct Tokens {
    std::vector<Token> list;
    bool openComment = false;
};

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) { }

    Tokens read()
    {
        while (at_ < text_.size()) {
            if (text_.substr(at_, 2) == "/*") {
                const syntax::Extent comment = syntax::commentExtent(text_, at_);
                tokens_.openComment = !comment.closed;
                at_ = comment.end;
                continue;
            }
            next();
        }
        return std::move(tokens_);
    }

private:
    void push(Kind kind, std::size_t begin) { tokens_.list.push_back(Token{kind, begin, at_}); }

    void next()
    {
        const std::size_t begin = at_;
        const char c = text_[at_];
        static constexpr std::array<std::pair<char, Kind>, 9> single{{{'(', Kind::OpenParen},
                                                                      {')', Kind::CloseParen},
                                                                      {'[', Kind::OpenSquare},
                                                                      {']', Kind::CloseSquare},
                                                                      {'{', Kind::OpenCurly},
                                                                      {'}', Kind::CloseCurly},
                                                                      {',', Kind::Comma},
                                                                      {':', Kind::Colon},
                                                                      {';', Kind::Semicolon}}};
        for (const auto& [sign, kind] : single) {
            if (c == sign) {
                ++at_;
                push(kind, begin);
                return;
            }
        }
        if (syntax::isWhitespace(c)) {
            at_ = syntax::skipWhitespace(text_, at_);
            push(Kind::Whitespace, begin);
        } else if (syntax::opensString(c)) {
            string();
        } else if (c == '#' && at_ + 1 < text_.size() &&
                   (syntax::isNameByte(text_[at_ + 1]) || escapeAt(text_, at_ + 1))) {
            const bool id = identifierAt(text_, at_ + 1);
            at_ = nameEnd(text_, at_ + 1);
            push(Kind::Hash, begin);
            tokens_.list.back().idHash = id;
        } else if (numberAt(text_, at_)) {
            numeric();
        } else if (c == '-' && text_.substr(at_, 3) == "-->") {
            at_ += 3;
            push(Kind::Cdc, begin);
        } else if (c == '<' && text_.substr(at_, 4) == "<!--") {
            at_ += 4;
            push(Kind::Cdo, begin);
        } else if (c == '@' && identifierAt(text_, at_ + 1)) {
            at_ = nameEnd(text_, at_ + 1);
            push(Kind::AtKeyword, begin);
        } else if (identifierAt(text_, at_)) {
            identLike();
        } else {
            ++at_;
            push(Kind::Delim, begin);
        }
    }

    // A string ended by a line end is a bad string, which no selector holds.
    void string()
    {
        const std::size_t begin = at_;
        const syntax::Extent string = syntax::stringExtent(text_, at_);
        at_ = string.end;
        push(!string.closed && at_ < text_.size() ? Kind::BadString : Kind::String, begin);
        tokens_.list.back().closed = string.closed;
    }

    void numeric()
    {
        const std::size_t begin = at_;
        const bool sign = text_[at_] == '+' || text_[at_] == '-';
        if (sign)
            ++at_;
        bool integer = true;
        while (at_ < text_.size() && isDigit(text_[at_]))
            ++at_;
        if (at_ + 1 < text_.size() && text_[at_] == '.' && isDigit(text_[at_ + 1])) {
            integer = false;
            at_ += 2;
            while (at_ < text_.size() && isDigit(text_[at_]))
                ++at_;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            std::size_t exponent = at_ + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-'))
                ++exponent;
            if (exponent < text_.size() && isDigit(text_[exponent])) {
                integer = false;
                at_ = exponent;
                while (at_ < text_.size() && isDigit(text_[at_]))
                    ++at_;
            }
        }
        Kind kind = Kind::Number;
        const std::size_t unit = at_;
        if (identifierAt(text_, at_)) {
            at_ = nameEnd(text_, at_);
            kind = Kind::Dimension;
        } else if (at_ < text_.size() && text_[at_] == '%') {
            ++at_;
            kind = Kind::Percentage;
        }
        push(kind, begin);
        Token& token = tokens_.list.back();
        token.unit = unit;
        token.integer = integer;
        token.sign = sign;
    }

    void identLike()
    {
        const std::size_t begin = at_;
        at_ = nameEnd(text_, at_);
        if (at_ >= text_.size() || text_[at_] != '(') {
            push(Kind::Ident, begin);
            return;
        }
        const bool url = foundation::asciiLower(syntax::stringContentValue(text_.substr(begin, at_ - begin))) == "url";
        ++at_;
        const std::size_t argument = syntax::skipWhitespace(text_, at_);
        if (!url || (argument < text_.size() && syntax::opensString(text_[argument]))) {
            push(Kind::Function, begin);
            return;
        }
        // An unquoted url(...) is one token through its ")", whatever it holds.
        bool closed = false;
        while (at_ < text_.size()) {
            if (text_[at_] == ')') {
                ++at_;
                closed = true;
                break;
            }
            at_ = escapeAt(text_, at_) ? syntax::escapeEnd(text_, at_) : at_ + 1;
        }
        push(Kind::Url, begin);
        tokens_.list.back().closed = closed;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Tokens tokens_;
};

// A piece of the text as an alert quotes it: a long one keeps its beginning and its end, where
// what is wrong mostly stands.
std::string excerpt(std::string_view text, std::size_t from, std::size_t to)
{
    std::string_view piece = syntax::trimCssWhitespace(text.substr(from, to - from));
    constexpr std::size_t kLongest = 60;
    constexpr std::size_t kHead = 24;
    if (piece.size() <= kLongest)
        return std::string(piece);
    std::string head = foundation::beginningOf(piece, kHead);
    std::size_t tail = piece.size() - (kLongest - kHead);
    while (tail < piece.size() && (static_cast<unsigned char>(piece[tail]) & 0xC0) == 0x80)
        ++tail;
    return head + std::string(piece.substr(tail));
}

SelectorFault fault(std::string message, std::vector<std::string> parts)
{
    return SelectorFault{std::move(message), std::move(parts), false};
}

// A string, comment or url left open: the words are those for any statement's text, which say by
// themselves what the statement keeps.
SelectorFault statementTextFault() { return SelectorFault{"Can't Take Statement Text", {}, true}; }

bool isDelim(const Token& token, std::string_view text, char c)
{
    return token.kind == Kind::Delim && text[token.begin] == c;
}

bool isNumeric(const Token& token)
{
    return token.kind == Kind::Number || token.kind == Kind::Percentage || token.kind == Kind::Dimension;
}

// The brackets of the text, each "(" (a function's too) and "[" matched with its closer, as
// browsers match them: a closer of another kind closes nothing and is passed over, so that the
// "(" of 'a:lang(fr]' stays open over every statement after the rule. The first fault of their
// pairing, if any, that one first. A "{", "}" or ";" ends a selector wherever it stands.
class Brackets {
public:
    Brackets(std::string_view text, const Tokens& tokens) : tokens_(tokens.list)
    {
        match_.assign(tokens_.size(), 0);
        std::vector<std::size_t> open;
        // The first closer that closed nothing, and the group open where it stood.
        std::optional<std::pair<std::size_t, std::optional<std::size_t>>> stray;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            switch (token.kind) {
            case Kind::OpenCurly:
            case Kind::CloseCurly:
            case Kind::Semicolon:
                fault_ = fault("Selector Sign Ends It",
                               {std::string(1, text[token.begin]), excerpt(text, 0, token.end)});
                return;
            case Kind::Function:
            case Kind::OpenParen:
            case Kind::OpenSquare:
                open.push_back(i);
                break;
            case Kind::CloseParen:
            case Kind::CloseSquare:
                if (!open.empty() && closerOf(open.back()) == text[token.begin]) {
                    match_[open.back()] = i;
                    open.pop_back();
                } else if (!stray) {
                    stray = {i, open.empty() ? std::nullopt : std::optional(open.back())};
                }
                break;
            default:
                break;
            }
        }
        // A string or comment left open runs on over what follows the selector, as a bracket does;
        // the words for it are those of any statement's text.
        for (const Token& token : tokens_)
            if (((token.kind == Kind::String || token.kind == Kind::Url) && !token.closed) ||
                token.kind == Kind::BadString)
                fault_ = statementTextFault();
        if (tokens.openComment)
            fault_ = statementTextFault();
        if (fault_)
            return;
        const auto closer = [&](std::size_t at) { return std::string(1, text[tokens_[at].begin]); };
        if (!open.empty() && stray && stray->second) {
            const std::size_t opener = *stray->second;
            fault_ = fault("Selector Bracket Closed By Other Kind",
                           {openerText(opener), excerpt(text, constructBegin(opener), tokens_[stray->first].end),
                            closer(stray->first), std::string(1, closerOf(opener))});
        } else if (!open.empty()) {
            fault_ = fault("Selector Bracket Not Closed",
                           {openerText(open.back()), excerpt(text, constructBegin(open.back()), text.size()),
                            std::string(1, closerOf(open.back()))});
        } else if (stray) {
            const std::size_t from = stray->second ? constructBegin(*stray->second) : 0;
            fault_ = fault("Selector Closes Nothing",
                           {closer(stray->first), excerpt(text, from, tokens_[stray->first].end)});
        }
    }

    const std::optional<SelectorFault>& found() const { return fault_; }
    // The token that closes the group the token at `open` opens.
    std::size_t match(std::size_t open) const { return match_[open]; }

    // Where the construct that the bracket at `open` belongs to begins: a function's name, with the
    // colons of its pseudo-class or pseudo-element; the bracket itself.
    std::size_t constructBegin(std::size_t open) const
    {
        std::size_t begin = tokens_[open].begin;
        if (tokens_[open].kind != Kind::Function)
            return begin;
        for (std::size_t i = open; i > 0 && open - i < 2 && tokens_[i - 1].kind == Kind::Colon; --i)
            begin = tokens_[i - 1].begin;
        return begin;
    }

private:
    char closerOf(std::size_t open) const { return tokens_[open].kind == Kind::OpenSquare ? ']' : ')'; }
    std::string openerText(std::size_t open) const { return tokens_[open].kind == Kind::OpenSquare ? "[" : "("; }

    const std::vector<Token>& tokens_;
    std::vector<std::size_t> match_;
    std::optional<SelectorFault> fault_;
};

// Reads a selector list over its tokens, brackets known to pair, as browsers read it.
class SelectorReader {
public:
    SelectorReader(std::string_view text, const std::vector<Token>& tokens, const Brackets& brackets,
                   const NamespacePrefixes& declared)
        : text_(text), tokens_(tokens), brackets_(brackets), declared_(declared)
    { }

    // The list of the tokens [from, to). `nested` gives the text of the functional pseudo-class
    // that holds it; an empty range is then a fault of its own.
    std::optional<SelectorFault> list(std::size_t from, std::size_t to, std::optional<std::string> nested)
    {
        std::size_t i = from;
        skipWhitespace(i, to);
        if (i == to)
            return nested ? std::optional(fault("Selector Argument Missing", {*nested})) : std::nullopt;
        char sign = 0; // the "," or combinator since the last compound selector
        std::size_t complexBegin = i;
        for (;;) {
            skipWhitespace(i, to);
            if (i == to)
                return sign ? std::optional(gap(sign, 0, nested)) : std::nullopt;
            const Token& token = tokens_[i];
            if (const char next = signOf(token)) {
                return sign ? gap(sign, next, nested) : gap(0, next, nested);
            }
            bool consumed = false;
            std::optional<std::string> element;
            if (auto found = compound(i, to, consumed, nested, element))
                return found;
            if (!consumed)
                return unexpected(i, to, nested, complexBegin);
            sign = 0;
            const bool blank = skipWhitespace(i, to);
            if (i == to)
                return std::nullopt;
            // A pseudo-element ends its selector: nothing is chosen inside what it makes. The alert
            // quotes the combinator with the compound after it, or the compound.
            if (const char next = signOf(tokens_[i]);
                element && next != ',' && (next || (blank && beginsCompound(i)))) {
                std::size_t compound = i + (next ? 1 : 0);
                skipWhitespace(compound, to);
                const std::size_t end = compound < to && beginsCompound(compound) ? compoundEnd(compound, to)
                                                                                  : tokens_[i].end;
                return fault("Selector After Pseudo Element", {excerpt(text_, tokens_[i].begin, end), *element});
            }
            if (const char next = signOf(tokens_[i])) {
                sign = next;
                ++i;
                if (next == ',')
                    complexBegin = i;
            } else if (!blank) {
                return unexpected(i, to, nested, complexBegin);
            }
        }
    }

private:
    // A list nested in a functional pseudo-class. One nested deeper than any style sheet nests them
    // ('*:not(' a hundred thousand times) is taken unread, as it would exhaust the stack.
    std::optional<SelectorFault> nestedList(std::size_t from, std::size_t to, const std::string& context)
    {
        constexpr std::size_t kDeepestList = 64;
        if (depth_ >= kDeepestList)
            return std::nullopt;
        ++depth_;
        std::optional<SelectorFault> found = list(from, to, context);
        --depth_;
        return found;
    }

    // The "," or combinator that the token is, or 0.
    char signOf(const Token& token) const
    {
        if (token.kind == Kind::Comma)
            return ',';
        for (const char c : {'>', '+', '~'})
            if (isDelim(token, text_, c))
                return c;
        return 0;
    }

    bool skipWhitespace(std::size_t& i, std::size_t to) const
    {
        const std::size_t from = i;
        while (i < to && tokens_[i].kind == Kind::Whitespace)
            ++i;
        return i != from;
    }

    // The token after the group that the token at `i` opens, or the next one.
    std::size_t after(std::size_t i) const
    {
        const Kind kind = tokens_[i].kind;
        return kind == Kind::Function || kind == Kind::OpenParen || kind == Kind::OpenSquare ? brackets_.match(i) + 1
                                                                                             : i + 1;
    }

    // Whether a compound selector may begin with the token at `i`.
    bool beginsCompound(std::size_t i) const
    {
        const Token& token = tokens_[i];
        return token.kind == Kind::Ident || token.kind == Kind::Hash || token.kind == Kind::Colon ||
               token.kind == Kind::OpenSquare || isDelim(token, text_, '*') || isDelim(token, text_, '|') ||
               isDelim(token, text_, '.');
    }

    // The end of the compound selector that the token at `i` stands in: the first blank, "," or
    // combinator after it outside brackets, or a string, which no compound holds there and which an
    // alert's quotes would run into.
    std::size_t compoundEnd(std::size_t i, std::size_t to) const
    {
        const auto ends = [&](std::size_t j) {
            const Kind kind = tokens_[j].kind;
            return kind == Kind::Whitespace || kind == Kind::String || kind == Kind::BadString ||
                   (j != i && signOf(tokens_[j]));
        };
        std::size_t end = tokens_[i].end;
        for (std::size_t j = i; j < to && !ends(j); j = after(j))
            end = tokens_[after(j) - 1].end;
        return end;
    }

    // The complex selector (the list's member) that the token at `i` stands in, as an alert quotes
    // it; the functional pseudo-class's text when the list is nested in one.
    std::string where(std::size_t i, std::size_t to, const std::optional<std::string>& nested,
                      std::size_t complexBegin) const
    {
        if (nested)
            return *nested;
        std::size_t end = i;
        while (end < to && tokens_[end].kind != Kind::Comma)
            end = after(end);
        return excerpt(text_, tokens_[complexBegin].begin, tokens_[end - 1].end);
    }

    SelectorFault gap(char before, char next, const std::optional<std::string>& nested) const
    {
        const std::string first(1, before), second(1, next);
        if (nested)
            return fault("Selector Missing In", {before ? first : second, *nested});
        if (!before)
            return fault("Selector Missing Before", {second});
        if (!next)
            return fault("Selector Missing After", {first});
        return fault("Selector Missing Between", {first, second});
    }

    SelectorFault unexpected(std::size_t i, std::size_t to, const std::optional<std::string>& nested,
                             std::size_t complexBegin) const
    {
        const Token& token = tokens_[i];
        return fault("Selector Part Unexpected",
                     {excerpt(text_, token.begin, token.end), where(i, to, nested, complexBegin)});
    }

    SelectorFault nameMissing(std::string_view sign, std::size_t compoundBegin, std::size_t i, std::size_t to) const
    {
        const std::size_t end = i < to ? compoundEnd(i, to) : tokens_[i - 1].end;
        return fault("Selector Name Missing", {std::string(sign), excerpt(text_, compoundBegin, end)});
    }

    // A class or ID whose name, at `at` after its sign, is none that CSS reads there ('.2col',
    // '#1a'); the name it means, written as the Class and ID editors write it.
    SelectorFault notAName(char sign, std::size_t at, std::size_t compoundBegin, std::size_t i, std::size_t to) const
    {
        const std::string_view name = text_.substr(at, nameEnd(text_, at) - at);
        if (name.empty() || name == "-")
            return nameMissing(std::string(1, sign), compoundBegin, i, to);
        return fault("Selector Name Not Identifier",
                     {std::string(1, sign) + std::string(name), std::string(1, sign) + cssNameOf(nameValue(name))});
    }

    // Lowered where it stands: a name may be a megabyte pasted.
    std::string lowerValue(std::size_t begin, std::size_t end) const
    {
        std::string value = syntax::stringContentValue(text_.substr(begin, end - begin));
        foundation::lowerAsciiInPlace(value);
        return value;
    }

    // Whether the token at `i`, a namespace prefix, is "*" or one the sheet declares.
    bool declared(std::size_t i) const
    {
        if (tokens_[i].kind != Kind::Ident)
            return true;
        const std::string prefix = syntax::stringContentValue(
            text_.substr(tokens_[i].begin, tokens_[i].end - tokens_[i].begin));
        return std::find(declared_.begin(), declared_.end(), prefix) != declared_.end();
    }

    SelectorFault undeclared(std::size_t i, std::string where) const
    {
        return fault("Selector Namespace Not Declared",
                     {excerpt(text_, tokens_[i].begin, tokens_[i].end), std::move(where)});
    }

    // A type or universal selector, with its namespace prefix, where one begins at `i`.
    std::optional<SelectorFault> typeSelector(std::size_t& i, std::size_t to, bool& found,
                                              std::size_t compoundBegin) const
    {
        const auto isName = [&](std::size_t j) {
            return j < to && (tokens_[j].kind == Kind::Ident || isDelim(tokens_[j], text_, '*'));
        };
        const bool bar = isDelim(tokens_[i], text_, '|');
        if (!isName(i) && !bar)
            return std::nullopt;
        if (bar || (i + 1 < to && isDelim(tokens_[i + 1], text_, '|'))) {
            const std::size_t name = bar ? i + 1 : i + 2;
            if (!isName(name))
                return nameMissing("|", compoundBegin, bar ? i : i + 1, to);
            if (!bar && !declared(i))
                return undeclared(i, excerpt(text_, compoundBegin, compoundEnd(i, to)));
            i = name + 1;
            found = true;
            return std::nullopt;
        }
        // '*html', which only old versions of Internet Explorer read, is the hack that hides a rule
        // from every other browser: the user means it.
        if (isDelim(tokens_[i], text_, '*') && i + 1 < to && tokens_[i + 1].kind == Kind::Ident)
            ++i;
        ++i;
        found = true;
        return std::nullopt;
    }

    // The compound selector that begins at `i`: `consumed` tells whether one does, `ending` is given
    // the text of its last pseudo-element if it has one. Comments are no tokens, so 'a/**/.b' is one
    // compound selector, as it is to browsers. In a list nested in a pseudo-class, `nested`,
    // browsers read no pseudo-element ('a:not(::before)').
    std::optional<SelectorFault> compound(std::size_t& i, std::size_t to, bool& consumed,
                                          const std::optional<std::string>& nested, std::optional<std::string>& ending)
    {
        const std::size_t compoundBegin = tokens_[i].begin;
        bool type = false;
        if (auto found = typeSelector(i, to, type, compoundBegin))
            return found;
        consumed = type;
        // The compound's pseudo-element: where it stands and its name, a function's with its "(".
        struct Element {
            std::size_t begin, end;
            std::string name;
        };
        std::optional<Element> element;
        while (i < to) {
            const Token& token = tokens_[i];
            const std::size_t partBegin = token.begin;
            bool isElement = false;
            bool isPseudoClass = false;
            std::string pseudoName;
            if (token.kind == Kind::Hash) {
                if (!token.idHash)
                    return notAName('#', token.begin + 1, compoundBegin, i, to);
                ++i;
            } else if (isDelim(token, text_, '.')) {
                if (i + 1 < to && tokens_[i + 1].kind == Kind::Ident)
                    i += 2;
                else if (i + 1 < to && (isNumeric(tokens_[i + 1]) || tokens_[i + 1].kind == Kind::Delim))
                    return notAName('.', token.end, compoundBegin, i, to);
                else
                    return nameMissing(".", compoundBegin, i, to);
            } else if (isNumeric(token) && text_[token.begin] == '.') {
                // '.2col' is one number to CSS, its unit "col".
                return notAName('.', token.begin + 1, compoundBegin, i, to);
            } else if (isDelim(token, text_, '#')) {
                return nameMissing("#", compoundBegin, i, to);
            } else if (token.kind == Kind::OpenSquare) {
                if (auto found = attribute(i))
                    return found;
            } else if (token.kind == Kind::Colon) {
                if (auto found = pseudo(i, to, isElement, pseudoName, compoundBegin))
                    return found;
                isPseudoClass = !isElement;
            } else {
                break;
            }
            if (element && !isPseudoClass && !(isElement && followsElement(element->name, pseudoName)))
                return fault("Selector Part After Pseudo Element", {excerpt(text_, partBegin, tokens_[i - 1].end),
                                                                    excerpt(text_, element->begin, element->end)});
            // Those of CSS1 and CSS2 hold no state of their own; ':hover' after '::part(x)' or a
            // vendor's is taken.
            if (element && isPseudoClass && isCss2PseudoElement(element->name))
                return fault(
                    "Selector Pseudo Class After Pseudo Element",
                    {excerpt(text_, partBegin, tokens_[i - 1].end), excerpt(text_, element->begin, element->end)});
            if (element && isPseudoClass && !placeClassFollows(element->name, pseudoName))
                return fault(
                    "Selector Place Pseudo Class After Pseudo Element",
                    {excerpt(text_, partBegin, tokens_[i - 1].end), excerpt(text_, element->begin, element->end)});
            if (isElement && nested)
                return fault("Selector Part Unexpected", {excerpt(text_, partBegin, tokens_[i - 1].end), *nested});
            if (isElement)
                element = Element{partBegin, tokens_[i - 1].end, pseudoName};
            consumed = true;
        }
        if (element)
            ending = excerpt(text_, element->begin, element->end);
        return std::nullopt;
    }

    // Whether browsers read the pseudo-element `next` right after `element`: those inside the part
    // of a shadow tree or a slot that a functional one selects ('::part(x)::before'), and the
    // marker of a generated box ('::before::marker').
    static bool followsElement(std::string_view element, std::string_view next)
    {
        return element.ends_with('(') || (next == "marker" && (element == "before" || element == "after"));
    }

    // Whether browsers read the pseudo-class right after the pseudo-element as far as the element's
    // place goes: a pseudo-class about it ('::marker:first-child') only after the parts of a view
    // transition, which stand in a tree of their own ('::view-transition-old(x):only-child'). A
    // vendor's pseudo-element is that vendor's business.
    static bool placeClassFollows(std::string_view element, std::string_view pseudoClass)
    {
        if (!isTreeStructuralPseudoClass(pseudoClass) || hasVendorPrefix(element))
            return true;
        return pseudoClass == "only-child" && element.starts_with("view-transition-");
    }

    std::optional<SelectorFault> attribute(std::size_t& i)
    {
        const std::size_t open = i;
        const std::size_t close = brackets_.match(open);
        const std::string context = excerpt(text_, tokens_[open].begin, tokens_[close].end);
        const auto is = [&](std::size_t j, Kind kind) { return j < close && tokens_[j].kind == kind; };
        const auto delim = [&](std::size_t j, char c) { return j < close && isDelim(tokens_[j], text_, c); };
        const auto unexpectedHere = [&](std::size_t j) {
            return fault("Selector Part Unexpected", {excerpt(text_, tokens_[j].begin, tokens_[j].end), context});
        };
        std::size_t j = open + 1;
        skipWhitespace(j, close);
        // The attribute's name, with its namespace prefix: 'svg|href', '*|lang', '|id'. A "|" before
        // a "=" is the "|=" matcher.
        if (is(j, Kind::Ident) && delim(j + 1, '|') && is(j + 2, Kind::Ident)) {
            if (!declared(j))
                return undeclared(j, context);
            j += 3;
        } else if (is(j, Kind::Ident))
            j += 1;
        else if (delim(j, '*') && delim(j + 1, '|') && is(j + 2, Kind::Ident))
            j += 3;
        else if (delim(j, '|') && is(j + 1, Kind::Ident))
            j += 2;
        else
            return fault("Selector Attribute Name Missing", {context});
        skipWhitespace(j, close);
        i = close + 1;
        if (j == close)
            return std::nullopt;
        std::string matcher;
        if (delim(j, '=')) {
            matcher = "=";
            ++j;
        } else if (tokens_[j].kind == Kind::Delim &&
                   std::string_view("~|^$*").find(text_[tokens_[j].begin]) != std::string_view::npos) {
            const char c = text_[tokens_[j].begin];
            if (!delim(j + 1, '='))
                return fault("Selector Not A Matcher", {std::string(1, c), context});
            matcher = std::string(1, c) + "=";
            j += 2;
        } else {
            return unexpectedHere(j);
        }
        skipWhitespace(j, close);
        if (j == close)
            return fault("Selector Attribute Value Missing", {matcher, context});
        const Token& value = tokens_[j];
        if (isNumeric(value) || value.kind == Kind::Hash) {
            const std::string quoted = std::string(
                                           text_.substr(tokens_[open].begin, value.begin - tokens_[open].begin)) +
                                       '"' + std::string(text_.substr(value.begin, value.end - value.begin)) + '"' +
                                       std::string(text_.substr(value.end, tokens_[close].end - value.end));
            return fault("Selector Attribute Value Not A Name",
                         {excerpt(text_, value.begin, value.end), context, excerpt(quoted, 0, quoted.size())});
        }
        if (value.kind != Kind::Ident && value.kind != Kind::String)
            return unexpectedHere(j);
        ++j;
        skipWhitespace(j, close);
        if (is(j, Kind::Ident)) {
            const std::string flag = lowerValue(tokens_[j].begin, tokens_[j].end);
            if (flag != "i" && flag != "s")
                return unexpectedHere(j);
            ++j;
            skipWhitespace(j, close);
        }
        if (j != close)
            return unexpectedHere(j);
        return std::nullopt;
    }

    // The pseudo-class or pseudo-element whose first ":" stands at `i`; `name` is given its name in
    // lower case, a function's with its "(". Its name is one browsers know, in the form they know
    // it in, or a vendor's.
    std::optional<SelectorFault> pseudo(std::size_t& i, std::size_t to, bool& isElement, std::string& name,
                                        std::size_t compoundBegin)
    {
        const std::size_t begin = tokens_[i].begin;
        ++i;
        isElement = i < to && tokens_[i].kind == Kind::Colon;
        if (isElement)
            ++i;
        const std::string_view sign = isElement ? "::" : ":";
        if (i >= to || (tokens_[i].kind != Kind::Ident && tokens_[i].kind != Kind::Function))
            return nameMissing(sign, compoundBegin, i - 1, to);
        const Token& token = tokens_[i];
        name = lowerValue(token.begin, token.end);
        const bool functional = token.kind == Kind::Function;
        const std::string_view bare = functional ? std::string_view(name).substr(0, name.size() - 1) : name;
        const std::string written = excerpt(text_, begin, functional ? token.end - 1 : token.end);
        const std::size_t close = functional ? brackets_.match(i) : i;
        const std::string context = excerpt(text_, begin, tokens_[close].end);
        if (!hasVendorPrefix(bare)) {
            const std::optional<PseudoForms> forms = knownPseudoForms(bare, isElement);
            if (!forms)
                return unknownPseudo(isElement, written, excerpt(text_, compoundBegin, compoundEnd(i, to)),
                                     nearestKnownPseudo(sign, bare));
            if (functional && !forms->functional)
                return fault("Selector Pseudo Takes No Argument", {context, written});
            if (!functional && !forms->plain)
                return fault("Selector Pseudo Argument Missing",
                             {written, excerpt(text_, compoundBegin, compoundEnd(i, to))});
        }
        const std::size_t from = i + 1;
        i = close + 1;
        if (!functional) {
            // The pseudo-elements of CSS1 and CSS2 are written with one colon too.
            isElement = isElement || isCss2PseudoElement(name);
            return std::nullopt;
        }
        return argument(bare, isElement, from, close, context);
    }

    // A name no browser knows, and the known one nearest to it when one is.
    static SelectorFault unknownPseudo(bool element, std::string written, std::string where,
                                       std::optional<std::string> nearest)
    {
        std::string message = element ? "Selector Pseudo Element Unknown" : "Selector Pseudo Class Unknown";
        std::vector<std::string> parts{std::move(written), std::move(where)};
        if (nearest)
            parts.push_back(std::move(*nearest));
        else
            message += " None Near";
        return fault(std::move(message), std::move(parts));
    }

    std::optional<SelectorFault> argument(std::string_view function, bool element, std::size_t from, std::size_t to,
                                          const std::string& context)
    {
        if (!element) {
            // Their lists are forgiving: browsers pass over what they cannot read in them.
            static constexpr std::array<std::string_view, 5> forgiving{"is", "where", "matches", "-webkit-any",
                                                                       "-moz-any"};
            if (std::find(forgiving.begin(), forgiving.end(), function) != forgiving.end())
                return std::nullopt;
            if (function == "not")
                return nestedList(from, to, context);
            static constexpr std::array<std::string_view, 6> positions{
                "nth-child", "nth-last-child", "nth-of-type", "nth-last-of-type", "nth-col", "nth-last-col"};
            if (std::find(positions.begin(), positions.end(), function) != positions.end())
                return position(from, to, function == "nth-child" || function == "nth-last-child", context);
        }
        std::size_t i = from;
        skipWhitespace(i, to);
        if (i == to)
            return fault("Selector Argument Missing", {context});
        return std::nullopt;
    }

    // The argument of ':nth-child()' and its kind: An+B, and for the child ones a selector list
    // after "of". No An+B holds the name "of", which browsers read wherever it stands after one,
    // a comment or nothing before it ('2n/**/of .a').
    std::optional<SelectorFault> position(std::size_t from, std::size_t to, bool of, const std::string& context)
    {
        std::size_t begin = from;
        skipWhitespace(begin, to);
        if (begin == to)
            return fault("Selector Argument Missing", {context});
        std::size_t end = to;
        if (of) {
            for (std::size_t j = begin + 1; j < to; j = after(j)) {
                if (tokens_[j].kind == Kind::Ident && lowerValue(tokens_[j].begin, tokens_[j].end) == "of") {
                    end = j;
                    break;
                }
            }
        }
        std::size_t last = end;
        while (last > begin && tokens_[last - 1].kind == Kind::Whitespace)
            --last;
        if (!isAnPlusB(begin, last))
            return fault("Selector Not A Position",
                         {excerpt(text_, tokens_[begin].begin, tokens_[last - 1].end), context});
        if (end == to)
            return std::nullopt;
        std::size_t selectors = end + 1;
        skipWhitespace(selectors, to);
        if (selectors == to)
            return fault("Selector Missing In", {"of", context});
        return nestedList(selectors, to, context);
    }

    // Whether the tokens [begin, end), none of them blank at either end, are An+B as CSS reads it:
    // 'odd', 'even', '3', '2n+1', '-n + 3', '+n', 'n- 1'; no blank within a number, and none between
    // a "+" and the "n" after it.
    bool isAnPlusB(std::size_t begin, std::size_t end) const
    {
        std::vector<std::size_t> parts;
        for (std::size_t j = begin; j < end; ++j)
            if (tokens_[j].kind != Kind::Whitespace)
                parts.push_back(j);
        if (parts.empty())
            return false;
        const auto integer = [&](std::size_t j, std::optional<bool> sign) {
            const Token& t = tokens_[j];
            return t.kind == Kind::Number && t.integer && (!sign || t.sign == *sign);
        };
        const auto matchesDigits = [](std::string_view text, std::string_view prefix) {
            if (!text.starts_with(prefix) || text.size() == prefix.size())
                return false;
            return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(), isDigit);
        };
        // The first part's "n" form: its unit or name, a "+" before a name taken off.
        std::size_t first = parts.front();
        std::string form;
        bool plus = false;
        if (isDelim(tokens_[first], text_, '+')) {
            if (parts.size() < 2 || parts[1] != first + 1 || tokens_[first + 1].kind != Kind::Ident)
                return false;
            plus = true;
            parts.erase(parts.begin());
            first = parts.front();
        }
        const Token& head = tokens_[first];
        if (head.kind == Kind::Ident) {
            form = lowerValue(head.begin, head.end);
            if (plus && form.starts_with('-'))
                return false;
            if (!plus && parts.size() == 1 && (form == "odd" || form == "even"))
                return true;
            if (form.starts_with('-'))
                form.erase(0, 1);
        } else if (head.kind == Kind::Dimension && head.integer) {
            form = lowerValue(head.unit, head.end);
        } else {
            return parts.size() == 1 && integer(first, std::nullopt);
        }
        if (form == "n") {
            if (parts.size() == 1)
                return true;
            if (parts.size() == 2)
                return integer(parts[1], true);
            return parts.size() == 3 &&
                   (isDelim(tokens_[parts[1]], text_, '+') || isDelim(tokens_[parts[1]], text_, '-')) &&
                   integer(parts[2], false);
        }
        if (form == "n-")
            return parts.size() == 2 && integer(parts[1], false);
        return parts.size() == 1 && matchesDigits(form, "n-");
    }

    std::string_view text_;
    const std::vector<Token>& tokens_;
    const Brackets& brackets_;
    const NamespacePrefixes& declared_;
    std::size_t depth_ = 0; // how many lists the one being read is nested in
};

} // namespace

NamespacePrefixes declaredNamespacePrefixes(const std::vector<StatementPtr>& statements)
{
    NamespacePrefixes prefixes;
    for (const StatementPtr& statement : statements) {
        const auto* rule = dynamic_cast<const CssAtRule*>(statement.get());
        if (!rule)
            continue;
        // '@namespace svg url(...)' or '@namespace svg "..."': a prefix, then the namespace's name.
        const std::string text = rule->getValue();
        const std::vector<Token> tokens = Tokenizer(text).read().list;
        std::size_t i = 0;
        const auto skipBlanks = [&] {
            while (i < tokens.size() && tokens[i].kind == Kind::Whitespace)
                ++i;
        };
        const auto value = [&](const Token& token) {
            return syntax::stringContentValue(std::string_view(text).substr(token.begin, token.end - token.begin));
        };
        skipBlanks();
        if (i == tokens.size() || tokens[i].kind != Kind::AtKeyword ||
            foundation::asciiLower(value(tokens[i]).substr(1)) != "namespace")
            continue;
        ++i;
        skipBlanks();
        if (i == tokens.size() || tokens[i].kind != Kind::Ident)
            continue;
        const std::size_t prefix = i++;
        skipBlanks();
        if (i < tokens.size() &&
            (tokens[i].kind == Kind::String || tokens[i].kind == Kind::Url ||
             (tokens[i].kind == Kind::Function && foundation::asciiLower(value(tokens[i])) == "url(")))
            prefixes.push_back(value(tokens[prefix]));
    }
    return prefixes;
}

std::optional<SelectorFault> findSelectorFault(std::string_view selectors, const NamespacePrefixes& declared)
{
    const Tokens tokens = Tokenizer(selectors).read();
    const Brackets brackets(selectors, tokens);
    if (brackets.found())
        return brackets.found();
    // Printed, a line end follows the backslash, which escapes no line end outside a string.
    if (syntax::endsWithLoneBackslash(syntax::trimCssWhitespace(selectors)))
        return fault("Selector Ends With Backslash", {});
    SelectorReader reader(selectors, tokens.list, brackets, declared);
    return reader.list(0, tokens.list.size(), std::nullopt);
}

std::optional<SelectorFault> findPageSelectorFault(std::string_view selector)
{
    const Tokens tokens = Tokenizer(selector).read();
    const std::vector<Token>& list = tokens.list;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < list.size() && list[i].kind == Kind::Whitespace)
            ++i;
    };
    skipBlanks();
    if (i == list.size() || list[i].kind != Kind::AtKeyword ||
        foundation::asciiLower(
            syntax::stringContentValue(selector.substr(list[i].begin + 1, list[i].end - list[i].begin - 1))) != "page")
        return std::nullopt;
    const Brackets brackets(selector, tokens);
    if (brackets.found())
        return brackets.found();
    if (syntax::endsWithLoneBackslash(syntax::trimCssWhitespace(selector)))
        return fault("Selector Ends With Backslash", {});
    const auto adjacent = [&](std::size_t j) { return j < list.size(); };
    // The piece that browsers read no page selector in: the token at `j` and those right after it.
    const auto refused = [&](std::size_t j) {
        std::size_t end = j + 1;
        while (end < list.size() && adjacent(end) && list[end].kind != Kind::Whitespace &&
               list[end].kind != Kind::Comma)
            ++end;
        return fault("Page Selector Part Unexpected", {excerpt(selector, list[j].begin, list[end - 1].end)});
    };
    ++i;
    skipBlanks();
    if (i == list.size())
        return std::nullopt;
    for (;;) {
        const std::size_t start = i;
        if (list[i].kind == Kind::Ident)
            ++i;
        while (i < list.size() && list[i].kind == Kind::Colon && (i == start || adjacent(i))) {
            static constexpr std::array<std::string_view, 4> pages{"first", "left", "right", "blank"};
            const bool named = adjacent(i + 1) && list[i + 1].kind == Kind::Ident &&
                               std::find(pages.begin(), pages.end(),
                                         foundation::asciiLower(syntax::stringContentValue(selector.substr(
                                             list[i + 1].begin, list[i + 1].end - list[i + 1].begin)))) != pages.end();
            if (!named)
                return refused(i);
            i += 2;
        }
        if (i == start)
            return refused(i);
        skipBlanks();
        if (i == list.size())
            return std::nullopt;
        if (list[i].kind != Kind::Comma)
            return refused(i);
        const std::size_t comma = i;
        ++i;
        skipBlanks();
        if (i == list.size())
            return refused(comma);
    }
}

std::optional<SelectorFault> findTypedSelectorFault(std::string_view text, bool page, const NamespacePrefixes& declared)
{
    if (page)
        return findPageSelectorFault(text);
    if (syntax::trimCssWhitespace(text).starts_with('@'))
        return std::nullopt;
    return findSelectorFault(text, declared);
}

namespace {

// Calls `take(selector, page)` for each selector that the statement gives a rule: a rule's, an
// @page rule's (`page`), and those of the rules an @media rule holds.
template <typename Take>
void forEachSelector(const CssStatement& statement, const Take& take)
{
    if (const auto* media = dynamic_cast<const CssAtMediaRule*>(&statement)) {
        for (const StatementPtr& nested : media->getStatements())
            forEachSelector(*nested, take);
    } else if (const auto* rule = dynamic_cast<const CssRuleSet*>(&statement); rule && rule->getSelector()) {
        take(rule->getSelector()->getValue(), dynamic_cast<const CssAtPageRule*>(rule) != nullptr);
    }
}

} // namespace

std::optional<SelectorFault> findNewSelectorFault(const CssStatement& statement, const CssStatement* before,
                                                  const NamespacePrefixes& declared)
{
    std::unordered_set<std::string> held;
    if (before)
        forEachSelector(*before, [&held](const std::string& selector, bool) { held.insert(selector); });
    std::optional<SelectorFault> found;
    forEachSelector(statement, [&](const std::string& selector, bool page) {
        if (!found && !held.contains(selector))
            found = findTypedSelectorFault(selector, page, declared);
    });
    return found;
}

std::optional<SelectorFault> findOpenTextFault(std::string_view text)
{
    return syntax::leavesOpen(text) ? std::optional(statementTextFault()) : std::nullopt;
}

std::string selectorFaultText(const SelectorFault& fault, std::string_view then)
{
    std::string text = foundation::substituteQuoted(foundation::getMessage(fault.message), fault.parts);
    if (!fault.whole)
        (text += ' ') += then;
    return text;
}

} // namespace vellicor::statements
