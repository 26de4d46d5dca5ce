#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// How much more memory this process can take before an allocation fails, for the work that
// would otherwise run out of it half-way (opening a style sheet makes millions of small objects).
namespace vellicor::foundation {

// The bytes the process can still take: the least of what its limits on address space and on
// data leave it, and what the machine has available without taking it from other programs (the
// memory it could free at once, and its free swap). std::nullopt when the system tells none of
// them. Reads a few small files of the system's and allocates nothing.
std::optional<std::size_t> memoryWithinReach();
// Whether `bytes` more fit in what memoryWithinReach() gives: so they do when it gives nothing.
bool fitsInMemoryLeft(std::size_t bytes);

// Where memoryWithinReach() takes its answer from instead of the system, as a test that cannot
// make the system short of memory asks; an empty function gives the system back.
void setMemoryWithinReachSource(std::function<std::optional<std::size_t>()> source);

// Makes every thread of the process take its memory from the one heap; asked before the program
// starts a thread. The allocator would otherwise make a heap for each thread that allocates (the
// toolkit's painting threads, a file dialog's), each reserving 64 MB of address space that a
// limit on it counts, and would keep what one thread lets go of for that thread alone.
void allocateFromOneHeap();

} // namespace vellicor::foundation
