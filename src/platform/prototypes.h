#pragma once

#include <QJsonObject>
#include <QString>
#include <string_view>

// Prototypes: the data of windows, views and menus, one JSON file per class, compiled into the
// program (resources/prototypes/, listed in resources/prototypes.qrc). Each file declares the class
// it is the prototype of ("class": "Kel Alert Window"); making an instance of that class copies
// the prototype. The format is described in resources/prototypes/README.md.
namespace vellicor::platform {

// The prototype of the class; an empty object when the class has none.
QJsonObject findPrototype(std::string_view className);
// The same for a class that must have one, a "window" or "menu" class as `kind` says; throws
// std::runtime_error when there is none: the program and its data disagree.
QJsonObject requirePrototype(std::string_view kind, std::string_view className);
bool hasPrototype(std::string_view className);
// Whether the class's prototype is the one built into the program, not one added since.
bool isCompiledPrototype(std::string_view className);
// Adds a prototype that is not compiled in (a test's window), replacing one of the same class.
void addPrototype(const QJsonObject& prototype);
// Reads a prototype file and adds it; throws std::runtime_error when it is not a valid prototype.
void addPrototypeFile(const QString& path);

} // namespace vellicor::platform
