#pragma once

#include <memory>
#include <optional>

namespace vellicor::foundation {

class KelMemoryManager;
class KelPreferences;
class OperationTarget;

// Where the main window stands, in pixels, for the preferences to keep.
struct MainWindowState {
    bool maximized = true;
    int top = 0, left = 0;
    int height = 0, width = 0;
};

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
    // The front window, to send operations to by name; none without windows.
    virtual OperationTarget* getFrontWindow() { return nullptr; }
    // How the main window stands now; nothing when there is none.
    virtual std::optional<MainWindowState> getMainWindowState() { return std::nullopt; }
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
