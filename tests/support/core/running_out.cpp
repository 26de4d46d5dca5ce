#include "support/core/running_out.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// The allocations left before the one that runs out; none runs out while it is 0. Other threads
// allocate as ever.
thread_local std::size_t allocationsLeft = 0;
thread_local bool reached = false;

void* allocate(std::size_t size, std::size_t alignment)
{
    if (allocationsLeft != 0 && --allocationsLeft == 0) {
        reached = true;
        throw std::bad_alloc();
    }
    if (size == 0)
        size = 1;
    void* memory = nullptr;
    if (alignment <= alignof(std::max_align_t))
        memory = std::malloc(size);
    else if (::posix_memalign(&memory, alignment, size) != 0)
        memory = nullptr;
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept
{
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

// Every form of the global allocation functions, so that the count sees each allocation.
void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

namespace vellicor::test {

RunningOutAt::RunningOutAt(std::size_t nth)
{
    reached = false;
    allocationsLeft = nth;
}

RunningOutAt::~RunningOutAt() { allocationsLeft = 0; }

bool RunningOutAt::ranOut() const { return reached; }

std::size_t runOutAtEachAllocation(const std::function<void()>& prepare, const std::function<void()>& work,
                                   const std::function<void(bool ranOut)>& check)
{
    // Far more than any work of these tests makes: a run that never ends before it is a fault.
    constexpr std::size_t kMostRuns = 200'000;
    // The first run that a check finds at fault is the one to read about.
    const auto failures = [] {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failedBefore = failures();
    for (std::size_t nth = 1; nth <= kMostRuns; ++nth) {
        prepare();
        bool ranOut = false;
        {
            const RunningOutAt at(nth);
            try {
                work();
            } catch (const std::bad_alloc&) { }
            ranOut = at.ranOut();
        }
        check(ranOut);
        if (!ranOut)
            return nth - 1;
        if (failures() > failedBefore) {
            ADD_FAILURE() << "memory ran out at allocation " << nth << " of the work";
            return nth;
        }
    }
    ADD_FAILURE() << "the work still allocated after " << kMostRuns << " runs";
    return kMostRuns;
}

void expectBeforeOrAfterAtEachAllocation(const std::function<void()>& prepare, const std::function<void()>& command,
                                         const std::function<std::string()>& state)
{
    prepare();
    const std::string before = state();
    command();
    const std::string after = state();
    ASSERT_NE(before, after);
    const std::size_t runs = runOutAtEachAllocation(prepare, command, [&](bool) {
        const std::string now = state();
        EXPECT_TRUE(now == before || now == after) << now << "\nbefore: " << before << "\nafter: " << after;
    });
    EXPECT_GT(runs, 0U);
}

} // namespace vellicor::test
