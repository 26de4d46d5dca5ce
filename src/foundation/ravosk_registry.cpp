/*
 * Joins the parts of a key path, remembers which key is open and passes reads and writes under
 * that key to the storage in use at that moment.
 */
#include "foundation/ravosk_registry.h"

#include <cerrno>

#include "foundation/kel_error_handler.h"
#include "foundation/settings_storage.h"

namespace vellicor::foundation {

RavoskRegistry::RavoskRegistry() : RavoskRegistry("\\Tindermoor", "\\Vellicor", "\\1.5\\") { }

RavoskRegistry::RavoskRegistry(std::string company, std::string product, std::string version)
    : company_(std::move(company)), product_(std::move(product)), version_(std::move(version))
{ }

// Adds no separators: "\A", "\B" and "\1\" give "Software\A\B\1\Startup".
std::string RavoskRegistry::startupKeyPath() const { return "Software" + company_ + product_ + version_ + "Startup"; }

void RavoskRegistry::openKey(std::string keyPath) { key_ = std::move(keyPath); }

void RavoskRegistry::close() { key_.reset(); }

std::optional<std::string> RavoskRegistry::getKeyStringValue(std::string_view name) const
{
    if (!key_)
        return std::nullopt;
    return getSettingsStorage().readValue(*key_, name);
}

bool RavoskRegistry::setKeyStringValue(std::string_view name, std::string_view value)
{
    if (!key_) {
        // The storage is not reached here, so the reason has to be set on the spot.
        setLastError(EINVAL);
        return false;
    }
    return getSettingsStorage().writeValue(*key_, name, value);
}

bool RavoskRegistry::setKeyStringValue(std::string_view name, long long value)
{
    // The temporary text lives until the call returns.
    return setKeyStringValue(name, std::string_view(std::to_string(value)));
}

} // namespace vellicor::foundation
