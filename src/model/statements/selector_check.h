#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether browsers keep a rule for the selector a user gives it. Browsers drop the whole rule for
// a selector they cannot read ('a..b', '#', '.2col', 'p:nth-child(2 n)'), and a bracket closed by
// the wrong kind ('a:lang(fr]') takes in every statement after it to the end of the sheet. The
// selectors are read as today's browsers read them, over CSS tokens: type and universal selectors
// with namespace prefixes, classes, IDs, attribute selectors, pseudo-classes and pseudo-elements
// of any name (a name the user chose is the user's business), ':not()' with a selector list,
// ':nth-*()' with An+B, ':is()' and ':where()' with any balanced argument, others with any but
// none, combinators, lists. Only text a user gives is asked about: a sheet read from a file keeps every selector it
// holds, the old hacks ('*html', 'html>/**/body') among them, which these checks take too.
namespace vellicor::statements {

class CssStatement;

// Why browsers would drop the rule: the name of the message that says so, and the pieces of the
// text it quotes, in the order of its placeholders. A message that says what the rule keeps by
// itself is `whole`; the others are followed by the words of whoever refuses the text.
struct SelectorFault {
    std::string message;
    std::vector<std::string> parts;
    bool whole = false;
};

// The first fault of a rule's selector list; nothing when browsers read it.
std::optional<SelectorFault> findSelectorFault(std::string_view selectors);

// The first fault of an @page rule's selector, keyword and all ('@page cover:first, :left');
// nothing when browsers read it, or when the text does not begin with the @page keyword.
std::optional<SelectorFault> findPageSelectorFault(std::string_view selector);

// The first fault of a selector typed as text for a rule, or (`page`) for an @page rule. A rule's
// text that begins with an @keyword is no selector but another kind of statement, which the check of
// the statement's kind refuses in its own words: nothing here.
std::optional<SelectorFault> findTypedSelectorFault(std::string_view text, bool page);

// The first fault of the selectors that a statement given as text holds (a rule's, an @page rule's,
// those of the rules an @media rule holds) that `before`, the statement it takes the place of when
// there is one, does not hold as they stand: what a file was read with is the user's, and kept.
std::optional<SelectorFault> findNewSelectorFault(const CssStatement& statement, const CssStatement* before);

// The words of the alert for the fault, followed, where they do not say it themselves, by `then`:
// what stays as it was.
std::string selectorFaultText(const SelectorFault& fault, std::string_view then);

} // namespace vellicor::statements
