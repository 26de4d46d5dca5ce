#include "model/statements/css_at_page_selector.h"

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"

namespace vellicor::statements {

using foundation::getMessage;
using foundation::substitute;

const foundation::ClassInfo CssAtPageSelector::kClassInfo{"CSS At Page Selector", &CssSelector::kClassInfo};

void CssAtPageSelector::setValue(std::string_view text)
{
    const std::vector<std::string> words = foundation::stringToList(text, " ");
    const std::string& side = words.front();
    // Read from a file, the side is taken as written ('@page:first'); only setPage() checks it.
    if (const auto colon = side.find(':'); colon != std::string::npos)
        page_ = side.substr(colon + 1);
    setTextualRepresentation(std::string(text));
    name_ = words.size() >= 2 ? words[1] : "";
}

void CssAtPageSelector::setPage(const std::string& side) { page_ = side == "left" || side == "right" ? side : ""; }

std::string CssAtPageSelector::convertToText() const
{
    const std::string prefix = page_.empty() ? "@page" : substitute("@page:^0", {page_});
    return name_.empty() ? prefix : substitute("^0 ^1", {prefix, name_});
}

std::string CssAtPageSelector::explain() const
{
    const std::string name = name_.empty() ? "" : substitute("^0 \"^1\"", {getMessage("with the name"), name_});
    const std::string side = substitute("^0 ^1", {page_.empty() ? getMessage("all") : page_, getMessage("pages")});
    return substitute("^0 ^1 ^2", {getMessage("Applies to"), side, name});
}

} // namespace vellicor::statements
