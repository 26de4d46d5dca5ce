/*
 * Splits a text at a separator and joins pieces again; joining what a split gave, with the same
 * separator, restores the text.
 */
#include "foundation/list_routines.h"

namespace vellicor::foundation {

std::vector<std::string> stringToList(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // find() matches an empty separator at once and `from` would not advance, so the loop below
    // would never end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + separator.size())
        pieces.emplace_back(text.substr(from, at - from));
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string listToString(const std::vector<std::string>& items, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            out.append(separator);
        out.append(items[i]);
    }
    return out;
}

} // namespace vellicor::foundation
