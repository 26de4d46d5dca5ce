#include "document/palette_port.h"

namespace vellicor::document {

namespace {
Palettes* currentPalettes = nullptr;
}

void setPalettes(Palettes* palettes) { currentPalettes = palettes; }
Palettes* getPalettes() { return currentPalettes; }

} // namespace vellicor::document
