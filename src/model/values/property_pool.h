#pragma once

#include <cstddef>
#include <memory>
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

namespace pool_detail {
void* allocate(std::size_t bytes, std::size_t alignment);
void deallocate(void* at, std::size_t bytes, std::size_t alignment) noexcept;
bool pooling();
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

// A new shared T, with its room from the blocks while reading pools its properties.
template <typename T, typename... Arguments>
std::shared_ptr<T> makePooled(Arguments&&... arguments)
{
    if (pool_detail::pooling())
        return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Arguments>(arguments)...);
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

} // namespace vellicor::values
