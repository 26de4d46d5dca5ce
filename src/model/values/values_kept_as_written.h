#pragma once

#include <string_view>

#include "model/values/property_table.h"

// Values that a page may write although the property's class cannot hold them: what a browser
// takes beyond CSS2 (rgba() and hsl() colours, gradients, var()), which the program keeps as
// written when it reads a style sheet and so also when the user types it into a field that shows
// such a value.
namespace vellicor::values {

// Whether `text` is one such value of the property, whole and closed: one colour function for a
// colour, one gradient or image function for an image (a list of layers for background-image), a
// var() or a keyword every property takes ("initial", "unset"). Never a text that would end the
// declaration or the rule (";", "}", "!" outside strings, an open string or comment), nor
// anything the class can hold itself.
bool isValueKeptAsWritten(const PropertyClass& propertyClass, std::string_view text);

} // namespace vellicor::values
