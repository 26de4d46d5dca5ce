#include "foundation/memory_within_reach.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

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

// The room kept back, held as address space that nothing touches: a limit counts it, the machine
// gives it no memory.
struct HeldRoom {
    void* at = nullptr;
    std::size_t size = 0;
};
HeldRoom held;

std::size_t pageRounded(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Makes the held room `wanted` bytes, or as near as the limits allow: it shrinks whenever asked,
// and grows only where the address space takes the whole growth.
void holdRoom(std::size_t wanted)
{
    wanted = pageRounded(wanted);
    if (wanted == held.size)
        return;
    if (wanted == 0) {
        ::munmap(held.at, held.size);
        held = {};
        return;
    }
    void* at = held.at ? ::mremap(held.at, held.size, wanted, MREMAP_MAYMOVE)
                       : ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                                -1, 0);
    if (at != MAP_FAILED)
        held = {at, wanted};
}

// What the limits and the machine leave, the held room not counted in it, the heap's free memory
// left out: nothing when nothing tells.
std::optional<std::size_t> systemMemoryLeft()
{
    char buffer[8192];
    std::optional<std::size_t> least;
    const auto keep = [&least](std::optional<std::size_t> bytes) {
        if (bytes)
            least = least ? std::min(*least, *bytes) : *bytes;
    };
    // The kernel counts the limits against these: all that is mapped, and what is private and
    // writable (the heap among it, and the held room).
    const std::string_view status = readSmallFile("/proc/self/status", buffer, sizeof buffer);
    keep(leftUnder(RLIMIT_AS, kilobytesField(status, "VmSize")));
    keep(leftUnder(RLIMIT_DATA, kilobytesField(status, "VmData")));
    const std::string_view meminfo = readSmallFile("/proc/meminfo", buffer, sizeof buffer);
    if (const auto available = kilobytesField(meminfo, "MemAvailable")) {
        // The machine counts none of the held room, which it gives no memory until it is touched.
        const std::size_t machine = *available + kilobytesField(meminfo, "SwapFree").value_or(0);
        keep(machine > held.size ? machine - held.size : 0);
    }
    return least;
}

// What the heap holds free, which the next allocations take before they ask the system for more.
std::size_t heapFree() { return ::mallinfo2().fordblks; }

} // namespace

struct KeptRooms {
    static RoomKeptBack*& first()
    {
        static RoomKeptBack* list = nullptr;
        return list;
    }
    // How many works take the room for each use now.
    static int& taking(RoomKeptBack::For use)
    {
        static int saving = 0;
        static int changing = 0;
        static int drawing = 0;
        return use == RoomKeptBack::For::Saving ? saving : use == RoomKeptBack::For::Changing ? changing : drawing;
    }

    // The room kept back now: the largest room to save, the largest room to change and all the
    // rooms to draw, but for those that a work takes.
    static std::size_t keptBack()
    {
        std::size_t saving = 0;
        std::size_t changing = 0;
        std::size_t drawing = 0;
        for (const RoomKeptBack* room = first(); room; room = room->next_)
            if (room->use_ == RoomKeptBack::For::Saving)
                saving = std::max(saving, room->bytes_);
            else if (room->use_ == RoomKeptBack::For::Changing)
                changing = std::max(changing, room->bytes_);
            else
                drawing += room->bytes_;
        const auto unlessTaken = [](RoomKeptBack::For use, std::size_t bytes) { return taking(use) > 0 ? 0 : bytes; };
        return unlessTaken(RoomKeptBack::For::Saving, saving) + unlessTaken(RoomKeptBack::For::Changing, changing) +
               unlessTaken(RoomKeptBack::For::Drawing, drawing);
    }

    // Holds the room kept back, as far as the limits allow. While a work takes a room, the held
    // room only shrinks: what could not be held before is no room of the work's to hold now.
    static void hold()
    {
        const bool taken = taking(RoomKeptBack::For::Saving) > 0 || taking(RoomKeptBack::For::Changing) > 0 ||
                           taking(RoomKeptBack::For::Drawing) > 0;
        holdRoom(taken ? std::min(held.size, keptBack()) : keptBack());
    }

    // Whether `bytes` more fit beside the room kept back, of which the system counts the part
    // that is held.
    static bool fit(std::size_t bytes)
    {
        hold();
        if (const auto& source = replacedSource()) {
            const std::optional<std::size_t> reach = source();
            return !reach || bytes + keptBack() <= *reach;
        }
        const std::size_t counted = keptBack() - std::min(keptBack(), held.size);
        const std::optional<std::size_t> left = systemMemoryLeft();
        // The heap is asked only when the rest does not hold them: asking walks its free blocks.
        return !left || bytes + counted <= *left || bytes + counted <= *left + heapFree();
    }
};

std::optional<std::size_t> memoryWithinReach()
{
    if (const auto& source = replacedSource())
        return source();
    const std::optional<std::size_t> left = systemMemoryLeft();
    return left ? std::optional<std::size_t>(*left + heapFree()) : std::nullopt;
}

bool fitsInMemoryLeft(std::size_t bytes) { return KeptRooms::fit(bytes); }

void setMemoryWithinReachSource(std::function<std::optional<std::size_t>()> source)
{
    replacedSource() = std::move(source);
}

void allocateFromOneHeap() { (void)::mallopt(M_ARENA_MAX, 1); }

RoomKeptBack::RoomKeptBack(For use, std::size_t bytes) : use_(use), bytes_(bytes), next_(KeptRooms::first())
{
    if (next_)
        next_->previous_ = this;
    KeptRooms::first() = this;
    KeptRooms::hold();
}

RoomKeptBack::~RoomKeptBack()
{
    (previous_ ? previous_->next_ : KeptRooms::first()) = next_;
    if (next_)
        next_->previous_ = previous_;
    KeptRooms::hold();
}

bool RoomKeptBack::keep(std::size_t bytes)
{
    const std::size_t before = KeptRooms::keptBack();
    const std::size_t former = std::exchange(bytes_, bytes);
    const std::size_t after = KeptRooms::keptBack();
    bytes_ = former;
    if (after > before && !KeptRooms::fit(after - before))
        return false;
    bytes_ = bytes;
    KeptRooms::hold();
    return true;
}

RoomKeptBack::Taken::Taken(For use) : use_(use)
{
    // The room the work takes is let go of whole, whatever of the others could not be held.
    const std::size_t before = KeptRooms::keptBack();
    ++KeptRooms::taking(use_);
    const std::size_t taken = before - KeptRooms::keptBack();
    holdRoom(held.size > taken ? held.size - taken : 0);
}

RoomKeptBack::Taken::~Taken()
{
    --KeptRooms::taking(use_);
    KeptRooms::hold();
    // What a save printed, or a change let go of, went back to the system as it was let go of,
    // unless the heap kept it at its end. Drawing, which comes often, leaves the rest to the next
    // check.
    if (use_ != For::Drawing && held.size < pageRounded(KeptRooms::keptBack()))
        giveBackFreedMemory();
}

std::size_t roomKeptBack() { return KeptRooms::keptBack(); }

void giveBackFreedMemory()
{
    // What was taken from the heap's end, and let go of, goes back to the system, which then has
    // it to give to the held room.
    ::malloc_trim(0);
    KeptRooms::hold();
}

} // namespace vellicor::foundation
