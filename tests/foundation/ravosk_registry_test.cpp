/*
 * Checks how RavoskRegistry builds key paths and passes values to and from the storage that
 * setSettingsStorage() puts in place. The fixture installs a storage in memory before each test
 * and clears the last error, since both are shared outside the registry object. A key has to be
 * opened before values can be read or written.
 */
#include <cerrno>
#include <gtest/gtest.h>

#include "foundation/kel_error_handler.h"
#include "foundation/ravosk_registry.h"
#include "foundation/settings_storage.h"

using namespace vellicor::foundation;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setSettingsStorage(&storage);
        clearErrorHandler();
    }
    // The storage is a member of the fixture and goes with it, so the shared pointer is cleared
    // first.
    void TearDown() override { setSettingsStorage(nullptr); }
    MemorySettingsStorage storage;
    RavoskRegistry registry;
};

TEST_F(RegistryTest, KeyPathsAreMadeOfThePartsAsTheyStand)
{
    EXPECT_EQ(registry.startupKeyPath(), "Software\\Tindermoor\\Vellicor\\1.5\\Startup");
    // No backslash is added between the parts: "\Acme", "\Tool" and "\2\" bring their own, and the
    // last one separates "Startup".
    EXPECT_EQ(RavoskRegistry("\\Acme", "\\Tool", "\\2\\").startupKeyPath(), "Software\\Acme\\Tool\\2\\Startup");
}

TEST_F(RegistryTest, ValuesReadBackAsWritten)
{
    registry.openKey("Software\\Tindermoor\\Vellicor\\1.5\\ToolbarLive Preview?");
    EXPECT_FALSE(registry.getKeyStringValue("Live Preview?"));

    const std::string longText(300, 'x');
    struct Case {
        std::string name;
        std::string stored;
    };
    ASSERT_TRUE(registry.setKeyStringValue("Live Preview?", "abc"));
    ASSERT_TRUE(registry.setKeyStringValue("Long", longText));
    // A number is stored as its decimal text, so it reads back as "42".
    ASSERT_TRUE(registry.setKeyStringValue("Count", 42));
    for (const Case& c : {Case{"Live Preview?", "abc"}, Case{"Long", longText}, Case{"Count", "42"}})
        EXPECT_EQ(registry.getKeyStringValue(c.name), c.stored) << c.name;

    // Each setting is opened, used and closed: a closed key reads nothing and writes nothing.
    registry.close();
    // Closing a key that is already closed does no harm.
    registry.close();
    EXPECT_FALSE(registry.isKeyOpen());
    EXPECT_FALSE(registry.getKeyStringValue("Live Preview?"));
    EXPECT_FALSE(registry.setKeyStringValue("Live Preview?", "def"));
    EXPECT_EQ(getLastErrorNumber(), ErrorNumber(EINVAL));
}

// Refuses each write and leaves ENOSPC as the last error, the way a full disk would.
class FailingStorage : public SettingsStorage {
public:
    std::optional<std::string> readValue(std::string_view, std::string_view) override { return std::nullopt; }
    bool writeValue(std::string_view, std::string_view, std::string_view) override
    {
        setLastError(ENOSPC);
        return false;
    }
};

TEST_F(RegistryTest, AWriteThatFailsIsReported)
{
    FailingStorage failing;
    // Takes the place of the fixture's storage, so the write below ends in writeValue() above.
    setSettingsStorage(&failing);
    registry.openKey(registry.startupKeyPath());
    EXPECT_FALSE(registry.setKeyStringValue("Toolbar", "1 2 3"));
    EXPECT_EQ(getLastError(), "the disk is full");
}

} // namespace
