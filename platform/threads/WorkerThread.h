#pragma once

#include <QThread>

// A background worker whose object belongs to the UI thread, which never waits for it: the
// owner stops it and drops it, and it deletes itself once its thread has ended.
class WorkerThread : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkerThread)

public:
    // Ends the work at the worker's next check.
    virtual void Stop() = 0;
    // Stop(), then delete the worker once its thread has ended, without waiting for it.
    void Drop();

protected:
    WorkerThread() = default;

    // Lets the thread run; each worker calls it once, last in its constructor, when run()
    // has all it needs. Nobody else may start a worker (run again after it has finished, it
    // would repeat work already done), so QThread's start is protected here.
    using QThread::start;
};
