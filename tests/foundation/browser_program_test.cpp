/*
 * Checks how a file picked as a browser becomes the path of a program to start. A desktop entry is
 * parsed into the words of its command, and the lookup accepts it only if one word is left that
 * leads to a program which can be run; another file is taken as it stands if it is executable. A
 * refusal gives no value and leaves its reason as the last error. The file tests change PATH for
 * the whole process, so the fixture puts it back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "foundation/browser_program.h"
#include "foundation/kel_error_handler.h"

using namespace vellicor::foundation;
namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

TEST(BrowserProgram, TheExecLineOfADesktopEntry)
{
    // Unquoted spaces split words, so /opt/Web Tools/viewer becomes two. Field codes vanish: a
    // lone %U leaves no word, --x=%u leaves --x=, and 100%% becomes 100%. Only an Exec line under
    // [Desktop Entry] counts; without one the answer is nullopt.
    struct Case {
        std::string entry;
        std::optional<Words> command;
    } const cases[] = {
        {"[Desktop Entry]\nName=Viewer\nExec=viewer %U\n", Words{"viewer"}},
        {"[Desktop Entry]\r\nExec = /opt/Web Tools/viewer\r\n", Words{"/opt/Web", "Tools/viewer"}},
        {"[Desktop Entry]\nExec=\"/opt/Web Tools/viewer\" %f\n", Words{"/opt/Web Tools/viewer"}},
        {"[Desktop Entry]\nExec=\"/opt/a\\\"b\" --x=%u 100%%\n", Words{"/opt/a\"b", "--x=", "100%"}},
        {"[Desktop Entry]\nExec=env X=1 viewer\n", Words{"env", "X=1", "viewer"}},
        {"[Desktop Action New]\nExec=other\n[Desktop Entry]\nTryExec=x\nExec=viewer\n", Words{"viewer"}},
        {"[Desktop Entry]\nName=No program\n", std::nullopt},
        {"[Desktop Action New]\nExec=viewer\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopEntryCommand(c.entry), c.command) << c.entry;
}

class BrowserFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vellicor-browsers-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // The search has to get past a folder that does not exist, and programs of the real system
        // can't be found by accident.
        setenv("PATH", ("/nonexistent:" + folder).c_str(), 1);
        clearErrorHandler();
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }
    std::string write(const std::string& name, const std::string& text,
                      fs::perms perms = fs::perms::owner_read | fs::perms::owner_write)
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        fs::permissions(path, perms);
        return path;
    }
    std::string folder;
    std::string savedPath;
};

TEST_F(BrowserFiles, OnlyAPlainProgramIsTaken)
{
    const auto executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    const std::string viewer = write("viewer.sh", "#!/bin/sh\n", executable);
    const std::string upper = write("VIEWER.EXE", "#!/bin/sh\n", executable);
    const std::string plain = write("notes.txt", "text");
    const std::string byPath = write("byname.desktop", "[Desktop Entry]\nExec=viewer.sh %U\n");
    const std::string byAbsolute = write("abs.desktop", "[Desktop Entry]\nExec=\"" + upper + "\" %u\n");
    const std::string withArguments = write("env.desktop", "[Desktop Entry]\nExec=env X=1 viewer.sh\n");
    const std::string missing = write("missing.desktop", "[Desktop Entry]\nExec=no-such-viewer\n");
    const std::string toText = write("text.desktop", "[Desktop Entry]\nExec=" + plain + "\n");

    EXPECT_EQ(browserProgramFor(viewer), viewer);
    EXPECT_EQ(browserProgramFor(upper), upper);
    EXPECT_EQ(browserProgramFor(byPath), viewer);
    EXPECT_EQ(browserProgramFor(byAbsolute), upper);

    // The bare name viewer.sh is refused although PATH would find it: only a name in an Exec line
    // is searched for. env is not on this PATH either, yet env.desktop is refused for its
    // arguments and not for a missing program.
    struct Refused {
        std::string chosen;
        std::string message;
    } const refused[] = {
        {plain, "Vellicor can't use notes.txt as a browser because it is not a program you can run."},
        {folder, "because it is not a program"},
        {"viewer.sh", "because it is not a program"},
        {folder + "/gone", "because it is not a program"},
        {withArguments, "Vellicor can't use env.desktop as a browser because it starts its program with further "
                        "arguments (env X=1 viewer.sh)."},
        {missing, "Vellicor can't use missing.desktop as a browser because it names no program"},
        {toText, "names no program"},
        {folder + "/gone.desktop", "names no program"},
    };
    for (const Refused& r : refused) {
        // Without this, a message left by the round before could satisfy the check.
        clearErrorHandler();
        EXPECT_EQ(browserProgramFor(r.chosen), std::nullopt) << r.chosen;
        EXPECT_NE(getLastError().find(r.message), std::string::npos) << getLastError();
    }
}

} // namespace
