#pragma once

#include <memory>

namespace vellicor::foundation {

class KelMemoryManager;
class KelPreferences;

// What the foundation needs of the application object. The program's application (in the shell)
// derives from CoreApplication; without it, as in the model's tests, CoreApplication serves alone.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;
    // The preferences in the persistent when it holds them, otherwise a new object made from the
    // preferences prototype, which this call does not keep.
    virtual std::shared_ptr<KelPreferences> getPreferences() = 0;
    // The one memory manager, never replaced.
    virtual KelMemoryManager& getMemoryManager() = 0;
};

class CoreApplication : public ApplicationServices {
public:
    CoreApplication();
    ~CoreApplication() override;
    std::shared_ptr<KelPreferences> getPreferences() override;
    KelMemoryManager& getMemoryManager() override;

private:
    std::unique_ptr<KelMemoryManager> memoryManager_;
};

ApplicationServices& getApplication();
// Makes `application` current; nullptr brings back the built-in core application.
void setApplication(ApplicationServices* application);

} // namespace vellicor::foundation
