#include "platform/toolkit_room.h"

#include <QEvent>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace vellicor::platform::toolkit_room {

namespace {

constexpr int kPaintingThreads = 4;
// How long the threads are waited for to start: only a thread that could not be made takes it.
constexpr int kStartingMilliseconds = 5000;

} // namespace

bool draws(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
        return true;
    default:
        return false;
    }
}

void keepPaintingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    // Set first: a thread that goes idle from now on waits for work for good.
    pool.setExpiryTimeout(-1);
    pool.setMaxThreadCount(std::min(pool.maxThreadCount(), kPaintingThreads));
    // Each task waits until all have started, so that each runs in a thread of its own, and the pool
    // makes as many as it may have. A task whose thread could not be made never runs; the others
    // are let go all the same.
    const int count = pool.maxThreadCount();
    const auto started = std::make_shared<QSemaphore>();
    const auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < count; ++i)
        pool.start([started, go] {
            started->release();
            go->acquire();
        });
    (void)started->tryAcquire(count, kStartingMilliseconds);
    go->release(count);
}

} // namespace vellicor::platform::toolkit_room
