#include "document/style_sheet_window_port.h"

namespace vellicor::document {

namespace {
StyleSheetWindowFactory* currentFactory = nullptr;
}

void setStyleSheetWindowFactory(StyleSheetWindowFactory* factory) { currentFactory = factory; }
StyleSheetWindowFactory* getStyleSheetWindowFactory() { return currentFactory; }

} // namespace vellicor::document
