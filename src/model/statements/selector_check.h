#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether browsers keep a rule for the selector a user gives it. Browsers drop the whole rule for
// a selector they cannot read ('a..b', '#', '.2col', 'p:nth-child(2 n)', 'a:hovr'), and a bracket
// closed by the wrong kind ('a:lang(fr]') takes in every statement after it to the end of the
// sheet. The selectors are read as today's browsers read them, over CSS tokens: type and universal
// selectors with the namespace prefixes the sheet declares, classes, IDs, attribute selectors,
// the pseudo-classes and pseudo-elements browsers know (pseudo_names.h) and those of a vendor,
// ':not()' with a selector list, ':nth-*()' with An+B, ':is()' and ':where()' with any balanced
// argument, others with any but none, combinators, lists; a pseudo-element only at the end, and
// no pseudo-class after '::before', '::after', '::first-line' or '::first-letter'. Only text a
// user gives is asked about: a sheet read from a file keeps every selector it holds, the old hacks
// ('*html', 'html>/**/body') among them, which these checks take too.
namespace vellicor::statements {

class CssStatement;
using StatementPtr = std::shared_ptr<CssStatement>;

// Why browsers would drop the rule: the name of the message that says so, and the pieces of the
// text it quotes, in the order of its placeholders. A message that says what the rule keeps by
// itself is `whole`; the others are followed by the words of whoever refuses the text.
struct SelectorFault {
    std::string message;
    std::vector<std::string> parts;
    bool whole = false;
};

// The namespace prefixes a style sheet declares, as CSS compares them: escapes undone, letter
// case kept ('Foo' and 'foo' are two prefixes).
using NamespacePrefixes = std::vector<std::string>;

// Those that the @namespace rules among the statements declare, wherever they stand: browsers take
// one only before the sheet's rules, but a typed selector is not refused for where that rule is.
NamespacePrefixes declaredNamespacePrefixes(const std::vector<StatementPtr>& statements);

// The first fault of a rule's selector list in a sheet that declares the prefixes; nothing when
// browsers read it.
std::optional<SelectorFault> findSelectorFault(std::string_view selectors, const NamespacePrefixes& declared = {});

// The first fault of an @page rule's selector, keyword and all ('@page cover:first, :left');
// nothing when browsers read it, or when the text does not begin with the @page keyword.
std::optional<SelectorFault> findPageSelectorFault(std::string_view selector);

// The first fault of a selector typed as text for a rule of a sheet that declares the prefixes, or
// (`page`) for an @page rule. A rule's text that begins with an @keyword is no selector but another
// kind of statement, which the check of the statement's kind refuses in its own words: nothing
// here.
std::optional<SelectorFault> findTypedSelectorFault(std::string_view text, bool page,
                                                    const NamespacePrefixes& declared);

// The first fault of the selectors that a statement given as text holds (a rule's, an @page rule's,
// those of the rules an @media rule holds) that `before`, the statement it takes the place of when
// there is one, does not hold as they stand: what a file was read with is the user's, and kept.
std::optional<SelectorFault> findNewSelectorFault(const CssStatement& statement, const CssStatement* before,
                                                  const NamespacePrefixes& declared);

// The fault of a new statement's whole text as the user gave it that leaves a comment, string,
// bracket or brace open where it ends: printed, it would be closed where the user did not close it,
// and in a file it takes in what follows it ('@media print { li /* > {color: red} }' holds its
// declarations in the comment). Nothing for a text that closes what it opens.
std::optional<SelectorFault> findOpenTextFault(std::string_view text);

// The words of the alert for the fault, followed, where they do not say it themselves, by `then`:
// what stays as it was.
std::string selectorFaultText(const SelectorFault& fault, std::string_view then);

} // namespace vellicor::statements
