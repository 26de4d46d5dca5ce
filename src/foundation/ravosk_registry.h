#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellicor::foundation {

// Access to the lasting settings by key path: the three parts that name the program (company,
// product, version, each carrying its own backslashes) and the one key open at a time. A
// subclass opens the key of each setting, reads or writes the setting's text value and closes
// the key again. The settings themselves live in the installed SettingsStorage.
class RavoskRegistry {
public:
    // The program's own parts: "\Tindermoor", "\Vellicor", "\1.5\"; no key open.
    RavoskRegistry();
    RavoskRegistry(std::string company, std::string product, std::string version);
    virtual ~RavoskRegistry() = default;

    const std::string& getCompany() const { return company_; }
    const std::string& getProduct() const { return product_; }
    const std::string& getVersion() const { return version_; }

    // "Software" + company + product + version + "Startup".
    std::string startupKeyPath() const;

    // Makes the key at `keyPath` the open one. Opening creates nothing: a key comes into being
    // with the first value written under it.
    void openKey(std::string keyPath);
    bool isKeyOpen() const { return key_.has_value(); }
    // Closes the open key; nothing when none is open.
    void close();

    // The text stored under `name` in the open key; nothing when the value is missing, cannot be
    // read, or no key is open.
    std::optional<std::string> getKeyStringValue(std::string_view name) const;
    // Stores the text under `name` in the open key. Fails, with the reason in the error holder,
    // when it could not be stored or no key is open.
    bool setKeyStringValue(std::string_view name, std::string_view value);
    // An integer is stored as its decimal text.
    bool setKeyStringValue(std::string_view name, long long value);

private:
    std::string company_;
    std::string product_;
    std::string version_;
    std::optional<std::string> key_;
};

} // namespace vellicor::foundation
