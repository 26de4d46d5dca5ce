/*
 * Works the browser and document list editors through their real windows and checks what reaches
 * the preferences and the settings file. A test first queues answers with inEditor, inDialog and
 * inAlert, then calls command, which opens the editor modally; the queued answers run inside that
 * call, so the checks after it see the finished result. A dialog opened from within an editor has
 * to be queued before the click that opens it. Answers hand their findings back through locals
 * captured by reference and through the fixture's fields.
 */
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/text_conversion.h"

#include "foundation/css_preferences.h"
#include "foundation/file_dialogs.h"
#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/settings_file.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/preview/css_list_editor.h"

using namespace vellicor;
using namespace vellicor::platform;
using foundation::CssPreferences;
namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder, a fresh preferences object and a visible palette
// window. Members are destroyed in reverse order, so the palette goes before the application
// declared ahead of it.
class ListEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vellicor-list-editors-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        // The two folders under the temporary one are not created here: the first save has to make
        // them.
        iniPath = folder + "/config/Tindermoor/Vellicor.ini";
        application.open();
        useSettingsFile(iniPath);
        preview::registerPreviewWindows();
        foundation::kelSetPreferences(preferences);
        palette.open();
        foundation::setFileDialogsFolder("");
        modal_answers::clear();
        modal_answers::takeUnanswered();
    }
    void TearDown() override
    {
        EXPECT_EQ(modal_answers::pending(), 0);
        modal_answers::clear();
        palette.close();
        foundation::setPreviewListEditorPort(nullptr);
        foundation::kelSetPreferences(nullptr);
        application.close();
        fs::remove_all(folder);
    }

    void useSettingsFile(const std::string& path)
    {
        settings = std::make_unique<IniSettingsStorage>(platform::pathToQString(path));
        foundation::setSettingsStorage(settings.get());
    }

    // Writes the file and returns its full path. The name may contain a subfolder, but that must
    // exist already, since ofstream does not create it.
    std::string makeFile(const std::string& name, const std::string& text, bool executable = false)
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        if (executable)
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
        return path;
    }

    // Sends the command as the Preview menu does, to the preferences by name.
    void command(const std::string& operation)
    {
        Behaviour behaviour;
        behaviour.operation = operation;
        behaviour.receiver = Receiver::Preferences;
        dispatch(behaviour, Sender{});
    }

    // The next modal window is the editor: `act` works it as a user would.
    void inEditor(std::function<void(preview::CssListEditor&)> act)
    {
        // The handler keeps a copy of act because it runs later, inside command, after this method
        // has returned.
        modal_answers::expect([this, act](QWidget& shown) {
            auto* editor = dynamic_cast<preview::CssListEditor*>(windowOf(&shown));
            // A failed ASSERT leaves this lambda only; act is then skipped and the test itself
            // goes on.
            ASSERT_TRUE(editor);
            paletteHiddenMeanwhile = !palette.isVisible();
            act(*editor);
        });
    }

    // The next modal window is the open dialog: notes what it offers, then chooses `path`, or
    // cancels for the empty path.
    void inDialog(const std::string& path, const char* snapshot = nullptr)
    {
        modal_answers::expect([this, path, snapshot](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            if (snapshot)
                test::snapshot(&dialog, snapshot);
            // Overwritten by each dialog, so a test sees the values of the last one, even if that
            // was cancelled.
            offered = dialog.nameFilters();
            openedIn = platform::pathFromQString(dialog.directory().absolutePath());
            if (path.empty())
                return dialog.reject();
            // This is the object name inside Qt's own widget dialog; a native platform dialog
            // would have no such child.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(platform::pathToQString(path));
            // QFileDialog makes accept protected, while QDialog has it public; the call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
    }

    // The next modal window is an alert: its text is kept and it is dismissed with its button.
    void inAlert()
    {
        modal_answers::expect([this](QWidget& shown) {
            Window* alert = windowOf(&shown);
            ASSERT_TRUE(alert);
            alerts.push_back(alert->findWindowItem("Verify Text").getValue());
            alert->findWindowItem("Yes").click();
        });
    }

    // Gives the rows as displayed, not the stored paths: /b/two.exe is listed as two.
    static std::vector<std::string> lines(preview::CssListEditor& editor, const std::string& list)
    {
        return editor.findWindowItem(list).getItemList();
    }

    std::string iniText() const
    {
        QFile file(platform::pathToQString(iniPath));
        return file.open(QIODevice::ReadOnly)
                   ? std::string(file.readAll().constData(), static_cast<std::size_t>(file.size()))
                   : std::string();
    }

    // A new preferences object read from the file.
    CssPreferences& reloaded()
    {
        // A new storage makes the values come from disk and not from what the earlier storage may
        // still hold in memory. The object behind preferences is left alone, so the two can be
        // compared.
        useSettingsFile(iniPath);
        fresh = std::make_unique<CssPreferences>();
        fresh->load();
        return *fresh;
    }

    std::string folder;
    std::string iniPath;
    Application application;
    std::unique_ptr<IniSettingsStorage> settings;
    std::shared_ptr<CssPreferences> preferences = std::make_shared<CssPreferences>();
    std::unique_ptr<CssPreferences> fresh;
    Window palette{"Test Palette"};
    QStringList offered;
    std::string openedIn;
    std::vector<std::string> alerts;
    bool paletteHiddenMeanwhile = false;
};

// Goes through six outcomes of the open dialog in one editor session: a program, a desktop entry,
// a repeat, two refusals and a cancel. Only the first two add a line.
TEST_F(ListEditorsTest, AddingBrowsersAsAUser)
{
    const std::string viewer = makeFile("viewer.sh", "#!/bin/sh\n", true);
    const std::string other = makeFile("VIEWER.EXE", "#!/bin/sh\n", true);
    // The quoted Exec path is what gets stored, without the %U: the location checked below is that
    // of VIEWER.EXE, not of other.desktop.
    const std::string entry = makeFile("other.desktop", "[Desktop Entry]\nExec=\"" + other + "\" %U\n");
    // The command here is env with arguments, the viewer among them, so the entry is refused and
    // the alert mentions further arguments.
    const std::string withArguments = makeFile("env.desktop", "[Desktop Entry]\nExec=env X=1 " + viewer + "\n");
    const std::string notes = makeFile("notes.txt", "text");

    std::vector<std::string> seenEmpty, seenFilled;
    bool removeActiveEmpty = true, removeActiveFilled = false;
    std::string title, selected;
    inEditor([&](preview::CssListEditor& editor) {
        test::snapshot(editor.widget(), "empty");
        title = editor.getTitle();
        seenEmpty = lines(editor, "Browser List");
        removeActiveEmpty = editor.findWindowItem("Remove Browser").isActive();
        inDialog(viewer, "add dialog");
        editor.findWindowItem("Add Browser").click();
        inDialog(entry);
        editor.findWindowItem("Add Browser").click();
        inDialog(viewer); // listed already: its line is selected
        editor.findWindowItem("Add Browser").click();
        selected = editor.findWindowItem("Browser List").getSelectedEntries().at(0);
        for (const std::string& refused : {withArguments, notes}) {
            inDialog(refused);
            inAlert();
            editor.findWindowItem("Add Browser").click();
        }
        inDialog(""); // cancelled
        editor.findWindowItem("Add Browser").click();
        seenFilled = lines(editor, "Browser List");
        removeActiveFilled = editor.findWindowItem("Remove Browser").isActive();
        test::snapshot(editor.widget(), "filled");
        editor.findWindowItem("OK").click();
    });
    command("Edit Browser List");

    EXPECT_EQ(title, "Edit Browser List");
    EXPECT_TRUE(seenEmpty.empty());
    EXPECT_FALSE(removeActiveEmpty);
    EXPECT_EQ(seenFilled, (std::vector<std::string>{"viewer", "VIEWER"}));
    EXPECT_EQ(selected, "viewer");
    EXPECT_TRUE(removeActiveFilled);
    EXPECT_EQ(offered, (QStringList{"Applications (*.DESKTOP *.desktop)", "All Files (*)"}));
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[0].find("env.desktop"), std::string::npos);
    EXPECT_NE(alerts[0].find("further arguments"), std::string::npos);
    EXPECT_NE(alerts[1].find("notes.txt"), std::string::npos);
    EXPECT_TRUE(paletteHiddenMeanwhile);
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(foundation::getFileDialogsFolder(), ""); // the program folder is not the user's

    // Stored by path, every listed browser chosen, in a file only the user can read.
    ASSERT_EQ(preferences->getCurrentPreviewBrowsers().size(), 2u);
    EXPECT_EQ(preferences->getCurrentPreviewBrowsers()[1].getLocation(), other);
    // The escaped literal stands for a list in round brackets whose quotes each have a backslash
    // before them in the file too.
    EXPECT_NE(iniText().find("Browsers=( \\\"" + viewer + "\\\" \\\"" + other + "\\\" )"), std::string::npos)
        << iniText();
    EXPECT_EQ(fs::status(iniPath).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder + "/config/Tindermoor").permissions() & fs::perms::all, fs::perms::owner_all);
    CssPreferences& loaded = reloaded();
    EXPECT_EQ(loaded.getPreviewBrowsers(), preferences->getPreviewBrowsers());
    EXPECT_EQ(loaded.getCurrentPreviewBrowserNames(), (std::vector<std::string>{viewer, other}));
}

// Removes the same line and leaves by a different route each round. Since the edit is discarded,
// the next round opens with all three lines again.
TEST_F(ListEditorsTest, RemovingAndLeavingWithoutOK)
{
    // Set directly and not saved, which lets the test end by checking that no settings file
    // exists.
    preferences->setPreviewBrowsers({foundation::CssWindowsProcess("/a/one"),
                                     foundation::CssWindowsProcess("/b/two.exe"),
                                     foundation::CssWindowsProcess("/c/three")});
    const auto before = preferences->getPreviewBrowsers();

    struct Way {
        const char* name;
        std::function<void(preview::CssListEditor&)> leave;
    } const ways[] = {
        {"Cancel", [](preview::CssListEditor& editor) { editor.findWindowItem("Cancel").click(); }},
        {"Escape",
         [](preview::CssListEditor& editor) {
             // The key is sent to the list, so it closes the editor only if the list passes it on.
             QTest::keyClick(editor.findWindowItem("Browser List").widget(), Qt::Key_Escape);
         }},
        {"window manager", [](preview::CssListEditor& editor) { editor.widget()->close(); }},
    };
    for (const Way& way : ways) {
        std::vector<std::string> opened, afterRemove;
        std::vector<int> selection, selectionAfter;
        bool removeActive = false;
        inEditor([&](preview::CssListEditor& editor) {
            opened = lines(editor, "Browser List");
            selection = editor.findWindowItem("Browser List").getSelectList();
            // Line numbers count from 1: 2 is the line "two", and the 3 expected below means that
            // the editor opens with its last line selected.
            editor.findWindowItem("Browser List").setSelectList({2});
            editor.findWindowItem("Remove Browser").click();
            afterRemove = lines(editor, "Browser List");
            selectionAfter = editor.findWindowItem("Browser List").getSelectList();
            removeActive = editor.findWindowItem("Remove Browser").isActive();
            way.leave(editor);
        });
        command("Edit Browser List");
        EXPECT_EQ(opened, (std::vector<std::string>{"one", "two", "three"})) << way.name;
        EXPECT_EQ(selection, std::vector<int>{3}) << way.name;
        EXPECT_EQ(afterRemove, (std::vector<std::string>{"one", "three"})) << way.name;
        // Leaves open which line is selected after a removal, and asks only that the button's
        // state agrees with it.
        EXPECT_EQ(removeActive, !selectionAfter.empty()) << way.name;
        EXPECT_EQ(preferences->getPreviewBrowsers(), before) << way.name;
    }

    // A modal window nobody answers is closed as its close box would: Cancel.
    command("Edit Browser List");
    EXPECT_EQ(modal_answers::takeUnanswered(), 1);
    EXPECT_EQ(preferences->getPreviewBrowsers(), before);
    EXPECT_FALSE(fs::exists(iniPath)); // nothing was saved
}

// Follows the preview mode through two edits: Show Document once a document is added, All
// Properties when none is left.
TEST_F(ListEditorsTest, EditingTheDocumentList)
{
    const std::string page = makeFile("index.html", "<html></html>");
    fs::create_directory(folder + "/blog");
    // Both files are called index.html, so their rows read the same and only the stored location
    // shows which one was added.
    const std::string blog = makeFile("blog/index.html", "<html></html>");
    preferences->setPreviewDocuments({foundation::KelWindowsFileAlias(page)});

    std::vector<std::string> seen;
    inEditor([&](preview::CssListEditor& editor) {
        inDialog(blog, "add dialog");
        editor.findWindowItem("Add Document").click();
        seen = lines(editor, "Document List");
        test::snapshot(editor.widget(), "filled");
        QTest::keyClick(editor.findWindowItem("Document List").widget(), Qt::Key_Return); // the default: OK
    });
    command("Edit Preview Document List");

    EXPECT_EQ(seen, (std::vector<std::string>{"index", "index"}));
    // Qt's dialog shows a description's blanks as one.
    EXPECT_EQ(offered, (QStringList{"HTML Files (*.HTML *.html *.HTM *.htm *.ASP *.asp)", "All Files (*)"}));
    EXPECT_EQ(preferences->getPreviewModeName(), "Show Document");
    EXPECT_EQ(preferences->getCurrentPreviewDocument()->getLocation(), blog);
    EXPECT_EQ(reloaded().getCurrentPreviewDocumentName(), blog);
    EXPECT_EQ(foundation::getFileDialogsFolder(), folder + "/blog");

    // The dialog opens where the last one ended; an empty list is mode 1 again.
    inEditor([&](preview::CssListEditor& editor) {
        test::snapshot(editor.widget(), "before removing");
        // Nothing is selected by hand between the two clicks: after the first removal a line has
        // to be selected for the second to act on.
        for (int i = 0; i < 2; ++i)
            editor.findWindowItem("Remove Document").click();
        test::snapshot(editor.widget(), "empty");
        inDialog("");
        editor.findWindowItem("Add Document").click();
        editor.findWindowItem("OK").click();
    });
    command("Edit Preview Document List");
    EXPECT_EQ(openedIn, folder + "/blog");
    EXPECT_TRUE(preferences->getPreviewDocuments().empty());
    EXPECT_EQ(preferences->getPreviewModeName(), "All Properties");
    EXPECT_EQ(preferences->getCurrentPreviewDocumentName(), "");
}

// A document's line shows its path in its tooltip as it is written, a folder named like markup
// included, where Qt took the name's tags for formatting.
TEST_F(ListEditorsTest, ADocumentsTooltipShowsItsPathAsWritten)
{
    fs::create_directory(folder + "/<b>notes");
    const std::string page = makeFile("<b>notes/index.html", "<html></html>");
    preferences->setPreviewDocuments({foundation::KelWindowsFileAlias(page)});
    std::string shown;
    inEditor([&](preview::CssListEditor& editor) {
        auto* list = qobject_cast<QListWidget*>(editor.findWindowItem("Document List").widget());
        ASSERT_TRUE(list && list->count() == 1);
        // visualItemRect is in the viewport's coordinates, so the pointer has to rest on the
        // viewport and not on the list itself.
        const QLabel* tip = test::restPointerOn(*list->viewport(), list->visualItemRect(list->item(0)).center(),
                                                "tooltip of a path");
        // The text is copied before hideText, as the label belongs to Qt and may go with the
        // tooltip. The fallback makes a missing tooltip readable in the failure.
        shown = tip ? test::shownText(*tip) : "(no tooltip)";
        QToolTip::hideText();
        editor.findWindowItem("Cancel").click();
    });
    command("Edit Preview Document List");
    EXPECT_EQ(shown, page);
}

TEST_F(ListEditorsTest, AFailedSaveIsShownAfterOK)
{
    // A plain file in the place of a folder makes the save fail whatever the user's rights, root
    // included.
    makeFile("not a folder", "");
    useSettingsFile(folder + "/not a folder/Vellicor.ini");
    const std::string page = makeFile("page.html", "");
    inEditor([&](preview::CssListEditor& editor) {
        inDialog(page);
        editor.findWindowItem("Add Document").click();
        editor.findWindowItem("OK").click();
        // Queued only after the click on OK returns, so the alert has to come once the editor has
        // finished; one raised during the click would find no answer.
        inAlert();
    });
    command("Edit Preview Document List");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Vellicor can't save your preferences because a part of its path is not a folder.");
    EXPECT_EQ(preferences->getCurrentPreviewDocumentName(), page); // kept for the save at quit
}

} // namespace
