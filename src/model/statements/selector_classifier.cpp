#include "model/statements/selector_classifier.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/selector_text.h"
#include "model/syntax/character_classes.h"

namespace vellicor::statements {

const std::vector<std::string>& getPseudoClassNames()
{
    static const std::vector<std::string> names{"link",   "active",   "visited",   "hover",  "focus",
                                                "a:link", "a:active", "a:visited", "a:hover"};
    return names;
}

const std::vector<std::string>& getPseudoElementNames()
{
    static const std::vector<std::string> names{"first-letter", "first-line", "before", "after"};
    return names;
}

namespace {

// Calls `take` with the start and length of each word: the runs between blanks of the masked text.
template <typename Take>
void forEachWord(std::string_view masked, Take&& take)
{
    for (std::size_t i = 0; i < masked.size();) {
        if (masked[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(masked.find(' ', i), masked.size());
        take(i, end - i);
        i = end;
    }
}

} // namespace

std::vector<std::string> selectorWords(std::string_view text)
{
    const std::string masked = maskQuotedText(text);
    std::vector<std::string> words;
    forEachWord(masked, [&](std::size_t at, std::size_t length) { words.emplace_back(text.substr(at, length)); });
    return words;
}

namespace {

// What a byte is to the scan: the signs that decide a selector's kind, as bits of one record, and
// the bytes that the scan must stop at or that change how it treats the blanks after them.
enum ByteClass : unsigned {
    kDot = 1U << 0,
    kHash = 1U << 1,
    kColon = 1U << 2,
    kGreater = 1U << 3,
    kPlus = 1U << 4,
    kBracket = 1U << 5,
    kComma = 1U << 6,
    kAt = 1U << 7,
    kDropsBlanksAfter = 1U << 8, // blanks after it carry no meaning
    kDropsBlanksBefore = 1U << 9, // blanks before it carry no meaning
    kBlank = 1U << 10,
    kOpensHidden = 1U << 11, // a backslash or a quote: what follows may be no syntax
};
constexpr unsigned kSigns = kDot | kHash | kColon | kGreater | kPlus | kBracket | kComma | kAt;

constexpr std::array<std::uint16_t, 256> kClassOf = [] {
    std::array<std::uint16_t, 256> table{};
    table['.'] = kDot;
    table['#'] = kHash;
    table[':'] = kColon;
    table['>'] = kGreater | kDropsBlanksAfter | kDropsBlanksBefore;
    table['+'] = kPlus | kDropsBlanksAfter | kDropsBlanksBefore;
    table['['] = kBracket | kDropsBlanksAfter;
    table[','] = kComma;
    table['@'] = kAt;
    table['~'] = kDropsBlanksAfter | kDropsBlanksBefore;
    table['='] = kDropsBlanksAfter | kDropsBlanksBefore;
    table[']'] = kDropsBlanksBefore;
    table[' '] = kBlank;
    table['\\'] = kOpensHidden;
    table['"'] = kOpensHidden;
    table['\''] = kOpensHidden;
    return table;
}();

constexpr unsigned classOf(char c) { return kClassOf[static_cast<unsigned char>(c)]; }

// Room for the texts a selector is read through; a selector of ordinary length needs no heap.
class Scratch {
public:
    explicit Scratch(std::size_t size)
    {
        if (size > inline_.size()) {
            heap_ = std::make_unique<char[]>(size);
            data_ = heap_.get();
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    char* data() { return data_; }

private:
    std::array<char, 256> inline_;
    std::unique_ptr<char[]> heap_;
    char* data_ = inline_.data();
};

// What one pass over a selector text finds: its words joined by one blank, without the blanks that
// carry no meaning (as normaliseSelectorText() and selectorWords() give them), the same text with
// its quoted strings and escapes hidden (maskQuotedText()), and the signs that stand as syntax in
// its first word and in the whole.
struct SelectorScan {
    std::string_view joined;
    std::string_view masked;
    std::size_t firstWordSize = 0;
    unsigned firstSigns = 0;
    unsigned signs = 0;

    bool oneWord() const { return firstWordSize == joined.size(); }
    std::string_view maskedFirstWord() const { return masked.substr(0, firstWordSize); }
    bool firstHasAny(unsigned any) const { return (firstSigns & any) != 0; }
};

// One pass over a selector text. Joining words, it gives the words joined by one blank; otherwise
// the text with only the meaningless blanks removed, as normaliseSelectorText() answers it.
SelectorScan scanSelector(std::string_view text, char* joined, char* masked, bool joinWords = true)
{
    std::size_t size = 0;
    unsigned signs = 0;
    bool inFirstWord = true;
    SelectorScan scan;
    const auto copy = [&](std::size_t from, std::size_t to, bool hidden) {
        for (std::size_t k = from; k < to; ++k) {
            joined[size] = text[k];
            masked[size++] = hidden ? kHiddenByte : text[k];
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const unsigned byteClass = classOf(c);
        if ((byteClass & (kBlank | kOpensHidden)) == 0) {
            joined[size] = c;
            masked[size++] = c;
            signs |= byteClass & kSigns;
            ++i;
        } else if (c == ' ') {
            // A run of blanks goes where a sign beside it makes it meaningless and at the text's
            // ends; any other run separates words, by one blank. The blank between "--" and ">"
            // stays: without it, they would read as "-->", the end of an HTML comment. What came
            // last, blanks aside, is the byte before the run.
            const bool afterSign = size > 0 && (classOf(masked[size - 1]) & kDropsBlanksAfter) != 0;
            std::size_t end = i + 1;
            while (end < text.size() && text[end] == ' ')
                ++end;
            const bool dropsBlanks = end < text.size() && (classOf(text[end]) & kDropsBlanksBefore) != 0 &&
                                     !(text[end] == '>' && size >= 2 && masked[size - 1] == '-' &&
                                       masked[size - 2] == '-');
            if (!afterSign && !dropsBlanks && !joinWords) {
                copy(i, end, false);
            } else if (!afterSign && !dropsBlanks && size > 0 && end < text.size()) {
                if (inFirstWord) {
                    scan.firstWordSize = size;
                    scan.firstSigns = signs;
                    inFirstWord = false;
                }
                joined[size] = ' ';
                masked[size++] = ' ';
            }
            i = end;
        } else if (c == '\\') {
            const std::size_t end = syntax::escapeEnd(text, i);
            copy(i, end, true);
            i = end;
        } else {
            // A quoted string: its quotes are syntax, what they enclose is not.
            const auto [end, insideEnd] = detail::stringInsideEnd(text, i);
            copy(i, i + 1, false);
            copy(i + 1, insideEnd, true);
            copy(insideEnd, end, false);
            i = end;
        }
    }
    scan.joined = std::string_view(joined, size);
    scan.masked = std::string_view(masked, size);
    scan.signs = signs;
    if (inFirstWord) {
        scan.firstWordSize = size;
        scan.firstSigns = signs;
    }
    return scan;
}

// The key words of a one-word pseudo selector, by what they make it.
enum KeyWord : unsigned {
    kPseudoClassWord = 1U << 0,
    kPseudoElementWord = 1U << 1,
    kFirstChildWord = 1U << 2,
    kLanguageWord = 1U << 3,
};

// The key words by their first byte, so that one pass over a word finds all it holds.
using KeyWordTable = std::array<std::vector<std::pair<std::string, unsigned>>, 256>;

const KeyWordTable& keyWordTable()
{
    static const KeyWordTable table = [] {
        KeyWordTable byFirstByte;
        const auto add = [&](const std::string& word, unsigned keyWord) {
            byFirstByte[static_cast<unsigned char>(word.front())].emplace_back(word, keyWord);
        };
        for (const std::string& word : getPseudoClassNames())
            add(word, kPseudoClassWord);
        for (const std::string& word : getPseudoElementNames())
            add(word, kPseudoElementWord);
        add("first-child", kFirstChildWord);
        add("lang", kLanguageWord);
        return byFirstByte;
    }();
    return table;
}

// The key words that stand anywhere in a lower-cased word.
unsigned keyWordsIn(std::string_view lower)
{
    const KeyWordTable& table = keyWordTable();
    unsigned found = 0;
    for (std::size_t at = 0; at < lower.size(); ++at)
        for (const auto& [word, keyWord] : table[static_cast<unsigned char>(lower[at])])
            if (lower.substr(at).starts_with(word))
                found |= keyWord;
    return found;
}

// Whether the row and column notation can hold a word: its pseudo-class part, after the first
// ":", names rows or columns. A word that only mentions them elsewhere ('.row+.row',
// '.row:nth-child(2)') is not in that notation, and reading it as such would lose or loop.
bool isRowOrColumnForm(std::string_view word)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view rest = word.substr(colon + 1);
    return rest.starts_with("row") || rest.starts_with("column");
}

enum class Kind {
    AtPage,
    Basic,
    Class,
    Id,
    Attribute,
    PseudoClass,
    PseudoElement,
    FirstChild,
    Language,
    RowAndColumn,
    Group,
    Contextual,
    Child,
    Adjacent,
    Generic,
};

// The ordered cases, decided from the record of one pass; signs and key words count only where
// they are syntax. Each kind is given the whole joined text: a kind chosen for one word only is
// chosen when the text is that word.
Kind chooseKind(const SelectorScan& scan)
{
    const std::string_view first = scan.maskedFirstWord();
    const bool oneWord = scan.oneWord();

    if (scan.firstHasAny(kAt) && first.find("@page") != std::string_view::npos)
        return Kind::AtPage;
    if (oneWord && !scan.firstHasAny(kDot | kHash | kColon | kGreater | kPlus | kBracket))
        return Kind::Basic;
    if (oneWord && !scan.firstHasAny(kHash | kColon | kGreater | kPlus | kBracket))
        return Kind::Class;
    if (oneWord && !scan.firstHasAny(kColon | kGreater | kPlus | kBracket))
        return Kind::Id;
    if (oneWord && !scan.firstHasAny(kColon | kGreater | kPlus))
        return Kind::Attribute;
    if (oneWord && !scan.firstHasAny(kGreater | kPlus)) {
        Scratch lowered(first.size());
        std::transform(first.begin(), first.end(), lowered.data(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        const std::string_view lower(lowered.data(), first.size());
        const unsigned keyWords = keyWordsIn(lower);
        if ((keyWords & kPseudoClassWord) != 0)
            return Kind::PseudoClass;
        if ((keyWords & kPseudoElementWord) != 0)
            return Kind::PseudoElement;
        if ((keyWords & kFirstChildWord) != 0)
            return Kind::FirstChild;
        if ((keyWords & kLanguageWord) != 0)
            return Kind::Language;
        if (isRowOrColumnForm(lower))
            return Kind::RowAndColumn;
    }
    const bool hasComma = (scan.signs & kComma) != 0;
    if (hasComma && !scan.firstHasAny(kGreater | kPlus))
        return Kind::Group;
    if (!hasComma && !oneWord)
        return Kind::Contextual;
    if ((scan.signs & kGreater) != 0)
        return Kind::Child;
    if (isRowOrColumnForm(first))
        return Kind::RowAndColumn;
    if ((scan.signs & kPlus) != 0)
        return Kind::Adjacent;
    // Only one word comes this far: several words with a comma have a ">" or "+" in the first.
    return Kind::Generic;
}

std::unique_ptr<CssSelector> newSelectorOfKind(Kind kind, std::string_view text)
{
    switch (kind) {
    case Kind::AtPage:
        return newSelector<CssAtPageSelector>(text);
    case Kind::Basic:
        return newSelector<CssBasicSelector>(text);
    case Kind::Class:
        return newSelector<CssClassSelector>(text);
    case Kind::Id:
        return newSelector<CssIdSelector>(text);
    case Kind::Attribute:
        return newSelector<CssAttributeSelector>(text);
    case Kind::PseudoClass:
        return newSelector<CssPseudoClassSelector>(text);
    case Kind::PseudoElement:
        return newSelector<CssPseudoElementSelector>(text);
    case Kind::FirstChild:
        return newSelector<CssFirstChildSelector>(text);
    case Kind::Language:
        return newSelector<CssLanguagePseudoClassSelector>(text);
    case Kind::RowAndColumn:
        return newSelector<CssRowAndColumnSelector>(text);
    case Kind::Group:
        return newSelector<CssGroupSelector>(text);
    case Kind::Contextual:
        return newSelector<CssContextualSelector>(text);
    case Kind::Child:
        return newSelector<CssChildSelector>(text);
    case Kind::Adjacent:
        return newSelector<CssAdjacentSelector>(text);
    case Kind::Generic:
        break;
    }
    return newSelector<CssGenericSelector>(text);
}

// Whether `text` is exactly the pieces one after another.
bool spellsOut(std::string_view text, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) {
        if (!text.starts_with(piece))
            return false;
        text.remove_prefix(piece.size());
    }
    return text.empty();
}

// Whether the selector prints as the text it was read from, up to the blanks that carry no
// meaning; an attribute value may come back quoted where it was a bare identifier. The kinds that
// keep the text whole, or split it at a sign that it holds and print it joined at that sign, print
// it back by their making.
bool printsBackAs(Kind kind, const CssSelector& selector, std::string_view joined)
{
    switch (kind) {
    case Kind::FirstChild:
        return spellsOut(joined, {static_cast<const CssFirstChildSelector&>(selector).getElement(), ":first-child"});
    case Kind::Language: {
        const auto& language = static_cast<const CssLanguagePseudoClassSelector&>(selector);
        return spellsOut(joined, {language.getElement(), ":lang(", language.getLanguageCode(), ")"});
    }
    case Kind::Attribute: {
        const auto& attribute = static_cast<const CssAttributeSelector&>(selector);
        const auto& value = attribute.getAttributeValue();
        if (!value)
            return spellsOut(joined, {attribute.getElement(), "[", attribute.getAttribute(), "]"});
        return spellsOut(joined, {attribute.getElement(), "[", attribute.getAttribute(),
                                  attribute.getExactMatch() ? "=\"" : "~=\"", *value, "\"]"}) ||
               attribute.isUnquotedFormOf(joined);
    }
    case Kind::AtPage:
    case Kind::RowAndColumn:
        return selector.getValue() == joined;
    default:
        return true;
    }
}

// The text without the blanks at its ends that carry no meaning. The joined words keep a blank at
// their end only where it is text: escaped ('a\ '), or in a string that the text leaves open
// ('[ "] '), which the line end after the selector will end. Such a blank stays in the given text
// too, or the selector would print without it and read back as another.
std::string_view withoutOuterBlanks(std::string_view text, std::string_view joined)
{
    // Read from a file, a selector comes trimmed.
    if (text.empty() || (text.front() != ' ' && text.back() != ' '))
        return text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(' ') + 1;
    for (std::size_t kept = joined.size(); kept > 0 && joined[kept - 1] == ' ' && end < text.size(); --kept)
        ++end;
    return text.substr(first, end - first);
}

} // namespace

std::string normaliseSelectorText(std::string_view text)
{
    std::string normal(text.size(), '\0');
    Scratch masked(text.size());
    normal.resize(scanSelector(text, normal.data(), masked.data(), false).joined.size());
    return normal;
}

namespace {

// The scan of a text that holds no escape or quote and whose blanks each stand alone between two
// words, beside no sign that makes them meaningless: such a text is its own joined and masked text,
// as most selectors of a style sheet are ('.note', 'a:hover', '.menu .item'), told by one look at
// each byte without copying it.
std::optional<SelectorScan> scanPlainText(std::string_view text)
{
    SelectorScan scan;
    scan.firstWordSize = text.size();
    unsigned classes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned byteClass = classOf(text[i]);
        if ((byteClass & (kBlank | kOpensHidden)) != 0) {
            if ((byteClass & kOpensHidden) != 0 || i == 0 || i + 1 == text.size() ||
                (classOf(text[i - 1]) & kDropsBlanksAfter) != 0 ||
                (classOf(text[i + 1]) & (kBlank | kDropsBlanksBefore)) != 0)
                return std::nullopt;
            if (scan.firstWordSize == text.size()) {
                scan.firstWordSize = i;
                scan.firstSigns = classes & kSigns;
            }
        }
        classes |= byteClass;
    }
    scan.joined = scan.masked = text;
    scan.signs = classes & kSigns;
    if (scan.firstWordSize == text.size())
        scan.firstSigns = scan.signs;
    return scan;
}

std::unique_ptr<CssSelector> selectorOfScan(std::string_view text, const SelectorScan& scan)
{
    // No selector text at all selects every element.
    if (scan.joined.empty())
        return newSelector<CssBasicSelector>("*");
    const Kind kind = chooseKind(scan);
    // Most texts are their joined words already; given as they lie in the text being read, the
    // selector views them there instead of copying them. The joined words are the text less some
    // of its blanks, so they are the given text when they are as long and do not end in a blank
    // that it trims ('a >\31 ' joins as 'a>\31 ').
    const std::string_view given = withoutOuterBlanks(text, scan.joined);
    const bool joinedIsGiven = given.size() == scan.joined.size() && given.back() == scan.joined.back();
    auto selector = newSelectorOfKind(kind, joinedIsGiven ? given : scan.joined);
    // Reading never changes what a selector selects: a text that its kind would print otherwise
    // ('li:not(:first-child)' as 'li:first-child') is kept whole, as it was read.
    if (!printsBackAs(kind, *selector, scan.joined))
        return newSelector<CssGenericSelector>(given);
    return selector;
}

} // namespace

std::unique_ptr<CssSelector> classifySelectorText(std::string_view text)
{
    if (const std::optional<SelectorScan> plain = scanPlainText(text))
        return selectorOfScan(text, *plain);
    Scratch joined(text.size());
    Scratch masked(text.size());
    return selectorOfScan(text, scanSelector(text, joined.data(), masked.data()));
}

} // namespace vellicor::statements
