#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/values/css_property.h"

namespace vellicor::values {

// CssProperty::parse() for a reader that shares what it reads, as a declaration block does: the
// same property, but a property kept as written (most declarations of a framework's style sheet)
// comes in one allocation with its count of holders. The reader has cut the declaration at its
// ":" already and gives the name and the value text, each trimmed as CssProperty::parse() trims
// them (syntax::trimCssWhitespace()).
std::shared_ptr<CssProperty> parseSharedProperty(std::string_view name, std::string_view valueText);
// The same for a reader that takes margin and padding apart as it reads them: a shorthand whose
// class can read its value straight into its single properties adds to `singles` what
// expandSharedProperties() of the property read would give, and nothing is given back; any other
// declaration is read as above.
std::shared_ptr<CssProperty> parseSharedProperty(std::string_view name, std::string_view valueText,
                                                 std::vector<std::shared_ptr<CssProperty>>& singles);

} // namespace vellicor::values
