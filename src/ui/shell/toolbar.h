#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QToolBar>
#include <string>
#include <vector>

class QMainWindow;

namespace vellicor::platform {
class MenuBar;
}

namespace vellicor::shell {

// One entry of the toolbar: a separator, or a button that stands for the menu item it names.
struct ToolbarButton {
    std::string name;
    int number = 0; // the command identifier; 0 for a separator
    bool separator = false;
    int glyph = 0;
    std::string tooltip;
    std::string menuItemName;
};

// The main window's toolbar, from the window's data ("toolbar": {"name", "bitmap", "buttons"}).
// Each button shares the Qt action of its menu item: it is enabled exactly when the item is, and a
// click chooses the item. The user may move the toolbar or hide it; its state lasts between runs
// as the value "Toolbar" of the program's start-up settings.
class Toolbar {
public:
    explicit Toolbar(const QJsonObject& data);

    // Makes the toolbar in the window, one button per entry that names a menu item of the bar; an
    // entry whose item the bar lacks shows as a disabled button that nothing enables.
    void open(QMainWindow& window, platform::MenuBar& menubar);

    // Every entry, separators included, in order.
    const std::vector<ToolbarButton>& getButtons() const { return buttons_; }
    // The buttons without the separators, in order.
    std::vector<const ToolbarButton*> getAllButtons() const;
    // The first entry with that command identifier (a separator for 0); null when there is none.
    const ToolbarButton* findButtonById(int number) const;

    QToolBar* widget() const { return toolbar_; }

    // Writes the window's toolbar state to the settings, and restores it from them; a value that
    // is missing or unreadable leaves the toolbar as it is.
    static void save(const QMainWindow& window);
    static void restore(QMainWindow& window);

private:
    std::string name_;
    std::vector<ToolbarButton> buttons_;
    QPointer<QToolBar> toolbar_;
};

} // namespace vellicor::shell
