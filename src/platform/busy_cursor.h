#pragma once

// The busy cursor over the program's windows while the work that a click, a key or a command sets
// off runs: work on a sheet of millions of statements, or on a value of tens of megabytes, still
// takes seconds, and the user sees that the program is at it. What takes no time shows nothing.
namespace vellicor::platform {

// The busy cursor, for as long as it lives and then until the window answers again: until Qt has
// run what the work left in its queue of events (a layout, a resize, the drawing). They nest.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The cursor as it is without busy work, for as long as it lives, whatever busy cursors stand: a
// modal window, dialog or alert that asks the user something meanwhile (see ModalScope).
class CursorForAsking {
public:
    CursorForAsking();
    ~CursorForAsking();
    CursorForAsking(const CursorForAsking&) = delete;
    CursorForAsking& operator=(const CursorForAsking&) = delete;

private:
    int suspended_;
};

} // namespace vellicor::platform
