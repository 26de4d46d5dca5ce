/*
 * Checks the preferences against a settings file without opening windows: one test loads a
 * hand-edited file, the other saves difficult values and reads them back. Reading goes through
 * loaded, which registers a new storage and fills a new preferences object from it. The registered
 * storage and the file dialogs' folder outlive a single test, so TearDown resets both.
 */
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/text_conversion.h"

#include "foundation/css_preferences.h"
#include "foundation/file_dialogs.h"
#include "platform/settings_file.h"

using namespace vellicor;
using foundation::CssPreferences;
namespace fs = std::filesystem;

namespace {

class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vellicor-preferences-file-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        path = platform::pathToQString(folder + "/Vellicor.ini");
        // Empty beforehand, so the check in the first test shows that loading left it alone.
        foundation::setFileDialogsFolder("");
    }
    void TearDown() override
    {
        // Unregistered while the storage member is still alive, as the registration was given a
        // raw pointer.
        foundation::setSettingsStorage(nullptr);
        foundation::setFileDialogsFolder("");
        fs::remove_all(folder);
    }
    // A preferences object loaded from the file as it now stands.
    std::unique_ptr<CssPreferences> loaded()
    {
        storage = std::make_unique<platform::IniSettingsStorage>(path);
        foundation::setSettingsStorage(storage.get());
        auto preferences = std::make_unique<CssPreferences>();
        preferences->load();
        return preferences;
    }
    std::string folder;
    QString path;
    std::unique_ptr<platform::IniSettingsStorage> storage;
};

TEST_F(PreferencesFileTest, AHandEditedFileKeepsWhatIsSound)
{
    ASSERT_TRUE(QFile::copy(VELLICOR_FIXTURES "/preview/hand_edited.ini", path));
    // Noted before loading, to show that loading does not change the process's working folder.
    const auto workingFolder = fs::current_path();
    const auto preferences = loaded();

    EXPECT_FALSE(preferences->getLivePreview()); // "yes" is no boolean
    EXPECT_EQ(preferences->getPreviewModeName(), "Current Properties");
    ASSERT_EQ(preferences->getPreviewBrowsers().size(), 2u);
    EXPECT_EQ(preferences->getPreviewBrowsers()[0].getLocation(), "/usr/bin/a");
    EXPECT_EQ(preferences->getPreviewBrowsers()[1].getLocation(), "/usr/bin/c");
    EXPECT_TRUE(preferences->getPreviewDocuments().empty());
    // The current document is kept though the document list is empty; the two escaped bytes are é
    // in UTF-8.
    EXPECT_EQ(preferences->getCurrentPreviewDocumentName(), "caf\xC3\xA9.html");
    EXPECT_EQ(preferences->getEditorWindowLocations(),
              (std::vector<foundation::EditorLocation>{{"A", {1, 2}}, {"C", {3, 4}}}));
    EXPECT_TRUE(preferences->getCurrentPreviewBrowserNames().empty());
    EXPECT_EQ(preferences->getMainWindowSize(), (foundation::WindowPlace{{20, 20}, {446, 608}}));
    EXPECT_EQ(foundation::getFileDialogsFolder(), "");
    EXPECT_EQ(fs::current_path(), workingFolder);
    ASSERT_EQ(preferences->getStoredRecentDocuments().size(), 2u);
    // The comma belongs to the path and does not split the entry in two.
    EXPECT_EQ(preferences->getStoredRecentDocuments()[1].getLocation(), "/s/b,c.css");
    EXPECT_FALSE(preferences->getShowAssistant());
    EXPECT_NE(preferences->getRootDirectory(), "/etc/");
}

// Uses values that a simple list format would break: a comma and quotes in a browser's path, a
// document called NULL, and Cyrillic and accented letters.
TEST_F(PreferencesFileTest, WhatIsSavedComesBack)
{
    CssPreferences preferences;
    preferences.setPreviewBrowsers({foundation::CssWindowsProcess("/opt/a,b/viewer \"x\"")});
    preferences.setCurrentPreviewBrowsers({"/opt/a,b/viewer \"x\""});
    preferences.setPreviewDocuments(
        {foundation::KelWindowsFileAlias("/p/NULL"), foundation::KelWindowsFileAlias("/p/\xD0\xBF, \xC3\xA9.html")});
    preferences.setCurrentPreviewDocument("/p/NULL");
    preferences.setPreviewModeName("Show Document");
    // Registered before the save, because savePreferences takes no path and relies on the
    // registered storage.
    storage = std::make_unique<platform::IniSettingsStorage>(path);
    foundation::setSettingsStorage(storage.get());
    ASSERT_TRUE(preferences.savePreferences());
    // The lock file beside the settings must not outlive the save.
    EXPECT_FALSE(QFile::exists(path + ".lock"));

    const auto back = loaded();
    EXPECT_EQ(back->getPreviewBrowsers(), preferences.getPreviewBrowsers());
    EXPECT_EQ(back->getCurrentPreviewBrowserNames(), preferences.getCurrentPreviewBrowserNames());
    EXPECT_EQ(back->getPreviewDocuments(), preferences.getPreviewDocuments());
    EXPECT_EQ(back->getCurrentPreviewDocumentName(), "/p/NULL");
    EXPECT_EQ(back->getPreviewModeName(), "Show Document");
}

} // namespace
