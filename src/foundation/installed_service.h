#pragma once

namespace vellicor::foundation {

// A service that another layer may install in place of the core's own (the application, the
// commander, the clipboard, the settings storage): the installed one while there is one, else the
// core's default, made on first use.
template <typename Service, typename Default = Service>
class InstalledService {
public:
    Service& get() const { return installed_ ? *installed_ : fallback(); }
    // nullptr brings back the default.
    void install(Service* service) { installed_ = service; }

private:
    static Service& fallback()
    {
        static Default own;
        return own;
    }

    Service* installed_ = nullptr;
};

} // namespace vellicor::foundation
