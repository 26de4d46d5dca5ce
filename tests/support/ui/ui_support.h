#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/modal_answers.h"

namespace vellicor::test {

// Adds the prototypes of tests/fixtures/platform and of every folder under tests/fixtures/ui (the
// test main does, before any test).
void loadFixturePrototypes();

// When VELLICOR_UI_SNAPSHOTS names a folder, writes a PNG of the window there, named after the
// running test and `what`, so that a person can look at what the tests built.
void snapshot(QWidget* window, std::string_view what);

// An answer for the next modal window that first takes its snapshot.
platform::modal_answers::Answer snapshotThen(std::string what, platform::modal_answers::Answer answer);

// Answers the next alert with its only button, after its snapshot; `text` then holds what it said.
void answerAlert(std::string& text);

// Rests the pointer on the point of the widget, as the user does for a tooltip: the tooltip that
// shows then, its snapshot taken as `what`, or null.
QLabel* restPointerOn(QWidget& widget, QPoint where, std::string_view what);
// The text a label shows, as Qt reads it: a text that looks like markup as rich text.
std::string shownText(const QLabel& label);

// Runs the event loop until `done` holds or the time is up; answers `done`.
bool spinUntil(const std::function<bool()>& done, int milliseconds = 10000);

} // namespace vellicor::test
