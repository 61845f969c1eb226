/*
 * Collects reports in a plain vector and runs them in batches on the context's thread while the
 * posting thread blocks. There is no timer or lock: a report that is not due waits for a later
 * call, and the calls must not overlap across threads. Reports still queued at destruction never
 * run.
 */
#include "platform/threads/ReportQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <exception>

void Synchronize(QObject* context, const std::function<void()>& step)
{
    // A blocking queued call to the current thread would deadlock.
    if (QThread::currentThread() == context->thread()) {
        step();
        return;
    }
    // The exception must not unwind through the UI thread's event loop: it is caught there
    // and thrown again on this thread once the blocking call has returned.
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        context,
        [&step, &failure] {
            try {
                step();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

ReportQueue::ReportQueue(QObject* context, std::function<bool()> deliverable, int intervalMs)
    : m_context(context)
    , m_deliverable(std::move(deliverable))
    , m_intervalMs(intervalMs)
{
    m_sinceHandOver.start();
}

void ReportQueue::post(Report report)
{
    m_queued.push_back(std::move(report));
    flushIfDue();
}

void ReportQueue::flushIfDue()
{
    if (due())
        flush();
}

void ReportQueue::flush()
{
    handOver({});
}

void ReportQueue::drop()
{
    m_queued.clear();
}

void ReportQueue::call(const std::function<void()>& step)
{
    if (due()) {
        handOver(step);
        return;
    }
    // This path leaves the interval timer alone, so queued reports become due no later.
    Synchronize(m_context, step);
}

bool ReportQueue::intervalPassed() const
{
    return m_intervalMs <= 0 || m_sinceHandOver.hasExpired(m_intervalMs);
}

bool ReportQueue::due() const
{
    return !m_queued.empty() && intervalPassed();
}

void ReportQueue::handOver(const std::function<void()>& after)
{
    std::vector<Report> batch;
    // The queue is emptied before anything runs, so a batch cut short by an exception is not
    // delivered again.
    batch.swap(m_queued);
    m_sinceHandOver.restart();
    if (batch.empty() && !after)
        return;
    Synchronize(m_context, [&] {
        for (const Report& report : batch) {
            if (!m_deliverable())
                break;
            report();
        }
        // Refused delivery ends only the loop, so this step still runs; a report that throws skips
        // it.
        if (after)
            after();
    });
}
