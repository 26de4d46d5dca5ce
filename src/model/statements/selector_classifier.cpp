#include "model/statements/selector_classifier.h"

#include <algorithm>

#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/selector_text.h"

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

// A selector text without the blanks that carry no meaning, and the same text with its quoted
// strings and escaped characters hidden (maskQuotedText()), so that signs are found only where they
// are syntax.
struct Normalised {
    std::string text;
    std::string masked;
};

Normalised normalised(std::string_view text)
{
    // Removing every run of blanks beside these signs in one pass gives what replacing " >" by ">"
    // (and so on for each sign and side) until none is left gives, without its quadratic cost on
    // a long run of blanks: blanks before ">+~=]" and after ">+[~=" go.
    const auto dropsBlanksBefore = [](char c) { return c == '>' || c == '+' || c == '~' || c == '=' || c == ']'; };
    const auto dropsBlanksAfter = [](char c) { return c == '>' || c == '+' || c == '[' || c == '~' || c == '='; };
    const std::string masked = maskQuotedText(text);
    Normalised out;
    out.text.reserve(text.size());
    out.masked.reserve(text.size());
    bool afterSign = false; // a sign that drops the blanks after it came last, blanks aside
    for (std::size_t i = 0; i < text.size();) {
        if (masked[i] != ' ') {
            afterSign = dropsBlanksAfter(masked[i]);
            out.text.push_back(text[i]);
            out.masked.push_back(masked[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < masked.size() && masked[end] == ' ')
            ++end;
        // The blank between "--" and ">" stays: without it, they would read as "-->", the end of
        // an HTML comment.
        const bool dropsBlanks = end < masked.size() && dropsBlanksBefore(masked[end]) &&
                                 !(masked[end] == '>' && out.masked.ends_with("--"));
        if (!afterSign && !dropsBlanks) {
            out.text.append(text.substr(i, end - i));
            out.masked.append(end - i, ' ');
        }
        i = end;
    }
    return out;
}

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

std::string normaliseSelectorText(std::string_view text) { return normalised(text).text; }

std::vector<std::string> selectorWords(std::string_view text)
{
    const std::string masked = maskQuotedText(text);
    std::vector<std::string> words;
    forEachWord(masked, [&](std::size_t at, std::size_t length) { words.emplace_back(text.substr(at, length)); });
    return words;
}

namespace {

bool containsAny(std::string_view text, std::string_view signs)
{
    // Compared in place: a search for the few signs at every byte costs more than the bytes.
    for (char c : text)
        for (char sign : signs)
            if (c == sign)
                return true;
    return false;
}

bool containsAnyOf(std::string_view text, const std::vector<std::string>& items)
{
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return text.find(item) != std::string_view::npos; });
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

// The ordered cases: `words` are the normalised text's words, `joined` the words joined by one
// blank, `masked` the joined text with its quoted strings hidden, so that signs and key words are
// only found where they are syntax.
std::unique_ptr<CssSelector> chooseKind(const std::vector<std::string>& words, const std::string& joined,
                                        std::string_view masked)
{
    const std::string& word = words.front();
    const std::string_view first = masked.substr(0, word.size());
    const bool oneWord = words.size() == 1;

    if (first.find("@page") != std::string_view::npos)
        return newSelector<CssAtPageSelector>(joined);
    if (oneWord && !containsAny(first, ".#:>+["))
        return newSelector<CssBasicSelector>(word);
    if (oneWord && !containsAny(first, "#:>+["))
        return newSelector<CssClassSelector>(word);
    if (oneWord && !containsAny(first, ":>+["))
        return newSelector<CssIdSelector>(word);
    if (oneWord && !containsAny(first, ":>+"))
        return newSelector<CssAttributeSelector>(word);
    if (oneWord && !containsAny(first, ">+")) {
        const std::string lower = foundation::asciiLower(first);
        if (containsAnyOf(lower, getPseudoClassNames()))
            return newSelector<CssPseudoClassSelector>(word);
        if (containsAnyOf(lower, getPseudoElementNames()))
            return newSelector<CssPseudoElementSelector>(word);
        if (lower.find("first-child") != std::string::npos)
            return newSelector<CssFirstChildSelector>(word);
        if (lower.find("lang") != std::string::npos)
            return newSelector<CssLanguagePseudoClassSelector>(word);
        if (isRowOrColumnForm(lower))
            return newSelector<CssRowAndColumnSelector>(word);
    }
    const bool hasComma = masked.find(',') != std::string_view::npos;
    if (hasComma && !containsAny(first, ">+"))
        return newSelector<CssGroupSelector>(joined);
    if (!hasComma && !oneWord)
        return newSelector<CssContextualSelector>(joined);
    if (masked.find('>') != std::string_view::npos)
        return newSelector<CssChildSelector>(joined);
    if (isRowOrColumnForm(first))
        return newSelector<CssRowAndColumnSelector>(joined);
    if (masked.find('+') != std::string_view::npos)
        return newSelector<CssAdjacentSelector>(joined);
    return newSelector<CssGenericSelector>(word);
}

// Whether the selector prints as the text it was read from, up to the blanks that carry no
// meaning; an attribute value may come back quoted where it was a bare identifier.
bool printsBackAs(const CssSelector& selector, const std::string& joined)
{
    if (selector.getValue() == joined)
        return true;
    const auto* attribute = dynamic_cast<const CssAttributeSelector*>(&selector);
    return attribute && attribute->isUnquotedFormOf(joined);
}

std::string withoutOuterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::unique_ptr<CssSelector> classifySelectorText(std::string_view text)
{
    // The words of the normalised text, and the words joined by one blank, with their mask.
    const Normalised normal = normalised(text);
    std::vector<std::string> words;
    std::string joined;
    std::string maskedJoined;
    joined.reserve(normal.text.size());
    maskedJoined.reserve(normal.text.size());
    forEachWord(normal.masked, [&](std::size_t at, std::size_t length) {
        if (!joined.empty()) {
            joined.push_back(' ');
            maskedJoined.push_back(' ');
        }
        words.push_back(normal.text.substr(at, length));
        joined += words.back();
        maskedJoined.append(normal.masked, at, length);
    });
    // No selector text at all selects every element.
    if (words.empty())
        return newSelector<CssBasicSelector>("*");
    auto selector = chooseKind(words, joined, maskedJoined);
    // Reading never changes what a selector selects: a text that its kind would print otherwise
    // ('li:not(:first-child)' as 'li:first-child') is kept whole, as it was read.
    if (!printsBackAs(*selector, joined))
        return newSelector<CssGenericSelector>(withoutOuterBlanks(text));
    return selector;
}

} // namespace vellicor::statements
