#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/alerts.h"
#include "foundation/application.h"
#include "foundation/css_preferences.h"
#include "foundation/file_dialogs.h"
#include "foundation/kel_error_handler.h"
#include "foundation/settings_storage.h"

using namespace vellicor::foundation;

namespace {

// The application and the front window as the preferences reach them: they count what is sent.
struct CountingApplication : CoreApplication, OperationTarget {
    struct Front : OperationTarget {
        int previews = 0;
        Front()
        {
            // The comma operator counts the call and still answers true. The lambda captures this,
            // so a copied Front would go on counting in the original.
            addOperation("Preview in Browser", [this](const OperationInputs&) { return ++previews, true; });
        }
    };
    int menus = 0;
    // False makes getFrontWindow answer null, which shows what the preferences do when there is no
    // window to preview.
    bool hasFront = true;
    Front front;
    std::optional<MainWindowState> main;

    CountingApplication()
    {
        addOperation("Set Up Preview Menu", [this](const OperationInputs&) { return ++menus, true; });
    }
    OperationTarget* getFrontWindow() override { return hasFront ? &front : nullptr; }
    std::optional<MainWindowState> getMainWindowState() override { return main; }
};

// Answers a list edit without a window. An answer of nullopt stands for Cancel, while an empty
// vector is OK with every entry removed; opened and shown keep what the last call was given.
struct ScriptedEditors : PreviewListEditorPort {
    std::optional<std::vector<std::string>> answer;
    std::vector<std::string> shown;
    std::optional<List> opened;
    std::optional<std::vector<std::string>> editList(List list, const std::vector<std::string>& paths) override
    {
        opened = list;
        shown = paths;
        return answer;
    }
};

struct RecordingAlerts : AlertsPort {
    std::vector<std::string> messages;
    std::string showAnAlert(std::string_view message, std::string_view, int) override
    {
        messages.emplace_back(message);
        return "Yes";
    }
    std::string verify(std::string_view) override { return "Cancel"; }
};

// A storage that refuses to write one setting, as a full disk would.
struct FailingStorage : MemorySettingsStorage {
    std::string refused;
    bool writeValue(std::string_view keyPath, std::string_view name, std::string_view value) override
    {
        if (name == refused) {
            // The error is set before the refusal because the alert shown to the user is expected
            // to contain the last error's text.
            setLastError(ENOSPC);
            return false;
        }
        return MemorySettingsStorage::writeValue(keyPath, name, value);
    }
};

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vellicor-preferences-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        setApplication(&application);
        setSettingsStorage(&storage);
        setPreviewListEditorPort(&editors);
        setAlertsPort(&alerts);
        // The dialogs' folder is process-wide and loading can change it, so it is cleared both
        // before and after each test.
        setFileDialogsFolder("");
        clearErrorHandler();
    }
    void TearDown() override
    {
        setApplication(nullptr);
        setSettingsStorage(nullptr);
        setPreviewListEditorPort(nullptr);
        setAlertsPort(nullptr);
        setFileDialogsFolder("");
        std::filesystem::remove_all(folder);
    }
    std::string touch(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << "x";
        return path;
    }
    // Reads the raw text of a setting, before any parsing, so that tests can check the stored
    // format itself. An empty optional means that the setting was not written, which is different
    // from an empty list, stored as "( )".
    std::optional<std::string> stored(std::string_view setting)
    {
        CssRegistry registry;
        return storage.readValue(registry.makeNamedKeyPath(setting), setting);
    }
    // Plants text without going through savePreferences, so a test can store wrong kinds and
    // broken lists that a save would not produce.
    void store(std::string_view setting, std::string_view text)
    {
        CssRegistry registry;
        storage.writeValue(registry.makeNamedKeyPath(setting), setting, text);
    }
    static std::vector<std::string> pathsOf(const std::vector<KelWindowsFileAlias>& documents)
    {
        std::vector<std::string> paths;
        for (const auto& document : documents)
            paths.push_back(document.getLocation());
        return paths;
    }

    std::string folder;
    CountingApplication application;
    FailingStorage storage;
    ScriptedEditors editors;
    RecordingAlerts alerts;
    // Built with the fixture, before SetUp installs the application and the storage, so its
    // defaults can't come from them.
    CssPreferences preferences;
};

TEST(CssWindowsProcess, NamesFollowFromThePath)
{
    // The name is what follows the last slash, and the long name drops only its last extension:
    // my.viewer.exe gives my.viewer. The dot in the folder web.tools does not count, so browse
    // stays whole.
    struct Case {
        std::string path, name, longName;
    } const cases[] = {
        {"/opt/Web Tools/my.viewer.exe", "my.viewer.exe", "my.viewer"},
        {"/opt/web.tools/browse", "browse", "browse"},
        {"viewer.exe", "viewer.exe", "viewer"},
        {"/usr/bin/VIEWER.EXE", "VIEWER.EXE", "VIEWER"},
        {"/usr/bin/viewer.sh", "viewer.sh", "viewer"},
    };
    for (const Case& c : cases) {
        CssWindowsProcess browser;
        browser.initialise(c.path);
        EXPECT_EQ(browser.getLocation(), c.path);
        EXPECT_EQ(browser.getName(), c.name);
        EXPECT_EQ(browser.getLongName(), c.longName);
    }
}

TEST_F(PreferencesTest, DefaultsAndModeNumbers)
{
    EXPECT_EQ(preferences.getName(), "Vellicor Preferences");
    EXPECT_FALSE(preferences.getLivePreview());
    EXPECT_EQ(preferences.getPreviewModeName(), "All Properties");
    EXPECT_TRUE(preferences.getShowAssistant());
    EXPECT_FALSE(preferences.getMainWindowSize());
    // Only the assistant has a place from the start; another palette has none until one is set.
    EXPECT_EQ(preferences.getEditorLocation("Assistant"), (StoredPoint{198, 237}));
    EXPECT_EQ(preferences.getEditorLocation("Property Explanation"), std::nullopt);

    // Unknown names are not refused but count as mode 3, and letter case matters, so "all
    // properties" is 3. "Current All" gives 1, which shows that All wins over Current.
    const std::pair<std::string, int> modes[] = {
        {"All Properties", 1}, {"Current Properties", 2}, {"Show Document", 3},
        {"all properties", 3}, {"Current All", 1},        {"", 3},
    };
    for (const auto& [name, number] : modes) {
        preferences.setPreviewModeName(name);
        EXPECT_EQ(preferences.getPreviewMode(), number) << name;
    }
}

TEST_F(PreferencesTest, RecentDocumentsGrowToElevenAndNeverMove)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back(touch("sheet" + std::to_string(i) + ".css"));
    for (int i = 0; i < 10; ++i)
        preferences.addOneRecentDocument(paths[i]);
    preferences.addOneRecentDocument(paths[3]); // already there: stays in its place
    EXPECT_EQ(pathsOf(preferences.getStoredRecentDocuments()), std::vector(paths.begin(), paths.begin() + 10));
    // The eleventh path still fits. The twelfth pushes out the oldest, sheet0, which leaves sheet1
    // to sheet11.
    preferences.addOneRecentDocument(paths[10]);
    EXPECT_EQ(preferences.getStoredRecentDocuments().size(), 11u);
    preferences.addOneRecentDocument(paths[11]);
    EXPECT_EQ(pathsOf(preferences.getStoredRecentDocuments()), std::vector(paths.begin() + 1, paths.end()));

    // Letter case counts; a missing file is left out of the answer but kept.
    std::filesystem::remove(paths[5]);
    // SHEET1.CSS is a new path, so it pushes out sheet1 and the list holds sheet2 to sheet11 and
    // then SHEET1.CSS. Of these eleven, sheet5 was removed and SHEET1.CSS has no file, which
    // leaves nine. sheet5 keeps its place in the stored list, at index 3 after sheet2, sheet3 and
    // sheet4.
    preferences.addOneRecentDocument(folder + "/SHEET1.CSS");
    EXPECT_EQ(preferences.getStoredRecentDocuments().size(), 11u);
    const auto existing = pathsOf(preferences.getRecentDocuments());
    EXPECT_EQ(existing.size(), 9u); // sheet5 gone, SHEET1.CSS never existed
    EXPECT_EQ(std::count(existing.begin(), existing.end(), paths[5]), 0);
    EXPECT_EQ(pathsOf(preferences.getStoredRecentDocuments())[3], paths[5]);
}

TEST_F(PreferencesTest, PaletteLocations)
{
    preferences.setEditorLocation("Property Explanation", {10, 20});
    // Setting a known palette replaces its place where it stands, so the assistant stays first
    // although it was set last.
    preferences.setEditorLocation("Assistant", {30, 40});
    EXPECT_EQ(preferences.getEditorWindowLocations(),
              (std::vector<EditorLocation>{{"Assistant", {30, 40}}, {"Property Explanation", {10, 20}}}));
    EXPECT_EQ(preferences.getEditorLocation("Property Explanation"), (StoredPoint{10, 20}));
    EXPECT_EQ(preferences.getEditorLocation("assistant"), std::nullopt);
}

TEST_F(PreferencesTest, ChoosingBrowsersByPathWithCallsOut)
{
    preferences.setPreviewBrowsers({CssWindowsProcess("/a/viewer"), CssWindowsProcess("/b/viewer"),
                                    CssWindowsProcess("/a/viewer"), CssWindowsProcess("/c/VIEWER.EXE")});
    ASSERT_EQ(preferences.getPreviewBrowsers().size(), 3u); // the repeated path once

    // By name, as the Preview menu sends it.
    EXPECT_TRUE(preferences.perform("Select Preview Browser", {{"/b/viewer"}, {}}));
    EXPECT_TRUE(preferences.perform("Select Preview Browser", {{"/c/VIEWER.EXE"}, {}}));
    ASSERT_EQ(preferences.getCurrentPreviewBrowsers().size(), 2u);
    EXPECT_EQ(preferences.getCurrentPreviewBrowsers()[0].getLocation(), "/b/viewer");
    EXPECT_EQ(preferences.getCurrentPreviewBrowsers()[1].getLocation(), "/c/VIEWER.EXE");
    preferences.selectPreviewBrowser("/b/viewer"); // the second choice switches it off
    EXPECT_EQ(preferences.getCurrentPreviewBrowserNames(), std::vector<std::string>{"/c/VIEWER.EXE"});
    // Three choices were made, two on and one off, and each one rebuilt the menu and asked the
    // front window for a preview.
    EXPECT_EQ(application.menus, 3);
    EXPECT_EQ(application.front.previews, 3);

    application.hasFront = false;
    // Without a front window the change still succeeds and rebuilds the menu; only the preview is
    // left out.
    EXPECT_TRUE(preferences.perform("Change Preview Mode", {{"Current Properties"}, {}}));
    EXPECT_EQ(preferences.getPreviewMode(), 2);
    EXPECT_EQ(application.menus, 4);
    EXPECT_EQ(application.front.previews, 3);

    preferences.setCurrentPreviewBrowsers({"/a/viewer", "/a/viewer"});
    EXPECT_EQ(preferences.getCurrentPreviewBrowserNames(), std::vector<std::string>{"/a/viewer"});
}

TEST_F(PreferencesTest, TheCurrentDocumentIsAPath)
{
    // Both documents have the same file name, so only the full path can tell them apart, and
    // "index.html" alone finds neither.
    preferences.setPreviewDocuments({KelWindowsFileAlias("/site/index.html"), KelWindowsFileAlias("/blog/index.html")});
    EXPECT_FALSE(preferences.getCurrentPreviewDocument()); // empty: none even with documents listed
    preferences.setCurrentPreviewDocument("/blog/index.html");
    EXPECT_EQ(preferences.getCurrentPreviewDocument()->getLocation(), "/blog/index.html");
    preferences.setCurrentPreviewDocument("index.html");
    EXPECT_FALSE(preferences.getCurrentPreviewDocument());
}

TEST_F(PreferencesTest, CloseResetsWhatARunChanges)
{
    preferences.setLivePreview(true);
    preferences.setPreviewModeName("Show Document");
    preferences.setPreviewBrowsers({CssWindowsProcess("/a/viewer")});
    preferences.setCurrentPreviewBrowsers({"/a/viewer"});
    preferences.setPreviewDocuments({KelWindowsFileAlias("/p/page.html")});
    preferences.setCurrentPreviewDocument("/p/page.html");
    preferences.addOneRecentDocument("/s/a.css");
    preferences.setMainWindowSize(WindowPlace{{1, 2}, {3, 4}});
    preferences.setShowAssistant(false);
    // The order of the steps inside shows in the result. The browser list is emptied while the
    // document list still holds /p/page.html, so the current document survives this first close.
    // At the second close both lists are already empty, and storing the browsers then forgets it.
    EXPECT_TRUE(preferences.close());
    EXPECT_FALSE(preferences.getLivePreview());
    EXPECT_EQ(preferences.getPreviewModeName(), "All Properties");
    EXPECT_TRUE(preferences.getPreviewBrowsers().empty());
    EXPECT_TRUE(preferences.getPreviewDocuments().empty());
    // Closing empties the places altogether; the assistant's starting place does not come back.
    EXPECT_TRUE(preferences.getEditorWindowLocations().empty());
    EXPECT_TRUE(preferences.getStoredRecentDocuments().empty());
    // Kept: the document's path is still listed when the browsers go, and the rest is left.
    EXPECT_EQ(preferences.getCurrentPreviewDocumentName(), "/p/page.html");
    EXPECT_EQ(preferences.getCurrentPreviewBrowserNames(), std::vector<std::string>{"/a/viewer"});
    EXPECT_EQ(preferences.getMainWindowSize(), (WindowPlace{{1, 2}, {3, 4}}));
    EXPECT_FALSE(preferences.getShowAssistant());

    // A current document that no list holds is forgotten when the browsers are stored.
    preferences.close();
    EXPECT_EQ(preferences.getCurrentPreviewDocumentName(), "");
}

TEST_F(PreferencesTest, MainWindowSizeComesFromTheMainWindowWhenThereIsOne)
{
    preferences.setMainWindowSize(WindowPlace{{20, 20}, {446, 608}});
    EXPECT_EQ(preferences.getCurrentMainWindowSize(), (WindowPlace{{20, 20}, {446, 608}}));
    application.main = MainWindowState{false, 5, 6, 300, 400};
    EXPECT_EQ(preferences.getCurrentMainWindowSize(), (WindowPlace{{5, 6}, {300, 400}}));
    // With the first field true the answer is empty, although the main window has a size and an
    // older place is still stored. The stored place is used only while there is no main window.
    application.main = MainWindowState{true, 5, 6, 300, 400};
    EXPECT_EQ(preferences.getCurrentMainWindowSize(), std::nullopt);
}

TEST_F(PreferencesTest, EveryMadeSettingComesBackTyped)
{
    const std::string pictures = folder; // a folder that exists
    preferences.setLivePreview(true);
    preferences.setPreviewModeName("Current Properties");
    preferences.setPreviewBrowsers(
        {CssWindowsProcess("/usr/bin/viewer"), CssWindowsProcess("/opt/Web \"X\"/VIEWER.EXE")});
    // /gone/browser is not in the browser list, so it is missing from both the saved text and the
    // loaded choice.
    preferences.setCurrentPreviewBrowsers({"/opt/Web \"X\"/VIEWER.EXE", "/gone/browser"});
    preferences.setPreviewDocuments(
        {KelWindowsFileAlias("/p/123"), KelWindowsFileAlias("/p/NULL"), KelWindowsFileAlias("/p/caf\xC3\xA9.html")});
    preferences.setCurrentPreviewDocument("/p/caf\xC3\xA9.html");
    preferences.setEditorLocation("Say \"hi\"", {-5, 7});
    preferences.setMainWindowSize(WindowPlace{{20, 20}, {446, 608}});
    const std::string recent = touch("site.css");
    preferences.addOneRecentDocument(recent);
    preferences.setShowAssistant(false);
    setFileDialogsFolder(pictures);
    const auto workingFolder = std::filesystem::current_path();

    ASSERT_TRUE(preferences.savePreferences());
    EXPECT_EQ(stored("Preview Mode Name"), "\"Current Properties\"");
    // Text is written in quotes and a quote inside it is doubled, so "X" becomes ""X"" and the
    // reader can tell it from the end.
    EXPECT_EQ(stored("Current Preview Browsers"), "( \"/opt/Web \"\"X\"\"/VIEWER.EXE\" )");
    // A palette is a list of its name and a point in braces. The assistant's starting place is
    // saved too, though nothing here set it.
    EXPECT_EQ(stored("Editor Window Locations"), "( ( \"Assistant\" { 198 237 } ) ( \"Say \"\"hi\"\"\" { -5 7 } ) )");
    EXPECT_EQ(stored("Main Window Size"), "( { 20 20 } { 446 608 } )");
    EXPECT_EQ(stored("Root Directory"), std::nullopt);

    // Cleared so that the folder found after loading can only have come from the storage.
    setFileDialogsFolder("");
    CssPreferences loaded;
    EXPECT_TRUE(loaded.load());
    EXPECT_TRUE(loaded.getLivePreview());
    EXPECT_EQ(loaded.getPreviewModeName(), "Current Properties");
    EXPECT_EQ(loaded.getPreviewBrowsers(), preferences.getPreviewBrowsers());
    EXPECT_EQ(loaded.getCurrentPreviewBrowserNames(), std::vector<std::string>{"/opt/Web \"X\"/VIEWER.EXE"});
    EXPECT_EQ(loaded.getPreviewDocuments(), preferences.getPreviewDocuments());
    EXPECT_EQ(loaded.getCurrentPreviewDocumentName(), "/p/caf\xC3\xA9.html");
    EXPECT_EQ(loaded.getEditorWindowLocations(), preferences.getEditorWindowLocations());
    EXPECT_EQ(loaded.getMainWindowSize(), preferences.getMainWindowSize());
    EXPECT_EQ(pathsOf(loaded.getStoredRecentDocuments()), std::vector<std::string>{recent});
    EXPECT_FALSE(loaded.getShowAssistant());
    EXPECT_EQ(getFileDialogsFolder(), pictures);
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);

    // Texts that look like other values stay texts.
    preferences.setPreviewModeName("TRUE");
    // The path 123 is in no document list, yet it survives the save and the load: unlike a chosen
    // browser, the current document is not checked against its list here. The quotes around stored
    // text keep it from being read as a number, and TRUE from being read as a truth value.
    preferences.setCurrentPreviewDocument("123");
    ASSERT_TRUE(preferences.savePreferences());
    CssPreferences again;
    again.load();
    EXPECT_EQ(again.getPreviewModeName(), "TRUE");
    EXPECT_EQ(again.getCurrentPreviewDocumentName(), "123");
}

TEST_F(PreferencesTest, AFirstStartKeepsTheDefaultsAndStoresNothing)
{
    preferences.load();
    EXPECT_EQ(preferences.getPreviewModeName(), "All Properties");
    EXPECT_TRUE(preferences.getShowAssistant());
    EXPECT_EQ(stored("Live Preview?"), std::nullopt);
    // The root directory is worked out from the running program, as its folder with a slash at the
    // end, and is not read from the settings.
    EXPECT_EQ(preferences.getRootDirectory(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
}

TEST_F(PreferencesTest, HandEditedSettingsKeepWhatIsSound)
{
    const std::string gone = folder + "/gone";
    store("Live Preview?", "yes"); // wrong kind: default
    store("Preview Mode Name", "Show Document"); // unquoted text: itself
    // Entries are judged one by one. 12 is no text, relative/b is no absolute path, the second
    // /usr/bin/a is a repeat and ( "/x" ) is a list, so only /usr/bin/a and /usr/bin/c remain.
    store("Preview Browsers", "( \"/usr/bin/a\" 12 \"relative/b\" \"/usr/bin/a\" ( \"/x\" ) \"/usr/bin/c\" )");
    store("Preview Documents", "/p/page.html"); // no list: default
    store("Current Preview Document", "NULL"); // missing: default
    // B has no point and 7 is no list, so A and C are kept. They replace the starting list, which
    // is why the assistant is not in the result.
    store("Editor Window Locations", "( ( \"A\" { 1 2 } ) ( \"B\" ) 7 ( \"C\" { 3 4 } ) )");
    store("Current Preview Browsers", "( <<CSS Windows Process>> )"); // no path in it
    store("Main Window Size", "FALSE");
    // A folder that no longer exists is not handed to the file dialogs, so theirs stays empty.
    store("Current Directory", gone);
    store("Recent Documents", "( \"/s/a.css\" \"/s/a.css\" )");
    store("Show Assistant?", "123");
    // A stored root directory is ignored even when it is well formed.
    store("Root Directory", "\"/etc/\"");

    preferences.load();
    EXPECT_FALSE(preferences.getLivePreview());
    EXPECT_EQ(preferences.getPreviewModeName(), "Show Document");
    ASSERT_EQ(preferences.getPreviewBrowsers().size(), 2u);
    EXPECT_EQ(preferences.getPreviewBrowsers()[1].getLocation(), "/usr/bin/c");
    EXPECT_TRUE(preferences.getPreviewDocuments().empty());
    EXPECT_EQ(preferences.getCurrentPreviewDocumentName(), "");
    EXPECT_EQ(preferences.getEditorWindowLocations(), (std::vector<EditorLocation>{{"A", {1, 2}}, {"C", {3, 4}}}));
    EXPECT_TRUE(preferences.getCurrentPreviewBrowserNames().empty());
    EXPECT_FALSE(preferences.getMainWindowSize());
    EXPECT_EQ(getFileDialogsFolder(), "");
    EXPECT_EQ(pathsOf(preferences.getStoredRecentDocuments()), std::vector<std::string>{"/s/a.css"});
    EXPECT_TRUE(preferences.getShowAssistant());
    EXPECT_NE(preferences.getRootDirectory(), "/etc/");
}

TEST_F(PreferencesTest, EditingTheBrowserList)
{
    // Cancel: nothing changes, nothing is saved.
    editors.answer.reset();
    // Cancelling still counts as success, so the result alone does not tell whether the list
    // changed.
    EXPECT_TRUE(preferences.perform("Edit Browser List"));
    EXPECT_EQ(editors.opened, PreviewListEditorPort::List::Browsers);
    EXPECT_EQ(stored("Preview Browsers"), std::nullopt);
    EXPECT_EQ(application.menus, 0);

    // OK with none chosen: every listed browser is chosen, by its path.
    editors.answer = std::vector<std::string>{"/usr/bin/viewer", "/opt/VIEWER.EXE"};
    EXPECT_TRUE(preferences.editBrowserList());
    EXPECT_EQ(preferences.getCurrentPreviewBrowsers().size(), 2u);
    EXPECT_EQ(stored("Preview Browsers"), "( \"/usr/bin/viewer\" \"/opt/VIEWER.EXE\" )");
    EXPECT_EQ(application.menus, 1);
    EXPECT_EQ(application.front.previews, 0); // no preview follows

    // OK with some chosen: the last listed browser joins once, even when it is chosen already.
    preferences.selectPreviewBrowser("/usr/bin/viewer");
    // Both browsers were chosen, and the selection just before switched /usr/bin/viewer off. OK
    // then adds the last listed one, /opt/VIEWER.EXE, which is chosen already. Were it held twice,
    // the single choice below would not leave the selection empty.
    editors.answer = std::vector<std::string>{"/usr/bin/viewer", "/opt/VIEWER.EXE"};
    preferences.editBrowserList();
    EXPECT_EQ(editors.shown, (std::vector<std::string>{"/usr/bin/viewer", "/opt/VIEWER.EXE"}));
    EXPECT_EQ(preferences.getCurrentPreviewBrowserNames(), std::vector<std::string>{"/opt/VIEWER.EXE"});
    preferences.selectPreviewBrowser("/opt/VIEWER.EXE"); // one choice switches it off
    EXPECT_TRUE(preferences.getCurrentPreviewBrowsers().empty());

    editors.answer = std::vector<std::string>{};
    // Chosen again first, so that the emptied list has a choice to clear.
    preferences.selectPreviewBrowser("/opt/VIEWER.EXE");
    preferences.editBrowserList();
    EXPECT_TRUE(preferences.getCurrentPreviewBrowserNames().empty());
    EXPECT_EQ(stored("Preview Browsers"), "( )");
}

TEST_F(PreferencesTest, EditingTheDocumentList)
{
    // The last document of the list becomes the current one, and the mode changes so that it is
    // shown. Both follow from OK alone, and the settings are saved at once.
    editors.answer = std::vector<std::string>{"/site/index.html", "/blog/index.html"};
    EXPECT_TRUE(preferences.perform("Edit Preview Document List"));
    EXPECT_EQ(editors.opened, PreviewListEditorPort::List::Documents);
    EXPECT_EQ(preferences.getPreviewModeName(), "Show Document");
    EXPECT_EQ(preferences.getCurrentPreviewDocument()->getLocation(), "/blog/index.html");
    EXPECT_EQ(stored("Current Preview Document"), "\"/blog/index.html\"");

    editors.answer = std::vector<std::string>{};
    // With no document left to show, the mode goes back to All Properties and the current document
    // is cleared.
    preferences.editPreviewDocumentList();
    EXPECT_EQ(preferences.getPreviewModeName(), "All Properties");
    EXPECT_EQ(preferences.getCurrentPreviewDocumentName(), "");
}

TEST_F(PreferencesTest, AFailedSaveWritesTheRestAndIsShownAfterOK)
{
    // One refused setting makes the whole save answer false, but does not stop it. The user gets a
    // single message that carries the reason, and a later save fails again as long as the storage
    // refuses.
    storage.refused = "Preview Documents";
    editors.answer = std::vector<std::string>{"/p/page.html"};
    EXPECT_FALSE(preferences.editPreviewDocumentList());
    ASSERT_EQ(alerts.messages.size(), 1u);
    EXPECT_NE(alerts.messages[0].find("Vellicor can't save your preferences because"), std::string::npos);
    EXPECT_NE(alerts.messages[0].find(getLastError()), std::string::npos);
    EXPECT_FALSE(getLastError().empty());
    EXPECT_EQ(stored("Show Assistant?"), "TRUE"); // the settings after the failed one were written
    EXPECT_EQ(stored("Preview Documents"), std::nullopt);
    EXPECT_FALSE(preferences.savePreferences());
}

} // namespace
