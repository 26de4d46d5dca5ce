#include "model/statements/selector_text.h"

#include <algorithm>

#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

std::string maskQuotedText(std::string_view text)
{
    std::string masked(text);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            const std::size_t end = syntax::escapeEnd(text, i);
            std::fill(masked.begin() + i, masked.begin() + end, kHiddenByte);
            i = end;
        } else if (syntax::opensString(c)) {
            const syntax::Extent string = syntax::stringExtent(text, i);
            std::fill(masked.begin() + i + 1, masked.begin() + string.end - (string.closed ? 1 : 0), kHiddenByte);
            i = string.end;
        } else {
            ++i;
        }
    }
    return masked;
}

namespace detail {

std::pair<std::size_t, std::size_t> stringInsideEnd(std::string_view text, std::size_t at)
{
    const syntax::Extent string = syntax::stringExtent(text, at);
    return {string.end, string.end - (string.closed ? 1 : 0)};
}

} // namespace detail

std::size_t findSign(std::string_view text, std::string_view sign, std::size_t from)
{
    if (from > text.size())
        return std::string_view::npos;
    if (sign.empty())
        return from;
    // Most selectors quote and escape nothing, at least before their sign: where no quote or
    // backslash comes before the first match, nothing before it is hidden, so it is syntax.
    const std::size_t first = text.find(sign, from);
    if (first == std::string_view::npos)
        return first;
    if (std::none_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first),
                     [](char c) { return c == '\\' || syntax::opensString(c); }))
        return first;
    // A sign is never a hidden byte, so a match lies within one stretch of syntax.
    std::size_t found = std::string_view::npos;
    forEachSyntaxStretch(text, [&](std::size_t begin, std::size_t end) {
        if (end <= from || end - begin < sign.size())
            return true;
        const std::size_t start = std::max(begin, from);
        const std::size_t at = text.substr(begin, end - begin).find(sign, start - begin);
        if (at == std::string_view::npos)
            return true;
        found = begin + at;
        return false;
    });
    return found;
}

bool containsSign(std::string_view text, std::string_view sign)
{
    return findSign(text, sign) != std::string_view::npos;
}

std::pair<std::string_view, std::string_view> splitViewAtFirstSign(std::string_view text, std::string_view sign)
{
    const std::size_t at = findSign(text, sign);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + sign.size())};
}

std::pair<std::string, std::string> splitAtFirstSign(std::string_view text, std::string_view sign)
{
    const auto [before, after] = splitViewAtFirstSign(text, sign);
    return {std::string(before), std::string(after)};
}

std::vector<std::string> splitAtEverySign(std::string_view text, std::string_view sign)
{
    const std::string masked = maskQuotedText(text);
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at; (at = masked.find(sign, from)) != std::string::npos; from = at + sign.size())
        pieces.emplace_back(text.substr(from, at - from));
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::size_t lastPseudoColon(std::string_view text)
{
    const std::string masked = maskQuotedText(text);
    int depth = 0;
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < masked.size(); ++i) {
        const char c = masked[i];
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        else if (c == ':' && depth == 0)
            found = i;
    }
    return found;
}

} // namespace vellicor::statements
