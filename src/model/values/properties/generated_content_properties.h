#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/values/value.h"

// What the content, quotes and counter tabs read of the generated content properties' values.
namespace vellicor::values {

// The items of a "content" value text, in order, each as CSS text: a quoted string as written
// (either quote, blanks and escapes inside kept), url(...), attr(...), counter(...) and
// counters(...) as written, and the four quote keywords; any other word ('none', 'normal') stays
// the word it was, for a string in quotes would say another thing. The empty text gives no items.
std::vector<std::string> contentStringToList(std::string_view text);

// A counter-increment or counter-reset value: the empty text, "none" and "inherit" as they are;
// otherwise a list of entries, each a list of texts: [name, number] for a name followed by a
// number, [name] for a name followed by another name, and [name, ""] for the last word. Words are
// separated by blanks.
Value parseCounterValue(std::string_view text);

// A "quotes" value is the text as written when it is one word ("none", "inherit"), or a list of
// pairs, each a list of the opening and the closing string's content between its quotes, escapes
// as written. This is how a pair's text is written back: in double quotes.
std::string quoteStringContent(std::string_view content);

} // namespace vellicor::values
