#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <optional>

#include "foundation/memory_within_reach.h"
#include "support/core/limited_memory.h"

using namespace vellicor;
using foundation::fitsInMemoryLeft;
using foundation::RoomKeptBack;

namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

// Every check keeps back the largest room to save, the largest room to change and all the rooms to
// draw, but for those the work that asks takes; a room grows only where the memory left holds the
// growth.
TEST(RoomKeptBack, ChecksKeepBackTheLargestRoomToSaveAndEveryRoomToDraw)
{
    const test::MemoryWithinReach hundred([] { return std::optional<std::size_t>(100 * MB); });
    // The largest of what fits beside the rooms kept back.
    const auto room = [] {
        std::size_t bytes = 0;
        for (std::size_t step = 64 * MB; step >= MB; step /= 2)
            if (fitsInMemoryLeft(bytes + step))
                bytes += step;
        return bytes;
    };
    EXPECT_EQ(room(), 100 * MB);
    RoomKeptBack one(RoomKeptBack::For::Saving, 30 * MB);
    RoomKeptBack other(RoomKeptBack::For::Saving, 20 * MB);
    const RoomKeptBack windows(RoomKeptBack::For::Drawing, 10 * MB);
    const RoomKeptBack alerts(RoomKeptBack::For::Drawing, 5 * MB);
    const RoomKeptBack toChange(RoomKeptBack::For::Changing, 4 * MB);
    const RoomKeptBack toChangeOther(RoomKeptBack::For::Changing, 2 * MB);
    EXPECT_EQ(foundation::roomKeptBack(), 49 * MB);
    EXPECT_EQ(room(), 51 * MB);
    {
        const RoomKeptBack::Taken saving(RoomKeptBack::For::Saving);
        const RoomKeptBack::Taken savingAgain(RoomKeptBack::For::Saving);
        EXPECT_EQ(room(), 81 * MB);
    }
    {
        const RoomKeptBack::Taken drawing(RoomKeptBack::For::Drawing);
        EXPECT_EQ(room(), 66 * MB);
    }
    {
        const RoomKeptBack::Taken changing(RoomKeptBack::For::Changing);
        EXPECT_EQ(room(), 55 * MB);
    }
    EXPECT_EQ(room(), 51 * MB);

    // 40 MB more fit; 60 more do not, and the room stays as it was.
    EXPECT_TRUE(other.keep(70 * MB));
    EXPECT_EQ(room(), 11 * MB);
    EXPECT_FALSE(one.keep(90 * MB));
    EXPECT_EQ(one.kept(), 30 * MB);
    EXPECT_TRUE(other.keep(0));
    EXPECT_EQ(room(), 51 * MB);
}

#if !defined(__SANITIZE_ADDRESS__)
// The room to save is held: a work that takes more than was reckoned runs out of memory before it
// reaches the room, which a save then takes.
TEST(RoomKeptBack, TheRoomToSaveIsHeldFromWorkThatTakesMoreThanItReckoned)
{
    const auto take = [](std::size_t bytes) {
        try {
            // Called as a function, not made by a new-expression, which the compiler may leave out.
            ::operator delete(::operator new(bytes));
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    };
    const int status = test::exitStatusUnderMemoryLimit(96 * MB, [&] {
        const RoomKeptBack toSave(RoomKeptBack::For::Saving, 64 * MB);
        if (fitsInMemoryLeft(48 * MB))
            return 1;
        if (take(48 * MB))
            return 2;
        const RoomKeptBack::Taken saving(RoomKeptBack::For::Saving);
        return take(48 * MB) ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "1: the check did not keep the room back, 2: the room was not held, 3: the save could "
                            "not take it";
}
#endif

} // namespace
