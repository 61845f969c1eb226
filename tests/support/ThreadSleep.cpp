/*
 * Finds a thread by name in /proc/self/task and turns its id and count of voluntary switches into
 * a mark. Nothing is kept between calls: the threads are listed anew, so two marks taken apart can
 * be compared.
 */
#include "tests/support/ThreadSleep.h"

#include <QDir>
#include <QFile>

namespace {

// The fields of /proc/self/task/<id>/status that matter here.
struct TaskStatus {
    QByteArray name;
    bool asleep = false;
    QByteArray voluntarySwitches; // grows each time the thread goes to sleep
};

TaskStatus statusOf(const QString& task)
{
    // A thread may end between the listing and this open; what is returned then has no name and is
    // not asleep.
    TaskStatus status;
    QFile file(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/status"));
    if (!file.open(QIODevice::ReadOnly))
        return status;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "Name")
            status.name = value;
        else if (key == "State")
            status.asleep = value.startsWith('S');
        else if (key == "voluntary_ctxt_switches")
            status.voluntarySwitches = value;
    }
    return status;
}

} // namespace

namespace ThreadSleep {

QByteArray sleepMark(const QByteArray& name)
{
    QByteArray mark;
    int found = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        const TaskStatus status = statusOf(task);
        if (status.name != name)
            continue;
        // Awake threads count too, so a second thread of the same name voids the mark.
        ++found;
        // Thread 4711 with 12 switches gives "4711:12"; after waking and sleeping again it gives
        // "4711:13".
        if (status.asleep)
            mark = task.toLatin1() + ':' + status.voluntarySwitches;
    }
    return found == 1 ? mark : QByteArray();
}

} // namespace ThreadSleep
