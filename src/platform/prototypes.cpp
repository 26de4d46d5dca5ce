#include "platform/prototypes.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/text_conversion.h"
#include <string>

// The resources of a static library must be initialised by name, outside any namespace.
static void initialisePrototypeResources() { Q_INIT_RESOURCE(prototypes); }

namespace vellicor::platform {

namespace {

QJsonObject readPrototype(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the prototype " + pathFromQString(path));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || !document.object().contains("class"))
        throw std::runtime_error("the prototype " + pathFromQString(path) +
                                 " is not a JSON object with a class: " + fromQString(error.errorString()));
    return document.object();
}

// The prototypes the program holds: each class's resource, as the build read them from the files,
// the prototypes read so far, or added, by class, and the classes whose prototype was added. A
// prototype is read when something of its class is first made: a start reads only those of the
// windows it shows.
struct Prototypes {
    std::map<std::string_view, const char*, std::less<>> compiled;
    std::map<std::string, QJsonObject, std::less<>> read;
    std::set<std::string, std::less<>> added;
};

Prototypes& prototypes()
{
    static Prototypes table = [] {
        initialisePrototypeResources();
        Prototypes made;
        made.compiled = {
#include "platform/prototype_classes.inc"
        };
        return made;
    }();
    return table;
}

} // namespace

QJsonObject findPrototype(std::string_view className)
{
    Prototypes& table = prototypes();
    if (const auto found = table.read.find(className); found != table.read.end())
        return found->second;
    const auto compiled = table.compiled.find(className);
    if (compiled == table.compiled.end())
        return {};
    return table.read.emplace(std::string(className), readPrototype(QString::fromLatin1(compiled->second)))
        .first->second;
}

QJsonObject requirePrototype(std::string_view kind, std::string_view className)
{
    QJsonObject prototype = findPrototype(className);
    if (prototype.isEmpty())
        throw std::runtime_error("the " + std::string(kind) + " class \"" + std::string(className) +
                                 "\" has no prototype");
    return prototype;
}

bool hasPrototype(std::string_view className)
{
    const Prototypes& table = prototypes();
    return table.read.count(className) != 0 || table.compiled.count(className) != 0;
}

bool isCompiledPrototype(std::string_view className)
{
    const Prototypes& table = prototypes();
    return table.compiled.count(className) != 0 && table.added.count(className) == 0;
}

void addPrototype(const QJsonObject& prototype)
{
    Prototypes& table = prototypes();
    const std::string className = fromQString(prototype.value("class").toString());
    table.read.insert_or_assign(className, prototype);
    table.added.insert(className);
}

void addPrototypeFile(const QString& path) { addPrototype(readPrototype(path)); }

} // namespace vellicor::platform
