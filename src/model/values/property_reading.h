#pragma once

#include <memory>
#include <string_view>

#include "model/values/css_property.h"

namespace vellicor::values {

// CssProperty::parse() for a reader that shares what it reads, as a declaration block does: the
// same property, but a property kept as written (most declarations of a framework's style sheet)
// comes in one allocation with its count of holders.
std::shared_ptr<CssProperty> parseSharedProperty(std::string_view declarationText);

} // namespace vellicor::values
