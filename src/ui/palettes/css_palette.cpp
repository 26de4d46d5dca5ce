#include "ui/palettes/css_palette.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <optional>

#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "platform/desktop.h"
#include "ui/shell/shell_accessibility.h"
#include "ui/widgets/kel_help_window.h"

namespace vellicor::palettes {

namespace {

// How much of a palette must lie on a screen for the user to reach it: its caption's start.
constexpr QSize reachable{60, 24};

// The place on a screen nearest to `place` where a window of that size lies whole on the screen
// (or begins at its top left, when the window is larger); nothing when `place` lies on no screen.
std::optional<QPoint> fittedToScreen(QPoint place, QSize size)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (!area.intersects(QRect(place, reachable)))
            continue;
        const int left = std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width()));
        const int top = std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height()));
        return QPoint(left, top);
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<foundation::CssPreferences> getPreferences()
{
    return std::dynamic_pointer_cast<foundation::CssPreferences>(foundation::kelGetPreferences());
}

CssPalette::CssPalette(std::string_view className) : KelWindowsContextualMenuWindow(className)
{
    shell::nameItemsForAccessibility(*this);
    // A row inside the palette's view (an icon beside its name line) adds no margins of its own.
    const QWidget* mainView = getView().widget();
    for (QBoxLayout* box : widget()->findChildren<QBoxLayout*>())
        if (box->parentWidget() != mainView && !qobject_cast<QGroupBox*>(box->parentWidget()))
            box->setContentsMargins(0, 0, 0, 0);
    // Nothing to resume while a modal window keeps the front; otherwise contextual help ends.
    addOperation("Resume", [](const foundation::OperationInputs&) {
        if (!platform::getDesktop().isModal())
            widgets::setShowingContextualHelp(false);
        return true;
    });
}

bool CssPalette::open()
{
    if (placed_)
        return KelWindowsContextualMenuWindow::open();
    placed_ = true;
    const auto settings = getPreferences();
    const auto stored = settings ? settings->getEditorLocation(getName()) : std::nullopt;
    if (stored && fittedToScreen(QPoint(stored->h, stored->v), QSize()))
        setLocation(QPoint(stored->h, stored->v));
    if (!KelWindowsContextualMenuWindow::open())
        return false;
    // Only a shown window knows the size of its frame.
    if (const auto fitted = fittedToScreen(getLocation(), widget()->frameGeometry().size());
        fitted && *fitted != getLocation())
        setLocation(*fitted);
    return true;
}

bool CssPalette::close()
{
    const bool wasOpen = isOpen();
    if (!KelWindowsContextualMenuWindow::close())
        return false;
    if (wasOpen)
        storeLocation();
    return true;
}

void CssPalette::moved()
{
    // Shown but not yet placed by the window system: the place is not the user's yet.
    if (isVisible())
        storeLocation();
}

void CssPalette::storeLocation() const
{
    if (const auto settings = getPreferences()) {
        const QPoint place = getLocation();
        settings->setEditorLocation(getName(), {place.y(), place.x()});
    }
}

} // namespace vellicor::palettes
