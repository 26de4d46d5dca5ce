#include "platform/settings_file.h"

#include <QStandardPaths>
#include <cerrno>

#include "foundation/kel_error_handler.h"
#include "platform/text_conversion.h"

namespace vellicor::platform {

namespace {

// The key path's backslashes become QSettings' group separators, so the file reads like the path:
// [Software] Tindermoor\Vellicor\1.5\Startup\Toolbar=...
QString keyOf(std::string_view keyPath, std::string_view name)
{
    return toQString(keyPath).replace('\\', '/') + "/" + toQString(name);
}

} // namespace

IniSettingsStorage::IniSettingsStorage(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {}

QString IniSettingsStorage::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tindermoor/Vellicor.ini";
}

std::optional<std::string> IniSettingsStorage::readValue(std::string_view keyPath, std::string_view name)
{
    const QVariant value = settings_.value(keyOf(keyPath, name));
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QByteArray)
        return QByteArray::fromBase64(value.toByteArray()).toStdString();
    return fromQString(value.toString());
}

bool IniSettingsStorage::writeValue(std::string_view keyPath, std::string_view name, std::string_view value)
{
    const QString key = keyOf(keyPath, name);
    if (isUtf8(value))
        settings_.setValue(key, toQString(value));
    else  // the file is UTF-8 text: other bytes go in base64, marked as bytes by QSettings
        settings_.setValue(key, QByteArray(value.data(), static_cast<qsizetype>(value.size())).toBase64());
    settings_.sync();
    switch (settings_.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        foundation::setLastError(EACCES);
        return false;
    case QSettings::FormatError:
        foundation::setLastError(EILSEQ);
        return false;
    }
    return false;
}

} // namespace vellicor::platform
