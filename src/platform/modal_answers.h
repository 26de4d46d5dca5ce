#pragma once

#include <QWidget>
#include <functional>

// The seam through which tests stand in for the user at every modal window and dialog of the
// layer: the alerts, the verify window, the file dialogs and any window run with modalWindow().
// In the program it is off and the user answers. When it is on, each modal window, once it is up
// and its modal loop runs, is handed to the next answer waiting, which acts on it as a person
// would (presses a button found by name, chooses a file); a window still up after its answer, or
// one that finds no answer waiting, is dismissed as if its close box had been clicked, so a test
// never waits for a person.
namespace vellicor::platform::modal_answers {

using Answer = std::function<void(QWidget& window)>;

void setEnabled(bool enabled);
bool isEnabled();
// Queues an answer for the next modal window, after those already waiting.
void expect(Answer answer);
// The answers still waiting; dropping them.
int pending();
void clear();
// How many modal windows came up with no answer waiting since the last call; resets the count.
int takeUnanswered();

// Used by the layer when a modal window's loop is about to run: `dismiss` closes the window.
void arm(QWidget& window, std::function<bool()> isUp, std::function<void()> dismiss);

} // namespace vellicor::platform::modal_answers
