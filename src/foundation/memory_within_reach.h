#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// How much more memory this process can take before an allocation fails, for the work that
// would otherwise run out of it half-way (opening a style sheet makes millions of small objects),
// and the room kept back from every such work for what must stay possible after it: saving each
// open document, and the windows' drawing.
namespace vellicor::foundation {

// The bytes the process can still take: the least of what its limits on address space and on
// data leave it, and what the machine has available without taking it from other programs (the
// memory it could free at once, and its free swap), with the memory that the heap holds free,
// which the next allocations take first; the room held back (see RoomKeptBack) is none of it.
// std::nullopt when the system tells none of them. Reads a few small files of the system's and
// allocates nothing.
std::optional<std::size_t> memoryWithinReach();
// Whether `bytes` more fit in what memoryWithinReach() gives beside the room kept back: so they do
// when it gives nothing.
bool fitsInMemoryLeft(std::size_t bytes);

// Where memoryWithinReach() takes its answer from instead of the system, as a test that cannot
// make the system short of memory asks; an empty function gives the system back.
void setMemoryWithinReachSource(std::function<std::optional<std::size_t>()> source);

// Makes every thread of the process take its memory from the one heap; asked before the program
// starts a thread. The allocator would otherwise make a heap for each thread that allocates (the
// toolkit's painting threads, a file dialog's), each reserving 64 MB of address space that a
// limit on it counts, and would keep what one thread lets go of for that thread alone.
void allocateFromOneHeap();

// Room that a work which must stay possible will need, kept back from every check of
// fitsInMemoryLeft() for as long as the holder lives, so that a command that would take it is
// refused before it runs: a document can always be saved and changed a little, and the windows
// drawn.
//
// The room is held as address space of the process's own, a mapping that nothing touches and that
// takes no memory of the machine's, so that a command whose work takes more than it reckoned runs
// out of memory, and is put back, before it reaches the room. The work the room is for takes it
// while it runs (see Taken). The largest room to save is kept, as saves come one at a time and
// each gives back what it took, and so is the largest room to change, as changes do; the rooms to
// draw are added up.
class RoomKeptBack {
public:
    enum class For { Saving, Changing, Drawing };
    explicit RoomKeptBack(For use, std::size_t bytes = 0);
    ~RoomKeptBack();
    RoomKeptBack(const RoomKeptBack&) = delete;
    RoomKeptBack& operator=(const RoomKeptBack&) = delete;

    // Keeps back `bytes` from now on. False, keeping back what it kept before, when the more that
    // they keep back does not fit in the memory left.
    bool keep(std::size_t bytes);
    std::size_t kept() const { return bytes_; }

    // While one lives, the room kept back for `use` is the work's to take: it is neither held nor
    // kept back from the checks. Once the last ends, the room is held again, as far as what the
    // work gave back allows; what cannot be held yet is kept back all the same. A save or a change
    // whose room cannot be held again gives back to the system what the heap holds free at its end
    // first (giveBackFreedMemory()).
    class Taken {
    public:
        explicit Taken(For use);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

    private:
        For use_;
    };

private:
    friend struct KeptRooms;
    For use_;
    std::size_t bytes_ = 0;
    RoomKeptBack* next_ = nullptr;
    RoomKeptBack* previous_ = nullptr;
};

// All the room kept back now, whether it is held or not.
std::size_t roomKeptBack();

// Gives back to the system what the heap holds free at its end and in whole pages, once a work
// that ran out of memory has let go of what it held, and holds again the room kept back where it
// could not be held.
void giveBackFreedMemory();

} // namespace vellicor::foundation
