#include "support/core/changed_at_step.h"

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/kel_text_file.h"

namespace vellicor::test {

namespace {

ChangedAtStep* standing = nullptr;

} // namespace

ChangedAtStep::ChangedAtStep(std::string step, std::function<void()> change)
    : step_(std::move(step)), change_(std::move(change))
{
    standing = this;
    foundation::KelTextFile::setStepHook(reach);
}

ChangedAtStep::~ChangedAtStep()
{
    foundation::KelTextFile::setStepHook(nullptr);
    standing = nullptr;
}

void ChangedAtStep::reach(std::string_view step)
{
    if (!standing || standing->reached_ || step != standing->step_)
        return;
    standing->reached_ = true;
    // The second process only changes the file: it touches nothing else of the test's process,
    // which may run threads of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        standing->change_();
        ::_exit(0);
    }
    int status = 0;
    standing->changed_ = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                         WEXITSTATUS(status) == 0;
}

} // namespace vellicor::test
