// Opens a style sheet as the program opens one and prints it as the program saves it, and says
// how fast each goes:
//
//   vellicor_round_trip [style-sheet [saved-copy]]
//
// Without a style sheet it works on a generated one of about a megabyte. With a second path it
// saves the document there, so that anyone can compare a file with what the program makes of it.
// The style sheet inside an HTML document is opened as the program opens it after "Yes" to its
// question, and saved as a style-sheet file.
//
// Beside the speed it says how many allocations a statement costs while opening and while saving,
// and how many heap bytes the opened document holds for each byte of the file. The program's own
// operator new and delete below count them; they count only while a measured run is on, so that
// the timed runs pay no more than a flag test.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../bench_support.h"
#include "../generated_style_sheet.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/kel_text_file.h"

using namespace vellicor;
using Clock = std::chrono::steady_clock;

namespace {

// What the heap did while counting was on. Bytes are the blocks' usable sizes, as the allocator
// holds them, so that a block freed counts as much as it did when it was allocated.
struct HeapCounts {
    std::atomic<bool> on{false};
    std::atomic<std::size_t> allocations{0};
    std::atomic<std::size_t> allocated{0};
    std::atomic<std::size_t> freed{0};
};

HeapCounts heap;

void* countedAllocation(std::size_t size, std::size_t alignment) noexcept
{
    if (size == 0)
        size = 1;
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
    if (block && heap.on.load(std::memory_order_relaxed)) {
        heap.allocations.fetch_add(1, std::memory_order_relaxed);
        heap.allocated.fetch_add(::malloc_usable_size(block), std::memory_order_relaxed);
    }
    return block;
}

void* allocationOrThrow(std::size_t size, std::size_t alignment)
{
    if (void* block = countedAllocation(size, alignment))
        return block;
    throw std::bad_alloc();
}

void countedFree(void* block) noexcept
{
    if (block && heap.on.load(std::memory_order_relaxed))
        heap.freed.fetch_add(::malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

// Counts what `run` does to the heap.
struct HeapUse {
    std::size_t allocations;
    std::ptrdiff_t liveBytes;
};

template <typename Run>
HeapUse countHeap(Run run)
{
    heap.allocations = 0;
    heap.allocated = 0;
    heap.freed = 0;
    heap.on = true;
    run();
    heap.on = false;
    return {heap.allocations, static_cast<std::ptrdiff_t>(heap.allocated - heap.freed)};
}

// How long a run takes: the median and the best of runs repeated for at least a second (and at
// least five times); `tidy` runs outside the clock after each run. VELLICOR_ROUND_TRIP_RUNS=n
// makes it exactly n runs, for a run under callgrind, whose instruction counts need no repeats,
// or for a quick print of many files.
struct Timing {
    double median;
    double best;
};

std::size_t fixedRuns()
{
    const char* runs = std::getenv("VELLICOR_ROUND_TRIP_RUNS");
    return runs ? std::max<std::size_t>(std::strtoul(runs, nullptr, 10), 1) : 0;
}

template <typename Run, typename Tidy>
Timing timeRuns(Run run, Tidy tidy)
{
    std::vector<double> times;
    const std::size_t fixed = fixedRuns();
    const auto start = Clock::now();
    while (fixed ? times.size() < fixed : times.size() < 5 || Clock::now() - start < std::chrono::seconds(1)) {
        const auto before = Clock::now();
        run();
        times.push_back(std::chrono::duration<double>(Clock::now() - before).count());
        tidy();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

void report(const char* what, std::size_t bytes, Timing timing)
{
    const double megabytes = static_cast<double>(bytes) / 1e6;
    std::printf("%-5s %7.1f MB/s (median, %.2f ms), best %.1f MB/s\n", what, megabytes / timing.median,
                timing.median * 1e3, megabytes / timing.best);
}

} // namespace

void* operator new(std::size_t size) { return allocationOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocationOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocationOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocationOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return countedAllocation(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return countedAllocation(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { countedFree(block); }
void operator delete[](void* block) noexcept { countedFree(block); }
void operator delete(void* block, std::size_t) noexcept { countedFree(block); }
void operator delete[](void* block, std::size_t) noexcept { countedFree(block); }
void operator delete(void* block, std::align_val_t) noexcept { countedFree(block); }
void operator delete[](void* block, std::align_val_t) noexcept { countedFree(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { countedFree(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { countedFree(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { countedFree(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { countedFree(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { countedFree(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { countedFree(block); }

int main(int argc, char** argv)
{
    if (argc > 3 || (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: %s [style-sheet [saved-copy]]\n", argv[0]);
        return 2;
    }
    bench::ConsoleAlerts alerts;
    foundation::setAlertsPort(&alerts);

    std::string path;
    std::string generated;
    if (argc > 1) {
        path = argv[1];
    } else {
        const std::optional<std::string> written = bench::writeTemporaryFile("vellicor-round-trip",
                                                                             bench::generatedStyleSheet());
        if (!written)
            return 1;
        generated = path = *written;
    }
    document::CssStyleSheet sheet;
    sheet.setFile(path);
    const bool read = sheet.open();
    if (!read) {
        if (!generated.empty())
            std::filesystem::remove(generated);
        return 1;
    }
    const std::size_t size = sheet.getFile().readAll().value_or("").size();

    // One counted opening of a fresh document, kept open until the heap it holds has been counted.
    std::unique_ptr<document::CssStyleSheet> counted;
    const HeapUse openHeap = countHeap([&] {
        counted = std::make_unique<document::CssStyleSheet>();
        counted->setFile(path);
        counted->open();
    });
    counted.reset();

    // Each run opens a fresh document; the documents are let go of after the clock stops, since
    // closing is no part of opening.
    std::vector<std::unique_ptr<document::CssStyleSheet>> opened;
    const Timing openTime = timeRuns(
        [&] {
            opened.push_back(std::make_unique<document::CssStyleSheet>());
            opened.back()->setFile(path);
            opened.back()->open();
        },
        [&] { opened.clear(); });
    if (!generated.empty())
        std::filesystem::remove(generated);

    std::size_t savedSize = 0;
    const HeapUse saveHeap = countHeap([&] { savedSize = sheet.getSavedText().size(); });
    const Timing saveTime = timeRuns([&] { savedSize = sheet.getSavedText().size(); }, [] {});

    std::printf("%s: %zu bytes, %zu statements\n", argc > 1 ? path.c_str() : "generated style sheet", size,
                sheet.getMainStatements().size());
    report("open", size, openTime);
    report("save", size, saveTime);
    std::printf("saved text: %zu bytes\n", savedSize);
    const double statements = static_cast<double>(std::max<std::size_t>(sheet.getMainStatements().size(), 1));
    std::printf("allocations per statement: open %.1f, save %.1f\n",
                static_cast<double>(openHeap.allocations) / statements,
                static_cast<double>(saveHeap.allocations) / statements);
    std::printf("heap after opening: %.1f bytes per byte of the file\n",
                static_cast<double>(openHeap.liveBytes) / static_cast<double>(std::max<std::size_t>(size, 1)));

    if (argc > 2) {
        sheet.setEmbedded(false);
        sheet.setFile(argv[2]);
        if (!sheet.save())
            return 1;
    }
    foundation::setAlertsPort(nullptr);
    return 0;
}
