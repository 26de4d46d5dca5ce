#pragma once

#include <QSettings>
#include <QString>

#include "foundation/settings_storage.h"

namespace vellicor::platform {

// The lasting settings in an INI file (QSettings): a value's key is its key path and its name, the
// backslashes of the path separating its groups, so the settings keep the paths and names the
// program gives them. Texts that are UTF-8 are stored as text; other bytes are kept whole.
class IniSettingsStorage : public foundation::SettingsStorage {
public:
    explicit IniSettingsStorage(const QString& filePath);

    // The user's settings file: Tindermoor/Vellicor.ini in the user's configuration folder.
    static QString userFile();

    std::optional<std::string> readValue(std::string_view keyPath, std::string_view name) override;
    // Writes the file at once, making it (0600) and its folders (0700) first; reading makes
    // nothing. A file that cannot be written makes the write fail, with the reason in the error
    // holder.
    bool writeValue(std::string_view keyPath, std::string_view name, std::string_view value) override;

private:
    QString filePath_;
    QSettings settings_;
};

} // namespace vellicor::platform
