#pragma once

#include <QFocusEvent>
#include <functional>

class QWidget;

// A field whose keyboard goes to a menu, an alert or another window has not been left: the user
// comes back to it, and no alert may be shown while Qt hands the keyboard over. Its leaving check
// waits here. The keyboard back in the field drops it; the keyboard given to another item of the
// field's window by the user (a click, Tab), a row or page changing, or a command runs it, as the
// field's leaving. Only one field waits at a time: the keyboard was in one field.
namespace vellicor::platform {

// Whether the keyboard goes where the user comes back from: another window, a menu, a pop-up.
bool keyboardComesBack(Qt::FocusReason reason);

// Whether the keyboard leaving the field goes where the user comes back from: a menu, a pop-up,
// an alert, or another of the program's windows (a sheet opened, a palette).
bool keyboardGoesAway(const QWidget* field, Qt::FocusReason reason);

// The field's check waits until the user is back in the field or has gone on elsewhere.
void awaitLeaving(QWidget* field, std::function<void()> check);

// The field waiting in the window of `window` (any of its items), if any, is checked now, as left:
// true when one was.
bool checkFieldLeft(const QWidget* window);
// Whether such a field waits to be checked.
bool fieldLeftWaits(const QWidget* window);

} // namespace vellicor::platform
