#pragma once

#include <QColor>
#include <optional>

namespace vellicor::platform {

// The system's colour dialog, offering `initial`: the colour the user chose, or nothing when they
// cancelled. While it is up the desktop is modal and the floating windows are hidden, as for the
// file dialogs; tests answer it through the modal answers.
std::optional<QColor> chooseColor(const QColor& initial);

} // namespace vellicor::platform
