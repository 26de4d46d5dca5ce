#include "ui/shell/css_menus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <algorithm>
#include <cctype>

#include "foundation/kel_windows_file_alias.h"
#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "ui/shell/css_help_menu.h"
#include "ui/shell/css_style_sheet_window.h"

namespace vellicor::shell {

namespace {

std::vector<CssStyleSheetWindow*> styleSheetWindows()
{
    std::vector<CssStyleSheetWindow*> windows;
    for (platform::Window* window : platform::getDesktop().getAllWindows())
        if (auto* sheet = dynamic_cast<CssStyleSheetWindow*>(window))
            windows.push_back(sheet);
    return windows;
}

QMdiArea* documentArea()
{
    platform::Window* main = platform::getDesktop().getMainWindow();
    return main ? qobject_cast<QMdiArea*>(main->getView().widget()) : nullptr;
}

std::vector<QMdiSubWindow*> shownSubWindows(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            shown.push_back(sub);
    return shown;
}

// Gives the shown sub-windows equal shares of the area, along its height or its width, one after
// the other. A window keeps the size its content needs when its share is smaller: the windows then
// reach past the area's end, and the area scrolls to them.
void tile(bool stacked)
{
    QMdiArea* area = documentArea();
    if (!area)
        return;
    const std::vector<QMdiSubWindow*> shown = shownSubWindows(*area);
    const int count = static_cast<int>(shown.size());
    // The area as it is without scroll bars: they come only when the windows need them.
    const QSize whole = area->maximumViewportSize();
    const int length = stacked ? whole.height() : whole.width();
    auto share = [&](int i) { return length * (i + 1) / count - length * i / count; };
    int needed = 0;
    for (int i = 0; i < count; ++i) {
        const QSize least = shown[static_cast<std::size_t>(i)]->minimumSize();
        needed += std::max(share(i), stacked ? least.height() : least.width());
    }
    // The scroll bar that reaches the windows past the end takes its room across the area.
    int across = stacked ? whole.width() : whole.height();
    if (needed > length)
        across -= stacked ? area->verticalScrollBar()->sizeHint().width()
                          : area->horizontalScrollBar()->sizeHint().height();
    int start = 0;
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* sub = shown[static_cast<std::size_t>(i)];
        sub->showNormal();
        if (stacked) {
            sub->setGeometry(0, start, across, share(i));
            start += sub->height();
        } else {
            sub->setGeometry(start, 0, share(i), across);
            start += sub->width();
        }
    }
}

// The behaviour of a dynamic entry: the operation, sent to the receiver with one constant input.
platform::Behaviour entryBehaviour(std::string operation, platform::Receiver receiver, std::string input)
{
    platform::Behaviour behaviour;
    behaviour.operation = std::move(operation);
    behaviour.receiver = receiver;
    behaviour.inputs = {std::move(input)};
    return behaviour;
}

} // namespace

DynamicMenu::DynamicMenu(std::string_view className) : Menu(className), standardItems_(countItems()) { }

void DynamicMenu::clearMenu()
{
    for (int position = countItems(); position > standardItems_; --position)
        deleteItem(position);
}

void DynamicMenu::appendEntry(std::string name, std::string title, platform::Behaviour behaviour, bool separated)
{
    if (separated && countItems() == standardItems_)
        insertItem(nullptr, countItems() + 1);
    insertItem(std::make_unique<platform::MenuItem>(std::move(name), std::move(title), std::move(behaviour)),
               countItems() + 1);
}

void DynamicMenu::enableEntries(bool enabled)
{
    for (int position = standardItems_ + 1; position <= countItems(); ++position)
        if (platform::MenuItem* item = itemAt(position))
            item->setEnabled(enabled);
}

CssFileMenu::CssFileMenu() : DynamicMenu("CSS File Menu") { }

void CssFileMenu::addFile(const foundation::KelWindowsFileAlias& document)
{
    const std::string title = document.getUserName();
    if (title.empty())
        return;
    appendEntry(document.getLocation(), title,
                entryBehaviour("Open This Document", platform::Receiver::Application, document.getLocation()), true);
}

void CssFileMenu::updateMenu(bool modal)
{
    if (!modal)
        enableEntries(true);
}

CssWindowsMenu::CssWindowsMenu() : DynamicMenu("CSS Windows Menu")
{
    addOperation("Cascade", [](const foundation::OperationInputs&) {
        if (QMdiArea* area = documentArea())
            area->cascadeSubWindows();
        return true;
    });
    addOperation("Tile Horizontal", [](const foundation::OperationInputs&) {
        tileHorizontal();
        return true;
    });
    addOperation("Tile Vertical", [](const foundation::OperationInputs&) {
        tileVertical();
        return true;
    });
    addOperation("Close All", [](const foundation::OperationInputs&) { return closeAll(); });
    addOperation("Bring Window to Front", [](const foundation::OperationInputs& inputs) {
        for (CssStyleSheetWindow* window : styleSheetWindows())
            if (!inputs.texts.empty() && window->getIdentifier() == inputs.texts.front())
                window->bringToFront();
        return true;
    });
}

void CssWindowsMenu::updateMenu(bool modal)
{
    if (modal)
        return;
    clearMenu();
    for (CssStyleSheetWindow* window : styleSheetWindows()) {
        // A changed document is marked as its window's title marks it.
        const std::string title = window->getTitle();
        if (title.empty())
            continue;
        appendEntry(window->getIdentifier(), window->isModified() ? title + "*" : title,
                    entryBehaviour("Bring Window to Front", platform::Receiver::Menu, window->getIdentifier()), true);
    }
    giveEntriesAccessCharacters();
    enableEntries(true);
    QMdiArea* area = documentArea();
    const bool active = area && area->currentSubWindow();
    for (const char* name : {"Cascade", "Tile Horizontal", "Tile Vertical", "Close All"})
        setItemEnabled(name, active);
}

void CssWindowsMenu::giveEntriesAccessCharacters()
{
    // The windows take the digits, then the letters that no standard item has.
    std::string marks = "123456789";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        marks.push_back(letter);
    for (int position = 1; position <= getNumberOfStandardItems(); ++position)
        if (const platform::MenuItem* item = itemAt(position); item && item->getCharacter().size() == 1)
            std::erase(marks, static_cast<char>(std::toupper(static_cast<unsigned char>(item->getCharacter()[0]))));
    std::size_t next = 0;
    for (int position = getNumberOfStandardItems() + 1; position <= countItems() && next < marks.size(); ++position) {
        if (platform::MenuItem* entry = itemAt(position)) {
            const std::string mark(1, marks[next++]);
            entry->setShownPrefix(mark + " ");
            entry->setCharacter(mark);
        }
    }
}

void CssWindowsMenu::tileHorizontal() { tile(true); }

void CssWindowsMenu::tileVertical() { tile(false); }

bool CssWindowsMenu::closeAll()
{
    for (CssStyleSheetWindow* window : styleSheetWindows())
        if (!window->close())
            return false;
    return true;
}

CssPreviewMenu::CssPreviewMenu(std::string_view className) : DynamicMenu(className) { }

void CssPreviewMenu::addBrowser(const std::string& path, const std::string& longName)
{
    if (longName.empty())
        return;
    appendEntry(path, foundation::substitute(foundation::getMessage("Preview In"), {longName}),
                entryBehaviour("Select Preview Browser", platform::Receiver::Preferences, path), false);
}

void CssPreviewMenu::addDocument(const std::string& path, const std::string& userName)
{
    if (userName.empty())
        return;
    appendEntry(path, foundation::substitute(foundation::getMessage("Preview Using "), {userName}),
                entryBehaviour("Select Preview Document", platform::Receiver::Preferences, path), false);
}

void CssPreviewMenu::updateMenu(bool modal)
{
    if (modal)
        return;
    enableEntries(dynamic_cast<CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow()) != nullptr);
}

void registerShellMenus()
{
    static const bool registered = [] {
        platform::Menu::registerClass("CSS File Menu", [] { return std::make_unique<CssFileMenu>(); });
        platform::Menu::registerClass("CSS Windows Menu", [] { return std::make_unique<CssWindowsMenu>(); });
        platform::Menu::registerClass("CSS Help Menu", [] { return std::make_unique<CssHelpMenu>(); });
        for (const char* name : {"CSS Preview Menu", "CSS Preview Browsers", "CSS Preview Documents"})
            platform::Menu::registerClass(name, [name] { return std::make_unique<CssPreviewMenu>(name); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::shell
