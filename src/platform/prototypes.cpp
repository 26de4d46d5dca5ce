#include "platform/prototypes.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <map>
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

std::map<std::string, QJsonObject, std::less<>>& prototypes()
{
    static std::map<std::string, QJsonObject, std::less<>> table = [] {
        initialisePrototypeResources();
        std::map<std::string, QJsonObject, std::less<>> compiled;
        QDirIterator files(":/prototypes", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QJsonObject prototype = readPrototype(files.next());
            compiled.insert_or_assign(fromQString(prototype.value("class").toString()), prototype);
        }
        return compiled;
    }();
    return table;
}

} // namespace

QJsonObject findPrototype(std::string_view className)
{
    const auto& table = prototypes();
    const auto found = table.find(className);
    return found == table.end() ? QJsonObject() : found->second;
}

QJsonObject requirePrototype(std::string_view kind, std::string_view className)
{
    QJsonObject prototype = findPrototype(className);
    if (prototype.isEmpty())
        throw std::runtime_error("the " + std::string(kind) + " class \"" + std::string(className) +
                                 "\" has no prototype");
    return prototype;
}

bool hasPrototype(std::string_view className) { return prototypes().count(className) != 0; }

void addPrototype(const QJsonObject& prototype)
{
    prototypes().insert_or_assign(fromQString(prototype.value("class").toString()), prototype);
}

void addPrototypeFile(const QString& path) { addPrototype(readPrototype(path)); }

} // namespace vellicor::platform
