#include "platform/text_conversion.h"

#include <QFile>

namespace vellicor::platform {

bool isUtf8(std::string_view bytes)
{
    // Decoding replaces whatever is not UTF-8, so only valid text comes back unchanged.
    const QByteArray original(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(original).toUtf8() == original;
}

QString toQString(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string fromQString(const QString& text) { return text.toStdString(); }

QString pathToQString(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string pathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace vellicor::platform
