#pragma once

#include <QThread>

// A background worker whose object belongs to the UI thread, which never waits for it: the
// owner stops it and drops it, and it deletes itself once its thread has ended.
class WorkerThread : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkerThread)

public:
    // Lets the thread run. Workers start themselves at construction, so this only ever
    // starts one once: a second start would run a finished worker again.
    void start();
    // Ends the work at the worker's next check.
    virtual void Stop() = 0;
    // Stop(), then delete the worker once its thread has ended, without waiting for it.
    void Drop();

protected:
    WorkerThread() = default;

private:
    bool m_started = false;
};
