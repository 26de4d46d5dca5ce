#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ravosk_registry.h"
#include "foundation/value_text_form.h"

namespace vellicor::foundation {

class CssPreferences;

// Keeps the preferences in the settings storage: one key per setting, named
// "Software" + company + product + version + "Toolbar" + the setting's name, holding one value of
// that name whose text is the setting printed in the value text form (texts quoted, so a document
// named 123 or TRUE comes back as the text it was).
class CssRegistry : public RavoskRegistry {
public:
    // The eleven settings, in the order in which they are loaded and saved.
    static const std::array<std::string_view, 11>& settingNames();

    std::string makeNamedKeyPath(std::string_view settingName) const;
    // The setting's value; nothing when it is missing, unreadable or stored as NULL. A text that
    // is not one value in the text form comes back as that text.
    std::optional<StoredValue> loadNamedKey(std::string_view settingName);
    // False, with the reason in the error holder, when the value could not be stored.
    bool saveNamedKey(std::string_view settingName, const StoredValue& value);

    // Hands every stored setting of the right kind to the preferences; the others keep their
    // values. Bad elements of a stored list are skipped, the rest kept.
    void loadPreferences(CssPreferences& preferences);
    // Writes every setting; false when any could not be written, with the first reason in the
    // error holder. The others are written all the same.
    bool savePreferences(const CssPreferences& preferences);

    // The program's installed data folder, ending in "/": the folder of the executable. It is
    // never read from nor written to the settings.
    std::string getRootDirectory() const;
};

} // namespace vellicor::foundation
