/*
 * Runs the shell and checks that stored preferences reach its menus and main window, and that the
 * recent documents outlast a quit. Two of the tests first write preferences with saveSettings and
 * then call start(), so the order matters: the file has to be in place before the application
 * comes up. The settings storage and the current preferences are set through global functions, so
 * they outlive a single run and are reset between uses.
 */
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "foundation/css_preferences.h"
#include "foundation/kel_preferences.h"
#include "foundation/settings_storage.h"
#include "platform/settings_file.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
using namespace vellicor::shell;

namespace {

using test::ShellTest;

// Menu positions count from 1, so a standard of 15 skips items 1 to 15 and collects from 16 on. A
// position with no item, such as a separator, is given as "-".
std::vector<std::string> titlesAfter(platform::Menu& menu, int standard)
{
    std::vector<std::string> titles;
    for (int position = standard + 1; position <= menu.countItems(); ++position)
        titles.push_back(menu.itemAt(position) ? menu.itemAt(position)->getTitle() : "-");
    return titles;
}

// Writes settings as an earlier run saved them, before the program starts.
void saveSettings(const std::function<void(foundation::CssPreferences&)>& change)
{
    platform::IniSettingsStorage storage(platform::IniSettingsStorage::userFile());
    foundation::setSettingsStorage(&storage);
    foundation::CssPreferences preferences;
    change(preferences);
    EXPECT_TRUE(preferences.savePreferences());
    // The storage is a local object, so the global pointer to it has to be cleared before this
    // function returns and destroys it.
    foundation::setSettingsStorage(nullptr);
}

TEST_F(ShellTest, ElevenRecentDocumentsAreListedTheOldestDroppedAndMissingOnesLeftOut)
{
    start();
    std::vector<std::string> paths;
    for (int i = 1; i <= 12; ++i)
        paths.push_back(writeFile("sheet" + std::to_string(i) + ".css", "a { color: blue }"));
    for (const std::string& path : paths)
        application->openOneDocument(path);
    application->openOneDocument(paths[3]); // already listed: nothing moves
    platform::Menu& file = *application->getMenuBar()->findMenu("File");
    // Entries stand in the order of opening, newest last, after a separator. Twelve files against
    // a limit of eleven push out sheet1, leaving sheet2 to sheet12.
    std::vector<std::string> expected{"-"};
    for (int i = 2; i <= 12; ++i)
        expected.push_back("sheet" + std::to_string(i));
    EXPECT_TRUE(test::spinUntil([&] { return titlesAfter(file, 15) == expected; }));
    test::snapshot(file.widget(), "recent documents");

    // The next run lists them again, but not a file that has gone; choosing an entry opens it.
    choose("Quit");
    // Indexes start at 0 and file names at 1, so paths[5] is sheet6.css.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(paths[5])));
    start();
    expected.erase(std::find(expected.begin(), expected.end(), "sheet6"));
    EXPECT_EQ(titlesAfter(*application->getMenuBar()->findMenu("File"), 15), expected);
    // The entry is looked up by its full path, though its title shows only "sheet12".
    ASSERT_TRUE(isEnabled(paths[11]));
    item(paths[11]).action()->trigger();
    EXPECT_EQ(windowTitles().back(), "sheet12.css");
}

TEST_F(ShellTest, TheMainWindowOpensWhereTheSettingsSay)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    start();
    EXPECT_TRUE(application->getMainWindow()->isMaximized()); // the default
    choose("Quit");

    struct Case {
        foundation::WindowPlace saved;
        QRect expected;
    };
    // A saved place gives the vertical value before the horizontal one, so {10, 40} and {500, 700}
    // become x 40, y 10, width 700, height 500. The second place lies off the screen and is pulled
    // back to the top right corner. QRect::right() is left + width - 1, hence the + 1: on a screen
    // 1920 wide starting at 0, x is 1919 + 1 - 400 = 1520.
    const std::vector<Case> cases{
        {{{10, 40}, {500, 700}}, QRect(40, 10, 700, 500)},
        {{{-4000, 9000}, {300, 400}}, QRect(screen.right() + 1 - 400, 0, 400, 300)},
    };
    for (const Case& c : cases) {
        saveSettings([&](foundation::CssPreferences& preferences) { preferences.setMainWindowSize(c.saved); });
        // Drops the preferences left from the run before, so that this case's saved place is the
        // one that counts.
        foundation::kelSetPreferences(nullptr);
        start();
        CssMainWindow& main = *application->getMainWindow();
        EXPECT_FALSE(main.isMaximized());
        EXPECT_EQ(QRect(main.getLocation(), main.getSize()), c.expected);
        closeApplication();
        foundation::kelSetPreferences(nullptr);
    }
}

TEST_F(ShellTest, ThePreviewSubmenusFollowThePreferences)
{
    saveSettings([](foundation::CssPreferences& preferences) {
        preferences.setPreviewBrowsers(
            {foundation::CssWindowsProcess("/opt/alpha.viewer"), foundation::CssWindowsProcess("/usr/bin/beta")});
        preferences.setCurrentPreviewBrowsers({"/usr/bin/beta"});
        preferences.setPreviewModeName("Current Properties");
    });
    start();
    platform::Menu& browsers = *application->getMenuBar()->findMenu("Preview Browsers");
    // The second pass shows that a rebuild replaces the browser entries instead of adding them
    // again.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        application->setUpPreviewMenu();
        EXPECT_EQ(titlesAfter(browsers, 0),
                  (std::vector<std::string>{"Edit Preview Browser List", "Preview in alpha", "Preview in beta"}));
    }
    EXPECT_FALSE(browsers.itemAt(2)->isChecked());
    EXPECT_TRUE(browsers.itemAt(3)->isChecked());
    EXPECT_TRUE(item("Current Properties").isChecked());
    EXPECT_FALSE(item("All Properties").isChecked());
    // The entries change the preview of the style sheet in front; without one only the list
    // editors are offered.
    EXPECT_TRUE(isEnabled("Preview in Browser"));
    EXPECT_TRUE(browsers.itemAt(3)->isEnabled());
    choose("Close");
    EXPECT_TRUE(isEnabled("Preview in Browser"));
    EXPECT_TRUE(isEnabled("Edit Preview Browser List"));
    EXPECT_FALSE(browsers.itemAt(3)->isEnabled());
}

} // namespace
