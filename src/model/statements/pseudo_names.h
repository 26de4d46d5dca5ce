#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names of the pseudo-classes and pseudo-elements that browsers know. Browsers drop the whole
// rule for a name they do not know ('a:hovr'), and for a known one written in the other form: a
// functional one without its brackets (':not'), another with brackets (':hover(x)'). A name with a
// vendor's prefix ('::-webkit-scrollbar', ':-moz-focusring') is that vendor's business, and taken
// in either form.
namespace vellicor::statements {

// The forms a known name is written in.
struct PseudoForms {
    bool plain = false; // ':hover'
    bool functional = false; // ':not(...)'
};

// The forms browsers know the name in, written in lower case with its escapes undone: a
// pseudo-element's (`element`) after "::", a pseudo-class's after ":". Nothing for a name no
// browser knows. The pseudo-elements of CSS1 and CSS2 are pseudo-elements also after one colon.
std::optional<PseudoForms> knownPseudoForms(std::string_view name, bool element);

// Whether the name is that of a pseudo-element of CSS1 and CSS2 ('before', 'after', 'first-line',
// 'first-letter'), which browsers read after one colon too, and after which they take no
// pseudo-class ('a::before:hover' is dropped).
bool isCss2PseudoElement(std::string_view name);

// Whether the name begins with a vendor's prefix: "-", a vendor's name and "-".
bool hasVendorPrefix(std::string_view name);

// Whether the pseudo-class (its name in lower case, a function's with its "(") is about
// where an element stands among the others of the document (':first-child', ':nth-of-type(',
// ':empty'), which a pseudo-element, no element of the document, has no place among: browsers drop
// the rule where one follows a pseudo-element, but for ':only-child' after a view transition's.
bool isTreeStructuralPseudoClass(std::string_view name);

// The known name nearest to the one written after the colons (in lower case, ':' and 'hovr'),
// with its colons: the one the fewest characters typed in, left out, changed or swapped away from
// it, a name that the written one begins as one slip away. The first in the table of those as
// near. Nothing for a name far longer than every known one, which no slip of typing makes (a text
// pasted after a colon).
std::optional<std::string> nearestKnownPseudo(std::string_view colons, std::string_view name);

} // namespace vellicor::statements
