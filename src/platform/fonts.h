#pragma once

#include <QFont>
#include <string_view>

namespace vellicor::platform {

// The font that window data names: "Application Font" is the sans-serif face and "System Font"
// the face "Sans"; any other name is used as it stands. Sizes are heights in pixels, 0 standing
// for the standard 11 (a negative size is a character height, as the original font sizes were).
QFont itemFont(std::string_view name, int size = 0);

} // namespace vellicor::platform
