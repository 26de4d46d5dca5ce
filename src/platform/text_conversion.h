#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's texts are bytes; Qt's are Unicode. These functions are the only crossings between
// the two: every text of the user's, of the model or of the window data that passes between a
// std::string and a QString passes through them, and no other code calls QString's own
// conversions (fromStdString, toStdString, fromUtf8, toUtf8, fromLatin1, toLatin1, fromLocal8Bit),
// so that a user's file shows and comes back the same way wherever it is touched. Only literal
// ASCII texts of the program's own (object names, keys written in the code) are written as Qt
// literals, and a QByteArray, which holds bytes and copies them unchanged, needs no crossing.
namespace vellicor::platform {

bool isUtf8(std::string_view bytes);
// Bytes as shown: UTF-8, a byte that is no part of a UTF-8 character as U+FFFD, as a browser shows
// it. The rest of the text shows as it reads: a style sheet declared UTF-8 keeps such a byte as it
// came, and its other characters are what the user sees and edits.
QString toQString(std::string_view bytes);
// Text the user typed or chose, as UTF-8 bytes.
std::string fromQString(const QString& text);

// Paths cross in the file system's own encoding, so a name that is not UTF-8 survives the trip.
QString pathToQString(std::string_view path);
std::string pathFromQString(const QString& path);

} // namespace vellicor::platform
