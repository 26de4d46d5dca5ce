/*
 * Holds the shared preferences object and gives the base class's answers, which succeed without
 * storing anything. kelGetPreferences() takes the object from the application and puts it in the
 * persistent, which stays empty until that or kelSetPreferences() fills it.
 */
#include "foundation/kel_preferences.h"

#include "foundation/application.h"
#include "foundation/kel_text_file.h"

namespace vellicor::foundation {

std::string KelPreferences::getName() const { return "Kel Preferences"; }
bool KelPreferences::load() { return true; }
bool KelPreferences::savePreferences() { return true; }
bool KelPreferences::close() { return true; }

std::optional<KelTextFile> KelPreferences::getFile() const
{
    // A settings file would live in the preferences folder, which this platform does not have.
    return std::nullopt;
}

namespace {
std::shared_ptr<KelPreferences>& persistent()
{
    // Made on the first call and returned by reference, so that kelSetPreferences() replaces the
    // held pointer itself.
    static std::shared_ptr<KelPreferences> preferences;
    return preferences;
}
} // namespace

std::shared_ptr<KelPreferences> kelPreferencesPersistent() { return persistent(); }

void kelSetPreferences(std::shared_ptr<KelPreferences> preferences) { persistent() = std::move(preferences); }

std::shared_ptr<KelPreferences> kelGetPreferences()
{
    auto preferences = getApplication().getPreferences();
    // Replaces whatever the persistent held, even an object set by hand.
    kelSetPreferences(preferences);
    return preferences;
}

void loadPreferences() { (void)kelGetPreferences()->load(); }

std::optional<std::pair<std::string, std::string>> findPreferencesFolder() { return std::nullopt; }

} // namespace vellicor::foundation
