#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace vellicor::test {

// What this process has mapped now: what a limit on its address space is counted against.
std::size_t addressSpaceInUse();

// The most address space this process has held at once since it began.
std::size_t addressSpacePeak();

// Runs `body` in a copy of this process whose address space is limited to what it uses then and
// `headroom` bytes more, as a machine short of memory limits the program, and answers how the copy
// ended: `body`'s answer when it returns one, 3 when std::bad_alloc left `body`, 4 when another
// exception did, 128 and the signal's number when a signal ended it, 2 when the limit could not be
// set. The copy ends without running the test program's exit handlers or its other tests.
int exitStatusUnderMemoryLimit(std::size_t headroom, const std::function<int()>& body);

// The memory the process can still take, as the test says, for as long as it lives
// (foundation::memoryWithinReach()).
class MemoryWithinReach {
public:
    explicit MemoryWithinReach(std::function<std::optional<std::size_t>()> source);
    ~MemoryWithinReach();
    MemoryWithinReach(const MemoryWithinReach&) = delete;
    MemoryWithinReach& operator=(const MemoryWithinReach&) = delete;
};

} // namespace vellicor::test
