// Opens a style sheet as the program opens one and prints it as the program saves it, and says
// how fast each goes:
//
//   vellicor_round_trip [style-sheet [saved-copy]]
//
// Without a style sheet it works on a generated one of about a megabyte. With a second path it
// saves the document there, so that anyone can compare a file with what the program makes of it.
// The style sheet inside an HTML document is opened as the program opens it after "Yes" to its
// question, and saved as a style-sheet file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "../generated_style_sheet.h"
#include "document/css_style_sheet.h"
#include "foundation/alerts.h"
#include "foundation/kel_text_file.h"

using namespace vellicor;
using Clock = std::chrono::steady_clock;

namespace {

// Answers the HTML question "Yes" and prints every error.
class ConsoleAlerts : public foundation::AlertsPort {
public:
    std::string showAnAlert(std::string_view message, std::string_view, int kind) override
    {
        if (kind == 2)
            return "Yes";
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return "OK";
    }
    std::string verify(std::string_view) override { return "No"; }
};

// How long a run takes: the median and the best of runs repeated for at least a second (and at
// least five times); `tidy` runs outside the clock after each run.
struct Timing {
    double median;
    double best;
};

template <typename Run, typename Tidy>
Timing timeRuns(Run run, Tidy tidy)
{
    std::vector<double> times;
    const auto start = Clock::now();
    while (times.size() < 5 || Clock::now() - start < std::chrono::seconds(1)) {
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

int main(int argc, char** argv)
{
    if (argc > 3 || (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: %s [style-sheet [saved-copy]]\n", argv[0]);
        return 2;
    }
    ConsoleAlerts alerts;
    foundation::setAlertsPort(&alerts);

    std::string path;
    std::string generated;
    if (argc > 1) {
        path = argv[1];
    } else {
        generated = (std::filesystem::temp_directory_path() / "vellicor-round-trip-XXXXXX").string();
        const int fd = ::mkstemp(generated.data());
        if (fd < 0) {
            std::perror("vellicor_round_trip");
            return 1;
        }
        ::close(fd);
        foundation::KelTextFile file(generated);
        if (!file.writeAll(bench::generatedStyleSheet())) {
            std::fprintf(stderr, "cannot write the generated style sheet to %s\n", generated.c_str());
            std::filesystem::remove(generated);
            return 1;
        }
        path = generated;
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
    const Timing saveTime = timeRuns([&] { savedSize = sheet.addVellicorComments(sheet.getValue()).size(); }, [] {});

    std::printf("%s: %zu bytes, %zu statements\n", argc > 1 ? path.c_str() : "generated style sheet", size,
                sheet.getMainStatements().size());
    report("open", size, openTime);
    report("save", size, saveTime);
    std::printf("saved text: %zu bytes\n", savedSize);

    if (argc > 2) {
        sheet.setEmbedded(false);
        sheet.setFile(argv[2]);
        if (!sheet.save())
            return 1;
    }
    foundation::setAlertsPort(nullptr);
    return 0;
}
