#include "model/statements/selector_text.h"

#include <algorithm>

#include "model/syntax/css_text_scanner.h"

namespace vellicor::statements {

namespace {

// What stands in the masked text for a byte that is not syntax.
constexpr char kHidden = '\x01';

} // namespace

std::string maskQuotedText(std::string_view text)
{
    std::string masked(text);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            const std::size_t end = syntax::escapeEnd(text, i);
            std::fill(masked.begin() + i, masked.begin() + end, kHidden);
            i = end;
        } else if (syntax::opensString(c)) {
            const syntax::Extent string = syntax::stringExtent(text, i);
            std::fill(masked.begin() + i + 1, masked.begin() + string.end - (string.closed ? 1 : 0), kHidden);
            i = string.end;
        } else {
            ++i;
        }
    }
    return masked;
}

std::size_t findSign(std::string_view text, std::string_view sign, std::size_t from)
{
    if (from > text.size())
        return std::string_view::npos;
    return maskQuotedText(text).find(sign, from);
}

bool containsSign(std::string_view text, std::string_view sign)
{
    return findSign(text, sign) != std::string_view::npos;
}

std::pair<std::string, std::string> splitAtFirstSign(std::string_view text, std::string_view sign)
{
    const std::size_t at = findSign(text, sign);
    if (at == std::string_view::npos)
        return {std::string(text), ""};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + sign.size()))};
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

} // namespace vellicor::statements
