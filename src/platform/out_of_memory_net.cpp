#include "platform/out_of_memory_net.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/alerts.h"
#include "foundation/message_catalogue.h"

namespace vellicor::platform::out_of_memory_net {

namespace {

constexpr std::string_view kMessage = "Can't Do It (Not Enough Memory)";

// Made before memory runs short: telling the user must not need much of what is not there.
std::string& message()
{
    static std::string text;
    if (text.empty())
        text = foundation::getMessage(kMessage);
    return text;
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

void tell()
{
    if (telling)
        return;
    telling = true;
    try {
        foundation::showError(message());
    } catch (const std::bad_alloc&) {
        // Not even the alert fits: the user learns it from what did not happen.
    }
    telling = false;
}

} // namespace

void prepare()
{
    (void)message();
    if (!later() && QCoreApplication::instance()) {
        later() = new QTimer(QCoreApplication::instance());
        later()->setSingleShot(true);
        later()->setInterval(0);
        QObject::connect(later(), &QTimer::timeout, later(), [] { tell(); });
    }
}

void caught(Tell when)
{
    if (telling || toldFor == requests)
        return;
    toldFor = requests;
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
    if (!telling)
        ++requests;
}

int depth() { return standing; }

Standing::Standing() { ++standing; }

Standing::~Standing() { --standing; }

} // namespace vellicor::platform::out_of_memory_net
