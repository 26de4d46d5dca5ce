// Opens style sheets made of one long block as the program opens a document, next to a generated
// style sheet of ordinary rules of the same size, and says how long each opening and each save
// takes:
//
//   vellicor_long_block [megabytes]
//
// Each sheet is about 11 MB unless a number of megabytes (a fraction too: 0.5) says otherwise.
// The long blocks repeat what reading keeps beside a declaration as text (declarations without a
// colon, with and without a string, comments, nested rules), or declarations that are empty or
// that a later one of their class overrides, whose comments move to the line before them, or
// numbered declarations of one length; the last sheet is one font-family list of half a million
// names a megabyte. Opening or saving such a sheet should take about as long as opening or saving
// as many bytes of ordinary rules: the columns "x rules" say how many times as long each takes.
// VELLICOR_ROUND_TRIP_RUNS=n makes the timed runs exactly n.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../bench_support.h"
#include "../generated_style_sheet.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"

using namespace vellicor;
using Clock = std::chrono::steady_clock;

namespace {

struct Sheet {
    const char* name;
    std::string text;
};

// The median of `run`'s times, over runs repeated for at least two seconds and at least three
// times (or exactly VELLICOR_ROUND_TRIP_RUNS times); nothing when a run fails.
template <typename Run>
std::optional<double> medianTime(Run run)
{
    const char* fixed = std::getenv("VELLICOR_ROUND_TRIP_RUNS");
    const std::size_t runs = fixed ? std::max<std::size_t>(std::strtoul(fixed, nullptr, 10), 1) : 0;
    std::vector<double> times;
    const auto start = Clock::now();
    while (runs ? times.size() < runs : times.size() < 3 || Clock::now() - start < std::chrono::seconds(2)) {
        const std::optional<double> time = run();
        if (!time)
            return std::nullopt;
        times.push_back(*time);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of opening the file in a fresh document, and of saving the last one opened (its
// text printed as saving does, written nowhere); nothing when it does not open. The documents are
// let go of after the clock stops: closing is no part of opening.
std::optional<std::pair<double, double>> medianTimes(const std::string& path, std::size_t& statements)
{
    std::unique_ptr<document::CssStyleSheet> sheet;
    const std::optional<double> open = medianTime([&]() -> std::optional<double> {
        sheet = std::make_unique<document::CssStyleSheet>();
        sheet->setFile(path);
        const auto before = Clock::now();
        if (!sheet->open())
            return std::nullopt;
        return std::chrono::duration<double>(Clock::now() - before).count();
    });
    if (!open)
        return std::nullopt;
    statements = sheet->getMainStatements().size();
    std::size_t saved = 0;
    const std::optional<double> save = medianTime([&]() -> std::optional<double> {
        const auto before = Clock::now();
        saved += sheet->getSavedText().size();
        return std::chrono::duration<double>(Clock::now() - before).count();
    });
    return std::pair{*open, saved > 0 ? *save : 0.0};
}

} // namespace

int main(int argc, char** argv)
{
    const double megabytes = argc > 1 ? std::strtod(argv[1], nullptr) : 11.0;
    if (argc > 2 || megabytes <= 0) {
        std::fprintf(stderr, "usage: %s [megabytes]\n", argv[0]);
        return 2;
    }
    bench::ConsoleAlerts alerts;
    foundation::setAlertsPort(&alerts);
    const auto target = static_cast<std::size_t>(megabytes * 1e6);

    const std::vector<Sheet> sheets{
        {"ordinary rules", bench::generatedStyleSheet(target)},
        {"one block of 'color red;'", bench::oneBlockStyleSheet(target, "color red;")},
        {"one block of '\"q\" r;'", bench::oneBlockStyleSheet(target, "\"q\" r;")},
        {"one block of '/* \"c\" */'", bench::oneBlockStyleSheet(target, "/* \"c\" */")},
        {"one block of 'a { \"b\" }'", bench::oneBlockStyleSheet(target, "a { \"b\" }")},
        {"one block of 'color: red /* c */;'", bench::oneBlockStyleSheet(target, "color: red /* c */;")},
        {"one block of 'color: /* c */;'", bench::oneBlockStyleSheet(target, "color: /* c */;")},
        {"one block of 'color: red;'", bench::oneBlockStyleSheet(target, "color: red;")},
        {"one block of numbered declarations", bench::numberedBlockStyleSheet(target)},
        {"one font-family list 'a,a,a'", bench::longFontListStyleSheet(target)},
    };
    std::printf("%-38s %10s %11s %10s %9s %10s %9s\n", "style sheet", "bytes", "statements", "open ms", "x rules",
                "save ms", "x rules");
    std::pair<double, double> ordinary{0, 0};
    for (const Sheet& sheet : sheets) {
        const std::optional<std::string> path = bench::writeTemporaryFile("vellicor-long-block", sheet.text);
        if (!path)
            return 1;
        std::size_t statements = 0;
        const std::optional<std::pair<double, double>> times = medianTimes(*path, statements);
        std::filesystem::remove(*path);
        if (!times) {
            std::fprintf(stderr, "%s did not open\n", sheet.name);
            return 1;
        }
        if (ordinary.first == 0)
            ordinary = *times;
        std::printf("%-38s %10zu %11zu %10.1f %9.2f %10.1f %9.2f\n", sheet.name, sheet.text.size(), statements,
                    times->first * 1e3, times->first / ordinary.first, times->second * 1e3,
                    times->second / ordinary.second);
        std::fflush(stdout);
    }
    foundation::setAlertsPort(nullptr);
    return 0;
}
