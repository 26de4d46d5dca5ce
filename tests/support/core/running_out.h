#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vellicor::test {

// While it stands, this thread's allocation number `nth`, counted from its making, throws
// std::bad_alloc, as memory that runs out just there would; the allocations before and after it
// succeed.
class RunningOutAt {
public:
    explicit RunningOutAt(std::size_t nth);
    ~RunningOutAt();
    RunningOutAt(const RunningOutAt&) = delete;
    RunningOutAt& operator=(const RunningOutAt&) = delete;

    // Whether the allocation was reached.
    bool ranOut() const;
};

// Runs `work` on what `prepare` makes again and again, memory running out at its first allocation,
// then at its second, and so on, until a run ends before the allocation that would run out; after
// each run, `check` is told whether it ran out. The work's std::bad_alloc is caught. The runs stop
// at the first that a check finds at fault. Answers the number of runs that ran out.
std::size_t runOutAtEachAllocation(const std::function<void()>& prepare, const std::function<void()>& work,
                                   const std::function<void(bool ranOut)>& check);

// For a command that must leave what it works on either as it was or as it leaves it with room to
// spare: runs it once with room, then at each allocation in turn (runOutAtEachAllocation), each
// time on what `prepare` makes afresh, and checks that what `state` tells of it after each run is
// one of the two. The command must change what `state` tells.
void expectBeforeOrAfterAtEachAllocation(const std::function<void()>& prepare, const std::function<void()>& command,
                                         const std::function<std::string()>& state);

} // namespace vellicor::test
