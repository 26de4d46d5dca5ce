#pragma once

#include <QPoint>
#include <string_view>

#include "platform/menus.h"

namespace vellicor::widgets {

// The pop-up menu that a window shows at the mouse on a right click. Its items are not built by
// code: they are the items of its menu class's prototype ("CSS Editor Contextual Menu" holds one,
// "What's This?"), copied afresh before every showing and shown greyed until the window enables
// those that apply. Showing it leaves out the items set to disabled and the separators that would
// stand together or at the bottom; a menu left with no items shows nothing. A chosen item runs its
// behaviour with the owner window as the sender's window.
class KelContextualMenu : public platform::Menu {
public:
    explicit KelContextualMenu(std::string_view className);

    // Opened with its owner window, closed with it; a menu that is not open shows nothing.
    void open(platform::Window* owner);
    void close();
    bool isOpen() const { return open_; }

    // Empties the menu and puts in a fresh copy of its class's items, each greyed but not set to
    // disabled: only setItemEnabled(name, false) takes an item out of the showing.
    void reloadItems();
    // Shows the menu at that point of the screen and notes the point in the owner's view.
    void display(QPoint screenWhere);
    // Where the last right click happened, in the owner window's view.
    QPoint getLocation() const { return location_; }

    // Asks the owner window for help on the item under the last right click.
    void whatsThis();

private:
    void removeDisabledItems();
    void removeMultipleSeperators();

    QPoint location_;
    bool open_ = false;
};

} // namespace vellicor::widgets
