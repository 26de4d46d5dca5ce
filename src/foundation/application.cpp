#include "foundation/application.h"

#include "foundation/css_preferences.h"
#include "foundation/installed_service.h"
#include "foundation/kel_memory_manager.h"
#include "foundation/kel_preferences.h"

namespace vellicor::foundation {

CoreApplication::CoreApplication() : memoryManager_(std::make_unique<KelMemoryManager>()) { }

CoreApplication::~CoreApplication() = default;

std::shared_ptr<KelPreferences> CoreApplication::getPreferences()
{
    if (auto current = kelPreferencesPersistent())
        return current;
    return std::make_shared<CssPreferences>();
}

KelMemoryManager& CoreApplication::getMemoryManager() { return *memoryManager_; }

namespace {
InstalledService<ApplicationServices, CoreApplication> applicationService;
}

ApplicationServices& getApplication() { return applicationService.get(); }

void setApplication(ApplicationServices* application) { applicationService.install(application); }

} // namespace vellicor::foundation
