#include "platform/busy_cursor.h"

#include <QApplication>
#include <QCursor>
#include <new>

namespace vellicor::platform {

namespace {

// How many busy cursors the program has on Qt's stack of cursors, which no other code uses.
int shown = 0;

// A cursor is no part of the work: where memory has run out, the work goes on without it.
void push() noexcept
{
    if (!qApp)
        return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++shown;
    } catch (const std::bad_alloc&) { }
}

void pop() noexcept
{
    if (!qApp || shown == 0)
        return;
    --shown;
    try {
        QApplication::restoreOverrideCursor();
    } catch (const std::bad_alloc&) { }
}

} // namespace

BusyCursor::BusyCursor() { push(); }

// One that stood while a modal window asked was taken off for it, and put back after it.
BusyCursor::~BusyCursor() { pop(); }

CursorForAsking::CursorForAsking() : suspended_(shown)
{
    while (shown > 0)
        pop();
}

CursorForAsking::~CursorForAsking()
{
    for (int i = 0; i < suspended_; ++i)
        push();
}

} // namespace vellicor::platform
