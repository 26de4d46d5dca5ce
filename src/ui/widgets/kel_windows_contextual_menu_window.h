#pragma once

#include <QJsonObject>
#include <QPoint>
#include <memory>
#include <string_view>

#include "platform/window.h"
#include "ui/widgets/kel_contextual_menu.h"

namespace vellicor::widgets {

// The window from which the style-sheet window, the editors and the palettes descend: a window
// with a contextual menu. Its prototype names the menu's class ("contextualMenu": "CSS Editor
// Contextual Menu"; "Kel Contextual Menu" when it names none, null for no menu). A right click
// anywhere in its view shows the menu: the items of the menu's class, greyed, with those that
// setUpContextualMenu() enables; the menu's items run with this window as the sender's window.
// "What's This?" asks the item under the click for help.
//
// A subclass that enables items of its own overrides setUpContextualMenu(); one that overrides
// open() or close() calls this class's, so that the menu opens and closes with the window. The
// edit texts that tell their window of every change send it "Field Has Changed" by name: a window
// that re-evaluates its controls then adds that operation.
class KelWindowsContextualMenuWindow : public platform::Window {
public:
    explicit KelWindowsContextualMenuWindow(std::string_view className);
    explicit KelWindowsContextualMenuWindow(const QJsonObject& prototype);
    ~KelWindowsContextualMenuWindow() override;

    bool open() override;
    bool close() override;
    void updateMenus(platform::MenuBar& menubar, bool modal) override;

    KelContextualMenu* getContextualMenu() const { return contextualMenu_.get(); }

    // The right button at that point of the screen: the menu is rebuilt, set up and shown.
    void mouseDownRight(QPoint screenWhere);
    // Contextual help for the item under the last right click; nothing over empty space.
    void whatsThis();

protected:
    // Enables the menu's items that apply, by name; the base enables "What's This?". Items left
    // alone show greyed; items set to disabled are left out.
    virtual void setUpContextualMenu(KelContextualMenu& menu);

private:
    void contextualMenuClick(QPoint screenWhere);

    std::unique_ptr<KelContextualMenu> contextualMenu_;
};

} // namespace vellicor::widgets
