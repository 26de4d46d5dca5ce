#include "platform/out_of_memory_net.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/memory_within_reach.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

namespace vellicor::platform::out_of_memory_net {

namespace {

constexpr std::string_view kMessage = "Can't Do It (Not Enough Memory)";
// The same, naming what could not be done: ^0 is an "Asking" text of the catalogue.
constexpr std::string_view kNamedMessage = "Can't Do (Not Enough Memory)";
constexpr std::string_view kAskingPrefix = "Asking";

// Made before memory runs short: telling the user must not need much of what is not there.
std::string& message()
{
    static std::string text;
    if (text.empty())
        text = foundation::getMessage(kMessage);
    return text;
}

// An operation the catalogue has words for: its name as the catalogue names it (the letters and
// digits of "Edit Statement", "EditStatement"), and the whole message that names it.
struct Named {
    std::string name;
    std::string message;
};

std::vector<Named>& namedMessages()
{
    static std::vector<Named> named;
    return named;
}

// Whether the operation's name is `name` as the catalogue reduces it, compared in place: naming an
// operation takes no memory.
bool isNamed(std::string_view operation, std::string_view name)
{
    std::size_t at = 0;
    for (const char c : operation) {
        const auto code = static_cast<unsigned char>(c);
        if (!foundation::asciiIsAToZ(code) && !foundation::asciiIs0To9(code))
            continue;
        if (at == name.size() || name[at] != c)
            return false;
        ++at;
    }
    return at == name.size();
}

// The message that names the operation; null for one the catalogue has no words for.
const std::string* messageNaming(std::string_view operation)
{
    for (const Named& named : namedMessages())
        if (isNamed(operation, named.name))
            return &named.message;
    return nullptr;
}

// Tells the user from the event loop.
QPointer<QTimer>& later()
{
    static QPointer<QTimer> timer;
    return timer;
}

int standing = 0;
bool telling = false;
// What was asked of the program, counted; and the last of it the user was told about.
std::uint64_t requests = 1;
std::uint64_t toldFor = 0;
// Whether an operation asked is running, and the message that names it (null for one without
// words); the message of the last one the request asked, once it is over; and the message the
// user is to be told (null for the general one).
bool asking = false;
const std::string* askedWords = nullptr;
const std::string* lastAskedWords = nullptr;
const std::string* toTell = nullptr;

void tell()
{
    if (telling)
        return;
    telling = true;
    try {
        foundation::showError(toTell ? *toTell : message());
    } catch (const std::bad_alloc&) {
        // Not even the alert fits: the user learns it from what did not happen.
    }
    telling = false;
}

} // namespace

void prepare()
{
    (void)message();
    if (namedMessages().empty()) {
        const std::string named = foundation::getMessage(kNamedMessage);
        for (const auto& [name, words] : foundation::getNamedStringsFrom(kAskingPrefix))
            namedMessages().push_back({name, foundation::substitute(named, {words})});
    }
    if (!later() && QCoreApplication::instance()) {
        later() = new QTimer(QCoreApplication::instance());
        later()->setSingleShot(true);
        later()->setInterval(0);
        QObject::connect(later(), &QTimer::timeout, later(), [] { tell(); });
    }
}

void caught(Tell when)
{
    // What the work held is let go of: it is the next work's, and the alert's.
    foundation::giveBackFreedMemory();
    if (telling || toldFor == requests)
        return;
    toldFor = requests;
    toTell = asking ? askedWords : lastAskedWords;
    if (when == Tell::Later && later())
        later()->start();
    else
        tell();
}

bool asksAnew(const QEvent& event)
{
    // The alert's own button is no new request.
    if (telling)
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // The close box, not a window the program closes itself.
        return event.spontaneous();
    default:
        return event.type() >= QEvent::User && event.type() <= QEvent::MaxUser;
    }
}

void newRequest()
{
    if (telling)
        return;
    ++requests;
    lastAskedWords = nullptr;
}

Asking::Asking(std::string_view operation) : outermost_(!asking)
{
    if (!outermost_)
        return;
    asking = true;
    askedWords = messageNaming(operation);
}

Asking::~Asking()
{
    if (!outermost_)
        return;
    asking = false;
    lastAskedWords = std::exchange(askedWords, nullptr);
}

NotAsked::NotAsked() : wasAsking_(std::exchange(asking, true)), words_(std::exchange(askedWords, nullptr)) { }

NotAsked::~NotAsked()
{
    asking = wasAsking_;
    askedWords = words_;
}

int depth() { return standing; }

Standing::Standing() { ++standing; }

Standing::~Standing() { --standing; }

} // namespace vellicor::platform::out_of_memory_net
