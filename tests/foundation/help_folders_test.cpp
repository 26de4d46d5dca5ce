/*
 * Checks where the manual and tutorial folders are found, starting from the program folder, which
 * has to be set before either is asked for. Real folders are built under a temporary prefix, and
 * the expected paths end in a slash.
 */
#include "foundation/help_folders.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/core/temporary_folder.h"

using namespace vellicor;

namespace {

class HelpFolders : public ::testing::Test {
protected:
    // The program folder outlives a test, so it is emptied here; otherwise the next test would
    // start with a path into a removed folder.
    void TearDown() override { foundation::setProgramFolder(""); }
    test::TemporaryFolder prefix;
};

TEST_F(HelpFolders, AreFoundBesideTheProgramElseInTheInstalledShareFolder)
{
    const std::filesystem::path program = prefix.path() / "bin";
    // Normalising takes out any `..` as text, which works before the folders exist and gives the
    // plain spelling that the string comparisons below need.
    const std::filesystem::path share = (program / foundation::getInstalledDataFromProgram()).lexically_normal();
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(share / "vl_manual");
    std::filesystem::create_directories(share / "hands_on_tutorial_vl");
    foundation::setProgramFolder(program.string());
    EXPECT_EQ(foundation::getHelpFolder(), (share / "vl_manual").string() + "/");
    EXPECT_EQ(foundation::getTutorialFolder(), (share / "hands_on_tutorial_vl").string() + "/");

    // Beside the program, as the build tree has them, they come first.
    std::filesystem::create_directories(program / "vl_manual");
    EXPECT_EQ(foundation::getHelpFolder(), (program / "vl_manual").string() + "/");
    // Each folder is looked up by itself: the manual now beside the program does not pull the
    // tutorial away from the share folder.
    EXPECT_EQ(foundation::getTutorialFolder(), (share / "hands_on_tutorial_vl").string() + "/");
}

TEST_F(HelpFolders, AreNoneWithoutTheProgramsFolder)
{
    foundation::setProgramFolder("");
    EXPECT_EQ(foundation::getHelpFolder(), "");
    EXPECT_EQ(foundation::getTutorialFolder(), "");
}

} // namespace
