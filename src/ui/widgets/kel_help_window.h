#pragma once

#include <QJsonObject>
#include <QPoint>
#include <map>
#include <optional>
#include <string>

#include "platform/item.h"
#include "platform/window.h"

// Contextual help: where "What's This?" ends. The window finds the item under the last right
// click and asks it for help: an item with balloon help shows it (no balloon of the program shows
// anything yet), an item without closes the help window. The help window itself is a small
// floating window that nothing in the program opens yet; these functions find, register and close
// it.
namespace vellicor::widgets {

class KelHelpWindow : public platform::Window {
public:
    KelHelpWindow();
    explicit KelHelpWindow(const QJsonObject& prototype);
};

// The help window: the first open one on the desktop, else a new one (not opened) that becomes
// the registered help window.
KelHelpWindow* getHelpWindow();
// The registered help window; none at start and after closeHelpWindow().
platform::Window* getRegisteredHelpWindow();
void setHelpWindow(platform::Window* window);
// Closes the help window and clears the registration.
void closeHelpWindow();

bool isShowingContextualHelp();
void setShowingContextualHelp(bool showing);

// The balloon help of an item, as its data gives it ("balloon": {"class": "Kel Windows Balloon
// Help", "id": 4}, or a class of texts: {"class": "Window Item Help", "default": "...",
// "disabled": "..."}).
class KelWindowsBalloonHelp {
public:
    KelWindowsBalloonHelp(platform::Item owner, const QJsonObject& data);

    const std::string& getClassName() const { return className_; }
    int getId() const { return id_; }
    const platform::Item& getOwner() const { return owner_; }
    // The help text for a state ("default", "disabled", "selected", "toggledOn"); empty if none.
    std::string getMessage(const std::string& state) const;
    // Shows the help at the point: no balloon of the program shows anything.
    void show(QPoint where) const;

private:
    platform::Item owner_;
    std::string className_;
    int id_ = 0;
    std::map<std::string, std::string> messages_;
};

// Gives an item the balloon help its data names.
void attachBalloonHelp(QWidget* item, const QJsonObject& data);
std::optional<KelWindowsBalloonHelp> getBalloonHelp(const platform::Item& item);

// The item's contextual help at the point: its balloon shows, or, without one, the help window
// closes.
void whatsThis(const platform::Item& item, QPoint where);

} // namespace vellicor::widgets
