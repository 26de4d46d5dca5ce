/*
 * Checks two process-wide services: the preferences object, which is created on demand and then
 * shared until replaced, and the memory manager. Tests that touch the preferences reset the store
 * with a null pointer, so that their order does not matter.
 */
#include <gtest/gtest.h>

#include "foundation/application.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_memory_manager.h"
#include "foundation/kel_preferences.h"

using namespace vellicor::foundation;

namespace {

TEST(PreferencesStore, OneObjectForEveryCall)
{
    kelSetPreferences(nullptr);
    auto first = kelGetPreferences();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getName(), "Vellicor Preferences");
    EXPECT_EQ(kelGetPreferences(), first);

    kelSetPreferences(nullptr);
    auto fresh = kelGetPreferences();
    // `first` still holds the old object, so its address cannot be reused and the inequality
    // proves a new one was made.
    EXPECT_NE(fresh, first);
    EXPECT_EQ(kelGetPreferences(), fresh);
    EXPECT_FALSE(findPreferencesFolder());
}

// Counts its loads and fails each one, so the test can see both that load() was called and that
// the failure left the object in place.
struct FailingPreferences : KelPreferences {
    int loads = 0;
    bool load() override
    {
        ++loads;
        return false;
    }
};

TEST(PreferencesStore, LoadIsSentOnceAndItsFailureIgnored)
{
    auto failing = std::make_shared<FailingPreferences>();
    kelSetPreferences(failing);
    loadPreferences();
    EXPECT_EQ(failing->loads, 1);
    EXPECT_EQ(kelGetPreferences(), failing);
    EXPECT_EQ(KelPreferences().getName(), "Kel Preferences");
    kelSetPreferences(nullptr);
}

TEST(MemoryManager, NeverShortAndAlwaysTheSame)
{
    EXPECT_TRUE(lowMemory(0));
    // The cast gives the largest std::size_t, so both ends of the range are tried.
    EXPECT_TRUE(lowMemory(static_cast<std::size_t>(-1)));
    EXPECT_EQ(&getMemoryManager(), &getMemoryManager());
    EXPECT_TRUE(getMemoryManager().open());
    EXPECT_EQ(getMemoryManager().getPrivelegedSegments().size(), 27u);
    EXPECT_EQ(getMemoryManager().getPrivelegedSegments().back(), "Font Size Menu");
}

} // namespace
