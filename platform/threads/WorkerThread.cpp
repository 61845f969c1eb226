#include "platform/threads/WorkerThread.h"

void WorkerThread::Drop()
{
    Stop();
    // Deleted on the UI thread once the thread has ended; nothing here waits for it.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (isFinished())
        deleteLater();
}
