#pragma once

#include <QByteArray>

// What the kernel tells of a thread of this process, found by its name (Qt names the
// thread of a QThread after its class). It shows that a worker stands still without a
// pause of fixed length: a thread that slept through a stretch of time was held.
namespace ThreadSleep {

// A mark of the sleep the thread named `name` is in now: the same mark read later means it
// has not woken in between. Empty when it is awake, or when not exactly one thread has
// that name.
QByteArray sleepMark(const QByteArray& name);

} // namespace ThreadSleep
