#include "ui/widgets/kel_help_window.h"

#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/desktop.h"
#include "platform/text_conversion.h"

namespace vellicor::widgets {

namespace {

struct HelpWindows {
    platform::Window* registered = nullptr; // the persistent Help Window
    bool showingContextualHelp = false;
    // The help windows made here; one that is neither registered nor open goes.
    std::vector<std::unique_ptr<KelHelpWindow>> made;
};

HelpWindows& helpWindows()
{
    static HelpWindows state;
    return state;
}

} // namespace

KelHelpWindow::KelHelpWindow() : Window("Kel Help Window") { }

KelHelpWindow::KelHelpWindow(const QJsonObject& prototype) : Window(prototype) { }

KelHelpWindow* getHelpWindow()
{
    for (platform::Window* window : platform::getDesktop().getAllWindows())
        if (auto* help = dynamic_cast<KelHelpWindow*>(window))
            return help;
    auto& state = helpWindows();
    state.made.push_back(std::make_unique<KelHelpWindow>());
    KelHelpWindow* made = state.made.back().get();
    setHelpWindow(made);
    return made;
}

platform::Window* getRegisteredHelpWindow() { return helpWindows().registered; }

void setHelpWindow(platform::Window* window)
{
    auto& state = helpWindows();
    state.registered = window;
    std::erase_if(state.made, [window](const auto& made) { return made.get() != window && !made->isOpen(); });
}

void closeHelpWindow()
{
    (void)getHelpWindow()->close();
    setHelpWindow(nullptr);
}

bool isShowingContextualHelp() { return helpWindows().showingContextualHelp; }

void setShowingContextualHelp(bool showing) { helpWindows().showingContextualHelp = showing; }

KelWindowsBalloonHelp::KelWindowsBalloonHelp(platform::Item owner, const QJsonObject& data)
    : owner_(std::move(owner)),
      className_(platform::fromQString(data.value("class").toString("Kel Windows Balloon Help"))),
      id_(data.value("id").toInt(0))
{
    for (const char* state : {"default", "disabled", "selected", "toggledOn"})
        if (data.contains(state))
            messages_[state] = platform::fromQString(data.value(state).toString());
}

std::string KelWindowsBalloonHelp::getMessage(const std::string& state) const
{
    const auto found = messages_.find(state);
    return found == messages_.end() ? std::string() : found->second;
}

void KelWindowsBalloonHelp::show(QPoint) const { }

void attachBalloonHelp(QWidget* item, const QJsonObject& data) { item->setProperty("vellicorBalloonHelp", data); }

std::optional<KelWindowsBalloonHelp> getBalloonHelp(const platform::Item& item)
{
    if (!item)
        return std::nullopt;
    const QVariant data = item.widget()->property("vellicorBalloonHelp");
    if (!data.isValid())
        return std::nullopt;
    return KelWindowsBalloonHelp(item, data.toJsonObject());
}

void whatsThis(const platform::Item& item, QPoint where)
{
    if (const auto balloon = getBalloonHelp(item))
        balloon->show(where);
    else
        closeHelpWindow();
}

} // namespace vellicor::widgets
