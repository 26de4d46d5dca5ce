#include "support/core/limited_memory.h"

#include <fstream>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/memory_within_reach.h"

namespace vellicor::test {

namespace {

// A size the kernel reports for this process, in bytes, from its line `field` (such as "VmSize:").
std::size_t statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stoull(line.substr(field.size())) * 1024;
    return 0;
}

} // namespace

std::size_t addressSpaceInUse() { return statusBytes("VmSize:"); }

std::size_t addressSpacePeak() { return statusBytes("VmPeak:"); }

int exitStatusUnderMemoryLimit(std::size_t headroom, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit space { };
        if (::getrlimit(RLIMIT_AS, &space) != 0)
            ::_exit(2);
        space.rlim_cur = addressSpaceInUse() + headroom;
        if (::setrlimit(RLIMIT_AS, &space) != 0)
            ::_exit(2);
        // Whatever happens, the copy ends here: it must not go on running the tests.
        try {
            ::_exit(body());
        } catch (const std::bad_alloc&) {
            ::_exit(3);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

MemoryWithinReach::MemoryWithinReach(std::function<std::optional<std::size_t>()> source)
{
    foundation::setMemoryWithinReachSource(std::move(source));
}

MemoryWithinReach::~MemoryWithinReach() { foundation::setMemoryWithinReachSource({}); }

} // namespace vellicor::test
