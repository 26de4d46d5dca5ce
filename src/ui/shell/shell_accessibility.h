#pragma once

namespace vellicor::platform {
class Window;
}

namespace vellicor::shell {

// Gives every named item of the window that has no accessible name yet its item name, so that a
// screen reader, and a test, finds each by the name its window's data gives it.
void nameItemsForAccessibility(platform::Window& window);

} // namespace vellicor::shell
