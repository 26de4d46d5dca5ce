/*
 * Writes and reads registry settings kept in an ini file, and checks what reaches the disk: the
 * values, the missing files and folders, and who may open them. Each test calls registryOn, which
 * builds a storage on a path in a temporary folder, installs it for the whole process and opens
 * one key on the fixture's registry. The installed storage is a bare pointer, so it has to be
 * withdrawn before the fixture that owns the storage goes.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "foundation/kel_error_handler.h"
#include "foundation/ravosk_registry.h"
#include "platform/settings_file.h"
#include "platform/text_conversion.h"
#include "support/core/temporary_folder.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // `storage` is destroyed with the fixture, after this call; without the reset the process-wide
    // pointer would outlive it into the next test.
    void TearDown() override { foundation::setSettingsStorage(nullptr); }
    // A registry on the settings file at `path`, with one setting's key open.
    foundation::RavoskRegistry& registryOn(const QString& path)
    {
        // On a second call this destroys the storage that is still installed, so the next line
        // must follow before anything uses the registry.
        storage = std::make_unique<IniSettingsStorage>(path);
        foundation::setSettingsStorage(storage.get());
        registry.openKey("Software\\Tindermoor\\Vellicor\\1.5\\ToolbarLive Preview?");
        return registry;
    }
    QString inFolder(std::string_view name) const { return pathToQString(folder.file(name)); }
    // Declared first and so destroyed last: the folder is still there when the storage on a file
    // in it is destroyed.
    test::TemporaryFolder folder;
    std::unique_ptr<IniSettingsStorage> storage;
    foundation::RavoskRegistry registry;
};

TEST_F(SettingsFileTest, SettingsLastInTheFile)
{
    const QString path = inFolder("Vellicor.ini");
    // 321 characters in all (11 + 300 + 10), to show that a long value is not cut.
    const std::string longPath = "/home/user/" + std::string(300, 'd') + "/page.html";
    const std::string latin1 = "caf\xE9"; // not UTF-8: kept as bytes
    {
        auto& writing = registryOn(path);
        EXPECT_FALSE(writing.getKeyStringValue("Live Preview?"));
        EXPECT_FALSE(QFile::exists(path)); // reading created nothing
        ASSERT_TRUE(writing.setKeyStringValue("Live Preview?", "TRUE"));
        ASSERT_TRUE(writing.setKeyStringValue("Count", 42));
        ASSERT_TRUE(writing.setKeyStringValue("Document", longPath));
        ASSERT_TRUE(writing.setKeyStringValue("Name", latin1));
    }
    // The same registry member on a new storage object: the values below must have outlived the
    // first one. The integer comes back as the text "42".
    auto& reading = registryOn(path);
    EXPECT_EQ(reading.getKeyStringValue("Live Preview?"), "TRUE");
    EXPECT_EQ(reading.getKeyStringValue("Count"), "42");
    EXPECT_EQ(reading.getKeyStringValue("Document"), longPath);
    EXPECT_EQ(reading.getKeyStringValue("Name"), latin1);
    EXPECT_FALSE(reading.getKeyStringValue("live preview?"));
}

TEST_F(SettingsFileTest, AWriteThatCannotReachTheFileFails)
{
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user running the test has.
    QFile blocker(inFolder("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An error left by earlier code would otherwise be taken for this write's.
    foundation::clearErrorHandler();
    auto& registry = registryOn(inFolder("not a folder/Vellicor.ini"));
    EXPECT_FALSE(registry.setKeyStringValue("Live Preview?", "TRUE"));
    EXPECT_EQ(foundation::getLastError(), "a part of its path is not a folder");
}

TEST_F(SettingsFileTest, TheFileIsTheUsersAlone)
{
    // Neither folder exists yet, so the first write has to make both levels.
    const QString path = inFolder("Tindermoor/Vellicor/Vellicor.ini");
    auto& registry = registryOn(path);
    EXPECT_FALSE(registry.getKeyStringValue("Live Preview?"));
    EXPECT_FALSE(QFileInfo::exists(inFolder("Tindermoor"))); // reading made nothing

    ASSERT_TRUE(registry.setKeyStringValue("Live Preview?", "TRUE"));
    ASSERT_TRUE(registry.setKeyStringValue("Show Assistant?", "FALSE"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto ownerFolder = owner | QFileDevice::ExeOwner;
    // Qt also reports the current user's own rights in separate bits; the mask drops them, so that
    // the comparisons see just owner, group and others: 0600 for the file, 0700 for the folders.
    const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & mask, owner);
    EXPECT_EQ(QFile::permissions(inFolder("Tindermoor")) & mask, ownerFolder);
    EXPECT_EQ(QFile::permissions(inFolder("Tindermoor/Vellicor")) & mask, ownerFolder);

    // A file that others could read is the user's alone after the next write.
    QFile::setPermissions(path, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(registry.setKeyStringValue("Live Preview?", "FALSE"));
    EXPECT_EQ(QFile::permissions(path) & mask, owner);
}

} // namespace
