#pragma once

#include <new>
#include <string>
#include <string_view>
#include <type_traits>

class QEvent;

// The last resort for memory that runs out where nothing nearer caught it. Every command and every
// event enters the program through it: the dispatch of operations by name, the commander's tasks
// that run later from the event loop, and Qt's delivery of each event (QtApplication::notify). A
// std::bad_alloc that reaches it ends the command or the event, the user is told that there is not
// enough memory for what was asked, and the program goes on.
//
// It is no mend: the commands that change a document refuse before their work, or put everything
// back from inside it, so that what the net catches has left every document as it was.
namespace vellicor::platform {

namespace out_of_memory_net {

// Makes ready, while memory is there, what telling the user takes: the message's text and the
// timer that tells it later. The application does this as it opens.
void prepare();

// When the user is told: at once, where a command could show an alert of its own; or from the
// event loop, once the event in whose handling memory ran out is over (a window being painted
// must not wait for an alert).
enum class Tell { Now, Later };

// Memory ran out in what the net holds. The user is told once for each thing asked of the program
// (a click, a key, a command sent, a document handed over): what ran out again for the same thing,
// or while the alert is up, is not told again. An alert that cannot be shown for want of memory is
// given up. The alert names what could not be done, where the operation asked is known (see
// Asking), and says only that it could not be done where it is not.
void caught(Tell when);

// What the user asked, named by the operation that does it ("Edit Statement"), while that runs:
// memory that runs out in it, or in what it sends on, is told as that operation's ("Vellicor
// can't edit the statement because..."). The outermost names what was asked; once it is over it
// still names what runs out for the same request (a window it opened being painted), until
// something new is asked. The words are the message catalogue's "Asking" texts, found by the
// operation's name; an operation without words is told in the general words.
class Asking {
public:
    explicit Asking(std::string_view operation);
    ~Asking();
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

private:
    bool outermost_;
};

// Work the program does of itself (a timer's), which nobody asked for: what runs out in it is told
// in the general words, whatever was asked around it.
class NotAsked {
public:
    NotAsked();
    ~NotAsked();
    NotAsked(const NotAsked&) = delete;
    NotAsked& operator=(const NotAsked&) = delete;

private:
    bool wasAsking_;
    const std::string* words_;
};

// Whether the event brings something new asked of the program: a click, a key, a dropped file, a
// window's close box, or one of the program's own events (a document handed over). What runs out
// after it is told again.
bool asksAnew(const QEvent& event);
// Something new is asked of the program.
void newRequest();

// How many nets stand now, the outermost first: a command sent with none standing (from outside
// the event loop) is something new asked.
int depth();

// One net, standing while it lives.
struct Standing {
    Standing();
    ~Standing();
    Standing(const Standing&) = delete;
    Standing& operator=(const Standing&) = delete;
};

} // namespace out_of_memory_net

// Runs the work under the net; answers what it answers, or false when memory ran out in it (a work
// that answers nothing answers true).
template <typename Work>
bool underOutOfMemoryNet(Work&& work, out_of_memory_net::Tell when = out_of_memory_net::Tell::Now)
{
    bool ranOut = false;
    {
        const out_of_memory_net::Standing standing;
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                work();
                return true;
            } else {
                return work();
            }
        } catch (const std::bad_alloc&) {
            ranOut = true;
        }
    }
    // Told once the work has unwound and given back what it held, outside the handler.
    if (ranOut)
        out_of_memory_net::caught(when);
    return false;
}

} // namespace vellicor::platform
