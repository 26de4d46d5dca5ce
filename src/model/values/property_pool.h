#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

// Room for the properties that declaration blocks read, the lists that hold them and their values,
// the statements a style sheet reads and every selector. A large style sheet holds hundreds of
// thousands of them, each otherwise a block of the heap of its own; reading hands them out of
// large blocks instead. A block knows how many of its properties live and goes back to the heap
// when the last of them goes, so a property may live anywhere (on the clipboard, in an undo step)
// and for as long as it likes. The room of a property that goes away is reused only when it was
// the last handed out (reading makes a class's property and drops it when the class refuses the
// value). Like the model, the blocks serve one thread.
namespace vellicor::values {

class Value;

namespace pool_detail {
void* allocate(std::size_t bytes, std::size_t alignment);
void deallocate(void* at, std::size_t bytes, std::size_t alignment) noexcept;
bool pooling();
// The value of `kind` that reading keeps for `text`, or null; `slot` is then where keepSharedValue()
// keeps one (npos for a text too long to be kept).
const Value* findSharedValue(const void* kind, std::string_view text, std::size_t& slot);
void keepSharedValue(std::size_t slot, const void* kind, std::string_view text, const Value& value);
} // namespace pool_detail

template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) // NOLINT: rebinding, as allocators do
    { }

    T* allocate(std::size_t count) { return static_cast<T*>(pool_detail::allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* at, std::size_t count) noexcept { pool_detail::deallocate(at, count * sizeof(T), alignof(T)); }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const
    {
        return true;
    }
};

// While one lives, makePooled() takes its room from the blocks.
class PoolingProperties {
public:
    PoolingProperties();
    ~PoolingProperties();
    PoolingProperties(const PoolingProperties&) = delete;
    PoolingProperties& operator=(const PoolingProperties&) = delete;

private:
    bool previous_;
};

// The value that `make` makes of `text`, for a kind of value object that never changes once made
// and that a text makes alike every time. While reading pools, the values a style sheet repeats
// ('0', '1px', '#fff') are made once and shared by every property that holds them; the sharing
// ends with the reading.
template <typename Make>
std::invoke_result_t<Make> sharedWhileReading(const void* kind, std::string_view text, Make make)
{
    if (!pool_detail::pooling())
        return make();
    std::size_t slot = 0;
    if (const Value* known = pool_detail::findSharedValue(kind, text, slot))
        return *known;
    // Made before it is kept: making a value may read others (a rectangle's edges), which may
    // take the same slot.
    std::invoke_result_t<Make> made = make();
    pool_detail::keepSharedValue(slot, kind, text, made);
    return made;
}

// A new shared T, with its room from the blocks while reading pools its properties.
template <typename T, typename... Arguments>
std::shared_ptr<T> makePooled(Arguments&&... arguments)
{
    if (pool_detail::pooling())
        return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Arguments>(arguments)...);
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

} // namespace vellicor::values
