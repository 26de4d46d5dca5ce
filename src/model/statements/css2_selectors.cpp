/*
 * Reads, prints and explains in words the attribute, child, adjacent, first-child, language and
 * row-and-column selectors. The attribute and row-and-column kinds copy their pieces into strings
 * of their own, and the language kind does so for its language, while the child and adjacent kinds
 * work on the whole kept text. Printing builds the text again from those pieces, so it follows a
 * changed piece and may differ in form from what was read. The explanations pass message patterns
 * through the catalogue and fill in "^0", "^1" and so on; several return an empty text when a
 * piece cannot be explained.
 */
#include "model/statements/css2_selectors.h"

#include <algorithm>

#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/selector_explanation.h"
#include "model/statements/selector_text.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

using foundation::getMessage;
using foundation::substitute;

const foundation::ClassInfo CssAttributeSelector::kClassInfo{"CSS Attribute Selector", &CssSelector::kClassInfo};
const foundation::ClassInfo CssChildSelector::kClassInfo{"CSS Child Selector", &CssContextualSelector::kClassInfo};
const foundation::ClassInfo CssAdjacentSelector::kClassInfo{"CSS Adjacent Selector",
                                                            &CssContextualSelector::kClassInfo};
// This and the language selector sit under the pseudo-element kind because they use its element
// part, although both print as pseudo-classes.
const foundation::ClassInfo CssFirstChildSelector::kClassInfo{"CSS First Child Selector",
                                                              &CssPseudoElementSelector::kClassInfo};
const foundation::ClassInfo CssLanguagePseudoClassSelector::kClassInfo{"CSS Language Pseudo Class Selector",
                                                                       &CssPseudoElementSelector::kClassInfo};
const foundation::ClassInfo CssRowAndColumnSelector::kClassInfo{"CSS Row and Column Selector",
                                                                &CssSelector::kClassInfo};

namespace {

// Whether a value may stand unquoted in an attribute selector: a CSS identifier.
bool isIdentifier(std::string_view value)
{
    // A digit cannot begin an identifier, so "2col" has to keep its quotes.
    if (value.empty() || foundation::asciiIs0To9(static_cast<unsigned char>(value[0])))
        return false;
    // A lone "-" and a hyphen before a digit ("-1") are refused too, though each of their
    // characters could stand further on in a name.
    if (value[0] == '-' && (value.size() == 1 || foundation::asciiIs0To9(static_cast<unsigned char>(value[1]))))
        return false;
    return std::all_of(value.begin(), value.end(), [](char c) { return syntax::isNameByte(c); });
}

// The match is exact, letter case included. Printing and explaining both ask this, so that a class
// that states its own rhythm is treated alike in both.
bool isEvenOrOddClass(std::string_view pseudoClass)
{
    return pseudoClass == "row-even" || pseudoClass == "row-odd" || pseudoClass == "column-odd" ||
           pseudoClass == "column-even";
}

// A count as an ordinal ("2" gives "2nd"); a count that is no plain number is shown as it is.
std::string ordinalOfCount(const std::string& count)
{
    // Nine digits at most keep the number well within what std::stoll can return, so it cannot
    // throw here. A text such as "2n" or "-3" fails the digit test and is shown unchanged.
    const bool plainNumber = !count.empty() && count.size() <= 9 && std::all_of(count.begin(), count.end(), [](char c) {
        return foundation::asciiIs0To9(static_cast<unsigned char>(c));
    });
    return plainNumber ? makeOrdinalNumber(std::stoll(count)) : count;
}

} // namespace

// CSS Attribute Selector

void CssAttributeSelector::setValue(std::string_view text)
{
    setTextualRepresentation(text);
    auto [element, inside] = splitViewAtFirstSign(text, "[");
    element_.assign(element);
    // A missing closing bracket is tolerated: the attribute or value then runs to the end of the
    // text.
    if (!inside.empty() && inside.back() == ']')
        inside.remove_suffix(1);
    std::string_view value;
    // "~=" has to be looked for before "=", which it contains: otherwise 'P[class~="note"]' would
    // give the attribute "class~" with an exact match. As read here, the attribute is "class" and
    // the value "note".
    if (const std::size_t approximate = findSign(inside, "~="); approximate != std::string_view::npos) {
        attribute_.assign(inside.substr(0, approximate));
        value = inside.substr(approximate + 2);
        exactMatch_ = false;
    } else if (const std::size_t equals = findSign(inside, "="); equals != std::string_view::npos) {
        attribute_.assign(inside.substr(0, equals));
        value = inside.substr(equals + 1);
        exactMatch_ = true;
    } else {
        attribute_.assign(inside);
        exactMatch_ = false;
    }
    // As setAttributeValue() takes it, without a copy of the value on the way.
    if (value.empty())
        attributeValue_.reset();
    else
        attributeValue_ = foundation::dequote(value);
}

// Emptiness is tested before the quotes are taken off, so an absent or empty text removes the
// value, while a written pair of quotes still counts as one. Without a value, the selector only
// asks that the attribute be set.
void CssAttributeSelector::setAttributeValue(std::optional<std::string> value)
{
    if (!value || value->empty())
        attributeValue_.reset();
    else
        attributeValue_ = foundation::dequote(*value);
}

std::string CssAttributeSelector::convertToText() const
{
    // The sign goes with the value: '[lang=]' is read without one and prints as '[lang]'.
    if (!attributeValue_)
        return substitute("^0[^1]", {element_, attribute_});
    return substitute(exactMatch_ ? "^0[^1=\"^2\"]" : "^0[^1~=\"^2\"]", {element_, attribute_, *attributeValue_});
}

// Tells whether the text differs from the printed form only in lacking quotes: 'P[lang=en]' prints
// as 'P[lang="en"]' and is accepted here. A value that is no identifier is refused, since it could
// not stand unquoted.
bool CssAttributeSelector::isUnquotedFormOf(std::string_view text) const
{
    if (!attributeValue_ || !isIdentifier(*attributeValue_))
        return false;
    return text == substitute(exactMatch_ ? "^0[^1=^2]" : "^0[^1~=^2]", {element_, attribute_, *attributeValue_});
}

std::string CssAttributeSelector::explain() const
{
    std::string_view attribute = attribute_;
    // '[lang|="en"]' (and the later '^=', '$=' and '*=') is read as the attribute 'lang|' with "=":
    // the sign before "=" is the test.
    std::string_view test = exactMatch_ ? "is set to" : "includes";
    if (attributeValue_ && exactMatch_ && !attribute.empty()) {
        static constexpr std::pair<char, std::string_view> kTests[]{
            {'|', "is \"^0\" or begins with \"^0-\""}, {'^', "begins with"}, {'$', "ends with"}, {'*', "contains"}};
        // The message keys come in two forms. One with "^0" takes the value inside it, so
        // '[lang|="en"]' gives 'is "en" or begins with "en-"'; the others have the quoted value
        // put after them, as in 'begins with "http"'.
        for (const auto& [sign, words] : kTests) {
            if (attribute.back() == sign) {
                // Only the local view is shortened; attribute_ keeps the sign, which printing
                // needs to give '|=' back.
                attribute.remove_suffix(1);
                test = words;
                break;
            }
        }
    }
    // Tested after the sign is removed, so that '[|="en"]', which names no attribute, also
    // explains as nothing.
    if (attribute.empty())
        return "";
    const std::string element = explainElementPart(element_);
    if (element.empty())
        return "";
    std::string tested;
    if (!attributeValue_)
        tested = getMessage("is set");
    else if (test.find("^0") != std::string_view::npos)
        tested = substitute(getMessage(test), {*attributeValue_});
    else
        tested = substitute("^0 \"^1\"", {getMessage(test), *attributeValue_});
    // The attribute as a page names it, its escapes read ('xml\:lang' is xml:lang).
    return substitute(getMessage("^0 where the value of the attribute \"^1\" ^2"),
                      {element, syntax::stringContentValue(attribute), tested});
}

// CSS Child Selector and CSS Adjacent Selector

std::optional<std::string> CssChildSelector::getBasicSelector() const
{
    return splitAtFirstSign(keptText(), ">").first;
}

namespace {

// A child or adjacent selector's text may be a group whose first member is one ('H1>B, H2'): its
// members are then explained one by one, as a group's are.
std::optional<std::string> explainAsGroup(std::string_view text)
{
    // Without a comma the caller goes on to explain the text as one chain, from its last member
    // back to its first.
    if (!containsSign(text, ","))
        return std::nullopt;
    return explainMembersInOrder(text, ",", foundation::getReturnCharacter());
}

} // namespace

std::string CssChildSelector::explain() const
{
    const std::string text = getValue();
    // The argument of value_or is evaluated in either case, so the chain is explained for a group
    // as well and that result dropped.
    return explainAsGroup(text).value_or(explainMembersLastFirst(text, ">", getMessage(" whose parents are ")));
}

std::optional<std::string> CssAdjacentSelector::getBasicSelector() const
{
    return splitAtFirstSign(keptText(), "+").first;
}

std::string CssAdjacentSelector::explain() const
{
    const std::string text = getValue();
    return explainAsGroup(text).value_or(explainMembersLastFirst(text, "+", getMessage(" adjacent to ")));
}

// CSS First Child Selector

std::string CssFirstChildSelector::convertToText() const { return substitute("^0:^1", {element(), "first-child"}); }

std::string CssFirstChildSelector::explain() const
{
    // The text is rebuilt from the element alone, so the explanation does not depend on how the
    // pseudo-class was written.
    return explainPseudoSelector(substitute("^0:first-child", {element()}), false).value_or("");
}

// CSS Language Pseudo Class Selector

void CssLanguagePseudoClassSelector::setValue(std::string_view text)
{
    // The text must be kept first, as the split below works on the kept text.
    keepText(text);
    Part afterColon;
    splitKeptText(':', parts_[0], afterColon);
    // The inherited second part is left empty because the language is held in language_; what
    // follows the colon is needed only while reading.
    parts_[1] = {};
    const std::string_view rest = partText(afterColon);
    const std::size_t open = findSign(rest, "(");
    // The guard matters: npos + 1 wraps to 0, and the search would then start at the beginning.
    const std::size_t close = open == std::string::npos ? std::string::npos : findSign(rest, ")", open + 1);
    // 'P:lang(fr)' has its brackets at 4 and 7 of "lang(fr)", which gives the two characters "fr".
    // If either bracket is missing, "en" is taken.
    language_.assign(close == std::string::npos ? std::string_view("en") : rest.substr(open + 1, close - open - 1));
}

std::string CssLanguagePseudoClassSelector::convertToText() const
{
    return substitute("^0:lang(^1)", {element(), language_});
}

std::string CssLanguagePseudoClassSelector::explain() const
{
    const std::string element = explainElementPart(this->element());
    if (element.empty())
        return "";
    return substitute("^0 ^1 \"^2\"", {element, getMessage("with the language encoding"), language_});
}

// CSS Row and Column Selector

void CssRowAndColumnSelector::setValue(std::string_view text)
{
    setTextualRepresentation(text);
    const auto [element, rest] = splitViewAtFirstSign(text, ":");
    element_.assign(element);
    const std::size_t open = findSign(rest, "[");
    // No bracket leaves both counts unset, which is what lets printing tell 'TD:row' from
    // 'TD:row[0]'.
    if (open == std::string::npos) {
        class_.assign(rest);
        startingAt_.reset();
        everyNth_.reset();
        return;
    }
    class_.assign(rest.substr(0, open));
    const std::size_t close = findSign(rest, "]", open + 1);
    if (close == std::string::npos) {
        startingAt_ = "0";
        everyNth_.reset();
        return;
    }
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    const std::size_t plus = inside.find('+');
    const std::size_t percent = inside.find('%');
    // 'TD:row[2%+1]' gives every 2nd, starting at 1.
    if (plus != std::string::npos) {
        startingAt_ = std::string(syntax::trimCssWhitespace(inside.substr(plus + 1)));
        // A missing percent sign is npos, greater than any position, so this one test also covers
        // a text such as "+3", which sets only the start.
        if (percent < plus)
            everyNth_ = std::string(syntax::trimCssWhitespace(inside.substr(0, percent)));
        else
            everyNth_.reset();
    } else if (percent != std::string::npos) {
        everyNth_ = std::string(inside.substr(0, percent));
        startingAt_ = "0";
    } else {
        // A bare number is a start without a step: '[4]' means the 4th row alone. Empty brackets
        // store an empty start, so they are printed again.
        startingAt_ = std::string(inside);
        everyNth_.reset();
    }
}

std::string CssRowAndColumnSelector::countPart() const
{
    // A start of "0" or an empty one counts as none beside a step, so "2%+0" prints as "2%". The
    // pattern names its arguments in reverse: the step, "^1", is written before the start, "^0".
    if (startingAt_ && *startingAt_ != "0" && !startingAt_->empty() && everyNth_)
        return substitute("^1%+^0", {*startingAt_, *everyNth_});
    if (everyNth_)
        return *everyNth_ + "%";
    return startingAt_.value_or("");
}

std::string CssRowAndColumnSelector::convertToText() const
{
    // A selector read without a count ('TD:row') prints without one, so that it reads back the same.
    if (isEvenOrOddClass(class_) || (!startingAt_ && !everyNth_))
        return substitute("^0:^1", {element_, class_});
    // An even or odd class never gets here, so a count held beside it is not printed.
    return substitute("^0:^1[^2]", {element_, class_, countPart()});
}

std::string CssRowAndColumnSelector::explain() const
{
    // A class that begins with neither word is used as the unit just as it was written.
    std::string unit = class_;
    if (class_.starts_with("row"))
        unit = getMessage("row");
    else if (class_.starts_with("column"))
        unit = getMessage("column");

    std::string which;
    const bool startsLater = startingAt_ && *startingAt_ != "0" && !startingAt_->empty();
    // The even and odd classes are settled before the counts, which they override. For the rest, a
    // step of 2 with a start of 1 gives "in every 2nd row, starting with the 1st", and no usable
    // count means every row.
    if (class_ == "row-even" || class_ == "column-even")
        which = substitute(getMessage(" in the even-numbered ^0s"), {unit});
    else if (isEvenOrOddClass(class_))
        which = substitute(getMessage(" in the odd-numbered ^0s"), {unit});
    else if (everyNth_ && startsLater)
        which = substitute(getMessage(" in every ^0 ^1, starting with the ^2"),
                           {ordinalOfCount(*everyNth_), unit, ordinalOfCount(*startingAt_)});
    else if (everyNth_)
        which = substitute(getMessage(" in every ^0 ^1"), {ordinalOfCount(*everyNth_), unit});
    else if (startsLater)
        which = substitute(getMessage(" in the ^0 ^1"), {ordinalOfCount(*startingAt_), unit});
    else
        which = substitute(getMessage(" in every ^0"), {unit});
    return explainElementPart(element_) + which;
}

std::string makeOrdinalNumber(long long n)
{
    // The sign is dropped in unsigned arithmetic because negating the smallest long long would
    // overflow. The number itself is still printed with its sign, so -21 gives "-21st".
    const unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : n;
    const auto units = magnitude % 10;
    std::string_view suffix = "th";
    // A tens digit of 1 keeps "th" whatever the units are: 12 and 112 give "12th" and "112th", but
    // 22 gives "22nd".
    if ((magnitude / 10) % 10 != 1) {
        if (units == 1)
            suffix = "st";
        else if (units == 2)
            suffix = "nd";
        else if (units == 3)
            suffix = "rd";
    }
    return substitute("^0^1", {std::to_string(n), suffix});
}

} // namespace vellicor::statements
