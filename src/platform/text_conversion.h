#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's texts are bytes; Qt's are Unicode. These are the only crossings.
namespace vellicor::platform {

bool isUtf8(std::string_view bytes);
// Bytes as shown: UTF-8, or Latin-1 when the bytes are not valid UTF-8.
QString toQString(std::string_view bytes);
// Text the user typed or chose, as UTF-8 bytes.
std::string fromQString(const QString& text);

// Paths cross in the file system's own encoding, so a name that is not UTF-8 survives the trip.
QString pathToQString(std::string_view path);
std::string pathFromQString(const QString& path);

} // namespace vellicor::platform
