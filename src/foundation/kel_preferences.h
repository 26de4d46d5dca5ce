#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vellicor::foundation {

class KelTextFile;

// Base of the program's one preferences object. The settings themselves, their defaults and their
// storage belong to the subclass; this layer only holds the object and reaches it.
class KelPreferences {
public:
    virtual ~KelPreferences() = default;

    virtual std::string getName() const;
    virtual bool load();
    virtual bool savePreferences();
    virtual bool close();

protected:
    // The settings have no file of their own here.
    std::optional<KelTextFile> getFile() const;
};

// The preferences object: the one in the persistent, or a new one from the application, which is
// then kept. Every later call answers the same object.
std::shared_ptr<KelPreferences> kelGetPreferences();
void kelSetPreferences(std::shared_ptr<KelPreferences> preferences);
// The persistent as it stands, possibly empty.
std::shared_ptr<KelPreferences> kelPreferencesPersistent();
// Sends Load to the preferences once at start-up; its result does not matter.
void loadPreferences();

// This platform has no system folder for preference files: always fails.
std::optional<std::pair<std::string, std::string>> findPreferencesFolder();

} // namespace vellicor::foundation
