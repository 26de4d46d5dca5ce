#include "foundation/memory_within_reach.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>

namespace vellicor::foundation {

namespace {

std::function<std::optional<std::size_t>()>& replacedSource()
{
    static std::function<std::optional<std::size_t>()> source;
    return source;
}

// A system file of a few lines, read into `buffer`: nothing is allocated, as the answer is asked
// for when memory may be short.
std::string_view readSmallFile(const char* path, char* buffer, std::size_t room)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::size_t size = 0;
    while (size < room) {
        const ssize_t got = ::read(fd, buffer + size, room - size);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return {buffer, size};
}

// The value of the line "name:   1234 kB", in bytes.
std::optional<std::size_t> kilobytesField(std::string_view text, std::string_view name)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(name) || line.size() == name.size() || line[name.size()] != ':')
            continue;
        std::size_t kilobytes = 0;
        bool digits = false;
        for (const char c : line.substr(name.size() + 1)) {
            if (c >= '0' && c <= '9') {
                kilobytes = kilobytes * 10 + static_cast<std::size_t>(c - '0');
                digits = true;
            } else if (digits) {
                break;
            }
        }
        if (digits)
            return kilobytes * 1024;
    }
    return std::nullopt;
}

// What the limit leaves over what is in use; nothing when there is no limit or nothing tells the
// use.
std::optional<std::size_t> leftUnder(int resource, std::optional<std::size_t> inUse)
{
    struct rlimit limit { };
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !inUse)
        return std::nullopt;
    const auto cap = static_cast<std::size_t>(limit.rlim_cur);
    return cap > *inUse ? cap - *inUse : 0;
}

std::optional<std::size_t> systemMemoryWithinReach()
{
    char buffer[8192];
    std::optional<std::size_t> least;
    const auto keep = [&least](std::optional<std::size_t> bytes) {
        if (bytes)
            least = least ? std::min(*least, *bytes) : *bytes;
    };
    // The kernel counts the limits against these: all that is mapped, and what is private and
    // writable (the heap among it).
    const std::string_view status = readSmallFile("/proc/self/status", buffer, sizeof buffer);
    keep(leftUnder(RLIMIT_AS, kilobytesField(status, "VmSize")));
    keep(leftUnder(RLIMIT_DATA, kilobytesField(status, "VmData")));
    const std::string_view meminfo = readSmallFile("/proc/meminfo", buffer, sizeof buffer);
    if (const auto available = kilobytesField(meminfo, "MemAvailable"))
        keep(*available + kilobytesField(meminfo, "SwapFree").value_or(0));
    return least;
}

} // namespace

std::optional<std::size_t> memoryWithinReach()
{
    if (const auto& source = replacedSource())
        return source();
    return systemMemoryWithinReach();
}

bool fitsInMemoryLeft(std::size_t bytes)
{
    const std::optional<std::size_t> reach = memoryWithinReach();
    return !reach || bytes <= *reach;
}

void setMemoryWithinReachSource(std::function<std::optional<std::size_t>()> source)
{
    replacedSource() = std::move(source);
}

void allocateFromOneHeap() { (void)::mallopt(M_ARENA_MAX, 1); }

} // namespace vellicor::foundation
