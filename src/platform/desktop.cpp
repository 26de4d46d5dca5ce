#include "platform/desktop.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/posted_alerts.h"
#include "platform/window.h"

namespace vellicor::platform {

Desktop::~Desktop()
{
    for (Window* window : windows_)
        window->desktop_ = nullptr;
}

std::vector<Window*> Desktop::getAllFloating() const
{
    std::vector<Window*> floating;
    std::copy_if(windows_.begin(), windows_.end(), std::back_inserter(floating),
                 [](const Window* window) { return window->isFloating(); });
    return floating;
}

std::vector<Window*> Desktop::findFloaters(std::string_view name) const
{
    std::vector<Window*> floating;
    std::copy_if(windows_.begin(), windows_.end(), std::back_inserter(floating),
                 [name](const Window* window) { return window->isFloating() && window->getName() == name; });
    return floating;
}

Window* Desktop::getFrontWindow() const
{
    return findFrontWindow([](Window&) { return true; });
}

Window* Desktop::findFrontWindow(const std::function<bool(Window&)>& test) const
{
    for (Window* window : activation_)
        if (!window->isFloating() && window != mainWindow_ && test(*window))
            return window;
    return nullptr;
}

void Desktop::addWindow(Window* window)
{
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        windows_.push_back(window);
    windowActivated(window);
}

void Desktop::removeWindow(Window* window)
{
    const bool shown = std::find(windows_.begin(), windows_.end(), window) != windows_.end();
    std::erase(windows_, window);
    std::erase(activation_, window);
    if (mainWindow_ == window)
        mainWindow_ = nullptr;
    // Any window closing may be the one a palette follows, even one behind the front window; a
    // palette closing changes nothing the palettes follow.
    if (shown && !window->isFloating())
        announceFront();
}

void Desktop::windowActivated(Window* window)
{
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        return;
    const Window* before = getFrontWindow();
    std::erase(activation_, window);
    activation_.insert(activation_.begin(), window);
    if (getFrontWindow() != before)
        announceFront();
}

void Desktop::windowChanged(const Window* window)
{
    // Told for a window behind the front one too: the window a palette follows may stand behind
    // an editor that is in front. What a palette shows is nothing the palettes follow.
    if (!window->isFloating() && std::find(windows_.begin(), windows_.end(), window) != windows_.end())
        announceFront();
}

void Desktop::announceFront()
{
    if (frontWatch_)
        frontWatch_();
    // Alerts about the window now in front, or one that closed, are due.
    windowInFront(getFrontWindow());
}

Desktop& getDesktop()
{
    if (Application* application = Application::current())
        return application->getDesktop();
    static Desktop own;
    return own;
}

ModalScope::ModalScope() : desktop_(getDesktop()), previous_(desktop_.isModal()) { desktop_.setModal(true); }

ModalScope::~ModalScope() { desktop_.setModal(previous_); }

FloatingWindowsHidden::FloatingWindowsHidden() : desktop_(getDesktop())
{
    for (Window* window : desktop_.getAllFloating()) {
        if (window->isVisible()) {
            window->setVisible(false);
            hidden_.push_back(window);
        }
    }
}

FloatingWindowsHidden::~FloatingWindowsHidden()
{
    // A palette closed while the question was up is no longer on the desktop.
    const auto& open = desktop_.getAllWindows();
    for (Window* window : hidden_)
        if (std::find(open.begin(), open.end(), window) != open.end())
            window->setVisible(true);
}

} // namespace vellicor::platform
