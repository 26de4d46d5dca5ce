/*
 * Builds a window's toolbar from JSON data and keeps its placement in the registry. The
 * constructor only reads the entries into buttons_; open() then turns them into Qt actions, taking
 * each button's action from the menu item it names, so the menus must be filled by then. save()
 * and restore() pass the window's whole saved state through one registry value, and restore()
 * belongs after open(), which creates the bar.
 */
#include "ui/shell/toolbar.h"

#include <QAction>
#include <QJsonArray>
#include <QMainWindow>
#include <QToolButton>

#include "foundation/ravosk_registry.h"
#include "platform/menus.h"
#include "platform/text_conversion.h"
#include "ui/shell/shell_pictures.h"

namespace vellicor::shell {

namespace {

constexpr std::string_view toolbarValue = "Toolbar";

foundation::RavoskRegistry startupKey()
{
    foundation::RavoskRegistry registry;
    registry.openKey(registry.startupKeyPath());
    return registry;
}

} // namespace

Toolbar::Toolbar(const QJsonObject& data) : name_(platform::fromQString(data.value("name").toString()))
{
    // Absent fields become empty text, false or 0 without an error, so an entry with no "glyph"
    // gets picture 0.
    for (const QJsonValue& value : data.value("buttons").toArray()) {
        const QJsonObject entry = value.toObject();
        ToolbarButton button;
        button.name = platform::fromQString(entry.value("name").toString());
        button.separator = entry.value("separator").toBool();
        button.number = entry.value("number").toInt();
        button.glyph = entry.value("glyph").toInt();
        button.tooltip = platform::fromQString(entry.value("tooltip").toString());
        button.menuItemName = platform::fromQString(entry.value("menuItem").toString());
        buttons_.push_back(std::move(button));
    }
}

void Toolbar::open(QMainWindow& window, platform::MenuBar& menubar)
{
    toolbar_ = window.addToolBar(platform::toQString(name_));
    // Qt's saveState() and restoreState() match toolbars by object name, so a changed name loses
    // the saved place.
    toolbar_->setObjectName(platform::toQString(name_));
    toolbar_->setAccessibleName(platform::toQString(name_));
    toolbar_->setIconSize(QSize(16, 16));
    for (const ToolbarButton& button : buttons_) {
        if (button.separator) {
            toolbar_->addSeparator();
            continue;
        }
        platform::MenuItem* item = menubar.findMenuItem(button.menuItemName);
        QAction* action = item ? item->action() : nullptr;
        // A button whose menu item is not found still appears, greyed out. Otherwise menu and
        // toolbar share one action, so its enabled state holds for both.
        if (!action) {
            action = toolbar_->addAction(QString());
            action->setEnabled(false);
        } else {
            toolbar_->addAction(action);
        }
        action->setIcon(toolbarGlyph(button.glyph));
        // The action may be the menu's own, which could otherwise show the glyph in the menu too.
        action->setIconVisibleInMenu(false);
        action->setToolTip(platform::toQString(button.tooltip));
        if (QWidget* shown = toolbar_->widgetForAction(action)) {
            shown->setObjectName(platform::toQString(button.name));
            shown->setAccessibleName(platform::toQString(button.tooltip));
        }
    }
}

std::vector<const ToolbarButton*> Toolbar::getAllButtons() const
{
    std::vector<const ToolbarButton*> all;
    for (const ToolbarButton& button : buttons_)
        if (!button.separator)
            all.push_back(&button);
    return all;
}

const ToolbarButton* Toolbar::findButtonById(int number) const
{
    for (const ToolbarButton& button : buttons_)
        if (button.number == number)
            return &button;
    return nullptr;
}

void Toolbar::save(const QMainWindow& window)
{
    // Base64 turns Qt's binary state into plain text for a string value; restore() reverses it.
    foundation::RavoskRegistry registry = startupKey();
    (void)registry.setKeyStringValue(toolbarValue, window.saveState().toBase64().toStdString());
}

void Toolbar::restore(QMainWindow& window)
{
    const std::optional<std::string> state = startupKey().getKeyStringValue(toolbarValue);
    // With nothing saved, the bar stays where open() put it.
    if (state)
        (void)window.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
}

} // namespace vellicor::shell
