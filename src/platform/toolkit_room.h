#pragma once

#include <cstddef>

class QEvent;

// What Qt needs to go on drawing the windows whatever the program's work has taken.
namespace vellicor::platform::toolkit_room {

// Kept back from every command for as long as the application is open (see
// foundation::RoomKeptBack): a larger backing store for a window made larger, a window for an
// alert, and what drawing takes besides, such as the layout of the texts it draws.
constexpr std::size_t kBytesToDraw = std::size_t(32) << 20;

// Whether the event is Qt's drawing of a window, which takes the room kept back to draw: showing
// it, sizing it, or painting it.
bool draws(const QEvent& event);

// Makes the threads that Qt's raster engine fills large areas in, as the application opens, and
// keeps them for the whole run. The engine hands parts of a fill to the threads of Qt's global
// pool and waits until each has done its part; a pool thread idle for 30 seconds ends, and the next
// large paint makes it again. When memory is short it cannot be made: its part never runs, and the
// window waits for good. With the threads kept, drawing never makes one; there are a few of them,
// each taking its stack's address space whatever the machine's number of cores.
void keepPaintingThreads();

} // namespace vellicor::platform::toolkit_room
