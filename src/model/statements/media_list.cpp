#include "model/statements/media_list.h"

#include <algorithm>

#include "foundation/message_catalogue.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/vocabulary.h"

namespace vellicor::statements {

namespace {

bool isMediaType(const std::string& item)
{
    const auto& types = values::getMediaTypes();
    return std::find(types.begin(), types.end(), item) != types.end();
}

// A media query says more than a media type: 'screen and (color)', '(min-width: 768px)'.
bool isMediaQuery(const std::string& item) { return item.find_first_of(" (") != std::string::npos; }

} // namespace

std::vector<std::string> readMediaList(std::string_view text)
{
    std::vector<std::string> media;
    for (const std::string_view piece : syntax::splitOutsideGroups(text, ','))
        if (const std::string_view item = syntax::trimCssWhitespace(piece); !item.empty())
            media.emplace_back(item);
    return media;
}

std::vector<std::string> checkedMediaList(std::string_view text)
{
    std::vector<std::string> media = readMediaList(text);
    std::erase_if(media, [](const std::string& item) { return !isMediaType(item) && !isMediaQuery(item); });
    return media;
}

std::string printMediaList(const std::vector<std::string>& media)
{
    std::string printed;
    for (std::size_t i = 0; i < media.size(); ++i) {
        if (i > 0) {
            // An item that a line end cut off inside a string, or that ends with a backslash, keeps
            // a line end before the comma, which would otherwise fall inside the string or be
            // escaped.
            if (syntax::needsLineEndAfter(media[i - 1]))
                printed += foundation::getReturnCharacter();
            printed += ", ";
        }
        printed += media[i];
    }
    return printed;
}

} // namespace vellicor::statements
