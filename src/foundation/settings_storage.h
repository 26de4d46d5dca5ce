#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vellicor::foundation {

// Where the lasting settings live: texts, each under a name within a key path such as
// "Software\Vendor\Product\1.0\Startup". The program's storage is the platform's settings
// file; the core on its own keeps them in memory for the run.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // The value, or nothing when it does not exist or cannot be read. Reading creates nothing.
    virtual std::optional<std::string> readValue(std::string_view keyPath, std::string_view name) = 0;
    // Stores the value, creating its key as needed. False when it could not be stored, with the
    // reason in the error holder.
    virtual bool writeValue(std::string_view keyPath, std::string_view name, std::string_view value) = 0;
};

class MemorySettingsStorage : public SettingsStorage {
public:
    std::optional<std::string> readValue(std::string_view keyPath, std::string_view name) override;
    bool writeValue(std::string_view keyPath, std::string_view name, std::string_view value) override;

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> values_;
};

// The storage in use: the one installed, else the core's own in memory.
SettingsStorage& getSettingsStorage();
void setSettingsStorage(SettingsStorage* storage);

} // namespace vellicor::foundation
