// Opens a style sheet as the program opens one and prints it as the program saves it, and says
// how fast each goes:
//
//   vellicor_round_trip [style-sheet [saved-copy]]
//   vellicor_round_trip --write-short style-sheet [megabytes]
//
// Without a style sheet it works on a generated one of about a megabyte, or of as many megabytes
// as VELLICOR_ROUND_TRIP_MEGABYTES says. With a second path it saves the document there, so that
// anyone can compare a file with what the program makes of it.
// --write-short only writes the generated sheet of short statements, as a framework's minified
// build is (about a megabyte unless told), to the path given, for a run on it to measure.
// The style sheet inside an HTML document is opened as the program opens it after "Yes" to its
// question, and saved as a style-sheet file; to a second path that names an HTML page (.html or
// .htm), the page is saved as Save saves it, with the style sheet in its STYLE element.
//
// Beside the speed it says how many allocations a statement costs while opening and while saving,
// and how many heap bytes the opened document holds for each byte of the file, and the most the
// heap held at any time while opening, which a value read into a long list may take. The program's own
// operator new and delete below count them; they count only while a measured run is on, so that
// the timed runs pay no more than a flag test.
//
// It also says how long the process's first opening took against a warm one (the median of the
// timed runs), with the pages the process touched afresh during each, and how long one change of
// selection in the style-sheet window takes on a generated sheet of some 3,000 statements: what
// the window asks of the document when a row is clicked, done here without a display.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "../bench_support.h"
#include "../generated_style_sheet.h"
#include "document/css_style_sheet.h"
#include "document/statement_lines.h"
#include "document/style_sheet_window_port.h"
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
    // The most that was allocated and not yet freed at any one time.
    std::atomic<std::size_t> peak{0};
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
        const std::size_t allocated = heap.allocated.fetch_add(::malloc_usable_size(block), std::memory_order_relaxed) +
                                      ::malloc_usable_size(block);
        const std::size_t live = allocated - std::min(allocated, heap.freed.load(std::memory_order_relaxed));
        for (std::size_t peak = heap.peak.load(std::memory_order_relaxed);
             live > peak && !heap.peak.compare_exchange_weak(peak, live, std::memory_order_relaxed);) { }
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
    // The most it held at any one time.
    std::size_t peakBytes;
};

template <typename Run>
HeapUse countHeap(Run run)
{
    heap.allocations = 0;
    heap.allocated = 0;
    heap.freed = 0;
    heap.peak = 0;
    heap.on = true;
    run();
    heap.on = false;
    return {heap.allocations, static_cast<std::ptrdiff_t>(heap.allocated - heap.freed), heap.peak};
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

// The pages the process has touched for the first time so far (its minor page faults).
long touchedPages()
{
    struct rusage usage { };
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The window of a style sheet without a display: only its selection counts here.
class HeadlessWindow : public document::StyleSheetWindowPort {
public:
    void setStyleSheet(document::CssStyleSheet*) override { }
    void setTargettedBrowser(const std::vector<std::string>&) override { }
    std::vector<std::string> getTargettedBrowser() const override { return {"CSS2"}; }
    void setLocation(std::int32_t, std::int32_t) override { }
    void setSize(std::int32_t, std::int32_t) override { }
    document::Rectangle getLocationAndSize() const override { return {}; }
    std::string getTitle() const override { return ""; }
    void setTitle(std::string_view) override { }
    void setModified(bool) override { }
    void setStatementLines(document::StatementLines lines) override { lines_ = std::move(lines); }
    std::vector<int> getSelectedStatements() const override { return selection_; }
    void setSelectedStatements(const std::vector<int>& rows) override { selection_ = rows; }
    document::PropertyPageView* getCurrentEditingView() override { return nullptr; }
    void updateWindow() override { }
    bool open() override { return true; }
    void bringToFront() override { }
    bool close() override { return true; }

private:
    document::StatementLines lines_;
    std::vector<int> selection_;
};

class HeadlessWindows : public document::StyleSheetWindowFactory {
public:
    std::shared_ptr<document::StyleSheetWindowPort> makeStyleSheetWindow() override
    {
        return std::make_shared<HeadlessWindow>();
    }
};

// What the selections below found, kept so that no call is left out.
std::size_t shownStillThere = 0;
std::size_t fieldBytes = 0;

// The statement of a row, as the style-sheet window finds it.
statements::StatementPtr statementAt(const document::CssStyleSheet& sheet, int row)
{
    return sheet.getStatementAt(row);
}

// How long one change of selection takes on a generated sheet of some 3,000 statements, opened
// with a window: each change selects another row, spread over the whole list, and asks the
// document what the style-sheet window asks when a row is clicked (the fields left unedited).
// Nothing when the sheet cannot be written.
std::optional<std::pair<Timing, std::size_t>> timeSelection()
{
    const std::optional<std::string> written = bench::writeTemporaryFile("vellicor-selection",
                                                                         bench::shortStatementsStyleSheet(195 * 1000));
    if (!written)
        return std::nullopt;
    HeadlessWindows windows;
    document::setStyleSheetWindowFactory(&windows);
    document::CssStyleSheet sheet;
    sheet.setFile(*written);
    // Not through open(), so that a count of the openings under callgrind leaves this one out.
    const bool read = sheet.readData() && sheet.parse();
    std::filesystem::remove(*written);
    if (read)
        sheet.openWindow();
    document::setStyleSheetWindowFactory(nullptr);
    const auto& window = sheet.getWindow();
    if (!window)
        return std::nullopt;
    const int rows = static_cast<int>(sheet.getStatements().size());
    constexpr int changes = 1000;
    int row = 1;
    int shownRow = 0;
    statements::StatementPtr shown;
    const Timing timing = timeRuns(
        [&] {
            for (int i = 0; i < changes; ++i) {
                row = (row + 7919) % rows + 1;
                window->setSelectedStatements({row});
                // The window's selectionChanged(): whether the row is the one shown, where the
                // shown statement stands now, then the document hears of it and the fields
                // show the row's statement.
                const int n = sheet.getCurrentStatementNumber();
                if (n == shownRow && statementAt(sheet, n) == shown)
                    continue;
                shownStillThere += statementAt(sheet, shownRow) == shown;
                sheet.statementSelected();
                fieldBytes += sheet.getStatementFieldValue(n).size() + sheet.getStatementName(n).size();
                shownRow = n;
                shown = statementAt(sheet, n);
            }
        },
        [] {});
    (void)sheet.dismiss();
    return std::pair{Timing{timing.median / changes, timing.best / changes}, static_cast<std::size_t>(rows)};
}

// Whether the path names an HTML page: its extension is .html or .htm, in any case.
bool namesPage(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".html" || extension == ".htm";
}

// Copies the page to `to`, where saving then puts the style sheet into it; says why when it cannot.
bool copyPage(const std::filesystem::path& page, const std::filesystem::path& to)
{
    std::error_code error;
    if (std::filesystem::equivalent(page, to, error))
        return true;
    std::filesystem::copy_file(page, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        std::fprintf(stderr, "cannot copy %s to %s: %s\n", page.c_str(), to.c_str(), error.message().c_str());
    return !error;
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
    const std::string first = argc > 1 ? argv[1] : "";
    const bool writeShort = first == "--write-short";
    if (writeShort ? argc < 3 || argc > 4 : argc > 3 || first == "-h" || first == "--help") {
        std::fprintf(stderr, "usage: %s [style-sheet [saved-copy]]\n       %s --write-short style-sheet [megabytes]\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (writeShort) {
        const std::size_t megabytes = argc > 3 ? std::max<std::size_t>(std::strtoul(argv[3], nullptr, 10), 1) : 1;
        if (foundation::KelTextFile(argv[2]).writeAll(bench::shortStatementsStyleSheet(megabytes << 20)))
            return 0;
        std::fprintf(stderr, "cannot write the generated style sheet to %s\n", argv[2]);
        return 1;
    }
    bench::ConsoleAlerts alerts;
    foundation::setAlertsPort(&alerts);

    std::string path;
    std::string generated;
    if (argc > 1) {
        path = argv[1];
    } else {
        const char* megabytes = std::getenv("VELLICOR_ROUND_TRIP_MEGABYTES");
        const std::size_t target = megabytes ? std::max<std::size_t>(std::strtoul(megabytes, nullptr, 10), 1) << 20
                                             : std::size_t(1) << 20;
        const std::optional<std::string> written = bench::writeTemporaryFile("vellicor-round-trip",
                                                                             bench::generatedStyleSheet(target));
        if (!written)
            return 1;
        generated = path = *written;
    }
    // The process's first opening, before anything else has run: it pays for the pages it touches
    // first and for whatever is made on first use.
    document::CssStyleSheet sheet;
    sheet.setFile(path);
    const long pagesBefore = touchedPages();
    const auto firstStart = Clock::now();
    const bool read = sheet.open();
    const double firstOpen = std::chrono::duration<double>(Clock::now() - firstStart).count();
    const long firstPages = touchedPages() - pagesBefore;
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
    // The pages a warm opening touches afresh.
    const long warmPagesBefore = touchedPages();
    opened.push_back(std::make_unique<document::CssStyleSheet>());
    opened.back()->setFile(path);
    opened.back()->open();
    const long warmPages = touchedPages() - warmPagesBefore;
    opened.clear();
    if (!generated.empty())
        std::filesystem::remove(generated);

    // What saving writes: the printed text in the file's line ends and encoding.
    std::size_t savedSize = 0;
    const auto save = [&] {
        char32_t unwritable = 0;
        savedSize = sheet.getSavedFileText(unwritable).value_or("").size();
    };
    const HeapUse saveHeap = countHeap(save);
    const Timing saveTime = timeRuns(save, [] {});

    std::printf("%s: %zu bytes, %zu statements\n", argc > 1 ? path.c_str() : "generated style sheet", size,
                sheet.getMainStatements().size());
    report("open", size, openTime);
    report("save", size, saveTime);
    std::printf("saved text: %zu bytes\n", savedSize);
    const double statements = static_cast<double>(std::max<std::size_t>(sheet.getMainStatements().size(), 1));
    std::printf("allocations per statement: open %.1f, save %.1f\n",
                static_cast<double>(openHeap.allocations) / statements,
                static_cast<double>(saveHeap.allocations) / statements);
    std::printf("heap after opening: %.1f bytes per byte of the file, at most %.1f while opening\n",
                static_cast<double>(openHeap.liveBytes) / static_cast<double>(std::max<std::size_t>(size, 1)),
                static_cast<double>(openHeap.peakBytes) / static_cast<double>(std::max<std::size_t>(size, 1)));
    std::printf("first open %.2f ms (%ld pages touched afresh), warm open %.2f ms (%ld): %.2f times as long\n",
                firstOpen * 1e3, firstPages, openTime.median * 1e3, warmPages, firstOpen / openTime.median);
    if (const auto selection = timeSelection())
        std::printf("one change of selection: %.2f us (median, best %.2f us) on %zu statements\n",
                    selection->first.median * 1e6, selection->first.best * 1e6, selection->second);

    if (argc > 2) {
        // A page saved to a page is saved as Save writes it: into a copy of the page. Anything else
        // is saved as a style-sheet file.
        const bool intoPage = sheet.isEmbedded() && namesPage(argv[2]);
        if (intoPage && !copyPage(path, argv[2]))
            return 1;
        sheet.setEmbedded(intoPage);
        sheet.setFile(argv[2]);
        if (!sheet.save())
            return 1;
    }
    foundation::setAlertsPort(nullptr);
    return 0;
}
