#pragma once

#include <functional>
#include <string>

namespace vellicor::test {

// While it stands, the first time a file operation reaches `step` (the steps of
// foundation::KelTextFile::setStepHook), `change` runs in a second process, as another program
// changing the file at that moment would, and the operation goes on once that process has ended.
// One stands at a time.
class ChangedAtStep {
public:
    ChangedAtStep(std::string step, std::function<void()> change);
    ~ChangedAtStep();
    ChangedAtStep(const ChangedAtStep&) = delete;
    ChangedAtStep& operator=(const ChangedAtStep&) = delete;

    // Whether the step was reached and the second process made its change.
    bool changed() const { return changed_; }

private:
    static void reach(std::string_view step);

    std::string step_;
    std::function<void()> change_;
    bool reached_ = false;
    bool changed_ = false;
};

} // namespace vellicor::test
