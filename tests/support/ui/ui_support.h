#pragma once

#include <QLabel>
#include <QMenu>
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

// Opens the menu of the letter with Alt from the field, as the keyboard does: the menu, or null.
QMenu* openMenuByKey(QWidget& field, char letter);
// Escape, as often as it takes to close the menus and give the keyboard back to the field.
void escapeBackTo(QWidget& field);
// Opens the menu of the letter with Alt from the field, then chooses the item with Return.
void chooseByKeys(QWidget& field, char letter, const QString& item);

} // namespace vellicor::test
