#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/message_catalogue.h"

namespace vellicor::test {

// The alert that refuses a selector: the words of its fault with the pieces they quote, then those
// of what stays as it was ("Selector Kept As Before" for a rule's selector, "Selector Not Added"
// for a new statement, "Selector Mended In Field" with the field's name for an editor's field).
inline std::string selectorAlert(std::string_view fault, const std::vector<std::string>& pieces,
                                 std::string_view kept = "Selector Kept As Before",
                                 const std::vector<std::string>& keptPieces = {})
{
    return foundation::substitute(foundation::getMessage(fault), pieces) + " " +
           foundation::substitute(foundation::getMessage(kept), keptPieces);
}

} // namespace vellicor::test
