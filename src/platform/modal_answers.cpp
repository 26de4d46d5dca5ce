#include "platform/modal_answers.h"

#include <QPointer>
#include <QTimer>
#include <deque>

namespace vellicor::platform::modal_answers {

namespace {
bool enabled = false;
int unanswered = 0;

std::deque<Answer>& answers()
{
    static std::deque<Answer> queue;
    return queue;
}
} // namespace

void setEnabled(bool on) { enabled = on; }
bool isEnabled() { return enabled; }
void expect(Answer answer) { answers().push_back(std::move(answer)); }
int pending() { return static_cast<int>(answers().size()); }
void clear() { answers().clear(); }

int takeUnanswered()
{
    const int count = unanswered;
    unanswered = 0;
    return count;
}

void arm(QWidget& window, std::function<bool()> isUp, std::function<void()> dismiss)
{
    if (!enabled)
        return;
    const QPointer<QWidget> target(&window);
    // Runs from inside the modal loop, as the user's first action would.
    QTimer::singleShot(0, &window, [target, isUp, dismiss] {
        if (!target || !isUp())
            return;
        if (answers().empty()) {
            ++unanswered;
        } else {
            Answer answer = std::move(answers().front());
            answers().pop_front();
            answer(*target);
        }
        if (target && isUp())
            dismiss();
    });
}

} // namespace vellicor::platform::modal_answers
