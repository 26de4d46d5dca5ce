#include "document/style_sheet_window_port.h"

namespace vellicor::document {

namespace {
StyleSheetWindowFactory* currentFactory = nullptr;
}

void setStyleSheetWindowFactory(StyleSheetWindowFactory* factory) { currentFactory = factory; }
StyleSheetWindowFactory* getStyleSheetWindowFactory() { return currentFactory; }

namespace {
FloatingWindowsHider& currentHider()
{
    static FloatingWindowsHider hider;
    return hider;
}
} // namespace

void setFloatingWindowsHider(FloatingWindowsHider hider) { currentHider() = std::move(hider); }

HiddenFloatingWindows::HiddenFloatingWindows(bool keepAssistant)
{
    if (currentHider())
        showAgain_ = currentHider()(keepAssistant);
}

HiddenFloatingWindows::~HiddenFloatingWindows()
{
    if (showAgain_)
        showAgain_();
}

} // namespace vellicor::document
