#pragma once

#include <memory>
#include <string_view>

#include "platform/window.h"

// The palettes around the style-sheet windows, as the documents reach them (document::Palettes).
namespace vellicor::palettes {

class CssPalette;

// Installs the palettes for the documents, and the assistant for the Help menu and for the windows
// that tell it when they come to the front; the application calls it as it opens.
void registerPalettes();
// Closes every palette and lets it go: the application calls it as it closes, before its windows.
void closeAllPalettes();

// The first open palette of that name, or null.
platform::Window* findPalette(std::string_view name);
// Keeps a palette the program made until it is closed, then lets it go.
CssPalette& keepPalette(std::unique_ptr<CssPalette> palette);

} // namespace vellicor::palettes
