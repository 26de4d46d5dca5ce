#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "foundation/commander.h"
#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/desktop.h"
#include "platform/prototypes.h"
#include "platform/system_clipboard.h"
#include "platform/text_conversion.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

// The title as Qt shows it: its ampersands doubled and one put before the access character.
QString withAccess(const std::string& title, const std::string& character)
{
    std::string text;
    bool placed = character.empty();
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (!placed && title.compare(i, character.size(), character) == 0) {
            text += '&';
            placed = true;
        }
        text += title[i] == '&' ? std::string("&&") : std::string(1, title[i]);
    }
    return toQString(text);
}

std::map<std::string, std::function<std::unique_ptr<Menu>()>, std::less<>>& menuClasses()
{
    static std::map<std::string, std::function<std::unique_ptr<Menu>()>, std::less<>> classes;
    return classes;
}

void enableEditItems(MenuBar& menubar, bool hasSelection, bool editable)
{
    const bool clipboardHasText = systemClipboardHasText();
    menubar.setItemEnabled("Cut", hasSelection && editable);
    menubar.setItemEnabled("Copy", hasSelection);
    menubar.setItemEnabled("Paste", editable && clipboardHasText);
    menubar.setItemEnabled("Clear", hasSelection && editable);
    menubar.setItemEnabled("Select All", true);
}

// Brings the menus up to date before Qt looks up an accelerator, so that a key works exactly when
// its item is enabled.
class AcceleratorWatch : public QObject {
public:
    explicit AcceleratorWatch(MenuBar& menubar) : menubar_(menubar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            menubar_.updateMenus();
        return false;
    }

private:
    MenuBar& menubar_;
};

// Fusion lights a title of the bar only while its menu is open. In the bar's keyboard mode (Alt
// alone, or Escape out of a menu) the title the keys are on is lit too, as desktop menu bars do, so
// that the user sees where the keyboard is.
class LitTitles : public QProxyStyle {
public:
    LitTitles() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (option->state & State_Selected)) {
            QStyleOptionMenuItem lit(*item);
            lit.state |= State_Sunken;
            return QProxyStyle::drawControl(element, &lit, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The keys that open menus on a desktop beside the Alt keys Qt knows: F10 opens the first menu of
// the bar, Shift+F10 the menu of the item that has the keyboard, as the context-menu key does. An
// Escape closes such a menu as Qt has it: a menu of the bar leaves its title lit with the keyboard
// in the bar, and the next Escape gives the keyboard back to where it was, its typing untouched.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        if (key->key() != Qt::Key_F10 || !focus || watched != focus)
            return false;
        if (key->modifiers() == Qt::ShiftModifier) {
            const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QPoint where = caret.isValid() ? caret.bottomLeft() : focus->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, where, focus->mapToGlobal(where));
            QApplication::sendEvent(focus, &menu);
            return true;
        }
        if (key->modifiers() != Qt::NoModifier || !bar_->isVisible() || bar_->window() != QApplication::activeWindow())
            return false;
        const QList<QAction*> titles = bar_->actions();
        const auto first = std::ranges::find_if(titles, [](const QAction* title) { return title->isVisible(); });
        if (first == titles.end())
            return false;
        bar_->setActiveAction(*first);
        return true;
    }

private:
    QMenuBar* bar_;
};

} // namespace

MenuItem::MenuItem(std::string name, std::string title, Behaviour behaviour)
    : name_(std::move(name)), title_(std::move(title)), behaviour_(std::move(behaviour))
{ }

std::unique_ptr<MenuItem> MenuItem::fromJson(const QJsonObject& data)
{
    const std::string name = fromQString(data.value("name").toString());
    const std::string where = "the menu item \"" + name + "\"";
    static const QStringList fields{"name",     "title", "character", "key",     "operation",
                                    "receiver", "item",  "inputs",    "submenu", "separator"};
    for (const QString& field : data.keys())
        if (!fields.contains(field))
            throw std::runtime_error(where + " in the window data holds \"" + fromQString(field) +
                                     "\", which a menu item does not have");
    auto item = std::make_unique<MenuItem>(name, fromQString(data.value("title").toString()),
                                           Behaviour::fromJson(data, Receiver::Application, where));
    item->character_ = fromQString(data.value("character").toString());
    item->key_ = fromQString(data.value("key").toString());
    if (data.contains("submenu"))
        item->submenu_ = Menu::make(fromQString(data.value("submenu").toString()));
    return item;
}

MenuItem::~MenuItem() { delete action_; }

void MenuItem::setTitle(std::string title)
{
    title_ = std::move(title);
    updateText();
}

void MenuItem::setCharacter(std::string character)
{
    character_ = std::move(character);
    updateText();
}

void MenuItem::setShownPrefix(std::string prefix)
{
    shownPrefix_ = std::move(prefix);
    updateText();
}

void MenuItem::setKey(std::string key)
{
    key_ = std::move(key);
    updateText();
}

void MenuItem::setFurtherKeys(std::vector<std::string> keys)
{
    if (keys == furtherKeys_)
        return;
    furtherKeys_ = std::move(keys);
    updateText();
}

void MenuItem::updateText()
{
    if (!action_)
        return;
    action_->setText(withAccess(shownPrefix_ + title_, character_));
    QList<QKeySequence> keys;
    if (!key_.empty())
        keys.push_back(QKeySequence(toQString(key_), QKeySequence::PortableText));
    for (const std::string& key : furtherKeys_)
        keys.push_back(QKeySequence(toQString(key), QKeySequence::PortableText));
    action_->setShortcuts(keys);
}

bool MenuItem::isEnabled() const { return enabled_; }

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (action_)
        action_->setEnabled(enabled);
}

bool MenuItem::isChecked() const { return checked_; }

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    if (action_) {
        action_->setCheckable(true);
        action_->setChecked(checked);
    }
}

void MenuItem::setSubmenu(std::unique_ptr<Menu> submenu) { submenu_ = std::move(submenu); }

bool MenuItem::choose()
{
    // However the item is chosen, by a click, a key, or an assistive technology that gives no input
    // event the application sees, its work shows the busy cursor: a command on a sheet of
    // thousands of statements takes a while.
    const BusyCursor busy;
    Sender sender;
    sender.window = menu_ && menu_->getOwner() ? menu_->getOwner() : getDesktop().getFrontWindow();
    sender.menu = menu_;
    sender.menuItem = this;
    return dispatch(behaviour_, sender);
}

Menu::Menu(std::string_view className) : Menu(requirePrototype("menu", className)) { }

Menu::Menu(const QJsonObject& prototype)
    : className_(fromQString(prototype.value("class").toString())),
      name_(fromQString(prototype.value("name").toString())), title_(fromQString(prototype.value("title").toString())),
      menu_(new QMenu(withAccess(title_, fromQString(prototype.value("character").toString()))))
{
    try {
        appendItems(prototype.value("items").toArray());
    } catch (...) {
        // Data refused: the items made so far go with the Qt menu that shows them.
        entries_.clear();
        delete menu_;
        throw;
    }
}

void Menu::appendItems(const QJsonArray& items)
{
    for (const QJsonValue& value : items) {
        const QJsonObject data = value.toObject();
        insertItem(data.value("separator").toBool() ? nullptr : MenuItem::fromJson(data), countItems() + 1);
    }
}

Menu::~Menu()
{
    entries_.clear();
    delete menu_;
}

std::unique_ptr<Menu> Menu::make(std::string_view className)
{
    const auto& classes = menuClasses();
    if (const auto found = classes.find(className); found != classes.end())
        return found->second();
    return std::make_unique<Menu>(className);
}

void Menu::registerClass(std::string className, std::function<std::unique_ptr<Menu>()> factory)
{
    menuClasses().insert_or_assign(std::move(className), std::move(factory));
}

std::vector<MenuItem*> Menu::getBehaviors() const
{
    std::vector<MenuItem*> items;
    for (const auto& entry : entries_)
        if (entry)
            items.push_back(entry.get());
    return items;
}

MenuItem* Menu::itemAt(int position) const
{
    if (position < 1 || position > countItems())
        return nullptr;
    return entries_[static_cast<std::size_t>(position - 1)].get();
}

MenuItem* Menu::findItem(std::string_view name) const
{
    for (const auto& entry : entries_)
        if (entry && entry->getName() == name)
            return entry.get();
    return nullptr;
}

MenuItem* Menu::insertItem(std::unique_ptr<MenuItem> item, int position)
{
    position = std::clamp(position, 1, countItems() + 1);
    const auto index = static_cast<std::size_t>(position - 1);
    QAction* before = index < actions_.size() ? actions_[index].data() : nullptr;
    QAction* action = nullptr;
    if (!item) {
        action = menu_->insertSeparator(before);
    } else if (item->submenu_) {
        action = menu_->insertMenu(before, item->submenu_->widget());
    } else {
        action = new QAction(menu_);
        menu_->insertAction(before, action);
        MenuItem* chosen = item.get();
        QObject::connect(action, &QAction::triggered, action, [chosen] { chosen->choose(); });
    }
    MenuItem* inserted = item.get();
    if (inserted) {
        inserted->menu_ = this;
        inserted->action_ = action;
        inserted->updateText();
        inserted->setEnabled(inserted->enabled_);
        if (inserted->checked_)
            inserted->setChecked(true);
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    actions_.insert(actions_.begin() + static_cast<std::ptrdiff_t>(index), action);
    return inserted;
}

void Menu::deleteItem(int position)
{
    if (position < 1 || position > countItems())
        return;
    const auto index = static_cast<std::ptrdiff_t>(position - 1);
    QPointer<QAction> action = actions_[static_cast<std::size_t>(index)];
    entries_.erase(entries_.begin() + index); // an item takes its action with it
    actions_.erase(actions_.begin() + index);
    delete action;
}

void Menu::setItemEnabled(std::string_view name, bool enabled)
{
    if (MenuItem* item = findItem(name))
        item->setEnabled(enabled);
}

void Menu::setItemChecked(std::string_view name, bool checked)
{
    if (MenuItem* item = findItem(name))
        item->setChecked(checked);
}

void Menu::updateMenu(bool) { }

MenuBar::MenuBar(std::string_view className) : MenuBar(requirePrototype("menu", className)) { }

MenuBar::MenuBar(const QJsonObject& prototype) : bar_(new QMenuBar)
{
    for (const QJsonValue& value : prototype.value("menus").toArray())
        menus_.push_back(value.isString() ? Menu::make(fromQString(value.toString()))
                                          : std::make_unique<Menu>(value.toObject()));
    for (const auto& menu : menus_) {
        bar_->addMenu(menu->widget());
        QObject::connect(menu->widget(), &QMenu::aboutToShow, bar_, [this] { updateMenus(); });
    }
    new MenuKeys(bar_);
    auto* lit = new LitTitles;
    lit->setParent(bar_);
    bar_->setStyle(lit);
    accelerators_ = std::make_unique<AcceleratorWatch>(*this);
}

MenuBar::~MenuBar()
{
    accelerators_.reset();
    menus_.clear();
    if (bar_ && !bar_->parent())
        delete bar_;
}

void MenuBar::forEachMenu(const std::function<void(Menu&)>& visit) const
{
    std::function<void(Menu&)> walk = [&](Menu& menu) {
        visit(menu);
        for (MenuItem* item : menu.getBehaviors())
            if (Menu* submenu = item->getSubmenu())
                walk(*submenu);
    };
    for (const auto& menu : menus_)
        walk(*menu);
}

Menu* MenuBar::findMenu(std::string_view name) const
{
    Menu* found = nullptr;
    forEachMenu([&](Menu& menu) {
        if (!found && menu.getName() == name)
            found = &menu;
    });
    return found;
}

MenuItem* MenuBar::findMenuItem(std::string_view name) const
{
    MenuItem* found = nullptr;
    forEachMenu([&](Menu& menu) {
        if (!found)
            found = menu.findItem(name);
    });
    return found;
}

MenuItem* MenuBar::findItemByKey(const QKeySequence& key) const
{
    MenuItem* found = nullptr;
    forEachMenu([&](Menu& menu) {
        for (MenuItem* item : menu.getBehaviors())
            if (!found && item->action() && item->action()->shortcuts().contains(key))
                found = item;
    });
    return found;
}

void MenuBar::setItemEnabled(std::string_view name, bool enabled)
{
    if (MenuItem* item = findMenuItem(name))
        item->setEnabled(enabled);
}

void MenuBar::setItemChecked(std::string_view name, bool checked)
{
    if (MenuItem* item = findMenuItem(name))
        item->setChecked(checked);
}

void MenuBar::updateMenus()
{
    Desktop& desktop = getDesktop();
    const bool modal = desktop.isModal();
    forEachMenu([](Menu& menu) {
        for (MenuItem* item : menu.getBehaviors())
            item->setEnabled(false);
    });
    if (Application* application = Application::current())
        application->updateMenus(*this, modal);
    if (MenuItem* undo = findMenuItem("Undo")) {
        const foundation::Commander& commander = foundation::getCommander();
        undo->setTitle(commander.undoItemTitle());
        undo->setEnabled(commander.canUndo());
        // Its own key undoes and redoes by turns; the keys that redo elsewhere redo here, and only
        // while there is something to redo.
        undo->setFurtherKeys(commander.isRedo() ? std::vector<std::string>{"Ctrl+Y", "Ctrl+Shift+Z"}
                                                : std::vector<std::string>{});
    }
    Window* front = desktop.getFrontWindow();
    if (front)
        front->updateMenus(*this, modal);
    QWidget* target = getTarget().widget();
    if (auto* updating = dynamic_cast<MenuUpdating*>(target))
        updating->updateMenus(*this, modal);
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        enableEditItems(*this, line->hasSelectedText(), !line->isReadOnly());
    else if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        enableEditItems(*this, text->textCursor().hasSelection(), !text->isReadOnly());
    forEachMenu([modal](Menu& menu) { menu.updateMenu(modal); });
    if (Window* main = desktop.getMainWindow(); main && main != front)
        main->updateMenus(*this, modal);
}

} // namespace vellicor::platform
