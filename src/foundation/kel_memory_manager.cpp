/*
 * Answers memory questions with a fixed success and reaches the one manager through the
 * application. The free lowMemory() passes its size by way of getMemoryManager() to the member, so
 * both give the same answer, and both free functions need getApplication() to work first.
 */
#include "foundation/kel_memory_manager.h"

#include "foundation/application.h"

namespace vellicor::foundation {

KelMemoryManager::KelMemoryManager()
    : privelegedSegments_{"Application",
                          "Desktop",
                          "Command",
                          "Commander",
                          "Deferred Task",
                          "Event",
                          "Task Switch Handler",
                          "Periodic Task",
                          "Reset Rainy Day Fund Task",
                          "Task",
                          "Utility",
                          "universal",
                          "View",
                          "Window",
                          "Kel Memory Manager",
                          "Kel Unload Segment Task",
                          "Menubar",
                          "Menu",
                          "System Menu",
                          "Help Menu",
                          "Standard System Menu",
                          "Standard Windows Menu",
                          "Standard Help Menu",
                          "Text Edit Menu",
                          "Font Menu",
                          "Font Style Menu",
                          "Font Size Menu"}
{ }

// True means that memory suffices, the reverse of what the name suggests, so a caller goes on when
// it gets true. The size is unnamed because it plays no part: 0 and 4000000000 both give true.
bool KelMemoryManager::lowMemory(std::size_t) const { return true; }

bool KelMemoryManager::open() { return true; }

KelMemoryManager& getMemoryManager() { return getApplication().getMemoryManager(); }

bool lowMemory(std::size_t size) { return getMemoryManager().lowMemory(size); }

} // namespace vellicor::foundation
