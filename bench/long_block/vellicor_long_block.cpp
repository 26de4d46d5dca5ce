// Opens style sheets made of one long block as the program opens a document, next to a generated
// style sheet of ordinary rules of the same size, and says how long each opening takes:
//
//   vellicor_long_block [megabytes]
//
// Each sheet is about 11 MB unless a number of megabytes (a fraction too: 0.5) says otherwise.
// The long blocks repeat what reading keeps beside a declaration as text (declarations without a
// colon, with and without a string, comments, nested rules), or declarations that are empty or
// that a later one of their class overrides, whose comments move to the line before them. Opening
// such a block should take about as long as opening as many bytes of ordinary rules: the last
// column says how many times as long it takes. VELLICOR_ROUND_TRIP_RUNS=n makes the timed runs
// exactly n.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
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

// The median time of opening the file in a fresh document, over runs repeated for at least two
// seconds and at least three times (or exactly VELLICOR_ROUND_TRIP_RUNS times); nothing when it
// does not open. The documents are let go of after the clock stops: closing is no part of opening.
std::optional<double> medianOpenTime(const std::string& path, std::size_t& statements)
{
    const char* fixed = std::getenv("VELLICOR_ROUND_TRIP_RUNS");
    const std::size_t runs = fixed ? std::max<std::size_t>(std::strtoul(fixed, nullptr, 10), 1) : 0;
    std::vector<double> times;
    const auto start = Clock::now();
    while (runs ? times.size() < runs : times.size() < 3 || Clock::now() - start < std::chrono::seconds(2)) {
        auto sheet = std::make_unique<document::CssStyleSheet>();
        sheet->setFile(path);
        const auto before = Clock::now();
        if (!sheet->open())
            return std::nullopt;
        times.push_back(std::chrono::duration<double>(Clock::now() - before).count());
        statements = sheet->getMainStatements().size();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    };
    std::printf("%-38s %10s %11s %10s %9s\n", "style sheet", "bytes", "statements", "open ms", "x rules");
    double ordinary = 0;
    for (const Sheet& sheet : sheets) {
        const std::optional<std::string> path = bench::writeTemporaryFile("vellicor-long-block", sheet.text);
        if (!path)
            return 1;
        std::size_t statements = 0;
        const std::optional<double> time = medianOpenTime(*path, statements);
        std::filesystem::remove(*path);
        if (!time) {
            std::fprintf(stderr, "%s did not open\n", sheet.name);
            return 1;
        }
        if (ordinary == 0)
            ordinary = *time;
        std::printf("%-38s %10zu %11zu %10.1f %9.2f\n", sheet.name, sheet.text.size(), statements, *time * 1e3,
                    *time / ordinary);
        std::fflush(stdout);
    }
    foundation::setAlertsPort(nullptr);
    return 0;
}
