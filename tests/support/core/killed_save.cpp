#include "support/core/killed_save.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "foundation/kel_text_file.h"

namespace vellicor::test {

namespace {

constexpr int endedAtStep = 77;
std::string_view stepToEndAt;
rlim_t partWritten = 0;
std::function<void(std::string_view)> calledAtEachStep;

void endProcess(int) { ::_exit(endedAtStep); }

void endAt(std::string_view step)
{
    if (calledAtEachStep)
        calledAtEachStep(step);
    if (step != stepToEndAt)
        return;
    if (step != "writing in place")
        ::_exit(endedAtStep);
    // Past a file-size limit the writing stops, and the signal that says so ends the process.
    std::signal(SIGXFSZ, endProcess);
    struct rlimit limit { };
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = partWritten;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

bool saveKilledAt(const std::string& path, const std::string& text, std::string_view step,
                  const std::function<void(std::string_view step)>& atEachStep)
{
    // The child only writes: it touches no window, nor anything else of the test's process.
    const pid_t child = ::fork();
    if (child == 0) {
        stepToEndAt = step;
        partWritten = text.size() / 2;
        calledAtEachStep = atEachStep;
        foundation::KelTextFile::setStepHook(endAt);
        foundation::KelTextFile file(path);
        ::_exit(file.writeAll(text) ? 0 : 1);
    }
    if (child < 0)
        return false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == endedAtStep;
}

} // namespace vellicor::test
