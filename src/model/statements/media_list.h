#pragma once

#include <string>
#include <string_view>
#include <vector>

// The media list of an @import or @media rule. Read from a style sheet, every item is kept as
// written ('screen and (max-width: 600px)', 'Print', 'speech'): dropping one would widen what the
// rule applies to, and dropping all of them would apply it everywhere. Items typed in an editor
// are checked: a single word must be a CSS2 media type.
namespace vellicor::statements {

// The items of a media text cut at its commas (not those inside brackets), without white space at
// their ends; empty items are left out.
std::vector<std::string> readMediaList(std::string_view text);

// The items of an edited media text that are CSS2 media types or media queries.
std::vector<std::string> checkedMediaList(std::string_view text);

// The items joined with ", ".
std::string printMediaList(const std::vector<std::string>& media);

} // namespace vellicor::statements
