#include "model/statements/css_at_page_selector.h"

#include <algorithm>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"

namespace vellicor::statements {

using foundation::getMessage;
using foundation::substitute;

const foundation::ClassInfo CssAtPageSelector::kClassInfo{"CSS At Page Selector", &CssSelector::kClassInfo};

void CssAtPageSelector::setValue(std::string_view text)
{
    // CSS2 writes the name before the side ('@page cover:left'); older sheets wrote the side on
    // the keyword and the name after it ('@page:left cover'). Both are read.
    const std::vector<std::string> words = foundation::stringToList(text, " ");
    std::string head = words.front();
    std::string name = words.size() >= 2 ? words[1] : "";
    if (head == "@page" && !name.empty()) {
        head += name.substr(std::min(name.find(':'), name.size()));
        name = name.substr(0, name.find(':'));
    }
    // Read from a file, the side is taken as written ('@page:first'); only setPage() checks it.
    if (const auto colon = head.find(':'); colon != std::string::npos)
        page_ = head.substr(colon + 1);
    setTextualRepresentation(text);
    name_ = name;
}

void CssAtPageSelector::setPage(const std::string& side) { page_ = side == "left" || side == "right" ? side : ""; }

std::string CssAtPageSelector::convertToText() const
{
    const std::string named = name_.empty() ? "@page" : substitute("@page ^0", {name_});
    return page_.empty() ? named : substitute("^0:^1", {named, page_});
}

std::string CssAtPageSelector::explain() const
{
    const std::string name = name_.empty() ? "" : substitute("^0 \"^1\"", {getMessage("with the name"), name_});
    const std::string side = substitute("^0 ^1", {page_.empty() ? getMessage("all") : page_, getMessage("pages")});
    return substitute("^0 ^1 ^2", {getMessage("Applies to"), side, name});
}

} // namespace vellicor::statements
