#pragma once

#include <string>
#include <string_view>

#include "platform/menus.h"

namespace vellicor::foundation {
class KelWindowsFileAlias;
}

// The menus that the shell builds at run time: the recent documents at the end of the File menu,
// one entry per style-sheet window at the end of the Windows menu, and the browser and document
// entries of the two Preview submenus. Each adds its entries after the standard ones of its
// prototype and removes them again, last first.
namespace vellicor::shell {

class DynamicMenu : public platform::Menu {
public:
    explicit DynamicMenu(std::string_view className);

    // The entries of the prototype, separators included.
    int getNumberOfStandardItems() const { return standardItems_; }
    // Removes every entry after the standard ones.
    void clearMenu();

protected:
    // Appends an entry at the end; `separated` puts a separator line before the first one.
    void appendEntry(std::string name, std::string title, platform::Behaviour behaviour, bool separated);
    // Enables every entry after the standard ones, or disables them.
    void enableEntries(bool enabled);

private:
    int standardItems_;
};

// File: one entry per recent document, titled with the file's name without its extension, that
// opens the document.
class CssFileMenu : public DynamicMenu {
public:
    CssFileMenu();
    void addFile(const foundation::KelWindowsFileAlias& document);
    void updateMenu(bool modal) override;
};

// Windows: one entry per style-sheet window, in the order the windows opened, rebuilt at every
// menu update; the standard items arrange the windows in the main window and close them all. An
// entry shows its access character before the window's title.
class CssWindowsMenu : public DynamicMenu {
public:
    CssWindowsMenu();
    void updateMenu(bool modal) override;

    // Windows stacked from top to bottom, each as wide as the area, or side by side, each as high.
    static void tileHorizontal();
    static void tileVertical();
    // Closes every style-sheet window in the order they opened; a window that stays open (the user
    // cancelled its save question) stops the rest. False then.
    static bool closeAll();

private:
    void giveEntriesAccessCharacters();
};

// Preview and its two submenus: the browser entries ("Preview in ^0") and the document entries
// ("Preview using ^0") that choose what the preview uses. Each entry is named by its file's path,
// as the preferences know browsers and documents, so two of the same name in two folders are two
// entries. The entries are enabled while a style-sheet window is in front, whose preview they
// change.
class CssPreviewMenu : public DynamicMenu {
public:
    explicit CssPreviewMenu(std::string_view className);
    void addBrowser(const std::string& path, const std::string& longName);
    void addDocument(const std::string& path, const std::string& userName);
    void updateMenu(bool modal) override;
};

// Makes the menu classes known, once, so that the menu bar's data makes them.
void registerShellMenus();

} // namespace vellicor::shell
