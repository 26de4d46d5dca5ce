#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_selector.h"

// Which kind of selector a text is. The classifier looks for signs and key words in the text's
// words, not for a grammar, so every text gives some selector and none is rejected; a text that
// the chosen kind would not print back as the same selector is kept whole by a generic selector.
namespace vellicor::statements {

// The words that make a one-word text a pseudo-class or a pseudo-element selector, tried as
// substrings of the lower-cased word in this order.
const std::vector<std::string>& getPseudoClassNames();
const std::vector<std::string>& getPseudoElementNames();

// The blanks that carry no meaning removed: those around ">", "+", "~" and "=", after "[" and
// before "]". Quoted strings and escaped characters are left exactly as they are. A blank before
// "[" is kept: 'A [href]' (an element with href inside an A) is not 'A[href]'.
std::string normaliseSelectorText(std::string_view text);

// The blank-separated words of a text, without empty words; blanks inside quoted strings do not
// separate.
std::vector<std::string> selectorWords(std::string_view text);

// The selector a text stands for, filled by its kind's setValue().
std::unique_ptr<CssSelector> classifySelectorText(std::string_view text);

} // namespace vellicor::statements
