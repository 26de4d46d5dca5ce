/*
 * Holds settings in a map keyed by path and name together, and gives out the storage in use
 * through one service that the getter and the setter share.
 */
#include "foundation/settings_storage.h"

#include "foundation/installed_service.h"

namespace vellicor::foundation {

std::optional<std::string> MemorySettingsStorage::readValue(std::string_view keyPath, std::string_view name)
{
    // Both parts must match byte for byte, so a path with a closing backslash is another key.
    const auto found = values_.find(std::pair(std::string(keyPath), std::string(name)));
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

bool MemorySettingsStorage::writeValue(std::string_view keyPath, std::string_view name, std::string_view value)
{
    values_.insert_or_assign(std::pair(std::string(keyPath), std::string(name)), std::string(value));
    return true;
}

namespace {
InstalledService<SettingsStorage, MemorySettingsStorage> storageService;
}

SettingsStorage& getSettingsStorage() { return storageService.get(); }

void setSettingsStorage(SettingsStorage* storage) { storageService.install(storage); }

} // namespace vellicor::foundation
