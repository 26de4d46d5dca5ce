// Times the launch of the program opening a style sheet, up to its first painted style-sheet
// window, against the launch of a minimal Qt MDI program up to its first painted sub-window:
//
//   vellicor_launch_bench [--runs N] [--platform offscreen|xcb|all] [--program PATH] [style-sheet]
//
// Each run is a fresh process, from its start until it has ended; the program ends after its first
// paint because the run sets VELLICOR_QUIT_AFTER_FIRST_PAINT, the minimal one always does. The two
// take turns, run for run, so that a machine busy with other work weighs on both alike. Every run
// of the program has a runtime folder of its own, so that it never hands its sheet to a copy still
// running, and all share one empty settings folder, as a user's first start has.
//
// It runs on Qt's offscreen platform and, when Xvfb is installed, on xcb under an Xvfb of its own
// ("all", the default); --platform keeps to one. --program times another build of the program (one
// that honours VELLICOR_QUIT_AFTER_FIRST_PAINT) in place of this one. Without a style sheet it opens a generated one of
// about bootstrap 3's size. It reports, for each platform, the median and the fastest run of both
// and how many times as long the program's median launch takes as the minimal one's.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../bench_support.h"
#include "../generated_style_sheet.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::chrono::seconds longestRun{60};

struct Options {
    int runs = 21;
    std::string platform = "all";
    std::string program = VELLICOR_PROGRAM;
    std::string sheet;
};

// The environment of the runs: the caller's, less what chooses a platform or a folder of the
// program's, plus `added`.
std::vector<std::string> environmentWith(const std::vector<std::string>& added)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "XDG_RUNTIME_DIR" &&
            name != "XDG_CONFIG_HOME" && name != "VELLICOR_QUIT_AFTER_FIRST_PAINT")
            environment.push_back(text);
    }
    environment.insert(environment.end(), added.begin(), added.end());
    return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with its output to `log`; the process, or nothing.
std::optional<pid_t> start(std::vector<std::string> arguments, std::vector<std::string> environment,
                           const std::string& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(error));
        return std::nullopt;
    }
    return process;
}

// One launch: the time from the start of the process to its end, and the processor time it took.
struct Launch {
    double seconds = 0;
    double processor = 0;
};

// Times one launch; nothing, with the reason printed, when it failed or did not end in time.
std::optional<Launch> timeOneRun(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                                 const std::string& log)
{
    const auto begun = Clock::now();
    const std::optional<pid_t> process = start(arguments, environment, log);
    if (!process)
        return std::nullopt;
    int status = 0;
    struct rusage usage { };
    for (;;) {
        const pid_t ended = ::wait4(*process, &status, WNOHANG, &usage);
        if (ended == *process)
            break;
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (Clock::now() - begun > longestRun) {
            ::kill(*process, SIGKILL);
            ::waitpid(*process, &status, 0);
            std::fprintf(stderr, "%s did not end within %lld s: see %s\n", arguments[0].c_str(),
                         static_cast<long long>(longestRun.count()), log.c_str());
            return std::nullopt;
        }
        ::usleep(200);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    const auto inSeconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d): see %s\n", arguments[0].c_str(), status, log.c_str());
        return std::nullopt;
    }
    return Launch{seconds, inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// An Xvfb of the bench's own, on a display it chose itself.
class Xvfb {
public:
    // Nothing when Xvfb is not installed or did not start.
    static std::optional<Xvfb> start(const std::string& log)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return std::nullopt;
        std::vector<std::string> arguments{"Xvfb",    "-displayfd", std::to_string(pipe[1]), "-nolisten", "tcp",
                                           "-screen", "0",          "1280x1024x24"};
        std::vector<char*> argv = pointersTo(arguments);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t process = 0;
        const int error = posix_spawnp(&process, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (error != 0) {
            ::close(pipe[0]);
            return std::nullopt;
        }
        std::string number;
        char c = 0;
        while (::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (number.empty()) {
            ::kill(process, SIGTERM);
            ::waitpid(process, nullptr, 0);
            std::fprintf(stderr, "Xvfb did not start: see %s\n", log.c_str());
            return std::nullopt;
        }
        return Xvfb(process, ":" + number);
    }

    Xvfb(Xvfb&& other) noexcept : process_(std::exchange(other.process_, 0)), display_(std::move(other.display_)) { }
    Xvfb& operator=(Xvfb&&) = delete;
    ~Xvfb()
    {
        if (process_ > 0) {
            ::kill(process_, SIGTERM);
            ::waitpid(process_, nullptr, 0);
        }
    }

    const std::string& display() const { return display_; }

private:
    Xvfb(pid_t process, std::string display) : process_(process), display_(std::move(display)) { }

    pid_t process_ = 0;
    std::string display_;
};

// Times both programs on one platform; false when a run failed.
bool measure(const Options& options, const fs::path& folder, const std::string& platform, const std::string& display)
{
    std::vector<std::string> common{"QT_QPA_PLATFORM=" + platform, "XDG_CONFIG_HOME=" + (folder / "config").string()};
    if (!display.empty())
        common.push_back("DISPLAY=" + display);
    const std::vector<std::string> minimal = environmentWith(common);
    const std::vector<std::string> program{options.program, options.sheet};
    std::vector<double> programTimes;
    std::vector<double> minimalTimes;
    std::vector<double> programProcessor;
    std::vector<double> minimalProcessor;
    // The first run of each, which brings the files into the page cache, is not counted.
    for (int run = -1; run < options.runs; ++run) {
        const fs::path runtime = folder / ("run-" + platform + "-" + std::to_string(run + 1));
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        std::vector<std::string> added = common;
        added.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        added.push_back("VELLICOR_QUIT_AFTER_FIRST_PAINT=1");
        const std::optional<Launch> launched = timeOneRun(program, environmentWith(added),
                                                          (folder / "vellicor.log").string());
        const std::optional<Launch> yardstick = timeOneRun({VELLICOR_MINIMAL_MDI}, minimal,
                                                           (folder / "minimal.log").string());
        if (!launched || !yardstick)
            return false;
        if (run >= 0) {
            programTimes.push_back(launched->seconds);
            minimalTimes.push_back(yardstick->seconds);
            programProcessor.push_back(launched->processor);
            minimalProcessor.push_back(yardstick->processor);
        }
    }
    const double programMedian = median(programTimes);
    const double minimalMedian = median(minimalTimes);
    std::printf("%-9s program %6.1f ms (fastest %6.1f)   minimal MDI %6.1f ms (fastest %6.1f)   ratio %.2f\n",
                platform.c_str(), programMedian * 1e3, fastest(programTimes) * 1e3, minimalMedian * 1e3,
                fastest(minimalTimes) * 1e3, programMedian / minimalMedian);
    std::printf("%-9s processor time: program %6.1f ms   minimal MDI %6.1f ms   ratio %.2f\n", "",
                median(programProcessor) * 1e3, median(minimalProcessor) * 1e3,
                median(programProcessor) / median(minimalProcessor));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--platform" && i + 1 < argc) {
            options.platform = argv[++i];
        } else if (argument == "--program" && i + 1 < argc) {
            options.program = fs::absolute(argv[++i]).string();
        } else if (!argument.starts_with("--") && options.sheet.empty()) {
            options.sheet = fs::absolute(argument).string();
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--platform offscreen|xcb|all] [--program PATH] [style-sheet]\n",
                         argv[0]);
            return 2;
        }
    }
    if (options.platform != "all" && options.platform != "offscreen" && options.platform != "xcb") {
        std::fprintf(stderr, "the platform is offscreen, xcb or all\n");
        return 2;
    }

    std::string folderName = (fs::temp_directory_path() / "vellicor-launch-bench-XXXXXX").string();
    if (!::mkdtemp(folderName.data())) {
        std::perror("vellicor-launch-bench");
        return 1;
    }
    const fs::path folder = folderName;
    bool generated = false;
    if (options.sheet.empty()) {
        const std::optional<std::string> written = vellicor::bench::writeTemporaryFile(
            "vellicor-launch-bench", vellicor::bench::generatedStyleSheet(146 * 1000));
        if (!written)
            return 1;
        options.sheet = *written;
        generated = true;
    }
    std::printf("launch to the first painted window, median of %d runs: %s\n", options.runs,
                generated ? "generated style sheet" : options.sheet.c_str());

    bool measured = true;
    if (options.platform != "xcb")
        measured = measure(options, folder, "offscreen", "");
    if (measured && options.platform != "offscreen") {
        if (std::optional<Xvfb> xvfb = Xvfb::start((folder / "xvfb.log").string()))
            measured = measure(options, folder, "xcb", xvfb->display());
        else if (options.platform == "xcb")
            measured = false, std::fputs("xcb needs an Xvfb, which did not start\n", stderr);
        else
            std::printf("xcb       not measured: no Xvfb\n");
    }

    if (generated)
        fs::remove(options.sheet);
    if (measured)
        fs::remove_all(folder);
    return measured ? 0 : 1;
}
