#include "model/values/property_pool.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include "model/values/value.h"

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

// The values that reading shares, by kind and text: a table of a fixed size, two places to each
// text's hash, where a value takes the place of the one of the two used longer ago, so that a
// style sheet of many different values costs no more than one of a few. Nearly every value worth
// sharing ('0', '.25rem', '#dee2e6') is a short text.
constexpr std::size_t kSharedTextRoom = 23;
struct SharedValue {
    const void* kind = nullptr;
    std::uint8_t size = 0;
    std::array<char, kSharedTextRoom> text{};
    Value value;

    bool holds(const void* otherKind, std::string_view otherText) const
    {
        return kind == otherKind && size == otherText.size() &&
               std::memcmp(text.data(), otherText.data(), otherText.size()) == 0;
    }
};
constexpr std::size_t kSharedValuePairs = 256;
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
// Each pair's first place holds the value used last.
thread_local std::unique_ptr<std::array<std::array<SharedValue, 2>, kSharedValuePairs>> sharedValues;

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

const Value* findSharedValue(const void* kind, std::string_view text, std::size_t& slot)
{
    // Room for whole words of the longest text kept.
    std::array<char, (kSharedTextRoom + 7) / 8 * 8> bytes{};
    if (text.size() > kSharedTextRoom) {
        slot = kNoSlot;
        return nullptr;
    }
    std::memcpy(bytes.data(), text.data(), text.size());
    // The text's bytes, eight at a time, mixed with its length: its kind is not mixed in, since a
    // text makes one kind of value, and the places a text takes are the same on every run.
    std::uint64_t hash = text.size() * 0x9e3779b97f4a7c15ULL;
    for (std::size_t at = 0; at < text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
    }
    slot = (hash >> 40) % kSharedValuePairs;
    if (!sharedValues)
        return nullptr;
    auto& pair = (*sharedValues)[slot];
    if (pair[0].holds(kind, text))
        return &pair[0].value;
    if (!pair[1].holds(kind, text))
        return nullptr;
    std::swap(pair[0], pair[1]);
    return &pair[0].value;
}

void keepSharedValue(std::size_t slot, const void* kind, std::string_view text, const Value& value)
{
    if (slot == kNoSlot)
        return;
    if (!sharedValues)
        sharedValues = std::make_unique<std::array<std::array<SharedValue, 2>, kSharedValuePairs>>();
    auto& pair = (*sharedValues)[slot];
    // The one used longer ago goes.
    std::swap(pair[0], pair[1]);
    SharedValue& kept = pair[0];
    kept.kind = kind;
    kept.size = static_cast<std::uint8_t>(text.size());
    std::memcpy(kept.text.data(), text.data(), text.size());
    kept.value = value;
}

} // namespace pool_detail

PoolingProperties::PoolingProperties() : previous_(poolingNow) { poolingNow = true; }

PoolingProperties::~PoolingProperties()
{
    poolingNow = previous_;
    // The values shared while reading go back with the reading: those that nothing read holds go.
    if (!poolingNow && sharedValues)
        sharedValues.reset();
}

} // namespace vellicor::values
