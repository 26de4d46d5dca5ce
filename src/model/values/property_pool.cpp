#include "model/values/property_pool.h"

#include <cstdint>
#include <new>

namespace vellicor::values {

namespace {

// Blocks are aligned to their size, so that a property's address tells its block. The allocator
// finds such a block in twice its room; at 64 KB it would map that room afresh and keep all of it.
constexpr std::size_t kBlockSize = 32 * 1024;
// What a block holds more than this is left to the heap.
constexpr std::size_t kLargestPooled = 1024;

struct BlockHeader {
    std::size_t live = 0;
    // False while the block is the one being handed out, which must stay however few live in it.
    bool retired = false;
};

constexpr std::size_t kHeaderRoom = (sizeof(BlockHeader) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                    alignof(std::max_align_t);

thread_local BlockHeader* current = nullptr;
thread_local std::byte* next = nullptr;
thread_local std::byte* end = nullptr;
thread_local bool poolingNow = false;

bool leftToHeap(std::size_t bytes, std::size_t alignment)
{
    return bytes > kLargestPooled || alignment > alignof(std::max_align_t);
}

void release(BlockHeader* block);

// The block being handed out when the thread ends goes back with its last property, as any other.
struct RetiredAtExit {
    ~RetiredAtExit()
    {
        if (!current)
            return;
        current->retired = true;
        if (current->live == 0)
            release(current);
        current = nullptr;
    }
};
thread_local RetiredAtExit retiredAtExit;

BlockHeader* blockOf(void* at)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(at) & ~(kBlockSize - 1));
}

void release(BlockHeader* block)
{
    block->~BlockHeader();
    ::operator delete (static_cast<void*>(block), std::align_val_t{kBlockSize});
}

void startBlock()
{
    // Taken before the block being handed out is let go: when memory has run out, that block stays
    // the current one, rather than one that the properties read so far free as the failed reading
    // unwinds.
    void* room = ::operator new (kBlockSize, std::align_val_t{kBlockSize});
    if (current) {
        current->retired = true;
        if (current->live == 0)
            release(current);
    }
    current = new (room) BlockHeader;
    next = static_cast<std::byte*>(room) + kHeaderRoom;
    end = static_cast<std::byte*>(room) + kBlockSize;
}

} // namespace

namespace pool_detail {

void* allocate(std::size_t bytes, std::size_t alignment)
{
    if (leftToHeap(bytes, alignment))
        return ::operator new (bytes, std::align_val_t{alignment});
    // Named, so that the block being handed out is given back when the thread ends.
    static_cast<void>(&retiredAtExit);
    const auto padding = [&] {
        const auto misalignment = reinterpret_cast<std::uintptr_t>(next) % alignment;
        return misalignment ? alignment - misalignment : 0;
    };
    if (!current || padding() + bytes > static_cast<std::size_t>(end - next))
        startBlock();
    std::byte* const at = next + padding();
    next = at + bytes;
    ++current->live;
    return at;
}

void deallocate(void* at, std::size_t bytes, std::size_t alignment) noexcept
{
    if (leftToHeap(bytes, alignment)) {
        ::operator delete (at, std::align_val_t{alignment});
        return;
    }
    BlockHeader* const block = blockOf(at);
    if (block == current && static_cast<std::byte*>(at) + bytes == next)
        next = static_cast<std::byte*>(at);
    if (--block->live == 0 && block->retired)
        release(block);
}

bool pooling() { return poolingNow; }

} // namespace pool_detail

PoolingProperties::PoolingProperties() : previous_(poolingNow) { poolingNow = true; }

PoolingProperties::~PoolingProperties() { poolingNow = previous_; }

} // namespace vellicor::values
