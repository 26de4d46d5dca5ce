#include "platform/busy_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <new>

namespace vellicor::platform {

namespace {

// The busy cursors that stand in the work going on now (an alert that asks sets those of the work
// that asks it aside).
int held = 0;
// Whether the busy cursor is on Qt's stack of cursors, which no other code uses.
bool onScreen = false;

// Once the last busy cursor has gone, the window may not answer yet: Qt runs the layouts, resizes
// and drawing the work left behind it from its queue of events. The busy cursor stays until a pass
// of the event loop comes back at once, with nothing before it that took time.
constexpr qint64 kAnsweringMilliseconds = 50;
QPointer<QTimer> idleCheck;
QElapsedTimer sinceCheck;

// A cursor is no part of the work: where memory has run out, the work goes on without it.
void showBusy() noexcept
{
    if (!qApp || onScreen)
        return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        onScreen = true;
    } catch (const std::bad_alloc&) { }
}

void showOrdinary() noexcept
{
    if (idleCheck)
        idleCheck->stop();
    if (!qApp || !onScreen)
        return;
    onScreen = false;
    try {
        QApplication::restoreOverrideCursor();
    } catch (const std::bad_alloc&) { }
}

void checkAnswering();

// A timer of no delay times out once the events already queued have run: Qt delivers the events
// queued before it looks at its timers.
void showBusyUntilAnswering() noexcept
{
    if (!qApp || !onScreen)
        return;
    try {
        if (!idleCheck) {
            idleCheck = new QTimer(qApp);
            idleCheck->setSingleShot(true);
            idleCheck->setInterval(0);
            QObject::connect(idleCheck, &QTimer::timeout, [] { checkAnswering(); });
        }
        sinceCheck.start();
        idleCheck->start();
    } catch (const std::bad_alloc&) {
        showOrdinary();
    }
}

void checkAnswering()
{
    // Work that began since leaves the cursor to its own end.
    if (held > 0)
        return;
    if (sinceCheck.elapsed() < kAnsweringMilliseconds)
        showOrdinary();
    else
        showBusyUntilAnswering();
}

} // namespace

BusyCursor::BusyCursor()
{
    ++held;
    showBusy();
}

BusyCursor::~BusyCursor()
{
    if (held > 0 && --held == 0)
        showBusyUntilAnswering();
}

CursorForAsking::CursorForAsking() : suspended_(held)
{
    held = 0;
    showOrdinary();
}

// The work that asked goes on, with the busy cursor.
CursorForAsking::~CursorForAsking()
{
    held = suspended_;
    if (held > 0)
        showBusy();
}

} // namespace vellicor::platform
