#pragma once

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/operations.h"
#include "platform/dispatch.h"

// Menus from data. A menu is the prototype of its menu class: its name (how code finds it), its
// title and access character, and its items in order, a null item standing for a separator line.
// A menu item has a name, a title, an access character, an accelerator key and a behaviour that
// names the operation it runs and its receiver. The menu bar's prototype lists its menus' classes.
namespace vellicor::platform {

class Menu;
class MenuBar;

class MenuItem {
public:
    MenuItem(std::string name, std::string title, Behaviour behaviour = {});
    // Reads {"name", "title", "character", "key", "operation", "receiver", "item", "inputs",
    // "submenu"}; the receiver is "application" unless the data names one. Throws
    // std::runtime_error for another field or a behaviour that Behaviour::fromJson refuses.
    static std::unique_ptr<MenuItem> fromJson(const QJsonObject& data);
    ~MenuItem();

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getTitle() const { return title_; }
    void setTitle(std::string title);
    // The access letter: the first occurrence of it in the title, matched exactly, is underlined.
    const std::string& getCharacter() const { return character_; }
    void setCharacter(std::string character);
    // A text shown before the title, such as the number that is an entry's access character.
    void setShownPrefix(std::string prefix);
    // The accelerator in Qt's portable form ("Ctrl+N"); empty for none.
    const std::string& getKey() const { return key_; }
    void setKey(std::string key);
    // Further keys that run the item for as long as they are set, in the same form.
    void setFurtherKeys(std::vector<std::string> keys);
    const Behaviour& getBehaviour() const { return behaviour_; }
    void setBehaviour(Behaviour behaviour) { behaviour_ = std::move(behaviour); }

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isChecked() const;
    void setChecked(bool checked);

    Menu* getMenu() const { return menu_; }
    // The menu the item opens as its submenu; null for a plain item.
    Menu* getSubmenu() const { return submenu_.get(); }
    void setSubmenu(std::unique_ptr<Menu> submenu);
    // Runs the item's behaviour as when the user chooses it: the sender's window is the menu's
    // owner, or the front window for a menu that no window owns; its menu and menu item are this
    // item's.
    bool choose();

    QAction* action() const { return action_; }

private:
    friend class Menu;
    void updateText();

    std::string name_;
    std::string title_;
    std::string character_;
    std::string shownPrefix_;
    std::string key_;
    std::vector<std::string> furtherKeys_;
    Behaviour behaviour_;
    bool enabled_ = true;
    bool checked_ = false;
    Menu* menu_ = nullptr;
    std::unique_ptr<Menu> submenu_;
    QPointer<QAction> action_;
};

class Menu : public foundation::OperationTarget {
public:
    // From the prototype of the class; throws std::runtime_error when there is none or when one of
    // its items is refused (MenuItem::fromJson).
    explicit Menu(std::string_view className);
    explicit Menu(const QJsonObject& prototype);
    ~Menu() override;

    // A menu of the class: made as the program's class registered it, else a plain menu.
    static std::unique_ptr<Menu> make(std::string_view className);
    static void registerClass(std::string className, std::function<std::unique_ptr<Menu>()> factory);

    const std::string& getClassName() const { return className_; }
    const std::string& getName() const { return name_; }
    const std::string& getTitle() const { return title_; }

    // The window that owns the menu (a window's contextual menu); none for the menu bar's menus.
    Window* getOwner() const { return owner_; }
    void setOwner(Window* owner) { owner_ = owner; }

    // Every entry, separators included.
    int countItems() const { return static_cast<int>(entries_.size()); }
    // The items without the separators, in order.
    std::vector<MenuItem*> getBehaviors() const;
    // The entry at a position counted from 1; null for a separator or a position off the menu.
    MenuItem* itemAt(int position) const;
    // The first item of that name; null when there is none.
    MenuItem* findItem(std::string_view name) const;
    // Inserts the item (null: a separator) at the position among all entries, counted from 1;
    // countItems() + 1 appends. Answers the item inserted.
    MenuItem* insertItem(std::unique_ptr<MenuItem> item, int position);
    // Removes the entry at the position; nothing for a position off the menu.
    void deleteItem(int position);
    // Enables or checks the first item of that name; nothing when there is none.
    void setItemEnabled(std::string_view name, bool enabled);
    void setItemChecked(std::string_view name, bool checked);

    // The menu's own part of the enabling pass; nothing by default.
    virtual void updateMenu(bool modal);

    QMenu* widget() const { return menu_; }

protected:
    // Appends the entries that a menu prototype's "items" describe: a separator for
    // {"separator": true}, else the item the data makes.
    void appendItems(const QJsonArray& items);

private:
    std::string className_;
    std::string name_;
    std::string title_;
    std::vector<std::unique_ptr<MenuItem>> entries_; // null for a separator
    std::vector<QPointer<QAction>> actions_; // the entries' Qt actions, in step
    QPointer<QMenu> menu_;
    Window* owner_ = nullptr;
};

// An item class of the program that takes part in the enabling pass while it is the target (an
// edit text of its own, the statement list) implements this.
class MenuUpdating {
public:
    virtual ~MenuUpdating() = default;
    virtual void updateMenus(MenuBar& menubar, bool modal) = 0;
};

class MenuBar {
public:
    // From the prototype of the class ({"class": ..., "menus": [menu class names]}).
    explicit MenuBar(std::string_view className);
    explicit MenuBar(const QJsonObject& prototype);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    const std::vector<std::unique_ptr<Menu>>& getMenus() const { return menus_; }
    // The first menu of that name, the submenus included; null when there is none.
    Menu* findMenu(std::string_view name) const;
    // The first item of that name in any menu or submenu; null when there is none.
    MenuItem* findMenuItem(std::string_view name) const;
    // The first item that the key runs; null when there is none.
    MenuItem* findItemByKey(const QKeySequence& key) const;
    void setItemEnabled(std::string_view name, bool enabled);
    void setItemChecked(std::string_view name, bool checked);

    // The enabling pass, run before a menu opens and before an accelerator is looked up: every
    // item is disabled; then the application, the commander (the Undo item, which also answers the
    // platform's redo keys while it offers to redo), the front window, the target, each menu and
    // the main window enable what applies. Each is told whether the desktop is modal.
    void updateMenus();

    // The Qt menu bar; the main window takes it.
    QMenuBar* widget() const { return bar_; }

private:
    void forEachMenu(const std::function<void(Menu&)>& visit) const;

    std::vector<std::unique_ptr<Menu>> menus_;
    QPointer<QMenuBar> bar_;
    std::unique_ptr<QObject> accelerators_;
};

} // namespace vellicor::platform
