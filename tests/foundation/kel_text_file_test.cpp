#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/kel_text_file.h"
#include "foundation/kel_windows_file_alias.h"
#include "support/core/changed_at_step.h"
#include "support/core/killed_save.h"
#include "support/core/scripted_dialogs.h"
#include "support/core/temporary_folder.h"
#include "support/core/unreplaceable_files.h"

using namespace vellicor::foundation;
namespace fs = std::filesystem;

namespace {

class TextFile : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder.file(name); }
    // The names in the folder, in order.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            found.insert(entry.path().filename().string());
        return found;
    }
    vellicor::test::TemporaryFolder folder;
};

TEST_F(TextFile, WritesAndReadsEveryByte)
{
    KelTextFile file(path("site.css"));
    const std::string text("P { color: red }\r\n\xC3\xA9\0end", 24);
    ASSERT_TRUE(file.writeAll(text));
    EXPECT_TRUE(file.fileExists());
    EXPECT_EQ(file.readAll(), text);
    EXPECT_EQ(file.getName(), "site.css");
    ASSERT_TRUE(file.writeAll("short"));
    EXPECT_EQ(file.readAll(), "short");
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(TextFile, FailuresKeepTheSystemErrorNumber)
{
    KelTextFile missing(path("missing.css"));
    EXPECT_FALSE(missing.readAll());
    EXPECT_EQ(missing.getLastError(), ENOENT);
    EXPECT_FALSE(missing.deleteFile());
    EXPECT_EQ(missing.getLastError(), ENOENT);

    KelTextFile folderAsFile(folder.path().string());
    EXPECT_FALSE(folderAsFile.readAll());
    EXPECT_EQ(folderAsFile.getLastError(), EISDIR);
    EXPECT_FALSE(folderAsFile.writeAll("x"));
    EXPECT_EQ(folderAsFile.getLastError(), EISDIR);

    // Saving into a folder that does not exist says so, rather than that the file does not.
    KelTextFile nowhere(path("no/such/folder/x.css"));
    EXPECT_FALSE(nowhere.writeAll("x"));
    EXPECT_EQ(nowhere.getLastErrorNumber(), ErrorNumber(std::string("Folder Not Found")));
}

TEST_F(TextFile, AFailedWriteLeavesTheOldContents)
{
    KelTextFile file(path("keep.css"));
    ASSERT_TRUE(file.writeAll("old"));

    // A file-size limit stands in for a full disk: the write fails part way.
    struct rlimit saved { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = file.writeAll("new contents, longer than the limit");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(file.getLastError(), EFBIG);
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    KelTextFile underAFile(path("keep.css/inside.css"));
    EXPECT_FALSE(underAFile.writeAll("x"));
    EXPECT_EQ(underAFile.getLastError(), ENOTDIR);
}

TEST_F(TextFile, WritingThroughALinkKeepsTheLink)
{
    KelTextFile real(path("real.css"));
    ASSERT_TRUE(real.writeAll("old"));
    fs::create_symlink(path("real.css"), path("link.css"));
    KelTextFile link(path("link.css"));
    ASSERT_TRUE(link.writeAll("new"));
    EXPECT_TRUE(fs::is_symlink(path("link.css")));
    EXPECT_EQ(real.readAll(), "new");
}

TEST_F(TextFile, KeepsThePermissionsOfTheFileItReplaces)
{
    KelTextFile file(path("mode.css"));
    ASSERT_TRUE(file.writeAll("a"));
    fs::permissions(path("mode.css"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(file.writeAll("b"));
    EXPECT_EQ(fs::status(path("mode.css")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What saving would replace with an ordinary file, and the user may want kept as it is.
TEST_F(TextFile, WritingRefusesWhatItMustNotReplace)
{
    for (const auto& c : vellicor::test::unreplaceableFiles()) {
        c.make(path(c.name));
        const auto kind = fs::symlink_status(path(c.name)).type();
        const auto before = names();
        KelTextFile file(path(c.name));
        EXPECT_FALSE(file.writeAll("new")) << c.name;
        EXPECT_EQ(file.getLastErrorNumber(), ErrorNumber(c.reason)) << c.name;
        EXPECT_EQ(fs::symlink_status(path(c.name)).type(), kind) << c.name;
        EXPECT_EQ(names(), before) << c.name;
    }
    EXPECT_EQ(KelTextFile(path("read-only.css")).readAll(), "old");

    // The file's own flag refuses alike.
    KelTextFile flagged(path("flagged.css"));
    flagged.setReadOnly(true);
    EXPECT_FALSE(flagged.writeAll("new"));
    EXPECT_EQ(flagged.getLastErrorNumber(), ErrorNumber(std::string("File Is Read-Only")));
    EXPECT_FALSE(flagged.fileExists());
}

// Only an ordinary file is read: a pipe would keep the program waiting for a writer, a device
// would give no end.
TEST_F(TextFile, ReadingRefusesWhatIsNoOrdinaryFile)
{
    ASSERT_EQ(::mkfifo(path("pipe.css").c_str(), 0644), 0);
    for (const std::string& at : {path("pipe.css"), std::string("/dev/zero")}) {
        KelTextFile file(at);
        EXPECT_FALSE(file.readAll()) << at;
        EXPECT_EQ(file.getLastErrorNumber(), ErrorNumber(std::string("File Is Not Regular"))) << at;
    }
}

// A file with other names stays one file with them, its text new under every name.
TEST_F(TextFile, AFileWithOtherHardLinksIsWrittenInPlace)
{
    KelTextFile file(path("site.css"));
    ASSERT_TRUE(file.writeAll("old"));
    fs::create_hard_link(path("site.css"), path("other-name.css"));
    const auto node = fs::status(path("site.css"));
    ASSERT_TRUE(file.writeAll("new, and longer than the old"));
    EXPECT_EQ(KelTextFile(path("other-name.css")).readAll(), "new, and longer than the old");
    EXPECT_EQ(fs::hard_link_count(path("site.css")), 2u);
    ASSERT_TRUE(file.writeAll("n"));
    EXPECT_EQ(KelTextFile(path("other-name.css")).readAll(), "n");
    EXPECT_EQ(fs::status(path("site.css")).permissions(), node.permissions());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A save of a file with other names, ended at any step: the file holds the old text or the new
// one whole, or, where the writing in place was cut off, the new text stays whole beside it,
// through later saves, until the next opening offers it.
TEST_F(TextFile, ASaveEndedAtAnyStepLeavesAWholeText)
{
    const std::string oldText = "p { color: red }\r\n\r\nh1 { margin: 0 }\r\n";
    const std::string newText = "em { color: blue }\r\n\r\nstrong { color: green }\r\n";
    struct Case {
        std::string step;
        bool linked;
        std::string fileHolds; // "old", "new" or "neither"
        int copiesKept; // whole copies of the new text beside it after a later save
    };
    const Case cases[] = {
        {"new text written", false, "old", 0}, {"new text written", true, "old", 0},
        {"new text kept", true, "old", 1},     {"writing in place", true, "neither", 1},
        {"written in place", true, "new", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step + (c.linked ? ", linked" : ""));
        vellicor::test::TemporaryFolder here;
        const std::string site = here.file("site.css");
        ASSERT_TRUE(KelTextFile(site).writeAll(oldText));
        if (c.linked)
            fs::create_hard_link(site, here.file("other-name.css"));
        ASSERT_TRUE(vellicor::test::saveKilledAt(site, newText, c.step));
        const auto holds = KelTextFile(site).readAll();
        EXPECT_EQ(holds == oldText ? "old" : holds == newText ? "new" : "neither", c.fileHolds);

        // A later save of the file, as after opening it as it is, leaves the copies alone.
        ASSERT_TRUE(KelTextFile(site).writeAll("p { }"));
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(here.path()))
            if (entry.path().filename().string().starts_with(".site.css.") &&
                KelTextFile(entry.path().string()).readAll() == newText)
                ++copies;
        EXPECT_EQ(copies, c.copiesKept);
        if (c.copiesKept) {
            EXPECT_EQ(KelTextFile(KelTextFile(site).findKeptCopy().value_or("")).readAll(), newText);
        }
    }
}

// The copy kept beside a file is only ever this user's own ordinary file; the newest is offered.
TEST_F(TextFile, AKeptCopyIsThisUsersOrdinaryFile)
{
    KelTextFile file(path("site.css"));
    ASSERT_TRUE(file.writeAll("torn"));
    std::ofstream(path("elsewhere.css")) << "not a copy";
    fs::create_symlink(path("elsewhere.css"), path(".site.css.vellicor-interrupted-Link01"));
    fs::create_directory(path(".site.css.vellicor-interrupted-Fold01"));
    std::ofstream(path(".site.css.vellicor-interrupted-TooLong")) << "no save's name";
    if (::geteuid() == 0) {
        std::ofstream(path(".site.css.vellicor-interrupted-Other1")) << "another user's";
        ASSERT_EQ(::chown(path(".site.css.vellicor-interrupted-Other1").c_str(), 4321, 4321), 0);
    }
    EXPECT_EQ(file.findKeptCopy(), std::nullopt);

    std::ofstream(path(".site.css.vellicor-interrupted-Older1")) << "older";
    std::ofstream(path(".site.css.vellicor-interrupted-Newer1")) << "newer";
    fs::last_write_time(path(".site.css.vellicor-interrupted-Older1"),
                        fs::last_write_time(path(".site.css.vellicor-interrupted-Newer1")) - std::chrono::hours(1));
    EXPECT_EQ(file.findKeptCopy(), path(".site.css.vellicor-interrupted-Newer1"));
    fs::create_symlink(path("site.css"), path("link.css"));
    EXPECT_EQ(KelTextFile(path("link.css")).findKeptCopy(), path(".site.css.vellicor-interrupted-Newer1"));
}

// A file that another program appends to while it is read is read no further than the largest
// size asked for, and refused as a file of that size is.
TEST_F(TextFile, AFileThatGrowsWhileItIsReadIsReadNoFurtherThanTheLargestSize)
{
    constexpr std::size_t largest = 4096;
    const std::string start = "p { color: red }\n";
    for (const std::size_t grownTo : {largest, largest + 1, 64 * largest}) {
        SCOPED_TRACE(grownTo);
        const std::string at = path("growing.css");
        std::ofstream(at, std::ios::trunc) << start;
        const std::string more(grownTo - start.size(), 'p');
        vellicor::test::ChangedAtStep appended("reading", [&] {
            const int fd = ::open(at.c_str(), O_WRONLY | O_APPEND);
            (void)!::write(fd, more.data(), more.size());
        });
        KelTextFile file(at);
        const auto text = file.readAll(largest);
        EXPECT_TRUE(appended.changed());
        if (grownTo <= largest) {
            EXPECT_EQ(text, start + more);
        } else {
            EXPECT_EQ(text, std::nullopt);
            EXPECT_EQ(file.getLastErrorNumber(), ErrorNumber(std::string("File Too Large")));
        }
    }
}

// Another program that cuts the file short while a save writes it in place leaves it without the
// text, though every write succeeded: the save says so, and the text stays whole beside the file
// for the next opening to offer.
TEST_F(TextFile, AnInPlaceSaveOfAFileAnotherProgramCutsShortFailsAndKeepsTheText)
{
    const std::string newText = "em { color: blue }\r\n\r\nstrong { color: green }\r\n";
    struct Case {
        std::string how;
        std::function<void(const std::string& file)> cut;
    };
    const Case cases[] = {
        {"emptied", [](const std::string& file) { (void)::truncate(file.c_str(), 0); }},
        // The writing goes on where it was, after a hole that reads as NUL bytes.
        {"emptied while half written",
         [&](const std::string& file) {
             (void)::truncate(file.c_str(), 0);
             const int fd = ::open(file.c_str(), O_WRONLY);
             const std::size_t half = newText.size() / 2;
             (void)!::pwrite(fd, newText.data() + half, newText.size() - half, static_cast<off_t>(half));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        vellicor::test::TemporaryFolder here;
        const std::string site = here.file("site.css");
        ASSERT_TRUE(KelTextFile(site).writeAll("p { color: red }\r\n"));
        fs::create_hard_link(site, here.file("other-name.css"));
        KelTextFile file(site);
        {
            vellicor::test::ChangedAtStep cutShort("written in place", [&] { c.cut(site); });
            EXPECT_FALSE(file.writeAll(newText));
            EXPECT_TRUE(cutShort.changed());
        }
        EXPECT_EQ(file.getLastErrorNumber(), ErrorNumber(std::string("File Changed While Saved")));
        EXPECT_NE(file.readAll(), newText);
        const auto copy = file.findKeptCopy();
        ASSERT_TRUE(copy);
        EXPECT_EQ(KelTextFile(*copy).readAll(), newText);
    }
}

// The copy's time tells the save that was cut off from a later change of the file. The cut-off
// writing itself is no change since, however long the save took before it began writing in place
// (a large text written and synced on a slow disk); a save after it is.
TEST_F(TextFile, AFileIsChangedSinceItsCopyWasKeptOnlyByALaterSave)
{
    const std::string site = path("site.css");
    ASSERT_TRUE(KelTextFile(site).writeAll("p { color: red }\r\n\r\nh1 { margin: 0 }\r\n"));
    fs::create_hard_link(site, path("other-name.css"));
    const std::string newText = "em { color: blue }\r\n\r\nstrong { color: green }\r\n";
    const auto hourAgo = [](const fs::path& at) {
        fs::last_write_time(at, fs::last_write_time(at) - std::chrono::hours(1));
    };
    ASSERT_TRUE(vellicor::test::saveKilledAt(site, newText, "writing in place", [&](std::string_view step) {
        if (step == "new text kept")
            for (const auto& entry : fs::directory_iterator(folder.path()))
                if (entry.path().filename().string().starts_with(".site.css.vellicor-interrupted-"))
                    hourAgo(entry.path());
    }));
    KelTextFile file(site);
    const std::string copy = file.findKeptCopy().value_or("");
    EXPECT_FALSE(file.changedSinceKept(copy));

    // An hour on, the file is saved again.
    hourAgo(copy);
    hourAgo(site);
    EXPECT_FALSE(file.changedSinceKept(copy));
    ASSERT_TRUE(file.writeAll("p { }"));
    EXPECT_TRUE(file.changedSinceKept(copy));
    EXPECT_EQ(file.findKeptCopy(), copy);
}

// A kept copy set aside goes beside the file under a name the user sees, and is no longer found;
// a file of that name is never replaced.
TEST_F(TextFile, ACopySetAsideKeepsItsTextUnderAVisibleName)
{
    struct Case {
        std::string file, aside;
    };
    const Case cases[] = {
        {"site.css", "site.kept-Ab12Cd.css"},
        {"site.min.css", "site.min.kept-Ab12Cd.css"},
        {"README", "README.kept-Ab12Cd"},
    };
    for (const auto& c : cases) {
        const std::string copy = path("." + c.file + ".vellicor-interrupted-Ab12Cd");
        EXPECT_EQ(KelTextFile::getKeptCopyAside(copy), path(c.aside));
        std::ofstream(path(c.file)) << "torn";
        std::ofstream(copy) << "whole";
        ASSERT_EQ(KelTextFile(path(c.file)).findKeptCopy(), copy);
        EXPECT_TRUE(KelTextFile::setKeptCopyAside(copy));
        EXPECT_EQ(KelTextFile(path(c.aside)).readAll(), "whole");
        EXPECT_EQ(KelTextFile(path(c.file)).findKeptCopy(), std::nullopt);
    }
    const std::string another = path(".site.css.vellicor-interrupted-Ab12Cd");
    std::ofstream(another) << "another whole text";
    EXPECT_FALSE(KelTextFile::setKeptCopyAside(another));
    EXPECT_EQ(KelTextFile(path("site.kept-Ab12Cd.css")).readAll(), "whole");
    EXPECT_EQ(KelTextFile(another).readAll(), "another whole text");
}

TEST_F(TextFile, KeepsTheOwnerAndGroupOfTheFileItReplaces)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another user";
    KelTextFile file(path("owned.css"));
    ASSERT_TRUE(file.writeAll("a"));
    ASSERT_EQ(::chown(path("owned.css").c_str(), 4321, 8765), 0);
    ASSERT_TRUE(file.writeAll("b"));
    struct stat info { };
    ASSERT_EQ(::stat(path("owned.css").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
}

// A save killed before its new file took the file's place leaves that new file behind: the next
// save of the file takes it away, and nothing else.
TEST_F(TextFile, ASaveRemovesWhatAKilledSaveLeftBehind)
{
    KelTextFile file(path("site.css"));
    ASSERT_TRUE(file.writeAll("old"));
    std::ofstream(path(".site.css.vellicor-Ab12Cd")) << "half";
    std::ofstream(path(".site.css.backup")) << "the user's";
    std::ofstream(path(".other.css.vellicor-Ab12Cd")) << "another file's";
    std::ofstream(path(".site.css.vellicor-interrupted-Ab12Cd")) << "the whole text of a cut-off save";
    ASSERT_TRUE(file.writeAll("new"));
    EXPECT_FALSE(fs::exists(path(".site.css.vellicor-Ab12Cd")));
    EXPECT_TRUE(fs::exists(path(".site.css.vellicor-interrupted-Ab12Cd")));
    EXPECT_TRUE(fs::exists(path(".site.css.backup")));
    EXPECT_TRUE(fs::exists(path(".other.css.vellicor-Ab12Cd")));
}

TEST(FileAlias, NamesComeFromTheLocation)
{
    struct Case {
        std::string location, name, userName;
    };
    const Case cases[] = {
        {"", "", ""},
        {"/Sheets/site.css", "site.css", "site"},
        {"/Sheets/site.old.css", "site.old.css", "site.old"},
        {"/Sheets/README", "README", "README"},
    };
    for (const auto& c : cases) {
        KelWindowsFileAlias alias;
        alias.setLocation(c.location);
        EXPECT_EQ(alias.getLocation(), c.location);
        EXPECT_EQ(alias.getName(), c.name);
        EXPECT_EQ(alias.getUserName(), c.userName);
    }
}

TEST(FileAlias, ResolvingAMissingFileSucceeds)
{
    KelWindowsFileAlias alias("/no/such/deleted.css");
    KelTextFile file = alias.resolve();
    EXPECT_EQ(file.getFileSpecification(), "/no/such/deleted.css");
    EXPECT_EQ(file.getLastError(), 0);
    EXPECT_FALSE(file.fileExists());
}

} // namespace

namespace {

TEST(TextFileDialogs, TheChosenPathBecomesTheFile)
{
    vellicor::test::ScriptedDialogs dialogs;
    KelTextFile file;
    dialogs.chosen = {"/web/docs/page.htm", "/web/site.css"};
    ASSERT_TRUE(file.getFile({{{"HTML  Files", "*.HTML;*.HTM"}, {"All Files", "*.*"}}, {{"Text Files", "*.TXT"}}}));
    EXPECT_EQ(file.getFileSpecification(), "/web/docs/page.htm");
    EXPECT_EQ(dialogs.offered, (std::vector<FileFilter>{
                                   {"HTML  Files", "*.HTML;*.HTM"}, {"All Files", "*.*"}, {"Text Files", "*.TXT"}}));

    // The save dialog proposes the name in the folder of the file.
    ASSERT_TRUE(file.putFile("untitled"));
    EXPECT_EQ(file.getFileSpecification(), "/web/site.css");
    EXPECT_EQ(dialogs.offered, file.getFilters());
    EXPECT_EQ(dialogs.proposed, "/web/docs/untitled");
    KelTextFile unnamed;
    EXPECT_FALSE(unnamed.putFile("untitled"));
    EXPECT_EQ(dialogs.proposed, "untitled");
}

TEST(TextFileDialogs, CancellingChangesNothing)
{
    KelTextFile file("/web/site.css");
    {
        vellicor::test::ScriptedDialogs dialogs;
        EXPECT_FALSE(file.getFile({{{"All Files", "*.*"}}}));
        EXPECT_FALSE(file.putFile("site"));
        EXPECT_EQ(file.getFileSpecification(), "/web/site.css");
    }
    EXPECT_FALSE(file.getFile({{{"All Files", "*.*"}}})); // no window layer: nothing to ask
}

} // namespace
