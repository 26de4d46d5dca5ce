#include "platform/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The settings are the user's own: every folder made for them is 0700 and the file is 0600 before
// anything is written into it. False, with the reason in the error holder, when they cannot be.
bool makePrivateFile(const QString& filePath)
{
    const QByteArray path = QFile::encodeName(QFileInfo(filePath).absoluteFilePath());
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = path.left(slash);
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
            foundation::setLastError(errno);
            return false;
        }
    }
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        foundation::setLastError(errno);
        return false;
    }
    ::close(file);
    return true;
}

} // namespace

IniSettingsStorage::IniSettingsStorage(const QString& filePath)
    : filePath_(filePath), settings_(filePath, QSettings::IniFormat)
{ }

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
    // A value typed into the file by hand with a comma outside quotes comes back cut at each comma;
    // put together again, the text is not lost.
    if (value.typeId() == QMetaType::QStringList)
        return fromQString(value.toStringList().join(','));
    return fromQString(value.toString());
}

bool IniSettingsStorage::writeValue(std::string_view keyPath, std::string_view name, std::string_view value)
{
    const QString key = keyOf(keyPath, name);
    if (!QFile::exists(filePath_) && !makePrivateFile(filePath_))
        return false;
    if (isUtf8(value))
        settings_.setValue(key, toQString(value));
    else // the file is UTF-8 text: other bytes go in base64, marked as bytes by QSettings
        settings_.setValue(key, QByteArray(value.data(), static_cast<qsizetype>(value.size())).toBase64());
    settings_.sync();
    // A file made before by another program keeps no wider access than the one made here.
    QFile::setPermissions(filePath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
