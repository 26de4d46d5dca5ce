#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vellicor::foundation {

// Asked before a large text is built whether memory suffices. Memory here is never short, so both
// operations succeed; the attributes describe the movable heap of the original platform and are
// kept as data only.
class KelMemoryManager {
public:
    KelMemoryManager();

    // Succeeds (true) when `size` bytes may be used.
    bool lowMemory(std::size_t size) const;
    bool open();

    const std::vector<std::string>& getPrivelegedSegments() const { return privelegedSegments_; }
    int getPrimaryHeapResourceId() const { return primaryHeapResourceId_; }
    int getFingerFrequency() const { return fingerFrequency_; }

private:
    std::vector<std::string> privelegedSegments_;
    int primaryHeapCushion_ = 0;
    int ovrastelMemoryCushion_ = 0;
    bool primaryHeapShort_ = false;
    int primaryHeapResourceId_ = 1003;
    int ovrastelHeapResourceId_ = 1002;
    bool primaryHeapOk_ = true;
    int fingerCounter_ = 0;
    int fingerFrequency_ = 20;
};

// The application's memory manager, the same object on every call.
KelMemoryManager& getMemoryManager();
// Succeeds when memory suffices for `size` bytes.
bool lowMemory(std::size_t size);

} // namespace vellicor::foundation
