#include "model/statements/statement_parser.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_comment.h"
#include "model/statements/css_rule_set.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/shared_text.h"
#include "model/syntax/style_sheet_tokenizer.h"
#include "model/values/property_pool.h"

namespace vellicor::statements {

namespace {

// Whether the text begins with the @rule keyword as a whole word: '@mediaprint' is another @rule,
// which a browser ignores, not an @media rule.
bool beginsWithKeyword(std::string_view text, std::string_view keyword)
{
    return text.starts_with(keyword) && !syntax::continuesName(text, keyword.size());
}

// Whether an @rule ends at a ";" before any block, as '@media print;' does: a browser ends it
// there and ignores it.
bool endsBeforeItsBlock(std::string_view text)
{
    const auto stop = syntax::findOutsideOpaque(text, 0, "{;");
    return stop != std::string_view::npos && text[stop] == ';';
}

// Whether the selector prints no text; printed into one scratch text rather than a new one for every
// rule read.
bool printsNothing(const CssSelector& selector)
{
    thread_local std::string printed;
    printed.clear();
    selector.appendValue(printed);
    return printed.empty();
}

// How many @media rules are being read, one inside the other. A style sheet nests a few; a text
// that nests them deeper is kept as read below this depth rather than taken apart, which would
// exhaust the stack.
thread_local std::size_t mediaRulesOpen = 0;
constexpr std::size_t kDeepestMediaRule = 64;

// `blockClosed` is what cutting the text found, when it was cut from a style sheet; `cut` the
// cutting of the whole sheet when it cut the rule's inside too.
StatementPtr parseMediaRule(std::string_view text, std::optional<bool> blockClosed, const syntax::CutStatement* cut,
                            std::span<const syntax::CutStatement> inside)
{
    if (mediaRulesOpen >= kDeepestMediaRule)
        return newStatement<CssAtRule>(text);
    struct Open {
        Open() { ++mediaRulesOpen; }
        ~Open() { --mediaRulesOpen; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    auto rule = std::make_shared<CssAtMediaRule>();
    if (cut && cut->insideCut)
        rule->setValue(text, cut->open, inside);
    else if (blockClosed)
        rule->setValue(text, *blockClosed);
    else
        rule->setValue(text);
    return rule;
}

// The statement that a text makes. `cut`, when the text was cut from a whole text, tells what
// cutting found in it; `inside` is then what it found inside an @media rule.
StatementPtr parseStatementText(std::string_view text, const syntax::CutStatement* cut,
                                std::span<const syntax::CutStatement> inside = {})
{
    if (text.empty())
        return nullptr;
    // A lone "@" is an @rule too, as the tokenizer cut it: printed as a rule set, it would gain a
    // block that reading it back takes into an @rule.
    const bool special = text.starts_with("/*") || text.starts_with("@") || text.starts_with("<!--") ||
                         text.starts_with("-->");
    if (!special) {
        auto ruleSet = values::makePooled<CssRuleSet>();
        if (cut)
            ruleSet->setValue(text, cut->open);
        else
            ruleSet->setValue(text);
        if (!ruleSet->getSelector() || printsNothing(*ruleSet->getSelector()))
            return nullptr;
        return ruleSet;
    }
    if (text.starts_with("/*"))
        return newStatement<CssComment>(text);
    // Printed as an @media, @page or @font-face rule, such a text would gain a block that reading
    // it back takes for a rule of its own, one more on every save. A "{" that cutting found comes
    // before any such ";".
    if (text.starts_with("@") && (!cut || cut->open == std::string_view::npos) && endsBeforeItsBlock(text))
        return newStatement<CssAtRule>(text);
    if (beginsWithKeyword(text, "@media"))
        return parseMediaRule(text, cut ? std::optional<bool>(cut->blockClosed) : std::nullopt, cut, inside);
    if (beginsWithKeyword(text, "@page"))
        return newStatement<CssAtPageRule>(text);
    if (beginsWithKeyword(text, "@font-face"))
        return newStatement<CssAtFontFaceRule>(text);
    if (text.starts_with("@"))
        return newStatement<CssAtRule>(text);
    return newStatement<CssHtmlCommentToken>(text);
}

} // namespace

StatementPtr parseStatement(std::string_view text) { return parseStatementText(text, nullptr); }

namespace {

// Room is asked for after this many statements, or this many bytes of text, since it was last
// asked: often enough that a sheet of millions of tiny rules is stopped a few megabytes into its
// shortfall, seldom enough that asking costs nothing beside reading.
constexpr std::size_t kStatementsBetweenRoomChecks = 16384;
constexpr std::size_t kBytesBetweenRoomChecks = std::size_t(4) << 20;

// readCutStatements(), asking `room` (when there is one) as it goes; std::nullopt when it says no.
std::optional<std::vector<StatementPtr>> readCut(std::span<const syntax::CutStatement> cut, const RoomToRead* room)
{
    // The statements are gathered in a list kept for the next reading, and the list that lives as
    // long as the document or the @media rule is made once, of their number: an @media rule holds
    // a few. A reading inside this one (an @media rule's) finds the kept list taken and starts its
    // own.
    thread_local std::vector<StatementPtr> spareList;
    std::vector<StatementPtr> read;
    read.swap(spareList);
    read.clear();
    // The room of an uncommonly long list is given back rather than kept for the whole run.
    constexpr std::size_t keptRoom = 4096;
    const auto keepSpare = [&read] {
        read.clear();
        if (read.capacity() <= keptRoom)
            spareList.swap(read);
    };
    const char* const textEnd = cut.empty() ? nullptr : cut.back().text.data() + cut.back().text.size();
    std::size_t nextCheck = 0;
    const char* nextCheckAt = nullptr;
    for (std::size_t i = 0; i < cut.size(); i += 1 + cut[i].nested) {
        const char* const at = cut[i].text.data();
        if (room && (i >= nextCheck || at >= nextCheckAt)) {
            if (!(*room)(cut.size() - i, static_cast<std::size_t>(textEnd - at))) {
                keepSpare();
                return std::nullopt;
            }
            nextCheck = i + kStatementsBetweenRoomChecks;
            nextCheckAt = static_cast<std::size_t>(textEnd - at) > kBytesBetweenRoomChecks
                              ? at + kBytesBetweenRoomChecks
                              : textEnd;
        }
        if (StatementPtr statement = parseStatementText(cut[i].text, &cut[i], cut.subspan(i + 1, cut[i].nested)))
            read.push_back(std::move(statement));
    }
    std::vector<StatementPtr> statements(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    keepSpare();
    return statements;
}

// How many times `c` stands in the text. Asked of a text whose blocks no folding counted, whose
// braces stand tens of bytes apart: the library's search passes over the bytes between them many
// at a time, where a count looks at each.
std::size_t countOf(std::string_view text, char c)
{
    std::size_t count = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at, ++count) {
        at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
        if (!at)
            break;
    }
    return count;
}

std::optional<std::vector<StatementPtr>> extract(std::string_view text, const RoomToRead* room,
                                                 std::optional<std::size_t> blocks)
{
    // The statements keep their texts as views into one copy of the text: the text being read
    // when it lies there, or a copy made here.
    syntax::TextBuffer copy;
    if (!text.empty() && !syntax::SharedText::isBeingRead(text)) {
        copy = syntax::TextBuffer::of(std::string(text));
        text = *copy;
    }
    const syntax::ReadingFrom reading(copy);
    const values::PoolingProperties pooling;
    // Cutting keeps a record of every statement, a sixth of what the statement takes: asked first
    // with the count of the blocks, which nearly every statement has, so that a text of millions of
    // tiny rules is refused before cutting it takes memory that is not there.
    if (room && !(*room)(blocks ? *blocks : countOf(text, '{'), text.size()))
        return std::nullopt;
    // The insides of the @media rules are cut with the text, as deep as they are read.
    const std::size_t mediaDepth = mediaRulesOpen < kDeepestMediaRule ? kDeepestMediaRule - mediaRulesOpen : 0;
    return readCut(syntax::cutStatements(text, mediaDepth), room);
}

} // namespace

std::vector<StatementPtr> readCutStatements(std::span<const syntax::CutStatement> cut)
{
    return *readCut(cut, nullptr);
}

std::vector<StatementPtr> extractStatements(std::string_view text) { return *extract(text, nullptr, std::nullopt); }

std::optional<std::vector<StatementPtr>> extractStatements(std::string_view text, const RoomToRead& room,
                                                           std::optional<std::size_t> blocks)
{
    return extract(text, &room, blocks);
}

std::string getStatementExplanation(std::string_view text)
{
    const StatementPtr statement = parseStatement(text);
    return statement ? statement->getExplanation() : "";
}

} // namespace vellicor::statements
